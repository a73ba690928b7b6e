#include "holter/HolterReportDocument.h"

#include "holter/HolterReportHelper.h"
#include "db/DbOperator.h"
#include "records/RecordFiles.h"
#include "report/ReportDocument.h"

QString HolterReportDocument::recordingPath(const StoredRecord &record, const QString &dataDirectory)
{
    return RecordFiles(dataDirectory, record.serialNumber, record.time).detailFile();
}

ReportRecord HolterReportDocument::patientOf(const StoredRecord &record,
                                             const RecordItemViewBuilder::Settings &settings)
{
    ReportRecord patient;
    patient.checkType = record.checkType;
    patient.record = record;
    patient.user = RecordItemViewBuilder::reportUserFor(record);
    patient.serialNumber = record.serialNumber;
    // The monitor's model for the foot of the ECG pages.
    StoredDevice device;
    if (DbSingleton()->queryDevice(record.serialNumber, &device)) {
        patient.modelCode = device.info.hwMajor;
        patient.branchCode = device.branchCode;
    }
    patient.settings = settings;
    return patient;
}

bool HolterReportDocument::writePdf(const HolterReport &report, const ReportRecord &patient, int linesPerPage,
                                    const QString &path, QString *error, JobProgress *progress)
{
    HolterReportHelper helper(report, linesPerPage);
    helper.setRecord(patient);
    const QString title =
        QStringLiteral("%1 Holter ECG Report %2").arg(patient.serialNumber, patient.record.time.toText());
    return ReportDocument::writePdf({&helper}, path, title, error, progress);
}
