#pragma once

#include <QString>
#include <QStringList>

// The SQL texts that differ between the record store's engines, in one place: SQLite, the
// embedded default, and PostgreSQL, the server several workstations share. The rest of db/
// writes plain SQL (bound by position with "?") and takes from the connection's dialect what
// its engine says differently: replacing and keeping writes, transactions and their
// savepoints, the connection's settings, the schema version and the catalogue. The schema itself
// is the resource db_kelvo_ddl.sql, written for SQLite and mapped for the server by
// schemaStatement().
class SqlDialect
{
public:
    enum class Engine
    {
        Sqlite,
        Postgres,
    };

    static const SqlDialect &sqlite();
    static const SqlDialect &postgres();
    static const SqlDialect &of(Engine engine);

    Engine engine() const { return kind; }
    bool isServer() const { return kind == Engine::Postgres; }

    // "insert ... values (?, ...)" that replaces the row holding the same key (keyColumns).
    QString replaceSql(const QString &table, const QStringList &columns, const QStringList &keyColumns) const;
    // The same that keeps a row already stored under the key.
    QString insertIfAbsentSql(const QString &table, const QStringList &columns, const QStringList &keyColumns) const;
    // The same with a literal value after the bound ones (e.g. "''").
    QString insertIfAbsentSql(const QString &table, const QStringList &columns, const QStringList &keyColumns,
                              const QString &lastValue) const;

    // A transaction (depth 0) or a savepoint inside one (depth 1, 2, ...). On SQLite the outer
    // one takes the write lock up front, so that two writers wait for each other instead of
    // failing halfway through; the server locks rows as they are written.
    QString beginSql(int depth) const;
    QString commitSql(int depth) const;
    // The statements that undo what a depth's begin started (a savepoint is undone, then let go).
    QStringList rollbackSql(int depth) const;

    // What a new connection runs first, each statement on its own.
    QStringList connectionSetup() const;
    // The stored schema version: read (one row, one integer) and written. SQLite keeps it in the
    // file's header (user_version); the server in a table of its own, made by connectionSetup().
    QString schemaVersionSql() const;
    QString setSchemaVersionSql(int version) const;
    // Run first inside the schema's transaction, so that two workstations bringing the same
    // server's schema up to date do it one after the other; empty where the begin locks already.
    QString schemaLockSql() const;
    // A statement of the schema resource as this engine takes it.
    QString schemaStatement(const QString &statement) const;
    // One row, one integer: how many tables of the name bound at 0 exist.
    QString tableExistsSql() const;
    // The column names of the table named at 0, one row each (column 0).
    QString tableColumnsSql() const;
    // The names of every table, one row each (column 0).
    QString tableNamesSql() const;
    // A statement text built once for each engine (build takes a dialect), this one's handed out.
    template <typename Build> QString once(Build build) const
    {
        static const QString texts[] = {build(sqlite()), build(postgres())};
        return texts[kind == Engine::Postgres ? 1 : 0];
    }

    // What orders a table's rows as they were last stored, newest first (for "order by").
    QString newestFirst() const;
    // The key of a row of the table under `alias` in a select: unique, stable while it is stored
    // (SQLite's row id; the server's rows have none of that kind, see hasRowKeys()).
    bool hasRowKeys() const { return !isServer(); }
    QString rowKey(const QString &alias) const;
    // A column in a where term that no index of it is to serve.
    QString unindexed(const QString &column) const;
    // Statistics from a sample of each index, cheap enough to follow a large import; none on the
    // server, whose autovacuum gathers them by itself.
    QStringList sampledAnalyzeSql() const;

    // Of SQLite's files alone (backups, copies, the write-ahead log):
    // leaves the write-ahead log for the plain rollback journal: a file that stands alone (a
    // backup) is then read without companions made beside it.
    static QString standaloneJournalSql();
    // Folds what other connections wrote into the database file, so the file alone may be copied.
    static QString checkpointSql();
    // One row whose text is "ok" when the database file is sound.
    static QString quickCheckSql();
    // The same after reading every page and index (slower): for a backup before it is trusted.
    static QString integrityCheckSql();
    // One row, one integer each: the page size in bytes, the pages of the file, the free ones.
    static QString pageSizeSql();
    static QString pageCountSql();
    static QString freePagesSql();
    // Gathers the statistics the query planner chooses indexes by, reading every row.
    static QStringList analyzeSql();
    // Rewrites the database file without its free pages.
    static QString vacuumSql();

private:
    explicit SqlDialect(Engine engine) : kind(engine) {}

    Engine kind;
};
