/*
 * Makes, lists, checks and restores whole-file backups of the record store. Each copy goes the
 * same way: a unique ".part" name is reserved beside the target, DatabaseCopy fills it,
 * checkBackup() vets it, its companions are removed, and a rename puts it in place. keep() numbers
 * a new dated backup after the ones list() finds and prunes beyond Kept, while restore() keeps the
 * current database before replacing it. A failure removes the part file and leaves a one-line
 * reason in *why.
 */
#include "db/StoreBackups.h"

#include "common/utility/DiskSync.h"
#include "db/DatabaseCopy.h"
#include "db/DbConnections.h"
#include "db/SqlDialect.h"
#include "db/SqliteStatement.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

const char *const FolderName = "backups";

// "db_kelvo-20240320-142501.db", a second one of the same second "db_kelvo-20240320-142501-2.db".
const QRegularExpression &backupName()
{
    // Group 1 is the stamp, group 2 the optional number; an "-asis" name fails the match, so it is
    // never listed or pruned.
    static const QRegularExpression name(QStringLiteral("^db_kelvo-(\\d{8}-\\d{6})(?:-(\\d+))?\\.db$"));
    return name;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("StoreBackups", text);
}

// The files SQLite keeps beside a database while it is open; a database replaced as a whole
// must not meet the companions of the one before it.
void removeCompanions(const QString &database)
{
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(database + QLatin1String(suffix));
}

// Makes a copy of ours stand alone: readers of it make no companions beside it.
bool standAlone(const QString &database)
{
    sqlite3 *db = nullptr;
    bool done = false;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        SqliteStatement mode(db, SqlDialect::standaloneJournalSql());
        done = mode.isValid() && mode.first() && mode.text(0) == QLatin1String("delete");
    }
    // Called also when the open failed, since SQLite may hand back a handle then; closing a null
    // handle does nothing.
    sqlite3_close(db);
    return done;
}

// Companions SQLite makes beside a database it reads; removed after reading a file that is not
// ours unless they were there before.
struct Companions
{
    explicit Companions(const QString &database) : base(database)
    {
        // Only the companions missing now are recorded, so the destructor never deletes ones that
        // were there before.
        for (const char *suffix : {"-wal", "-shm"})
            if (!QFileInfo::exists(base + QLatin1String(suffix)))
                absent << base + QLatin1String(suffix);
    }
    ~Companions()
    {
        for (const QString &file : qAsConst(absent))
            QFile::remove(file);
    }
    QString base;
    QStringList absent;
};

// A rename that replaces the target in one step, then made durable.
bool replaceFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 &&
           DiskSync::directory(QFileInfo(to).absolutePath());
}

// A name in folder for a copy in the making; the file itself is made by the copy.
QString partName(const QString &folder, const QString &base)
{
    // The X's make the name unique in folder; the empty file is left in place so no other caller
    // takes the name before the copy writes it.
    QTemporaryFile reserve(folder + QLatin1Char('/') + base + QStringLiteral(".XXXXXX.part"));
    reserve.setAutoRemove(false);
    if (!reserve.open())
        return {};
    return reserve.fileName();
}

} // namespace

QString StoreBackups::folder(const QString &databaseFile)
{
    return QFileInfo(databaseFile).absolutePath() + QLatin1Char('/') + QLatin1String(FolderName);
}

QStringList StoreBackups::list(const QString &databaseFile)
{
    struct Entry
    {
        QString stamp;
        int count;
        QString path;
    };
    QVector<Entry> entries;
    const QDir dir(folder(databaseFile));
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = backupName().match(file.fileName());
        // Only regular files of the program's own names are its backups.
        if (match.hasMatch() && !file.isSymLink())
            entries.append({match.captured(1), match.captured(2).isEmpty() ? 1 : match.captured(2).toInt(),
                            file.absoluteFilePath()});
    }
    // Stamps are yyyyMMdd-HHmmss, so comparing them as text compares times; within one second the
    // unnumbered name counts as 1, putting ...142501.db before ...142501-2.db.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.count < b.count;
    });
    QStringList paths;
    for (const Entry &entry : qAsConst(entries))
        paths << entry.path;
    return paths;
}

bool StoreBackups::copyTo(const QString &from, const QString &to, QString *why)
{
    const QFileInfo target(to);
    const QString part = partName(target.absolutePath(), target.fileName());
    if (part.isEmpty()) {
        *why = tr("%1 could not be written").arg(QDir::toNativeSeparators(to));
        return false;
    }
    bool good = DatabaseCopy::make(from, part, why);
    if (good && !standAlone(part)) {
        *why = tr("%1 could not be written").arg(QDir::toNativeSeparators(to));
        good = false;
    }
    // The check runs on the part file, so a bad copy never reaches the name to.
    good = good && checkBackup(part, why);
    // Any -wal or -shm left beside part go before the rename, so the new file does not arrive with
    // them.
    removeCompanions(part);
    if (good && replaceFile(part, to))
        return true;
    if (good)
        *why = tr("%1 could not be written").arg(QDir::toNativeSeparators(to));
    QFile::remove(part);
    return false;
}

bool StoreBackups::keep(const QString &databaseFile, QString *keptAs, QString *why)
{
    const QString dir = folder(databaseFile);
    if (!QDir().mkpath(dir) || QFileInfo(dir).isSymLink()) {
        *why = tr("the folder %1 could not be made").arg(QDir::toNativeSeparators(dir));
        return false;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // Later than every backup of the same second, also one already removed as too old.
    int count = 0;
    for (const QString &path : list(databaseFile)) {
        const QRegularExpressionMatch match = backupName().match(QFileInfo(path).fileName());
        if (match.captured(1) == stamp)
            count = qMax(count, match.captured(2).isEmpty() ? 1 : match.captured(2).toInt());
    }
    // Example: same-second backups ...142501.db and ...142501-2.db give count 2, so the new name
    // ends in -3; with none, the plain name is tried.
    QString name = count ? dir + QStringLiteral("/db_kelvo-%1-%2.db").arg(stamp).arg(count + 1)
                         : dir + QStringLiteral("/db_kelvo-%1.db").arg(stamp);
    // Should that name be taken by a file list() does not show, numbering goes on from count + 2
    // until a free one is found.
    for (int n = count + 2; QFileInfo::exists(name); ++n)
        name = dir + QStringLiteral("/db_kelvo-%1-%2.db").arg(stamp).arg(n);
    if (!copyTo(databaseFile, name, why))
        return false;
    if (keptAs)
        *keptAs = name;
    const QStringList all = list(databaseFile);
    // list() is oldest first, so this removes the first size - Kept entries: with 7 backups and
    // Kept 5, indices 0 and 1.
    for (int i = 0; i + Kept < all.size(); ++i)
        QFile::remove(all.at(i));
    return true;
}

bool StoreBackups::keepAsIs(const QString &databaseFile, QString *keptAs, QString *why)
{
    // A damaged database cannot be copied by SQLite: its bytes are kept as they are instead.
    const QString name = folder(databaseFile) +
                         QStringLiteral("/db_kelvo-%1.db")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-'asis'")));
    // partName leaves an empty file at that name, and QFile::copy does not overwrite, so it is
    // removed first and only the name is used.
    const QString part = partName(folder(databaseFile), QStringLiteral("db_kelvo"));
    QFile::remove(part);
    if (part.isEmpty() || !QFile::copy(databaseFile, part) || !DiskSync::fileSystem(part) || !replaceFile(part, name)) {
        QFile::remove(part);
        *why = tr("the database could not be kept before it is replaced");
        return false;
    }
    *keptAs = name;
    return true;
}

bool StoreBackups::checkBackup(const QString &file, QString *why)
{
    const QFileInfo info(file);
    if (!info.exists() || !info.isFile()) {
        *why = tr("%1 is not a file").arg(QDir::toNativeSeparators(file));
        return false;
    }
    sqlite3 *db = nullptr;
    // Read-only, so checking never alters the file; the handle is closed even on a failed open.
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        *why = tr("%1 cannot be opened as a database").arg(QDir::toNativeSeparators(file));
        return false;
    }
    bool sound = false;
    int version = -1;
    bool ours = false;
    {
        SqliteStatement check(db, SqlDialect::integrityCheckSql());
        sound = check.isValid() && check.first() && check.text(0) == QLatin1String("ok");
        SqliteStatement stored(db, SqlDialect::sqlite().schemaVersionSql());
        // Nothing past a failed integrity check is read; an unreadable version stays -1 and so
        // passes the version test.
        if (sound && stored.isValid() && stored.first())
            version = int(stored.integer(0));
        SqliteStatement tables(db, SqlDialect::sqlite().tableNamesSql());
        QStringList names;
        for (bool row = sound && tables.isValid() && tables.first(); row; row = tables.next())
            names << tables.text(0);
        // Both tables must be present; any other database, however sound, is refused.
        ours = names.contains(QStringLiteral("tb_device")) && names.contains(QStringLiteral("tb_check"));
    }
    sqlite3_close(db);
    if (!sound)
        *why = tr("%1 is not a sound database").arg(QDir::toNativeSeparators(file));
    else if (!ours)
        *why = tr("%1 is not a record store of this program").arg(QDir::toNativeSeparators(file));
    else if (version > DbConnections::CurrentSchemaVersion)
        *why = tr("%1 was made by a newer version of the program (schema %2)")
                   .arg(QDir::toNativeSeparators(file))
                   .arg(version);
    return sound && ours && version <= DbConnections::CurrentSchemaVersion;
}

bool StoreBackups::restore(const QString &backup, const QString &databaseFile, QString *keptAs, QString *why)
{
    keptAs->clear();
    // Declared before the checks so that, on every return, companions the reading made beside
    // backup are removed.
    const Companions untouched(backup);
    if (!checkBackup(backup, why))
        return false;
    const QFileInfo target(databaseFile);
    const QString part = partName(target.absolutePath(), target.fileName());
    if (part.isEmpty()) {
        *why = tr("%1 could not be written").arg(QDir::toNativeSeparators(target.absolutePath()));
        return false;
    }
    // The backup is copied rather than renamed, leaving it untouched, and the copy is checked
    // again before it can replace anything.
    bool good = DatabaseCopy::make(backup, part, why) && checkBackup(part, why);
    removeCompanions(part);
    // A non-empty log beside the database holds changes not in its main file, which the
    // replacement would lose; a missing or empty one has size 0 and passes.
    if (good && QFileInfo(databaseFile + QStringLiteral("-wal")).size() > 0) {
        *why = tr("the database's write-ahead log is not folded in; close every program using it");
        good = false;
    }
    // A target that keep() cannot copy is saved byte for byte instead; only when both fail is the
    // restore given up, with keepAsIs's reason.
    if (good && target.exists() && !keep(databaseFile, keptAs, why))
        good = keepAsIs(databaseFile, keptAs, why);
    if (good) {
        // The old database's -wal, -shm and -journal must not be read as belonging to the file
        // renamed in.
        removeCompanions(databaseFile);
        good = replaceFile(part, databaseFile);
        if (!good)
            *why = tr("%1 could not be replaced").arg(QDir::toNativeSeparators(databaseFile));
    }
    if (!good)
        QFile::remove(part);
    return good;
}
