/*
 * Links a stored record to its Holter report file and PDF: recordingPath locates the detail file
 * through RecordFiles, patientOf gathers the patient and monitor details from the database, and
 * writePdf paints an already loaded report through a HolterReportHelper handed to ReportDocument.
 */
#include "holter/HolterReportDocument.h"

#include "db/DbOperator.h"
#include "holter/HolterReportHelper.h"
#include "records/RecordFiles.h"
#include "report/ReportDocument.h"

QString HolterReportDocument::title(const QString &serialNumber, const QString &start)
{
    return tr("%1 Holter ECG Report %2").arg(serialNumber, start);
}

QString HolterReportDocument::recordingPath(const StoredRecord &record, const QString &dataDirectory)
{
    return RecordFiles(dataDirectory, record.serialNumber, record.time).detailFile();
}

ReportRecord HolterReportDocument::patientOf(DbOperator &store, const StoredRecord &record,
                                             const RecordItemViewBuilder::Settings &settings)
{
    ReportRecord patient;
    patient.checkType = record.checkType;
    patient.record = record;
    patient.user = RecordItemViewBuilder::reportUserFor(store, record);
    patient.serialNumber = record.serialNumber;
    // The monitor's model for the foot of the ECG pages.
    StoredDevice device;
    // When the store has no device for the serial number, the model and branch codes keep
    // ReportRecord's initial values.
    if (store.queryDevice(record.serialNumber, &device)) {
        patient.modelCode = device.info.hwMajor;
        patient.branchCode = device.branchCode;
    }
    patient.settings = settings;
    return patient;
}

Outcome HolterReportDocument::writePdf(const HolterReport &report, const ReportRecord &patient, int linesPerPage,
                                       const QString &path, JobProgress *progress)
{
    // The helper lives on the stack for the whole call; the title combines the patient's serial
    // number with the recording time as text.
    HolterReportHelper helper(report, linesPerPage);
    helper.setRecord(patient);
    return ReportDocument::writePdf({&helper}, path, title(patient.serialNumber, patient.record.time.toText()),
                                    progress);
}
