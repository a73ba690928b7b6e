#pragma once

#include <QString>

class DbConnections;

// The record store's size in pages, as SQLite keeps it.
struct StoreFigures
{
    bool valid = false;
    qint64 pageSize = 0;
    qint64 pages = 0;
    qint64 freePages = 0;
    qint64 fileBytes = 0; // the database file and its write-ahead log

    qint64 freeBytes() const { return freePages * pageSize; }
};

// Upkeep of the record store: its integrity check, the planner's statistics (after a large
// import, and in full on demand), and giving free pages back to the disk.
class StoreMaintenance
{
public:
    // An import that added this many records or more is followed by a sampled ANALYZE.
    static constexpr int LargeImport = 2000;
    // A vacuum rewrites the whole file; it is worth it when the free pages are at least this
    // share of the file and at least MinFreeBytes.
    static constexpr int MinFreePercent = 10;
    static constexpr qint64 MinFreeBytes = 1024 * 1024;

    explicit StoreMaintenance(DbConnections &connections) : connections(connections) {}

    StoreFigures figures();
    // "ok", or SQLite's first findings (one a line), or why the check could not run.
    QString integrityCheck();
    bool analyze();
    // VACUUM, then the log folded in, so the file's size is the new one. Only while no other
    // connection uses the database.
    bool vacuum();
    // The sampled statistics when added reaches LargeImport; true when they were gathered.
    bool afterImport(int added);

    static bool worthVacuum(const StoreFigures &figures);

private:
    bool runAll(const QStringList &statements, const char *what);
    qint64 number(const QString &sql);

    DbConnections &connections;
};
