#pragma once

#include <QLockFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A folder of the data directory ("sync_XXXXXX") where "kelvo-cli sync FOLDER" stages the
// detail, voice and Holter files it places, so that a file appears in the device's folder only
// whole (a rename) and a run killed while copying leaves nothing half-written there. A lock file
// beside it ("sync_XXXXXX.lock") tells other processes that it is in use. A run killed before its
// end leaves the folder behind; removeStale(), called at every start of kelvo-cli and of the
// program, clears those. The folder carries a marker file from its creation on (".kelvo-staging"):
// only a folder holding it is ever removed, whatever its name.
class SyncWorkCopy
{
public:
    // Makes the empty copy folder and takes its lock; isValid() tells whether both worked.
    explicit SyncWorkCopy(const QString &dataDir);
    // Removes what the import left of the copy, then the lock.
    ~SyncWorkCopy();
    SyncWorkCopy(const SyncWorkCopy &) = delete;
    SyncWorkCopy &operator=(const SyncWorkCopy &) = delete;

    bool isValid() const;
    QString path() const;
    // Copies one file into the folder under name, without flushing it to the disk (the caller
    // makes all of them durable at once). False when it cannot be read or written.
    bool stage(const QString &sourcePath, const QString &name);
    // Copies the files of folder (not its subfolders). False, with the reason in *error, when
    // one cannot be copied or is no regular file (reading a FIFO would wait for ever).
    bool copyFilesFrom(const QString &folder, QString *error);

    // A copy is stale when it carries the marker, no living process holds its lock and it has
    // not changed for minimumAgeSeconds: the copy exists a moment before its lock does (and its
    // marker a moment after). Removes the stale copies
    // of dataDir (and locks left without a copy); the number of copies removed.
    static int removeStale(const QString &dataDir, int minimumAgeSeconds = DefaultMinimumAge);
    static constexpr int DefaultMinimumAge = 300;

private:
    static QString lockPath(const QString &copyPath) { return copyPath + QStringLiteral(".lock"); }

    // Declared before the folder so that the folder goes first and the lock last.
    std::unique_ptr<QLockFile> lock;
    QTemporaryDir folder;
};
