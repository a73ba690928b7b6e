#include "db/SqlDialect.h"

namespace {

QString marks(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("?");
    return list.join(QStringLiteral(", "));
}

} // namespace

QString SqlDialect::replaceSql(const QString &table, const QStringList &columns, const QStringList &keyColumns)
{
    // SQLite finds the key from the table's own primary key.
    Q_UNUSED(keyColumns)
    return QStringLiteral("insert or replace into %1 (%2) values (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), marks(columns.size()));
}

QString SqlDialect::insertIfAbsentSql(const QString &table, const QStringList &columns, const QStringList &keyColumns)
{
    Q_UNUSED(keyColumns)
    return QStringLiteral("insert or ignore into %1 (%2) values (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), marks(columns.size()));
}

QString SqlDialect::insertIfAbsentSql(const QString &table, const QStringList &columns, const QStringList &keyColumns,
                                      const QString &lastValue)
{
    Q_UNUSED(keyColumns)
    return QStringLiteral("insert or ignore into %1 (%2) values (%3, %4)")
        .arg(table, columns.join(QStringLiteral(", ")), marks(columns.size() - 1), lastValue);
}

QString SqlDialect::beginSql(int depth)
{
    return depth == 0 ? QStringLiteral("BEGIN IMMEDIATE TRANSACTION") : QStringLiteral("SAVEPOINT kz_%1").arg(depth);
}

QString SqlDialect::commitSql(int depth)
{
    return depth == 0 ? QStringLiteral("END TRANSACTION") : QStringLiteral("RELEASE kz_%1").arg(depth);
}

QStringList SqlDialect::rollbackSql(int depth)
{
    if (depth == 0)
        return {QStringLiteral("ROLLBACK")};
    return {QStringLiteral("ROLLBACK TO kz_%1").arg(depth), QStringLiteral("RELEASE kz_%1").arg(depth)};
}

QStringList SqlDialect::connectionSetup()
{
    // A sync commits once per list. With the default rollback journal every commit waits for
    // the disk twice; with the write-ahead log and synchronous=NORMAL a commit is appended to
    // db_kelvo.db-wal and the disk is synced at checkpoints only. A commit still survives a
    // crash of the program, and a power cut can cost at most the last commits, never the
    // database's consistency. The mode is kept in the file; where it cannot be had (a file
    // system without shared memory) SQLite keeps the rollback journal and nothing else changes.
    //
    // The log is folded into the database by a passive checkpoint whenever a commit leaves it
    // above 1000 pages; a checkpoint never waits for a reader (the window's connection), and a
    // reader between two calls holds no snapshot, so the log starts over from its beginning.
    // Its file is not cut back by that, though: after a large import it would keep the
    // import's size for good. journal_size_limit cuts it to 4 MiB whenever the log starts over.
    return {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=NORMAL"),
            QStringLiteral("PRAGMA wal_autocheckpoint=1000"), QStringLiteral("PRAGMA journal_size_limit=4194304")};
}

QString SqlDialect::standaloneJournalSql()
{
    return QStringLiteral("PRAGMA journal_mode=DELETE");
}

QString SqlDialect::checkpointSql()
{
    return QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)");
}

QString SqlDialect::schemaVersionSql()
{
    return QStringLiteral("PRAGMA user_version");
}

QString SqlDialect::setSchemaVersionSql(int version)
{
    return QStringLiteral("PRAGMA user_version = %1").arg(version);
}

QString SqlDialect::tableExistsSql()
{
    return QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = ?");
}

QString SqlDialect::tableColumnsSql()
{
    return QStringLiteral("select name from pragma_table_info(?)");
}

QString SqlDialect::tableNamesSql()
{
    return QStringLiteral("select name from sqlite_master where type = 'table'");
}

QString SqlDialect::quickCheckSql()
{
    return QStringLiteral("pragma quick_check");
}

QString SqlDialect::integrityCheckSql()
{
    return QStringLiteral("pragma integrity_check");
}

QString SqlDialect::pageSizeSql()
{
    return QStringLiteral("PRAGMA page_size");
}

QString SqlDialect::pageCountSql()
{
    return QStringLiteral("PRAGMA page_count");
}

QString SqlDialect::freePagesSql()
{
    return QStringLiteral("PRAGMA freelist_count");
}

QStringList SqlDialect::analyzeSql()
{
    return {QStringLiteral("PRAGMA analysis_limit=0"), QStringLiteral("ANALYZE")};
}

QStringList SqlDialect::sampledAnalyzeSql()
{
    // About 1000 rows of each index: enough to tell a selective index from another.
    return {QStringLiteral("PRAGMA analysis_limit=1000"), QStringLiteral("ANALYZE"),
            QStringLiteral("PRAGMA analysis_limit=0")};
}

QString SqlDialect::vacuumSql()
{
    return QStringLiteral("VACUUM");
}

QString SqlDialect::insertionOrder()
{
    return QStringLiteral("rowid");
}
