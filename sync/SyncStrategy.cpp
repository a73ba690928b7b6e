/*
 * Reporting shared by the strategies. refused() logs a non-empty refusal, counts it as a failed
 * list and keeps the first as the report's problem. linksOut() reports a file that leaves
 * readFolder through it.
 */
#include "sync/SyncStrategy.h"

#include "common/utility/CheckedFile.h"
#include "common/utility/LogHelper.h"

SyncStrategy::~SyncStrategy() = default;

void SyncStrategy::sync(QString folder)
{
    Q_UNUSED(folder)
}

bool SyncStrategy::refused(const QString &error)
{
    if (error.isEmpty())
        return false;
    LogSingleton()->writeLog(error);
    ++syncReport.failedLists;
    // Only the first refusal is kept, so failureText() names the earliest one.
    if (syncReport.firstProblem.isEmpty())
        syncReport.firstProblem = error;
    return true;
}

void SyncStrategy::logNotices(const QStringList &notices)
{
    for (const QString &notice : notices)
        LogSingleton()->writeLog(notice);
}

bool SyncStrategy::linksOut(const QString &path)
{
    return refused(CheckedFile::linkOutRefusal(path, readFolder));
}
