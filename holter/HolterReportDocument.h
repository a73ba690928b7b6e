#pragma once

#include "presentation/RecordItemViewBuilder.h"
#include "report/ReportRecord.h"

#include "common/utility/Outcome.h"

#include <QCoreApplication>

class DbOperator;
class HolterReport;
class JobProgress;

// The Holter report of a stored recording as a file: where its recording lies, the patient its
// pages show, and its PDF written through the one PDF path of the reports. The window's export
// and kelvo-cli use it alike.
class HolterReportDocument
{
    Q_DECLARE_TR_FUNCTIONS(HolterReportDocument)

public:
    // The PDF's document title: serial number and the recording's start.
    static QString title(const QString &serialNumber, const QString &start);
    static QString recordingPath(const StoredRecord &record, const QString &dataDirectory);
    // The patient and the monitor (model, branch) of the recording's pages.
    static ReportRecord patientOf(DbOperator &store, const StoredRecord &record,
                                  const RecordItemViewBuilder::Settings &settings);
    // linesPerPage: 30 or 60. A failure carries the reason alone, as ReportDocument's.
    static Outcome writePdf(const HolterReport &report, const ReportRecord &patient, int linesPerPage,
                            const QString &path, JobProgress *progress = nullptr);
};
