#pragma once

#include "device/hid/IComm.h"

#include <QByteArrayList>

#include <functional>

// A scripted transport: every frame written goes to the responder, which queues the chunks the
// next reads hand back, one chunk per read. A read with nothing queued plays a silent device:
// it moves the shared fake clock on by its time-out, so receive limits run out at once.
class FakeComm : public IComm
{
public:
    using Responder = std::function<void(const QByteArray &frame, FakeComm &comm)>;

    bool open() override
    {
        if (opened)
            return false;
        opened = true;
        return true;
    }
    bool isOpen() const override { return opened; }
    bool close() override
    {
        const bool was = opened;
        opened = false;
        return was;
    }
    QByteArray read(int size, int timeoutMs) override
    {
        ++readCount;
        if (pending.isEmpty()) {
            clockMs += timeoutMs;
            return {};
        }
        QByteArray chunk = pending.takeFirst();
        if (chunk.size() > size && splitLongChunks) {
            pending.prepend(chunk.mid(size));
            chunk.truncate(size);
        }
        return chunk;
    }
    int write(const QByteArray &data) override
    {
        if (failWrites)
            return 0;
        writes.append(data);
        if (responder)
            responder(data, *this);
        return data.size();
    }
    bool isSameDevice(const IComm &other) const override { return &other == this; }

    void queue(const QByteArray &chunk) { pending.append(chunk); }
    // Cuts bytes into 64-byte pieces with zero padding, as HID input reports arrive.
    void queueAsReports(const QByteArray &bytes)
    {
        for (int at = 0; at < bytes.size(); at += 64) {
            QByteArray report = bytes.mid(at, 64);
            report.append(QByteArray(64 - report.size(), '\0'));
            pending.append(report);
        }
    }

    Responder responder;
    QByteArrayList pending;
    QByteArrayList writes;
    qint64 clockMs = 0;
    int readCount = 0;
    bool opened = true;
    bool failWrites = false;
    bool splitLongChunks = false;
};
