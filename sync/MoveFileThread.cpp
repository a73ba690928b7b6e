#include "sync/MoveFileThread.h"

#include "common/utility/LogHelper.h"
#include "db/DbOperator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace {

constexpr QDir::Filters AllEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// The database and the companions SQLite may keep beside it: they move with the database only.
bool isDatabaseFile(const QString &name)
{
    return name.startsWith(QLatin1String(MoveFileThread::DatabaseFileName));
}

QString cleanAbsolute(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

} // namespace

MoveFileThread::MoveFileThread(const QString &oldDir, const QString &newDir, QObject *parent)
    : QThread(parent), oldDirectory(cleanAbsolute(oldDir)), newDirectory(cleanAbsolute(newDir)),
      fileMover(&MoveFileThread::moveFile)
{
}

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
    if (to.startsWith(from + QLatin1Char('/'), cs))
        return Check::Subdirectory;
    if (QFileInfo::exists(to) && !QFileInfo(to).isDir())
        return Check::NotCreatable;
    const QStringList names = QDir(from).entryList(AllEntries);
    for (const QString &name : names) {
        if (QFileInfo::exists(to + QLatin1Char('/') + name))
            return Check::NotEmpty;
    }
    if (!QDir().mkpath(to))
        return Check::NotCreatable;
    return Check::Ok;
}

int MoveFileThread::countEntries(const QString &dir)
{
    int count = 0;
    QDirIterator it(dir, AllEntries, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

bool MoveFileThread::moveFile(const QString &from, const QString &to)
{
    if (QFileInfo::exists(to))
        return false;
    if (QFile::rename(from, to))
        return true;
    // Another disk: the copy gets its name only when whole, and the original goes only then.
    const QString part = to + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(from, part) || QFileInfo(part).size() != QFileInfo(from).size() || !QFile::rename(part, to)) {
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
    DbSingleton()->closeDatabase();
    emit moveFinish();
}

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
    movedFiles.clear();
    madeFolders.clear();
    switch (check(oldDirectory, newDirectory)) {
    case Check::Ok:
        break;
    case Check::Same:
        return ok = true;
    case Check::Subdirectory:
        return fail(QStringLiteral("%1 lies inside the data directory").arg(QDir::toNativeSeparators(newDirectory)));
    case Check::NotEmpty:
        return fail(
            QStringLiteral("%1 already holds files of the same names").arg(QDir::toNativeSeparators(newDirectory)));
    case Check::NotCreatable:
        return fail(QStringLiteral("%1 cannot be made").arg(QDir::toNativeSeparators(newDirectory)));
    }
    // Opened now, the log moves with its file and its lines land in the data directory in use.
    LogSingleton();
    total = countEntries(oldDirectory);
    moved = 0;
    emit progress(moved, total);
    // Every committed record is in the database file itself from here on.
    DbSingleton()->closeDatabase();
    if (!moveTree(oldDirectory, newDirectory, true)) {
        rollBack();
        DbSingleton()->setDataDirectory(oldDirectory);
        return false;
    }
    if (!moveDatabase()) {
        rollBack();
        return false;
    }
    // Only empty folders are left of the old tree; anything else stays and is logged.
    QDirIterator it(oldDirectory, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList folders;
    while (it.hasNext())
        folders.prepend(it.next());
    for (const QString &folder : qAsConst(folders))
        QDir().rmdir(folder);
    if (!QDir().rmdir(oldDirectory))
        LogSingleton()->writeLog(QStringLiteral("The old data directory %1 is not empty; it stays.").arg(oldDirectory));
    LogSingleton()->writeLog(QStringLiteral("Data directory moved from %1 to %2.").arg(oldDirectory, newDirectory));
    emit progress(total, total);
    return ok = true;
}

bool MoveFileThread::moveTree(const QString &from, const QString &to, bool top)
{
    const QFileInfoList entries = QDir(from).entryInfoList(AllEntries, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (top && isDatabaseFile(entry.fileName()))
            continue;
        if (entry.isDir() && !entry.isSymLink()) {
            if (!QFileInfo::exists(target)) {
                if (!QDir().mkdir(target))
                    return fail(
                        QStringLiteral("the folder %1 could not be made").arg(QDir::toNativeSeparators(target)));
                madeFolders << target;
            }
            if (!moveTree(entry.filePath(), target, false))
                return false;
        } else {
            if (!fileMover(entry.filePath(), target))
                return fail(QStringLiteral("%1 could not be moved to %2")
                                .arg(QDir::toNativeSeparators(entry.filePath()), QDir::toNativeSeparators(target)));
            movedFiles.append({entry.filePath(), target});
        }
        emit progress(++moved, total);
    }
    return true;
}

bool MoveFileThread::checkDatabaseCopy(const QString &original, const QString &copy, QString *why)
{
    if (QFileInfo(copy).size() != QFileInfo(original).size()) {
        *why = QStringLiteral("the copy of the database has another size");
        return false;
    }
    const QString name = QStringLiteral("kz_move_check_") + QUuid::createUuid().toString(QUuid::Id128);
    bool good = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(copy);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery quick(QStringLiteral("pragma quick_check"), db);
            QSqlQuery schema(QStringLiteral("select count(*) from sqlite_master where type = 'table' and name in "
                                            "('tb_device', 'tb_check', 'tb_user')"),
                             db);
            good = quick.next() && quick.value(0).toString() == QLatin1String("ok") && schema.next() &&
                   schema.value(0).toInt() == 3;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!good)
        *why = QStringLiteral("the copy of the database does not open with its tables");
    return good;
}

bool MoveFileThread::moveDatabase()
{
    const QString from = oldDirectory + QLatin1Char('/') + QLatin1String(DatabaseFileName);
    const QString to = newDirectory + QLatin1Char('/') + QLatin1String(DatabaseFileName);
    if (!QFileInfo::exists(from)) {
        // Nothing stored yet: the record store makes its database in the new folder on first use.
        DbSingleton()->setDataDirectory(newDirectory);
        return true;
    }
    QString why;
    if (!QFile::copy(from, to) || !checkDatabaseCopy(from, to, &why)) {
        QFile::remove(to);
        DbSingleton()->setDataDirectory(oldDirectory);
        return fail(
            why.isEmpty()
                ? QStringLiteral("the database could not be copied to %1").arg(QDir::toNativeSeparators(newDirectory))
                : why);
    }
    DbSingleton()->setDataDirectory(newDirectory);
    if (!DbSingleton()->openDatabase()) {
        DbSingleton()->closeDatabase();
        QFile::remove(to);
        DbSingleton()->setDataDirectory(oldDirectory);
        return fail(QStringLiteral("the copied database could not be opened"));
    }
    // The copy serves now; the old file (and its stale companions) may go.
    for (const QString &suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        QFile::remove(from + suffix);
    emit progress(++moved, total);
    return true;
}

void MoveFileThread::rollBack()
{
    for (int i = movedFiles.size() - 1; i >= 0; --i) {
        const QPair<QString, QString> &file = movedFiles.at(i);
        if (!moveFile(file.second, file.first))
            LogSingleton()->writeLog(QStringLiteral("Data directory move: %1 could not be put back; it is in %2.")
                                         .arg(file.first, file.second));
    }
    for (int i = madeFolders.size() - 1; i >= 0; --i)
        QDir().rmdir(madeFolders.at(i));
    movedFiles.clear();
    madeFolders.clear();
    errorText += QStringLiteral("; every file is back in %1").arg(QDir::toNativeSeparators(oldDirectory));
}
