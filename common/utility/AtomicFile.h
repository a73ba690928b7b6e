#pragma once

#include "common/utility/Outcome.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

class QSaveFile;

// A report or export file that appears whole or not at all. The bytes go to a temporary file
// beside the target and replace it only when every write, the flush to the disk, the size on
// disk and the close have been checked; any failure removes the temporary file, leaves the
// target as it was and keeps the reason in one line ("the disk is full").
// The target: a new file gets the mode the umask gives, a file replaced keeps its mode (and
// its owner where that is allowed); a link to a regular file is written through (the link
// stays, the file it names is replaced); a folder, a device, a FIFO, a socket or a link to
// nothing is refused before anything is written.
// A QIODevice, so that QPdfWriter, QImageWriter and plain writes all go through it; writes are
// buffered here (64 KiB), the painters write in small pieces.
class AtomicFile : public QIODevice
{
public:
    explicit AtomicFile(const QString &target);
    ~AtomicFile() override; // a file never committed is removed

    // WriteOnly (Text: line ends of the system, as QFile). False with reason() when the target is refused or the
    // temporary file cannot be made.
    bool open(OpenMode mode) override;
    // Puts the file in place; when anything failed, outcome() (the status of the errno or the
    // refusal, failure()'s line).
    Outcome commit();
    // Drops what was written; the target stays as it was.
    void cancel();
    // Without commit() a close drops the file.
    void close() override;
    bool isSequential() const override { return true; }

    QString target() const { return targetPath; }
    bool failed() const { return errnoValue != 0 || !refusal.isEmpty() || cutShort; }
    // Why it failed, one line: "the disk is full", "it is not a regular file", ...
    QString reason() const;
    // "<target> could not be written: <reason>"
    QString failure() const;
    // Ok, or the failure so far: Full or Permission from the errno, Refused for a target that
    // is not taken, Io for anything else; its text is failure().
    Outcome outcome() const;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool commitFile();
    bool resolveTarget();
    bool flushBuffer();
    bool fail(int error);
    void removeTemporary();

    QString targetPath;
    QByteArray finalPath;     // the file replaced: the target, or the file its link names
    QByteArray temporaryPath; // beside finalPath
    QByteArray buffer;
    QString refusal;
    int fd = -1;
    int errnoValue = 0;
    bool cutShort = false;
    int existingMode = -1; // of a file replaced
    int existingOwner = -1;
    int existingGroup = -1;
    qint64 written = 0;
#ifndef Q_OS_UNIX
    std::unique_ptr<QSaveFile> saveFile;
#endif
};
