/*
 * Builds the ReportRecord that a report page draws from. load reads the device row and the report
 * user from the store. It then has RecordItemViewBuilder build the item view, with the device's
 * hwMajor as the model, and passes everything to fromView. fromView copies the parts into one
 * struct and, for a sleep-monitor record only, reads the oxygen series from the record's detail
 * file.
 */
#include "report/ReportRecord.h"

#include "common/utility/LogHelper.h"
#include "db/DbOperator.h"
#include "records/CheckType.h"
#include "records/RecordFiles.h"

ReportRecord ReportRecord::load(DbOperator &store, const StoredRecord &record,
                                const RecordItemViewBuilder::Settings &settings)
{
    StoredDevice device;
    store.queryDevice(record.serialNumber, &device);
    const ReportUser user = RecordItemViewBuilder::reportUserFor(store, record);
    const RecordItemView view = RecordItemViewBuilder(settings).build(record, device.info.hwMajor, user);
    return fromView(record, view, user, device.branchCode, device.info.hwMajor, settings);
}

ReportRecord ReportRecord::fromView(const StoredRecord &record, const RecordItemView &view, const ReportUser &user,
                                    const QString &branchCode, int modelCode,
                                    const RecordItemViewBuilder::Settings &settings)
{
    ReportRecord report;
    report.checkType = record.checkType;
    report.record = record;
    report.user = user;
    report.serialNumber = record.serialNumber;
    report.branchCode = branchCode;
    report.modelCode = modelCode;
    report.view = view;
    report.settings = settings;
    if (record.checkType == CheckType::SleepMonitor) {
        report.oxygen =
            OxygenSeries::read(RecordFiles(settings.dataDirectory, record.serialNumber, record.time).detailFile());
        // Notices the oxygen reader collected go to the log one by one, and the report is built
        // all the same.
        for (const QString &notice : qAsConst(report.oxygen.notices))
            LogSingleton()->writeLog(notice);
    }
    return report;
}

bool ReportRecord::hasReportContent() const
{
    return checkType == CheckType::SleepMonitor || hasWave();
}
