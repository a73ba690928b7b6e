#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// What support asks about a record store's database file, read on a connection of its own
// (read-only, the program may run): its soundness, schema version and rows per table, and the
// patient details it holds, so that a text meant to leave the machine can be rid of them.
class StoreFacts
{
public:
    // SQLite's integrity check: "ok", or its first finding; "cannot be opened" when it cannot.
    static QString integrityCheck(const QString &database);
    // The stored schema version, -1 when it cannot be read.
    static int schemaVersion(const QString &database);
    // The number of rows of every table, by table name (a table per record type).
    static QMap<QString, qint64> tableCounts(const QString &database);
    // Every patient name and medical id stored (users of the monitors, patient details of
    // reports), longest first, so that a longer one is replaced before a part of it.
    static QStringList patientTerms(const QString &database);
};
