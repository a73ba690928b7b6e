#include "db/SqlDialect.h"

#include <QRegularExpression>

namespace {

QString marks(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("?");
    return list.join(QStringLiteral(", "));
}

// The server's "on conflict" clause: the key's row takes the new values, or stays as it was.
QString onConflict(const QStringList &columns, const QStringList &keyColumns, bool replace)
{
    QStringList set;
    for (const QString &column : columns) {
        if (!keyColumns.contains(column, Qt::CaseInsensitive))
            set << QStringLiteral("%1 = excluded.%1").arg(column);
    }
    const QString key = keyColumns.join(QStringLiteral(", "));
    if (!replace || set.isEmpty())
        return QStringLiteral(" on conflict (%1) do nothing").arg(key);
    return QStringLiteral(" on conflict (%1) do update set %2").arg(key, set.join(QStringLiteral(", ")));
}

// The server's name of the version table.
const char *const VersionTable = "kz_schema_version";
// The server's advisory lock of the schema, a number of our own.
constexpr qint64 SchemaLockKey = 4785120301;

} // namespace

const SqlDialect &SqlDialect::sqlite()
{
    static const SqlDialect dialect(Engine::Sqlite);
    return dialect;
}

const SqlDialect &SqlDialect::postgres()
{
    static const SqlDialect dialect(Engine::Postgres);
    return dialect;
}

const SqlDialect &SqlDialect::of(Engine engine)
{
    return engine == Engine::Postgres ? postgres() : sqlite();
}

QString SqlDialect::replaceSql(const QString &table, const QStringList &columns, const QStringList &keyColumns) const
{
    const QString values = QStringLiteral("into %1 (%2) values (%3)")
                               .arg(table, columns.join(QStringLiteral(", ")), marks(columns.size()));
    // SQLite finds the key from the table's own primary key.
    if (!isServer())
        return QStringLiteral("insert or replace ") + values;
    return QStringLiteral("insert ") + values + onConflict(columns, keyColumns, true);
}

QString SqlDialect::insertIfAbsentSql(const QString &table, const QStringList &columns,
                                      const QStringList &keyColumns) const
{
    const QString values = QStringLiteral("into %1 (%2) values (%3)")
                               .arg(table, columns.join(QStringLiteral(", ")), marks(columns.size()));
    if (!isServer())
        return QStringLiteral("insert or ignore ") + values;
    return QStringLiteral("insert ") + values + onConflict(columns, keyColumns, false);
}

QString SqlDialect::insertIfAbsentSql(const QString &table, const QStringList &columns, const QStringList &keyColumns,
                                      const QString &lastValue) const
{
    const QString values = QStringLiteral("into %1 (%2) values (%3, %4)")
                               .arg(table, columns.join(QStringLiteral(", ")), marks(columns.size() - 1), lastValue);
    if (!isServer())
        return QStringLiteral("insert or ignore ") + values;
    return QStringLiteral("insert ") + values + onConflict(columns, keyColumns, false);
}

QString SqlDialect::beginSql(int depth) const
{
    if (depth > 0)
        return QStringLiteral("SAVEPOINT kz_%1").arg(depth);
    return isServer() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE TRANSACTION");
}

QString SqlDialect::commitSql(int depth) const
{
    if (depth > 0)
        return QStringLiteral("RELEASE SAVEPOINT kz_%1").arg(depth);
    return isServer() ? QStringLiteral("COMMIT") : QStringLiteral("END TRANSACTION");
}

QStringList SqlDialect::rollbackSql(int depth) const
{
    if (depth == 0)
        return {QStringLiteral("ROLLBACK")};
    return {QStringLiteral("ROLLBACK TO SAVEPOINT kz_%1").arg(depth),
            QStringLiteral("RELEASE SAVEPOINT kz_%1").arg(depth)};
}

QStringList SqlDialect::connectionSetup() const
{
    if (isServer()) {
        // Notices of the server (e.g. that the version table exists) stay out of the log; two
        // workstations connecting to a new database at once make the version table one after
        // the other.
        return {
            QStringLiteral("set client_min_messages = warning"),
            QStringLiteral("select pg_advisory_lock(%1)").arg(SchemaLockKey),
            QStringLiteral("create table if not exists %1 (version integer not null)").arg(QLatin1String(VersionTable)),
            QStringLiteral("select pg_advisory_unlock(%1)").arg(SchemaLockKey)};
    }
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

QString SqlDialect::schemaVersionSql() const
{
    if (isServer())
        return QStringLiteral("select coalesce(max(version), 0) from %1").arg(QLatin1String(VersionTable));
    return QStringLiteral("PRAGMA user_version");
}

QString SqlDialect::setSchemaVersionSql(int version) const
{
    if (isServer())
        return QStringLiteral("insert into %1 (version) values (%2)").arg(QLatin1String(VersionTable)).arg(version);
    return QStringLiteral("PRAGMA user_version = %1").arg(version);
}

QString SqlDialect::schemaLockSql() const
{
    // A lock of the transaction's span.
    return isServer() ? QStringLiteral("select pg_advisory_xact_lock(%1)").arg(SchemaLockKey) : QString();
}

QString SqlDialect::schemaStatement(const QString &statement) const
{
    if (!isServer())
        return statement;
    // SQLite neither limits a varchar's length nor the range of an integer column (every one
    // holds 64 bits); its foreign keys are off on our connections, so a record whose owner is
    // missing is still stored. The server does the same: text without a limit, bigint, and no
    // foreign keys. The key constraints (primary keys) stay as they are: the record key is the
    // server's to enforce.
    static const QRegularExpression varchar(QStringLiteral("\\bvarchar\\s*\\(\\s*\\d+\\s*\\)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression integer(QStringLiteral("\\b(tinyint|smallint|int|integer)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression foreignKey(
        QStringLiteral(",\\s*foreign\\s+key\\s*\\([^)]*\\)\\s*references\\s+\\w+\\s*\\([^)]*\\)"
                       "(\\s+on\\s+(delete|update)\\s+(cascade|restrict|set\\s+null|no\\s+action))*"),
        QRegularExpression::CaseInsensitiveOption);
    QString mapped = statement;
    mapped.replace(varchar, QStringLiteral("text"));
    mapped.replace(integer, QStringLiteral("bigint"));
    mapped.replace(foreignKey, QString());
    return mapped;
}

QString SqlDialect::tableExistsSql() const
{
    // The server folds unquoted names to lower case, as the schema's were when it made them.
    if (isServer())
        return QStringLiteral("select count(*) from information_schema.tables where table_schema = current_schema() "
                              "and table_name = lower(cast(? as text))");
    return QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = ?");
}

QString SqlDialect::tableColumnsSql() const
{
    if (isServer())
        return QStringLiteral("select column_name from information_schema.columns where table_schema = "
                              "current_schema() and table_name = lower(cast(? as text)) order by ordinal_position");
    return QStringLiteral("select name from pragma_table_info(?)");
}

QString SqlDialect::tableNamesSql() const
{
    if (isServer())
        return QStringLiteral("select table_name from information_schema.tables where table_schema = "
                              "current_schema() and table_type = 'BASE TABLE'");
    return QStringLiteral("select name from sqlite_master where type = 'table'");
}

QString SqlDialect::newestFirst() const
{
    // SQLite's replace stores the row anew under a new rowid. On the server a row's xmin is the
    // transaction that last wrote it, its ctid where that version went: newer transactions
    // first, and within one the version written later.
    return isServer() ? QStringLiteral("xmin::text::bigint desc, ctid desc") : QStringLiteral("rowid desc");
}

QString SqlDialect::standaloneJournalSql()
{
    return QStringLiteral("PRAGMA journal_mode=DELETE");
}

QString SqlDialect::checkpointSql()
{
    return QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)");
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

QStringList SqlDialect::sampledAnalyzeSql() const
{
    if (isServer())
        return {};
    // About 1000 rows of each index: enough to tell a selective index from another.
    return {QStringLiteral("PRAGMA analysis_limit=1000"), QStringLiteral("ANALYZE"),
            QStringLiteral("PRAGMA analysis_limit=0")};
}

QString SqlDialect::vacuumSql()
{
    return QStringLiteral("VACUUM");
}

QString SqlDialect::rowKey(const QString &alias) const
{
    return alias + QStringLiteral(".rowid");
}

QString SqlDialect::unindexed(const QString &column) const
{
    // SQLite leaves an index aside for a term whose column carries a unary plus; the server's
    // planner weighs row counts and needs no such hint.
    return isServer() ? column : QLatin1Char('+') + column;
}
