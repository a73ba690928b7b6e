/*
 * Runs upkeep statements on the store's own connections: each call prepares through DbConnections,
 * steps and resets, so no statement outlives the call. Figures come from three single-number
 * queries plus file sizes; analyze and vacuum run statement lists that stop at the first failure.
 */
#include "db/StoreMaintenance.h"

#include "db/DbConnections.h"
#include "db/SqlDialect.h"
#include "db/Statement.h"

#include <QFileInfo>
#include <QStringList>

namespace {
// Findings beyond these say nothing a reader needs; SQLite stops at 100 anyway.
constexpr int MaxFindings = 10;
} // namespace

qint64 StoreMaintenance::number(const QString &sql)
{
    const std::unique_ptr<Statement> query = connections.prepare(sql);
    // -1 for a failed prepare or no row; figures() then marks the figures invalid.
    if (!query || !query->firstRow("store figures failed: "))
        return -1;
    const qint64 value = query->integer(0);
    query->reset();
    return value;
}

StoreFigures StoreMaintenance::figures()
{
    StoreFigures figures;
    figures.pageSize = number(SqlDialect::pageSizeSql());
    figures.pages = number(SqlDialect::pageCountSql());
    figures.freePages = number(SqlDialect::freePagesSql());
    figures.valid = figures.pageSize > 0 && figures.pages >= 0 && figures.freePages >= 0;
    const QString file = connections.databasePath();
    // A missing log file has size 0, so this is just the main file then.
    figures.fileBytes = QFileInfo(file).size() + QFileInfo(file + QStringLiteral("-wal")).size();
    return figures;
}

QString StoreMaintenance::integrityCheck()
{
    const std::unique_ptr<Statement> check = connections.prepare(SqlDialect::integrityCheckSql());
    if (!check)
        return QStringLiteral("cannot be run");
    QStringList findings;
    for (bool row = check->first(); row && findings.size() < MaxFindings; row = check->next())
        findings << check->text(0);
    // Taken before reset(), so the step's own outcome is what is reported.
    const bool failed = check->failed();
    const QString error = check->error();
    check->reset();
    if (failed)
        return QStringLiteral("cannot be run: ") + error;
    return findings.isEmpty() ? QStringLiteral("no answer") : findings.join(QLatin1Char('\n'));
}

bool StoreMaintenance::runAll(const QStringList &statements, const char *what)
{
    for (const QString &sql : statements) {
        const std::unique_ptr<Statement> statement = connections.prepare(sql);
        if (!statement || !statement->run(what))
            return false;
    }
    return true;
}

bool StoreMaintenance::analyze()
{
    return runAll(SqlDialect::analyzeSql(), "analyze failed: ");
}

bool StoreMaintenance::vacuum()
{
    return runAll({SqlDialect::vacuumSql(), SqlDialect::checkpointSql()}, "vacuum failed: ");
}

bool StoreMaintenance::afterImport(int added)
{
    return added >= LargeImport && runAll(connections.dialect().sampledAnalyzeSql(), "analyze failed: ");
}

bool StoreMaintenance::worthVacuum(const StoreFigures &figures)
{
    // Cross-multiplied to avoid division: 400 free of 2000 pages at 4096 bytes is 1.6 MB and 40000
    // >= 20000, so worth it; 100 free of 1000 is only 409600 bytes, so not.
    return figures.valid && figures.freeBytes() >= MinFreeBytes &&
           figures.freePages * 100 >= figures.pages * MinFreePercent;
}
