/*
 * Answers questions about a database file on its own read-only connection, one Reader per call,
 * closed when the call returns. Each answer runs a SqliteStatement and returns a fallback (a text,
 * -1 or an empty container) when the file cannot be opened or a statement gives no row.
 */
#include "db/StoreFacts.h"

#include "db/SqlDialect.h"
#include "db/SqliteStatement.h"

#include <QFile>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>

namespace {

// The columns that hold who a patient is.
struct PatientColumn
{
    const char *table;
    const char *column;
};
const PatientColumn patientColumns[] = {
    {"tb_user", "name"},
    {"tb_user", "medicalid"},
    {"tb_reportuser", "name"},
    {"tb_reportuser", "medicalid"},
    {"tb_multitest_reportusr", "name"},
    {"tb_multitest_reportusr", "medicalid"},
};

// A read-only SQLite connection closed by its destructor.
struct Reader
{
    explicit Reader(const QString &path)
    {
        // On a failed open SQLite may still hand back a handle; it is closed and db left null,
        // which every caller tests.
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
    }
    ~Reader() { sqlite3_close(db); }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;
    sqlite3 *db = nullptr;
};

QString quoted(const QString &identifier)
{
    // Embedded quotes are doubled, a"b becoming "a""b", so any table name reads as one identifier.
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

QString StoreFacts::integrityCheck(const QString &database)
{
    const Reader reader(database);
    if (!reader.db)
        return QStringLiteral("cannot be opened");
    SqliteStatement check(reader.db, SqlDialect::integrityCheckSql());
    if (!check.isValid() || !check.first())
        return QStringLiteral("cannot be read");
    return check.text(0);
}

int StoreFacts::schemaVersion(const QString &database)
{
    const Reader reader(database);
    if (!reader.db)
        return -1;
    SqliteStatement version(reader.db, SqlDialect::sqlite().schemaVersionSql());
    return version.isValid() && version.first() ? int(version.integer(0)) : -1;
}

QMap<QString, qint64> StoreFacts::tableCounts(const QString &database)
{
    QMap<QString, qint64> counts;
    const Reader reader(database);
    if (!reader.db)
        return counts;
    QStringList tables;
    {
        // Names are collected first and the listing statement ends with its block, before the
        // counting statements run.
        SqliteStatement list(reader.db, SqlDialect::sqlite().tableNamesSql());
        for (bool row = list.isValid() && list.first(); row; row = list.next())
            tables << list.text(0);
    }
    for (const QString &table : qAsConst(tables)) {
        SqliteStatement count(reader.db, QStringLiteral("select count(*) from %1").arg(quoted(table)));
        // A table that cannot be counted is left out of the map, not given 0.
        if (count.isValid() && count.first())
            counts.insert(table, count.integer(0));
    }
    return counts;
}

QStringList StoreFacts::patientTerms(const QString &database)
{
    QSet<QString> terms;
    const Reader reader(database);
    if (!reader.db)
        return {};
    for (const PatientColumn &where : patientColumns) {
        // A table or column an older database lacks fails to prepare: nothing to find there.
        SqliteStatement values(reader.db,
                               QStringLiteral("select distinct %1 from %2")
                                   .arg(quoted(QLatin1String(where.column)), quoted(QLatin1String(where.table))));
        for (bool row = values.isValid() && values.first(); row; row = values.next()) {
            const QString value = values.text(0).trimmed();
            // Empty and one-character values are skipped; the set drops duplicates across all six
            // columns.
            if (value.size() > 1)
                terms.insert(value);
        }
    }
    QStringList sorted = terms.values();
    // Longest first, ties alphabetical: "Ann Lee" sorts before "Ann", so the full name is matched
    // before its part.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.size() != b.size() ? a.size() > b.size() : a < b; });
    return sorted;
}
