#include "sync/TravixSyncStrategy.h"

#include "common/utility/LogHelper.h"
#include "db/DbOperator.h"
#include "records/CheckType.h"
#include "records/ListFileReader.h"
#include "sync/TravixDownloadStrategy.h"

void TravixSyncStrategy::sync(QString folder)
{
    syncReport = SyncReport();
    const ListFileReader::Result list = ListFileReader::readCheckTypeList(
        CheckType::TravixDailyCheck, folder + QLatin1String(TravixDownloadStrategy::ListFileName));
    if (!list.error.isEmpty()) {
        LogSingleton()->writeLog(list.error);
        ++syncReport.failedLists;
        return;
    }
    if (list.blocks.isEmpty())
        return;
    syncReport.addList(CheckType::TravixDailyCheck,
                       DbSingleton()->insertRecords(CheckType::TravixDailyCheck, serialNumber, list.blocks),
                       list.blocks.size());
}
