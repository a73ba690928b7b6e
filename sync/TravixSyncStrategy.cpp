/*
 * Reads the Travix list from a download folder and inserts its blocks into the record store under
 * the device's serial number. The report is reset on each call, then receives the inserted count
 * against the number of blocks read.
 */
#include "sync/TravixSyncStrategy.h"

#include "db/DbOperator.h"
#include "device/TravixDownloadStrategy.h"
#include "records/CheckType.h"
#include "records/ListFileReader.h"

void TravixSyncStrategy::sync(QString folder)
{
    syncReport = SyncReport();
    readFolder = folder;
    const QString path = folder + QLatin1String(TravixDownloadStrategy::ListFileName);
    if (linksOut(path))
        return;
    const ListFileReader::Result list = ListFileReader::readCheckTypeList(CheckType::TravixDailyCheck, path);
    logNotices(list.notices);
    // An empty list adds nothing, leaving the report as it was reset above.
    if (refused(list.error) || list.blocks.isEmpty())
        return;
    syncReport.addList(CheckType::TravixDailyCheck,
                       store.insertRecords(CheckType::TravixDailyCheck, serialNumber, list.blocks, QString(), QString(),
                                           &syncReport.counts),
                       list.blocks.size());
}
