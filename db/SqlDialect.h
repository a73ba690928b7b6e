#pragma once

#include <QString>
#include <QStringList>

// The SQL texts that differ between database engines, in one place: these are SQLite's. The
// rest of db/ writes plain SQL (bound by position with "?") and takes from here what an engine
// of its own would say differently: replacing and keeping writes, transactions and their
// savepoints, the connection's settings, the schema version and the catalogue. The schema
// itself is the resource db_kelvo_ddl.sql.
class SqlDialect
{
public:
    // "insert ... values (?, ...)" that replaces the row holding the same key (keyColumns).
    static QString replaceSql(const QString &table, const QStringList &columns, const QStringList &keyColumns);
    // The same that keeps a row already stored under the key.
    static QString insertIfAbsentSql(const QString &table, const QStringList &columns, const QStringList &keyColumns);
    // The same with a literal value after the bound ones (e.g. "''").
    static QString insertIfAbsentSql(const QString &table, const QStringList &columns, const QStringList &keyColumns,
                                     const QString &lastValue);

    // A transaction (depth 0) or a savepoint inside one (depth 1, 2, ...). The outer one takes
    // the write lock up front, so that two writers wait for each other instead of failing
    // halfway through.
    static QString beginSql(int depth);
    static QString commitSql(int depth);
    // The statements that undo what a depth's begin started (a savepoint is undone, then let go).
    static QStringList rollbackSql(int depth);

    // What a new connection runs first, each statement on its own.
    static QStringList connectionSetup();
    // Leaves the write-ahead log for the plain rollback journal: a file that stands alone (a
    // backup) is then read without companions made beside it.
    static QString standaloneJournalSql();
    // Folds what other connections wrote into the database file, so the file alone may be copied.
    static QString checkpointSql();
    // The stored schema version: read (one row, one integer) and written.
    static QString schemaVersionSql();
    static QString setSchemaVersionSql(int version);
    // One row, one integer: how many tables of the name bound at 0 exist.
    static QString tableExistsSql();
    // The column names of the table named at 0, one row each (column 0).
    static QString tableColumnsSql();
    // The names of every table, one row each (column 0).
    static QString tableNamesSql();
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
    // The same from a sample of each index: cheap enough to follow a large import.
    static QStringList sampledAnalyzeSql();
    // Rewrites the database file without its free pages.
    static QString vacuumSql();
    // The column that orders a table's rows as they were first stored.
    static QString insertionOrder();
};
