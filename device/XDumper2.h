#pragma once

#include "common/utility/Outcome.h"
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
    // Why the last getFileCount(), readFile() or readLargeFile() failed, in the user's words
    // ("the cable was pulled while reading ecg.dat"); Ok after one that worked.
    Outcome lastOutcome() const { return last; }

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
    // Records why the link failed during work on deviceFileName (from the channel's last
    // status) and returns -1.
    int linkFailed(const QString &deviceFileName);
    // Records a failure of another kind and returns -1.
    int failed(const Outcome &outcome);
    // Records a local file that could not be made or written (errno just set) and returns -1.
    int fileFailed(const QFile &file);

    Outcome last;
    QString currentFile; // the device file of the running transfer, for the reasons

    std::shared_ptr<HidClass> hid;
};
