/*
 * Keeps a JSON journal of a data-directory move in both folders and uses it to finish or undo a
 * move that was cut off. write serialises the fields with toJson and stores them through writeOne
 * in each folder, in an order set by the step. load reads one copy with readJournal and raises the
 * step to Switching when the other folder's matching copy has reached it. settle runs at start-up
 * under the process's DataDirLock: it loads the journal, locks the other folder, then calls
 * complete or rollBack. Both of those delete the journals only after the entries and database are
 * handled, so a failure leaves the journals for the next run.
 */
#include "sync/DataDirMoveJournal.h"

#include "common/Constants.h"
#include "common/DataDirNames.h"
#include "common/config/Config.h"
#include "common/platform/DataDirLock.h"
#include "common/utility/DiskSync.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <unistd.h>
#endif

namespace {

// Every kind of entry, hidden and system ones included, so that a folder being moved back is
// emptied before rmdir is tried on it.
constexpr QDir::Filters AllEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
// A journal holds a few hundred names at most; anything larger is not one.
constexpr qint64 MaxJournalSize = 4 << 20;

// Suffixes joined to the database file name: the empty one gives the database file itself, the
// others the files that go with it.
const char *const DatabaseCompanions[] = {"", "-wal", "-shm", "-journal"};

// Resolves links when the path exists; a missing path has no canonical form, so its absolute path,
// cleaned, is used instead.
QString cleanAbsolute(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

// Compares after cleanAbsolute, so "/a/b/" and "/a/./b" match, and a link matches the folder it
// names when both exist.
bool samePath(const QString &a, const QString &b)
{
    return cleanAbsolute(a) == cleanAbsolute(b);
}

// Present at all, a dangling link included.
bool present(const QString &path)
{
    // QFileInfo::exists follows a link, so a dangling link shows up only through isSymLink.
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

QByteArray toJson(const DataDirMoveJournal &journal)
{
    QJsonObject object;
    object.insert(QStringLiteral("from"), journal.from);
    object.insert(QStringLiteral("to"), journal.to);
    // Only these two step names are ever written, and readJournal accepts exactly these two.
    object.insert(QStringLiteral("step"), journal.step == DataDirMoveJournal::Step::Switching
                                              ? QStringLiteral("switching")
                                              : QStringLiteral("files"));
    object.insert(QStringLiteral("names"), QJsonArray::fromStringList(journal.names));
    object.insert(QStringLiteral("database"), journal.hadDatabase);
    object.insert(QStringLiteral("madeTarget"), journal.madeTarget);
    return QJsonDocument(object).toJson();
}

bool readJournal(const QString &path, DataDirMoveJournal *journal)
{
    const QFileInfo info(path);
    // A link or an oversized file is refused before anything is read from it.
    if (!info.isFile() || info.isSymLink() || info.size() > MaxJournalSize)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Malformed JSON gives an empty object: every field then reads as empty or false, and the
    // final check rejects the journal.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const QString step = object.value(QStringLiteral("step")).toString();
    journal->from = object.value(QStringLiteral("from")).toString();
    journal->to = object.value(QStringLiteral("to")).toString();
    // An unknown step string maps to Files here but still makes the function return false below.
    journal->step =
        step == QLatin1String("switching") ? DataDirMoveJournal::Step::Switching : DataDirMoveJournal::Step::Files;
    journal->names.clear();
    for (const QJsonValue &name : object.value(QStringLiteral("names")).toArray())
        journal->names << name.toString();
    journal->hadDatabase = object.value(QStringLiteral("database")).toBool();
    journal->madeTarget = object.value(QStringLiteral("madeTarget")).toBool();
    // A listed name is one entry of the folder: nothing that reaches outside it.
    for (const QString &name : qAsConst(journal->names)) {
        // One bad name rejects the whole journal, although the fields above have already been
        // written into *journal.
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
            name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
            return false;
    }
    // Both folder paths must be non-empty, and the step must be one that toJson writes.
    return !journal->from.isEmpty() && !journal->to.isEmpty() &&
           (step == QLatin1String("files") || step == QLatin1String("switching"));
}

// Written aside, flushed, and renamed over the journal: a reader finds the old step or the new
// one, whole.
bool writeOne(const QString &dataDir, const QByteArray &text)
{
    const QString path = DataDirMoveJournal::journalPath(dataDir);
#ifdef Q_OS_UNIX
    // The side file is the journal path plus PartSuffix; removeJournal deletes it too, so a
    // leftover from a cut-off write does not stay behind.
    const QString part = path + QLatin1String(DataDirMoveJournal::PartSuffix);
    QFile file(part);
    // A short write, a failed flush or a failed fsync stops the chain; the side file is then
    // removed and the journal keeps its previous content.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() &&
                         file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    if (!written || ::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        return false;
    }
    // The rename is durable only once the directory entry is synced, so the result of that sync is
    // the result of the write.
    return DiskSync::directory(dataDir);
#else
    // QSaveFile gives the same whole-or-nothing replacement: commit renames its temporary file
    // over the journal.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
#endif
}

bool removeFile(const QString &path, QStringList *failed)
{
    // An absent path counts as removed, so a rerun that finds a file already gone does not report
    // it.
    if (!present(path) || QFile::remove(path))
        return true;
    *failed << path;
    return false;
}

// Puts what lies at from (in the new folder) back at to (in the old one), merging folders.
void moveBack(const QString &from, const QString &to, QStringList *failed)
{
    // Recurses into real folders only; a link to a folder is moved as a link and is not entered.
    const QFileInfo entry(from);
    if (entry.isDir() && !entry.isSymLink()) {
        // An existing folder at to is merged into; otherwise one is made there. If that fails, the
        // whole subtree stays in the new folder and is reported once.
        if (!QFileInfo(to).isDir() && !QDir().mkdir(to)) {
            *failed << from;
            return;
        }
        for (const QFileInfo &child : QDir(from).entryInfoList(AllEntries, QDir::Name))
            moveBack(child.filePath(), to + QLatin1Char('/') + child.fileName(), failed);
        // rmdir succeeds only when every child went back, so a folder with failures stays in place
        // with its leftovers.
        QDir().rmdir(from);
        return;
    }
    const QString suffix = QLatin1String(DataDirMoveJournal::PartSuffix);
    // A copy cut off before it was whole: its original is still in the old folder.
    if (from.endsWith(suffix) && present(to.chopped(suffix.size()))) {
        removeFile(from, failed);
        return;
    }
    if (present(to)) {
        // Copied whole, but the original had not gone yet: the original stays.
        if (!entry.isSymLink() && QFileInfo(to).size() == entry.size())
            removeFile(from, failed);
        else
            *failed << from;
        return;
    }
    // A rename fails across file systems instead of copying, so the copy path below is taken then.
    if (!DataDirMoveJournal::renameOnly(from, to)) {
        // The copy lands under to plus PartSuffix and takes the name only once its size matches,
        // so a rerun recognises a cut-off copy through the suffix check above.
        const QString part = to + suffix;
        QFile::remove(part);
        if (!QFile::copy(from, part) || QFileInfo(part).size() != entry.size() ||
            !DataDirMoveJournal::renameOnly(part, to)) {
            QFile::remove(part);
            *failed << from;
            return;
        }
        // The entry in the new folder goes only after its copy holds the name in the old folder.
        removeFile(from, failed);
    }
}

// Removes the folders below (and at) path that are empty, deepest first; files stay.
void removeEmptyFolders(const QString &path)
{
    const QFileInfo entry(path);
    // Files and links end the recursion; only real folders are entered.
    if (!entry.isDir() || entry.isSymLink())
        return;
    for (const QFileInfo &child : QDir(path).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        removeEmptyFolders(child.filePath());
    // rmdir fails on a folder that is not empty, which is how folders holding files are kept.
    QDir().rmdir(path);
}

void removeDatabase(const QString &dataDir, QStringList *failed)
{
    // The partial copy is removed first, then the database and each companion; any that exists and
    // cannot be removed is added to failed.
    const QString database = dataDir + QLatin1Char('/') + QLatin1String(kz::DbFileName);
    removeFile(database + QLatin1String(DataDirMoveJournal::PartSuffix), failed);
    for (const char *companion : DatabaseCompanions)
        removeFile(database + QLatin1String(companion), failed);
}

void removeJournal(const QString &dataDir)
{
    // The side file of a cut-off writeOne goes first, then the journal itself.
    QFile::remove(DataDirMoveJournal::journalPath(dataDir) + QLatin1String(DataDirMoveJournal::PartSuffix));
    QFile::remove(DataDirMoveJournal::journalPath(dataDir));
}

} // namespace

QString DataDirMoveJournal::journalPath(const QString &dataDir)
{
    return dataDir + QLatin1Char('/') + QLatin1String(DataDirNames::MoveJournal);
}

bool DataDirMoveJournal::renameOnly(const QString &from, const QString &to)
{
#ifdef Q_OS_UNIX
    // ::rename either renames or fails; it never copies data between file systems.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#else
    return QFile::rename(from, to);
#endif
}

bool DataDirMoveJournal::exists(const QString &dataDir)
{
    // A dangling link at the journal path also counts as present.
    return present(journalPath(dataDir));
}

bool DataDirMoveJournal::write(QString *error) const
{
    const QByteArray text = toJson(*this);
    // At Switching the new folder is written first, so if the second write fails the new folder's
    // copy is ahead, which load takes into account.
    const QString first = step == Step::Files ? from : to;
    const QString second = step == Step::Files ? to : from;
    if (writeOne(first, text) && writeOne(second, text))
        return true;
    *error = QCoreApplication::translate("SyncMessages", "the journal of the move could not be written");
    return false;
}

bool DataDirMoveJournal::load(const QString &dataDir, DataDirMoveJournal *journal, QString *error)
{
    if (!readJournal(journalPath(dataDir), journal)) {
        *error = QCoreApplication::translate("SyncMessages", "the journal of a move, %1, cannot be read")
                     .arg(QDir::toNativeSeparators(journalPath(dataDir)));
        return false;
    }
    // When dataDir is not from, from is taken as the other folder.
    const QString other = samePath(dataDir, journal->from) ? journal->to : journal->from;
    // A missing, unreadable or non-matching copy in the other folder leaves the step as it was
    // read.
    DataDirMoveJournal copy;
    // The copy in the other folder may be a step further: it is written first at Switching.
    if (readJournal(journalPath(other), &copy) && samePath(copy.from, journal->from) &&
        samePath(copy.to, journal->to) && copy.step == Step::Switching)
        journal->step = Step::Switching;
    return true;
}

bool DataDirMoveJournal::configNamesTarget() const
{
    // Compares the stored data directory with to through samePath, so paths that differ only in
    // form still match.
    return samePath(Config::storedDataDir(), to);
}

bool DataDirMoveJournal::rollBack(QString *error) const
{
    QStringList failed;
    const QString suffix = QLatin1String(PartSuffix);
    // For each name, a partial copy in the new folder whose original is still in the old one is
    // removed first; whatever remains in the new folder is then moved back.
    for (const QString &name : names) {
        const QString there = to + QLatin1Char('/') + name;
        const QString here = from + QLatin1Char('/') + name;
        if (present(there + suffix) && present(here))
            removeFile(there + suffix, &failed);
        if (present(there))
            moveBack(there, here, &failed);
    }
    // With a database in the old folder the new one had none: what is there is the copy.
    if (hadDatabase)
        removeDatabase(to, &failed);
    // Only the first failure is named; the journals, the lock file and the new folder all stay so
    // that a rerun can try again.
    if (!failed.isEmpty()) {
        *error = QCoreApplication::translate("SyncMessages", "%1 could not be put back into %2")
                     .arg(QDir::toNativeSeparators(failed.first()), QDir::toNativeSeparators(from));
        return false;
    }
    DiskSync::directory(from);
    // The new folder's journal and lock file go before the new folder itself, and the old folder's
    // journal goes last, so a cut in between still leaves a journal for the rollback to run again.
    removeJournal(to);
    QFile::remove(DataDirLock::lockFilePath(to));
    if (madeTarget)
        QDir().rmdir(to);
    removeJournal(from);
    // A second sync makes the removal of the old folder's journal durable.
    DiskSync::directory(from);
    return true;
}

bool DataDirMoveJournal::complete(QString *error) const
{
    QStringList failed;
    // The database was copied, not moved, so the old copy and its companions are deleted only now.
    if (hadDatabase)
        removeDatabase(from, &failed);
    for (const QString &name : names)
        removeEmptyFolders(from + QLatin1Char('/') + name);
    if (!failed.isEmpty()) {
        *error = QCoreApplication::translate("SyncMessages", "the old database %1 could not be removed")
                     .arg(QDir::toNativeSeparators(failed.first()));
        return false;
    }
    // A cut between these two removals leaves the new folder's copy, which was written at
    // Switching first, for settle to complete again.
    removeJournal(from);
    removeJournal(to);
    DiskSync::directory(to);
    QFile::remove(DataDirLock::lockFilePath(from));
    // The old folder goes only if nothing else remains in it.
    QDir().rmdir(from);
    return true;
}

bool DataDirMoveJournal::settle(QString *dataDir, QString *note, QString *error)
{
    QDir().mkpath(*dataDir);
    DataDirLock &lock = DataDirLock::process();
    const QString shown = QDir::toNativeSeparators(*dataDir);
    const QString busy = QCoreApplication::translate(
        "SyncMessages", "the data directory %1 is being moved by another process; try again when it has ended");
    // A read-only data directory can be read all the same; nothing can move it meanwhile.
    if (lock.take(*dataDir, DataDirLock::Mode::Shared) == DataDirLock::Result::Busy) {
        *error = busy.arg(shown);
        return false;
    }
    // exists looks only at the journal name, not at its side file.
    if (!exists(*dataDir)) {
        // A journal cut off while it was written: the move had not begun.
        removeJournal(*dataDir);
        return true;
    }
    // Settling rewrites folders, so the shared lock is raised to exclusive; a Busy result is
    // reported as another process using the directory.
    if (lock.change(DataDirLock::Mode::Exclusive) == DataDirLock::Result::Busy) {
        *error = QCoreApplication::translate(
                     "SyncMessages", "a move of the data directory %1 was cut off, and another process uses it; "
                                     "close it and try again")
                     .arg(shown);
        return false;
    }
    DataDirMoveJournal journal;
    if (!load(*dataDir, &journal, error))
        return false;
    // The other folder gets its own exclusive lock only if it exists as a folder.
    const QString other = samePath(*dataDir, journal.from) ? journal.to : journal.from;
    DataDirLock otherLock;
    if (QFileInfo(other).isDir() && otherLock.take(other, DataDirLock::Mode::Exclusive) == DataDirLock::Result::Busy) {
        *error = busy.arg(QDir::toNativeSeparators(other));
        return false;
    }
    QString why;
    // Completion needs both the Switching step and config.ini naming the new folder; every other
    // case rolls back. For example, Switching with config still naming the old folder rolls back.
    const bool forward = journal.step == Step::Switching && journal.configNamesTarget();
    if (forward ? !journal.complete(&why) : !journal.rollBack(&why)) {
        // Two whole sentences, so that each language can order its words.
        *error = (forward ? QCoreApplication::translate(
                                "SyncMessages",
                                "a move of the data directory from %1 to %2 was cut off and could not be completed: %3")
                          : QCoreApplication::translate(
                                "SyncMessages",
                                "a move of the data directory from %1 to %2 was cut off and could not be undone: %3"))
                     .arg(QDir::toNativeSeparators(journal.from), QDir::toNativeSeparators(journal.to), why);
        return false;
    }
    // settled is where the data end up: to after completion, from after a rollback.
    const QString settled = forward ? journal.to : journal.from;
    *note = forward
                ? QCoreApplication::translate(
                      "SyncMessages", "a move of the data directory cut off earlier was completed: the data are in %1")
                : QCoreApplication::translate(
                      "SyncMessages", "a move of the data directory cut off earlier was undone: the data are in %1");
    *note = note->arg(QDir::toNativeSeparators(settled));
    // The other folder's exclusive lock is not needed once the data are settled.
    otherLock.release();
    // If the data now sit elsewhere, the process lock is taken on settled in shared mode;
    // otherwise the exclusive lock is lowered back to shared.
    if (!samePath(settled, *dataDir)) {
        *dataDir = settled;
        if (lock.take(settled, DataDirLock::Mode::Shared) == DataDirLock::Result::Busy) {
            *error = busy.arg(QDir::toNativeSeparators(settled));
            return false;
        }
    } else {
        lock.change(DataDirLock::Mode::Shared);
    }
    return true;
}
