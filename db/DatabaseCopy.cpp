#include "db/DatabaseCopy.h"

#include "common/utility/DiskSync.h"
#include "db/SqlDialect.h"
#include "db/SqliteStatement.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include <sqlite3.h>

namespace {

// An SQLite connection closed by its destructor.
struct Connection
{
    Connection(const QString &path, int flags)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
    }
    ~Connection() { sqlite3_close(db); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    sqlite3 *db = nullptr;
};

// The number of rows of every table, by name; empty when it cannot be read.
QMap<QString, qint64> rowCounts(sqlite3 *db)
{
    QMap<QString, qint64> counts;
    QStringList tables;
    SqliteStatement list(db, SqlDialect::sqlite().tableNamesSql());
    for (bool row = list.first(); row; row = list.next())
        tables << list.text(0);
    if (!list.isValid() || list.failed())
        return counts;
    for (const QString &table : qAsConst(tables)) {
        // The name comes from the database itself; quoted as an identifier all the same.
        const QString quoted = QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\""));
        SqliteStatement count(db, QStringLiteral("select count(*) from \"%1\"").arg(quoted));
        if (!count.isValid())
            return {};
        if (count.first())
            counts.insert(table, count.integer(0));
    }
    return counts;
}

// Whether the engine finds the database file sound.
bool passesCheck(sqlite3 *db)
{
    SqliteStatement check(db, SqlDialect::quickCheckSql());
    return check.first() && check.text(0) == QLatin1String("ok");
}

bool flushFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.flush() && DiskSync::fileSystem(QFileInfo(path).path());
}

} // namespace

bool DatabaseCopy::make(const QString &from, const QString &to, QString *why)
{
    QFile::remove(to);
    {
        const Connection source(from, SQLITE_OPEN_READONLY);
        const Connection copy(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!source.db || !copy.db) {
            *why = QCoreApplication::translate("SyncMessages", "the database could not be opened for the copy");
            return false;
        }
        // The online backup reads what the source connection sees: every committed transaction,
        // in the database file or still in its write-ahead log.
        sqlite3_backup *backup = sqlite3_backup_init(copy.db, "main", source.db, "main");
        const int stepped = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
        const int finished = sqlite3_backup_finish(backup);
        if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
            *why = QCoreApplication::translate("SyncMessages", "the database could not be copied: %1")
                       .arg(QString::fromUtf8(sqlite3_errmsg(copy.db)));
            return false;
        }
        bool good = passesCheck(copy.db);
        const QMap<QString, qint64> copied = rowCounts(copy.db);
        good = good && copied.contains(QStringLiteral("tb_device")) && copied.contains(QStringLiteral("tb_check")) &&
               copied == rowCounts(source.db);
        if (!good) {
            *why =
                QCoreApplication::translate("SyncMessages", "the copy of the database does not hold the same records");
            return false;
        }
    }
    if (!flushFile(to)) {
        *why = QCoreApplication::translate("SyncMessages", "the copy of the database could not be flushed to the disk");
        return false;
    }
    return true;
}
