#pragma once

#include "sync/DataDirMoveJournal.h"

#include <QString>
#include <QThread>

#include <functional>

class DbOperator;

// Moves the data directory (the database, the log and every device folder) to another folder
// without losing a file, also when it is cut off. It runs only while no other process uses
// either folder (their locks taken exclusively, see DataDirLock) and keeps a journal of its steps
// in both (DataDirMoveJournal). The other files go first, each renamed (or, across disks, copied,
// checked by size and only then removed at the old place), so that a file is whole in at least
// one place at every moment. The database goes next: copied with SQLite's online backup, which
// takes every committed record whether or not the write-ahead log was folded in, checked (opens
// with its tables and the same number of rows in each), flushed and named, and the record store
// switched to it. Then config.ini is switched to the new folder, the commit point, and only then
// the old database deleted. On any failure before the switch everything moved so far goes back,
// the record store stays on (or returns to) the old database and config.ini is unchanged;
// error() says what happened. A move cut off by a kill is settled the same way at the next start.
//
// run() (start()) moves on a thread of its own and emits moveFinish(); moveNow() moves on the
// calling thread, as kelvo-cli does.
class MoveFileThread : public QThread
{
    Q_OBJECT
public:
    // store: the record store that uses oldDirectory now and newDirectory after the move.
    MoveFileThread(DbOperator &store, const QString &oldDirectory, const QString &newDirectory,
                   QObject *parent = nullptr);

    enum class Check
    {
        Ok,
        Same,         // the same folder: nothing to move
        Subdirectory, // inside the data directory: refused
        NotEmpty,     // the destination holds a name the data directory holds: refused
        NotCreatable, // the destination cannot be made
    };
    // check() does not look at the program's own lock and journal files.
    // What a move from oldDir to newDir would meet, before anything is touched.
    static Check check(const QString &oldDir, const QString &newDir);
    // The number of entries (files and folders, at any depth) of a folder: the progress range.
    static int countEntries(const QString &dir);

    bool moveNow();
    bool succeeded() const { return ok; }
    QString error() const { return errorText; }

    // For tests: what moves one file (default: rename, else copy, check and remove). A mover
    // that fails stands for a full or read-only disk half-way.
    using FileMover = std::function<bool(const QString &from, const QString &to)>;
    void setFileMover(FileMover mover) { fileMover = std::move(mover); }
    static bool moveFile(const QString &from, const QString &to);

    static constexpr const char *DatabaseFileName = "db_kelvo.db";

signals:
    void progress(int moved, int total);
    void moveFinish();

protected:
    void run() override;

private:
    bool moveLocked();
    bool keepDatabase();
    bool moveTree(const QString &from, const QString &to);
    bool moveDatabase();
    // Puts back what was moved so far (from the journal), the record store on the old database.
    void rollBack();
    bool fail(const QString &text);

    DbOperator &store;
    QString oldDirectory;
    QString newDirectory;
    FileMover fileMover;
    DataDirMoveJournal journal;
    int total = 0;
    int moved = 0;
    bool ok = false;
    QString errorText;
};
