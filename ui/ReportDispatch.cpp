#include "ui/ReportDispatch.h"

#include "common/config/Config.h"
#include "holter/HolterReport.h"
#include "holter/HolterReportDocument.h"
#include "records/CheckType.h"
#include "report/ReportDocument.h"
#include "report/dialogs/ReportPrinter.h"
#include "ui/DialogSeam.h"
#include "ui/MyMessageBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

namespace {

using ReportAction = void (*)(const ReportSelection &selection, QWidget *parent);

void notAvailableYet(const ReportSelection &, QWidget *parent)
{
    MyMessageBox::information(parent, ReportDispatch::tr("Message"),
                              ReportDispatch::tr("This report is not available yet."));
}

// The selected records' reports, in row order; records without a waveform (Spot Checks
// measured without ECG) are left out. Empty, after saying so, when none is left.
QVector<ReportRecord> reportsOf(const ReportSelection &selection, QWidget *parent)
{
    const RecordItemViewBuilder::Settings settings = RecordItemViewBuilder::settingsFromConfig();
    QVector<ReportRecord> reports;
    for (const StoredRecord &record : selection.records) {
        const ReportRecord report = ReportRecord::load(record, settings);
        if (report.hasReportContent())
            reports << report;
    }
    if (reports.isEmpty())
        MyMessageBox::information(parent, ReportDispatch::tr("Message"),
                                  ReportDispatch::tr("The selected records have no waveform to report."));
    return reports;
}

void print(const ReportSelection &selection, QWidget *parent)
{
    const QVector<ReportRecord> reports = reportsOf(selection, parent);
    if (!reports.isEmpty())
        ReportPrinter::print(parent, reports);
}

// The selected records' reports in one PDF.
void savePdf(const ReportSelection &selection, QWidget *parent)
{
    const QVector<ReportRecord> reports = reportsOf(selection, parent);
    if (reports.isEmpty())
        return;
    const QString time = selection.records.size() == 1
                             ? selection.records.first().time.toText()
                             : QLocale(QLocale::English).toString(QDateTime::currentDateTime(), "yyyyMMddHHmmss");
    const QString proposed = CfgSingleton()->getLastSaveDir() + QLatin1Char('/') +
                             QStringLiteral("%1_%2_").arg(selection.serialNumber, ReportDispatch::tr("Report")) + time +
                             QStringLiteral(".pdf");
    const QString path = DialogSeam::saveFileName(parent, ReportDispatch::tr("Save As"), proposed,
                                                  ReportDispatch::tr("PDF File(*.pdf)"));
    if (path.isEmpty())
        return;
    CfgSingleton()->setLastSaveDir(path);
    QString error;
    if (!ReportDocument::writePdf(reports, path, ReportDocument::pdfTitle(reports.first()), &error))
        MyMessageBox::error(parent, ReportDispatch::tr("Message"), ReportDispatch::tr("create pdf failed"));
}

// The Holter report of each selected recording, one file each, into a chosen folder; the
// recordings are read into a report of their own so that an open review keeps its recording.
void saveHolterPdfs(const ReportSelection &selection, QWidget *parent)
{
    const QString dir =
        DialogSeam::existingDirectory(parent, ReportDispatch::tr("Select directory"), CfgSingleton()->getLastSaveDir());
    if (dir.isEmpty())
        return;
    CfgSingleton()->setLastSaveDir(dir + QLatin1Char('/'));
    const RecordItemViewBuilder::Settings settings = RecordItemViewBuilder::settingsFromConfig();
    const int lines = CfgSingleton()->getTotalLinesPerPage();
    for (const StoredRecord &record : selection.records) {
        HolterReport report;
        report.setLanguage(settings.language);
        const QString path = QStringLiteral("%1/%2_%3_%4.pdf")
                                 .arg(dir, record.serialNumber, ReportDispatch::tr("Holter"), record.time.toText());
        QString error;
        if (!report.loadFile(HolterReportDocument::recordingPath(record, settings.dataDirectory)) ||
            !HolterReportDocument::writePdf(report, HolterReportDocument::patientOf(record, settings), lines, path,
                                            &error)) {
            DialogSeam::information(parent, ReportDispatch::tr("Message"),
                                    ReportDispatch::tr("Create PDF file failed."));
            return;
        }
    }
}

// Record reports (ECG, Daily and Spot Check, ZoravAdure, Multi Test), the sleep report and the
// Holter report each get their painter here.
struct Entry
{
    int checkType;
    ReportAction print;
    ReportAction pdf;
};

const Entry Entries[] = {
    {CheckType::Ecg, print, savePdf},
    {CheckType::DailyCheck, print, savePdf},
    {CheckType::SpotCheck, print, savePdf},
    {CheckType::SleepMonitor, print, savePdf},
    {CheckType::TravixDailyCheck, print, savePdf},
    {CheckType::Holter, notAvailableYet, saveHolterPdfs},
    {CheckType::MultiTest, print, savePdf},
};

const Entry *find(int checkType)
{
    for (const Entry &entry : Entries) {
        if (entry.checkType == checkType)
            return &entry;
    }
    return nullptr;
}

} // namespace

bool ReportDispatch::isPrintable(int checkType)
{
    return find(checkType) != nullptr;
}

void ReportDispatch::run(Output output, const ReportSelection &selection, QWidget *parent)
{
    const Entry *entry = find(selection.checkType);
    if (!entry || selection.records.isEmpty())
        return;
    (output == Output::Print ? entry->print : entry->pdf)(selection, parent);
}
