/*
 * Erases stored records. Each record is deleted from the record store first, and its files in the
 * device's folder are removed only after the store agrees. Notices from removing the files go to
 * the log, and the erase still counts as done. eraseDevice walks the check-type table, querying
 * and erasing records one by one.
 */
#include "ui/records/RecordEraser.h"

#include "common/utility/LogHelper.h"
#include "db/DbOperator.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "records/RecordFiles.h"

bool RecordEraser::erase(const StoredRecord &record) const
{
    const QString checktime = record.time.toText();
    // A per-user glucose record's key ends with the user's name.
    const QString userName = record.checkType == CheckType::GlucoseUser
                                 ? record.flowid.mid(checktime.size() + record.serialNumber.size())
                                 : QString();
    if (!DbSingleton()->deleteRecord(record.checkType, record.serialNumber, checktime, userName))
        return false;
    QStringList notices;
    RecordFiles(dataDir, record.serialNumber, record.time)
        .remove(record.checkType == CheckType::Ecg && DevFilter::isRD70(record.serialNumber), &notices);
    for (const QString &notice : qAsConst(notices))
        LogSingleton()->writeLog(notice);
    return true;
}

int RecordEraser::deviceRecordCount(const QString &serialNumber)
{
    int count = 0;
    for (const CheckTypeInfo &info : checkTypeTable())
        count += DbSingleton()->recordCount(serialNumber, info.code);
    return count;
}

int RecordEraser::eraseDevice(const QString &serialNumber, bool *failed) const
{
    *failed = false;
    int erased = 0;
    for (const CheckTypeInfo &info : checkTypeTable()) {
        const QVector<StoredRecord> records = DbSingleton()->queryRecords(info.code, serialNumber);
        for (const StoredRecord &record : records) {
            if (!erase(record)) {
                *failed = true;
                // If the third record is refused, two stay erased and this returns 2 with *failed
                // set.
                return erased;
            }
            ++erased;
        }
    }
    return erased;
}
