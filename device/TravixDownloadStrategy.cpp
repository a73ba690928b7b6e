/*
 * Fetches the list file, splits it into fixed-size records, then fetches one file per record named
 * by that record's time text, counting progress by record.
 */
#include "device/TravixDownloadStrategy.h"

#include "records/DeviceDateTime.h"
#include "records/ListRecords.h"

#include <QFileInfo>

TravixDownloadStrategy::TravixDownloadStrategy(QObject *parent) : DeviceFileDownloadStrategy(parent) {}

Outcome TravixDownloadStrategy::download(QString folder)
{
    removeStaleLists(folder);
    const QString name = QString::fromLatin1(ListFileName);
    if (downloadFile(folder, name) < 0)
        return failure();
    // The folder is joined without a separator, so it must already end with one; a list the
    // monitor did not deliver leaves nothing to fetch.
    const QString path = folder + name;
    if (!QFileInfo::exists(path))
        return Outcome::success();
    QVector<QByteArray> records;
    const Outcome read = readRecords(path, TravixDailyCheckRecord::layout().size, 0, &records);
    if (!read.ok())
        return read;
    totalCount = records.size();
    emit fileDownloadProgress(doneCount, totalCount);
    for (const QByteArray &record : qAsConst(records)) {
        const QString time = DeviceDateTime::fromBytes(record).toText();
        if (!options.syncedFlowids.contains(time + serialNumber) && downloadFile(folder, time) < 0)
            return failure();
        // Skipped records count as done too, so progress still reaches totalCount.
        countDone();
    }
    return Outcome::success();
}
