#pragma once

#include "device/DeviceProtocol.h"

#include <QByteArray>
#include <QString>

#include <array>

// One 1152-byte request to a handheld monitor, on the stack. Every change re-seals the
// checksum, so a frame reused with another command code never goes out with a stale one.
class RequestFrame
{
public:
    explicit RequestFrame(DeviceProtocol::Command command);

    void setCommand(DeviceProtocol::Command command);
    DeviceProtocol::Command command() const;

    // Single-file commands: the Latin-1 name with its zero terminator from offset 15.
    // false (frame unchanged) when the name does not fit in front of the checksum.
    bool setFileName(const QString &name);
    // Large-file commands: the name without terminator (at most 20 bytes, the block count
    // follows) and the block count. false (frame unchanged) when the name is too long.
    bool setLargeFile(const QString &name, quint32 blockCount);

    const unsigned char *data() const { return bytes.data(); }
    static constexpr int size() { return DeviceProtocol::RequestSize; }
    QByteArray toByteArray() const;

private:
    void seal();

    std::array<unsigned char, DeviceProtocol::RequestSize> bytes{};
};
