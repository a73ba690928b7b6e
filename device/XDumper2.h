#pragma once

#include "device/DevInfo.h"

#include <QObject>
#include <QString>

#include <memory>

class HidClass;
class QFile;
class RequestFrame;

// The command layer of one handheld monitor: one operation per device command, each a
// complete request/reply exchange. Not thread-safe; one thread uses it at a time.
class XDumper2 : public QObject
{
    Q_OBJECT
public:
    explicit XDumper2(QObject *parent = nullptr);
    ~XDumper2() override;

    // Opens the link and fills out from the identify reply; out is untouched on failure.
    bool identify(DEVINFO &out);
    // The branch code from the device's JSON answer; out is untouched on failure.
    bool getBranchCode(QString &out);
    bool ping();
    // Ends the link and closes the HID handle in every case; true when the exchange worked.
    bool disconnectDevice();
    // -1 on failure, otherwise the number of files the device holds.
    int getFileCount();
    // Copies one device file to localPath: its size, 0 when the device has no such (or an
    // empty) file and nothing is created, -1 on failure (a partial local file may remain).
    int readFile(const QString &localPath, const QString &deviceFileName);
    // Copies one large recording in replies of blockCount x 640 bytes: its size or -1.
    int readLargeFile(const QString &localPath, const QString &deviceFileName, int blockCount);

    std::shared_ptr<HidClass> hidClass() const { return hid; }

signals:
    void downloadProgress(int byteDownload, int totalByte);

private:
    // Sends the frame and reads a reply of replyLength bytes into reply.
    bool exchange(const RequestFrame &frame, unsigned char *reply, int replyLength);
    // The end of a single-file transfer; outcome ignored.
    void endFile();
    // Start and data exchanges of the two transfers; the callers send the end request.
    int copyFile(RequestFrame &request, QFile &file);
    int copyLargeFile(RequestFrame &request, QFile &file, int blockCount);

    std::shared_ptr<HidClass> hid;
};
