#pragma once

#include <QString>

// Tells the processes of the program that use one data directory about each other. Every
// kelvo-cli command and the program hold the lock file of their data directory (".kelvo-in-use"
// inside it) shared for their whole run; a move of the data directory takes it exclusively, so
// that it neither starts while another process reads or writes there nor lets one in while it
// runs. An advisory lock of the operating system: it ends with its process, however that ends.
//
// Locks of one file taken through two openings in one process exclude each other, so a process
// holds one lock per data directory: its own (process()), which a move in the same process
// changes to exclusive and back instead of taking a second one.
class DataDirLock
{
public:
    enum class Mode
    {
        Shared,
        Exclusive,
    };
    enum class Result
    {
        Taken,
        Busy,        // another process holds it in a mode that excludes this one
        Unavailable, // the lock file cannot be made or opened (a read-only folder)
    };

    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock &) = delete;
    DataDirLock &operator=(const DataDirLock &) = delete;

    // Takes the lock of dataDir in mode without waiting, after letting go of any lock held.
    Result take(const QString &dataDir, Mode mode);
    // Changes the mode of the lock held, without waiting; Busy leaves the held mode as it was
    // when it could be kept (shared to exclusive), and Unavailable when nothing is held.
    Result change(Mode mode);
    void release();

    bool isHeld() const { return fd >= 0; }
    // The folder whose lock is held (as given to take()); empty when none is.
    QString directory() const { return dir; }

    // The lock of the data directory this process works on.
    static DataDirLock &process();
    static QString lockFilePath(const QString &dataDir);

private:
    int fd = -1;
    QString dir;
};
