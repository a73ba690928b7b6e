#pragma once

#include <QPair>
#include <QString>
#include <QThread>
#include <QVector>

#include <functional>

// Moves the data directory (the database, the log and every device folder) to another folder
// without losing a file. The other files go first, each renamed (or, across disks, copied,
// checked by size and only then removed at the old place), so that a file is whole in at least
// one place at every moment and in exactly one place between two files. The database goes
// last: the record store's connection is closed (write-ahead log folded in), the file copied,
// the copy checked (same size, opens with the schema), the record store switched to it, and only
// then the old file deleted. On any failure everything moved so far goes back, the record store
// stays on (or returns to) the old database and nothing is lost; error() says what happened.
// The configuration is the caller's: it names the new folder only after a successful move.
//
// run() (start()) moves on a thread of its own and emits moveFinish(); moveNow() moves on the
// calling thread, as kelvo-cli does.
class MoveFileThread : public QThread
{
    Q_OBJECT
public:
    MoveFileThread(const QString &oldDirectory, const QString &newDirectory, QObject *parent = nullptr);

    enum class Check
    {
        Ok,
        Same,         // the same folder: nothing to move
        Subdirectory, // inside the data directory: refused
        NotEmpty,     // the destination holds a name the data directory holds: refused
        NotCreatable, // the destination cannot be made
    };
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
    bool moveTree(const QString &from, const QString &to, bool top);
    bool moveDatabase();
    // Puts back what was moved so far, newest first.
    void rollBack();
    bool fail(const QString &text);
    static bool checkDatabaseCopy(const QString &original, const QString &copy, QString *why);

    QString oldDirectory;
    QString newDirectory;
    FileMover fileMover;
    QVector<QPair<QString, QString>> movedFiles; // from, to
    QStringList madeFolders;                     // in the new directory, in the order made
    int total = 0;
    int moved = 0;
    bool ok = false;
    QString errorText;
};
