#pragma once

#include <QString>
#include <QStringList>

// Backups of the record store's database: kept by date in the data directory's "backups"
// folder before anything rewrites the database as a whole (a schema step, a move of the data
// directory, a restore), and the checks a backup passes before it replaces the database.
// Every copy is SQLite's online backup (DatabaseCopy) under a temporary name, flushed to the
// disk and only then renamed to its own name.
class StoreBackups
{
public:
    // How many dated backups stay; the oldest beyond them are removed.
    static constexpr int Kept = 5;

    // The folder of the backups of the database file at databaseFile.
    static QString folder(const QString &databaseFile);
    // The dated backups there ("db_kelvo-yyyyMMdd-HHmmss.db"), oldest first.
    static QStringList list(const QString &databaseFile);

    // Copies the database at databaseFile to a new dated backup (its path in *keptAs) and
    // removes the oldest beyond Kept. False, with why in one line, when it could not be made;
    // nothing is then left behind.
    static bool keep(const QString &databaseFile, QString *keptAs, QString *why);

    // Writes a checked copy of the database at from to the file to (replaced only when the
    // copy is whole and passes SQLite's integrity check). False, with why, leaving to as it was.
    static bool copyTo(const QString &from, const QString &to, QString *why);

    // Whether file is a record store of ours that this program can open: an SQLite database
    // passing the integrity check, holding the record tables, of a schema version not newer than
    // this program's. False with why in one line.
    static bool checkBackup(const QString &file, QString *why);

    // Puts the backup in place of the database at databaseFile after checking it and keeping the
    // current database as a dated backup (its path in *keptAs, empty when there was none). The
    // caller holds the data directory alone, with every connection to the database closed.
    // False, with why, leaving the database as it was.
    static bool restore(const QString &backup, const QString &databaseFile, QString *keptAs, QString *why);

private:
    // The database file's bytes as they are ("db_kelvo-<yyyyMMdd-HHmmss>-asis.db"), for one
    // SQLite cannot copy; not counted among the dated backups, never removed by the program.
    static bool keepAsIs(const QString &databaseFile, QString *keptAs, QString *why);
};
