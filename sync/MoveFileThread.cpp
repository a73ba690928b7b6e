/*
 * Moves the data directory to a new folder on a worker thread. check() refuses the same folder, a
 * folder inside the old one, a file in the way or clashing names. run() then calls moveNow(),
 * which locks both folders exclusively, keeps a backup of the database and fills a move journal.
 * moveLocked() moves every entry except the database and the folder's own lock and journal, copies
 * the database last, and only then marks the journal Switching and saves the new folder to the
 * configuration. Any earlier failure goes through rollBack(). progress() counts moved entries
 * against countEntries(); ok and errorText hold the outcome.
 */
#include "sync/MoveFileThread.h"

#include "common/DataDirNames.h"
#include "common/config/Config.h"
#include "common/platform/DataDirLock.h"
#include "common/utility/DiskSync.h"
#include "common/utility/LogHelper.h"
#include "db/DatabaseCopy.h"
#include "db/DbOperator.h"
#include "db/StoreBackups.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Hidden and system entries count too, so none is left behind; "." and ".." never do.
constexpr QDir::Filters AllEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// The database and the companions SQLite may keep beside it: they move with the database only.
bool isDatabaseFile(const QString &name)
{
    // A prefix match, so a name made of DatabaseFileName followed by "-wal" matches as well.
    return name.startsWith(QLatin1String(MoveFileThread::DatabaseFileName));
}

// The lock and the journal belong to a folder, not to the data in it: they never move.
bool isFolderOwnFile(const QString &name)
{
    // The journal is matched by prefix: every file whose name starts with it stays where it is.
    return name == QLatin1String(DataDirNames::InUseLock) || name.startsWith(QLatin1String(DataDirNames::MoveJournal));
}

// The path with every symbolic link of its existing part resolved: a folder still to be made
// below a link into the data directory lies inside it all the same.
QString cleanAbsolute(const QString &path)
{
    // Walks up to the deepest part that exists, resolves that part's links, then appends the
    // missing names. Example: "/mnt/l/new/sub", where only /mnt/l exists as a link to /data/d,
    // becomes "/data/d/new/sub".
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    while (!QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        // No existing part down to the root: the plain cleaned path is returned.
        if (slash <= 0)
            return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        missing.prepend(existing.mid(slash + 1));
        existing.truncate(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    // An empty canonical path leaves the existing part unresolved.
    missing.prepend(canonical.isEmpty() ? existing : canonical);
    return QDir::cleanPath(missing.join(QLatin1Char('/')));
}

} // namespace

// Both folders are normalised once here, so every later comparison and path join uses the same
// form. fileMover is the hook that moves each file except the database.
MoveFileThread::MoveFileThread(DbOperator &recordStore, const QString &oldDir, const QString &newDir, QObject *parent)
    : QThread(parent), store(recordStore), oldDirectory(cleanAbsolute(oldDir)), newDirectory(cleanAbsolute(newDir)),
      fileMover(&MoveFileThread::moveFile)
{
}

// The order of the tests matters. Only the old folder's top-level names are checked for clashes.
// mkpath runs last, so a refused check makes no folder, and Ok means the target now exists as a
// folder.
MoveFileThread::Check MoveFileThread::check(const QString &oldDir, const QString &newDir)
{
    const QString from = cleanAbsolute(oldDir);
    const QString to = cleanAbsolute(newDir);
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    // Elsewhere "/data/A" and "/data/a" are two folders.
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    if (from.compare(to, cs) == 0)
        return Check::Same;
    // The added "/" keeps "/data/ab" from counting as inside "/data/a".
    if (to.startsWith(from + QLatin1Char('/'), cs))
        return Check::Subdirectory;
    if (QFileInfo::exists(to) && !QFileInfo(to).isDir())
        return Check::NotCreatable;
    const QStringList names = QDir(from).entryList(AllEntries);
    for (const QString &name : names) {
        if (!isFolderOwnFile(name) && QFileInfo::exists(to + QLatin1Char('/') + name))
            return Check::NotEmpty;
    }
    if (!QDir().mkpath(to))
        return Check::NotCreatable;
    return Check::Ok;
}

// Counts entries at every depth, folders included. The lock and journal are skipped only directly
// in dir; the same names deeper down are counted.
int MoveFileThread::countEntries(const QString &dir)
{
    int count = 0;
    QDirIterator it(dir, AllEntries, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!isFolderOwnFile(it.fileName()) || it.fileInfo().path() != QDir::cleanPath(dir))
            ++count;
    }
    return count;
}

// Never writes over an existing file. A plain rename is tried first. Otherwise a copy goes to a
// ".part" name, its size is checked, and it is renamed into place before the original is removed.
// If that removal fails, the copy goes, so the file is not left in both folders.
bool MoveFileThread::moveFile(const QString &from, const QString &to)
{
    if (QFileInfo::exists(to))
        return false;
    if (DataDirMoveJournal::renameOnly(from, to))
        return true;
    // Another disk: the copy gets its name only when whole, and the original goes only then.
    const QString part = to + QLatin1String(DataDirMoveJournal::PartSuffix);
    // Clears a ".part" file left by an earlier attempt.
    QFile::remove(part);
    if (!QFile::copy(from, part) || QFileInfo(part).size() != QFileInfo(from).size() ||
        !DataDirMoveJournal::renameOnly(part, to)) {
        QFile::remove(part);
        return false;
    }
    if (!QFile::remove(from)) {
        QFile::remove(to);
        return false;
    }
    return true;
}

void MoveFileThread::run()
{
    moveNow();
    // The record store connection of this thread ends with it.
    store.closeDatabase();
    emit moveFinish();
}

// Always returns false, so callers can return fail(...); the latest text wins.
bool MoveFileThread::fail(const QString &text)
{
    errorText = text;
    LogSingleton()->writeLog(QStringLiteral("Data directory not moved: ") + text);
    return ok = false;
}

bool MoveFileThread::moveNow()
{
    ok = false;
    errorText.clear();
    // Read before check(), which creates the target; it becomes journal.madeTarget.
    const bool targetExisted = QFileInfo::exists(newDirectory);
    switch (check(oldDirectory, newDirectory)) {
    case Check::Ok:
        break;
    case Check::Same:
        // Nothing to move, and it counts as success.
        return ok = true;
    case Check::Subdirectory:
        return fail(QCoreApplication::translate("SyncMessages", "%1 lies inside the data directory")
                        .arg(QDir::toNativeSeparators(newDirectory)));
    case Check::NotEmpty:
        return fail(
            QStringLiteral("%1 already holds files of the same names").arg(QDir::toNativeSeparators(newDirectory)));
    case Check::NotCreatable:
        return fail(QCoreApplication::translate("SyncMessages", "%1 cannot be made")
                        .arg(QDir::toNativeSeparators(newDirectory)));
    }

    // No other process may read or write either folder while the move runs. This process's own
    // lock of the data directory is changed, not taken a second time.
    DataDirLock &processLock = DataDirLock::process();
    const bool ownsProcessLock = processLock.isHeld() && cleanAbsolute(processLock.directory()) == oldDirectory;
    DataDirLock oldLock;
    const DataDirLock::Result oldTaken = ownsProcessLock ? processLock.change(DataDirLock::Mode::Exclusive)
                                                         : oldLock.take(oldDirectory, DataDirLock::Mode::Exclusive);
    DataDirLock newLock;
    // The new folder is locked only after the old one is taken; otherwise newTaken is set to Busy.
    const DataDirLock::Result newTaken = oldTaken == DataDirLock::Result::Taken
                                             ? newLock.take(newDirectory, DataDirLock::Mode::Exclusive)
                                             : DataDirLock::Result::Busy;
    bool done = false;
    // Busy is reported first, then any other lock result, then a journal from an earlier move in
    // either folder.
    if (oldTaken == DataDirLock::Result::Busy || newTaken == DataDirLock::Result::Busy) {
        fail(QCoreApplication::translate(
                 "SyncMessages", "another process (kelvo-cli or the program) uses %1; try again when it has ended")
                 .arg(QDir::toNativeSeparators(oldTaken == DataDirLock::Result::Busy ? oldDirectory : newDirectory)));
    } else if (oldTaken != DataDirLock::Result::Taken || newTaken != DataDirLock::Result::Taken) {
        fail(QCoreApplication::translate("SyncMessages", "%1 cannot be locked for the move")
                 .arg(QDir::toNativeSeparators(oldTaken != DataDirLock::Result::Taken ? oldDirectory : newDirectory)));
    } else if (DataDirMoveJournal::exists(oldDirectory) || DataDirMoveJournal::exists(newDirectory)) {
        fail(QCoreApplication::translate(
            "SyncMessages", "a move cut off earlier is not settled yet; start kelvo-cli once to settle it"));
    } else {
        // Opened now, the log moves with its file and its lines land in the data directory in use.
        LogSingleton()->open();
        // The backup is made while both locks are held.
        done = keepDatabase();
    }
    if (done) {
        done = false;
        // A fresh journal for each run. Its names are the old folder's top-level entries sorted by
        // name, without the database files or the folder's own files.
        journal = DataDirMoveJournal();
        journal.from = oldDirectory;
        journal.to = newDirectory;
        journal.madeTarget = !targetExisted;
        journal.hadDatabase = QFileInfo::exists(oldDirectory + QLatin1Char('/') + QLatin1String(DatabaseFileName));
        for (const QString &name : QDir(oldDirectory).entryList(AllEntries, QDir::Name)) {
            if (!isDatabaseFile(name) && !isFolderOwnFile(name))
                journal.names << name;
        }
        done = moveLocked();
    }
    newLock.release();
    // On success the process lock is taken shared on the new folder; on failure it goes back to
    // shared on the old one.
    if (ownsProcessLock) {
        // The process goes on in the folder that holds its data now.
        if (done)
            processLock.take(newDirectory, DataDirLock::Mode::Shared);
        else
            processLock.change(DataDirLock::Mode::Shared);
    }
    return done;
}

bool MoveFileThread::keepDatabase()
{
    // The database as it was before the move stays among its backups (which move with the rest).
    const QString database = oldDirectory + QLatin1Char('/') + QLatin1String(DatabaseFileName);
    QString why;
    // A folder without a database needs no backup.
    if (QFileInfo::exists(database) && !StoreBackups::keep(database, nullptr, &why))
        return fail(why);
    return true;
}

bool MoveFileThread::moveLocked()
{
    // Counted before anything moves, so total stays fixed for the whole move.
    total = countEntries(oldDirectory);
    moved = 0;
    emit progress(moved, total);
    // This process's connections go; the copy below reads the committed records itself.
    store.closeDatabase();
    QString why;
    // Written before the first file moves, so a move cut off at any point has a journal to settle
    // it from.
    if (!journal.write(&why)) {
        fail(why);
        rollBack();
        return false;
    }
    for (const QString &name : qAsConst(journal.names)) {
        const QFileInfo entry(oldDirectory + QLatin1Char('/') + name);
        const QString target = newDirectory + QLatin1Char('/') + name;
        bool good = true;
        // A real folder is recreated, or an existing one reused, and filled entry by entry. A
        // symbolic link is moved as a file and not followed.
        if (entry.isDir() && !entry.isSymLink()) {
            good = QDir().mkdir(target) || QFileInfo(target).isDir();
            if (!good)
                fail(QCoreApplication::translate("SyncMessages", "the folder %1 could not be made")
                         .arg(QDir::toNativeSeparators(target)));
            good = good && moveTree(entry.filePath(), target);
        } else {
            // The log goes on in its new place, also when it was copied across disks.
            const bool isLog = cleanAbsolute(LogSingleton()->path()) == cleanAbsolute(entry.filePath());
            // The log is found by its resolved path and moved through the logger, so its open file
            // follows.
            good = isLog ? LogSingleton()->moveTo(target, fileMover) : fileMover(entry.filePath(), target);
            if (!good)
                fail(QCoreApplication::translate("SyncMessages", "%1 could not be moved to %2")
                         .arg(QDir::toNativeSeparators(entry.filePath()), QDir::toNativeSeparators(target)));
        }
        // The first failure stops the move and undoes it.
        if (!good) {
            rollBack();
            return false;
        }
        emit progress(++moved, total);
    }
    // The database goes last, after every other entry is in place.
    if (!moveDatabase()) {
        rollBack();
        return false;
    }
    // The commit point: from here on the move is completed, also after a kill.
    journal.step = DataDirMoveJournal::Step::Switching;
    if (!journal.write(&why)) {
        fail(why);
        rollBack();
        return false;
    }
    if (!CfgSingleton()->saveDataDirOnly(newDirectory)) {
        // The in-memory setting goes back to the old folder before the files do.
        CfgSingleton()->setDataDir(oldDirectory);
        fail(QCoreApplication::translate("SyncMessages", "config.ini could not be written"));
        rollBack();
        return false;
    }
    // Past Switching, a journal that cannot be completed is only logged; the move stands.
    if (!journal.complete(&why))
        LogSingleton()->writeLog(QStringLiteral("Data directory moved, but %1; the next start tries again.").arg(why));
    if (QFileInfo::exists(oldDirectory))
        LogSingleton()->writeLog(QStringLiteral("The old data directory %1 is not empty; it stays.").arg(oldDirectory));
    LogSingleton()->writeLog(QStringLiteral("Data directory moved from %1 to %2.").arg(oldDirectory, newDirectory));
    // Sent whatever moved reached: the database and its companions are counted as entries but add
    // at most one step.
    emit progress(total, total);
    return ok = true;
}

// Merges into target folders that already exist. Each entry, folder or file, adds one progress
// step, matching countEntries.
bool MoveFileThread::moveTree(const QString &from, const QString &to)
{
    const QFileInfoList entries = QDir(from).entryInfoList(AllEntries, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            if (!QFileInfo::exists(target) && !QDir().mkdir(target))
                return fail(QCoreApplication::translate("SyncMessages", "the folder %1 could not be made")
                                .arg(QDir::toNativeSeparators(target)));
            if (!moveTree(entry.filePath(), target))
                return false;
        } else if (!fileMover(entry.filePath(), target)) {
            return fail(QCoreApplication::translate("SyncMessages", "%1 could not be moved to %2")
                            .arg(QDir::toNativeSeparators(entry.filePath()), QDir::toNativeSeparators(target)));
        }
        emit progress(++moved, total);
    }
    return true;
}

bool MoveFileThread::moveDatabase()
{
    // journal.hadDatabase was set when moveNow() filled the journal.
    if (!journal.hadDatabase) {
        // Nothing stored yet: the record store makes its database in the new folder on first use.
        store.setDataDirectory(newDirectory);
        return true;
    }
    const QString from = oldDirectory + QLatin1Char('/') + QLatin1String(DatabaseFileName);
    const QString to = newDirectory + QLatin1Char('/') + QLatin1String(DatabaseFileName);
    const QString part = to + QLatin1String(DataDirMoveJournal::PartSuffix);
    QString why;
    // Copied to a ".part" name, so the target never holds a partial database.
    if (!DatabaseCopy::make(from, part, &why)) {
        QFile::remove(part);
        return fail(why);
    }
    // The folder is synced after the rename, before the journal can reach Switching.
    if (!DataDirMoveJournal::renameOnly(part, to) || !DiskSync::directory(newDirectory)) {
        QFile::remove(part);
        return fail(QCoreApplication::translate("SyncMessages", "the database could not be copied to %1")
                        .arg(QDir::toNativeSeparators(newDirectory)));
    }
    store.setDataDirectory(newDirectory);
    if (!store.openDatabase())
        return fail(QCoreApplication::translate("SyncMessages", "the copied database could not be opened"));
    emit progress(++moved, total);
    return true;
}

// The store is pointed back at the old folder before the journal moves the files back. errorText
// is extended with whether that succeeded.
void MoveFileThread::rollBack()
{
    store.closeDatabase();
    store.setDataDirectory(oldDirectory);
    // Read before journal.rollBack() moves the log file back to the old folder.
    const QString movedLog = LogSingleton()->path();
    QString why;
    const bool back = journal.rollBack(&why);
    // The log file went back with the rest: the lines follow it.
    if (QFileInfo(movedLog).path() == newDirectory && !QFileInfo::exists(movedLog) &&
        QFileInfo::exists(oldDirectory + QLatin1Char('/') + QFileInfo(movedLog).fileName()))
        LogSingleton()->reopen(oldDirectory + QLatin1Char('/') + QFileInfo(movedLog).fileName());
    if (back) {
        errorText += QStringLiteral("; every file is back in %1").arg(QDir::toNativeSeparators(oldDirectory));
    } else {
        errorText += QStringLiteral("; %1, the next start of kelvo-cli or of the program tries again").arg(why);
        LogSingleton()->writeLog(QStringLiteral("Data directory move not undone: ") + why);
    }
}
