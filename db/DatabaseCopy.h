#pragma once

#include <QString>

// A copy of a record store's database file, made by SQLite's online backup and checked before
// anyone relies on it: the copy passes SQLite's quick check and holds as many rows in every
// table as the source, and it is on the disk. The data directory's move copies the database so.
class DatabaseCopy
{
public:
    // Writes the copy of the database at from to to (replacing what is there); false, with why
    // in one line, when it could not be made or does not hold the same records.
    static bool make(const QString &from, const QString &to, QString *why);
};
