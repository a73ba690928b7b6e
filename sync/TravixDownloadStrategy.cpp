/*
 * Downloads the Travix list file, reads its fixed-size records and fetches one detail file per
 * record, named after that record's time text. Records the lookup reports as already held are
 * skipped. Progress advances once per record, whether or not a file was fetched.
 */
#include "sync/TravixDownloadStrategy.h"

#include "db/DbOperator.h"
#include "records/DeviceDateTime.h"
#include "records/ListRecords.h"

#include <QFileInfo>

TravixDownloadStrategy::TravixDownloadStrategy(QObject *parent)
    : DeviceFileDownloadStrategy(parent), isSynced([](const QString &serialNumber, const QString &flowid) {
          return DbSingleton()->isRecordSynced(serialNumber, flowid);
      })
{
}

bool TravixDownloadStrategy::download(QString folder)
{
    removeStaleLists(folder);
    const QString name = QString::fromLatin1(ListFileName);
    if (downloadFile(folder, name) < 0)
        return false;
    // Folder and name are joined without a separator, so folder must already end in one.
    const QString path = folder + name;
    // A download that succeeded but left no list means there is nothing to fetch, which counts as
    // success.
    if (!QFileInfo::exists(path))
        return true;
    QVector<QByteArray> records;
    if (!readRecords(path, TravixDailyCheckRecord::layout().size, 0, &records))
        return false;
    totalCount = records.size();
    emit fileDownloadProgress(doneCount, totalCount);
    for (const QByteArray &record : qAsConst(records)) {
        const QString time = DeviceDateTime::fromBytes(record).toText();
        // The flowid is the record's time text followed by the serial number. A synced record is
        // counted as done without a download, so progress still reaches totalCount.
        if (!isSynced(serialNumber, time + serialNumber) && downloadFile(folder, time) < 0)
            return false;
        countDone();
    }
    return true;
}
