#include "ui/ReportDispatch.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "holter/HolterReport.h"
#include "holter/HolterReportDocument.h"
#include "holter/HolterReportHelper.h"
#include "records/CheckType.h"
#include "report/ReportDocument.h"
#include "ui/DialogSeam.h"
#include "ui/FileJob.h"
#include "ui/MyMessageBox.h"
#include "ui/report/ReportPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace {

using ReportAction = void (*)(const ReportSelection &selection, QWidget *parent);

// The selected records' reports, in row order; records without a report (Spot Checks measured
// without ECG) are left out. Empty, after saying so, when none is left.
QVector<ReportRecord> reportsOf(const ReportSelection &selection, QWidget *parent)
{
    const RecordItemViewBuilder::Settings settings = RecordItemViewBuilder::settingsFrom(*CfgSingleton());
    QVector<ReportRecord> reports;
    for (const StoredRecord &record : selection.records) {
        const ReportRecord report = ReportRecord::load(*DbSingleton(), record, settings);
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

// The selected records' reports in one PDF, named after the first record it holds.
void savePdf(const ReportSelection &selection, QWidget *parent)
{
    const QVector<ReportRecord> reports = reportsOf(selection, parent);
    if (reports.isEmpty())
        return;
    const QString proposed =
        CfgSingleton()->getLastSaveDir() + QLatin1Char('/') + ReportDocument::pdfFileName(reports.first());
    const QString path = DialogSeam::saveFileName(parent, ReportDispatch::tr("Save As"), proposed,
                                                  ReportDispatch::tr("PDF File(*.pdf)"));
    if (path.isEmpty())
        return;
    CfgSingleton()->setLastSaveDir(path);
    const QString title = ReportDocument::pdfTitle(reports.first());
    FileJob::start(parent,
                   {ReportDispatch::tr("Message"), ReportDispatch::tr("Saving %1 ...").arg(QFileInfo(path).fileName()),
                    ReportDispatch::tr("create pdf failed")},
                   [reports, path, title](JobProgress *progress) {
                       return ReportDocument::writePdf(reports, path, title, progress);
                   });
}

// A selected Holter recording read into the report given; the reason when its file cannot be read.
Outcome loadHolter(const StoredRecord &record, const RecordItemViewBuilder::Settings &settings, HolterReport *report)
{
    report->setLanguage(settings.language);
    const QString path = HolterReportDocument::recordingPath(record, settings.dataDirectory);
    if (report->loadFile(path))
        return Outcome::success();
    // The reason names the file where the reader's own words do not.
    const QString why = report->errorString();
    return Outcome(Outcome::Status::Io,
                   why.contains(path) ? why : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why));
}

// The Holter report of each selected recording, as its review prints it, in one print job.
void printHolter(const ReportSelection &selection, QWidget *parent)
{
    const RecordItemViewBuilder::Settings settings = RecordItemViewBuilder::settingsFrom(*CfgSingleton());
    const int lines = CfgSingleton()->getTotalLinesPerPage() == 60 ? 60 : 30;
    std::vector<std::unique_ptr<HolterReport>> recordings;
    std::vector<std::unique_ptr<HolterReportHelper>> painters;
    std::vector<BasePaintHelper *> pages;
    for (const StoredRecord &record : selection.records) {
        auto report = std::make_unique<HolterReport>();
        const Outcome loaded = loadHolter(record, settings, report.get());
        if (!loaded.ok()) {
            DialogSeam::failure(parent, ReportDispatch::tr("Message"), ReportDispatch::tr("Print failed"),
                                loaded.text());
            return;
        }
        auto helper = std::make_unique<HolterReportHelper>(*report, lines);
        helper->setRecord(HolterReportDocument::patientOf(*DbSingleton(), record, settings));
        pages.push_back(helper.get());
        painters.push_back(std::move(helper));
        recordings.push_back(std::move(report));
    }
    ReportPrinter::printPages(parent, pages);
}

// The Holter report of each selected recording, one file each, into a chosen folder.
void saveHolterPdfs(const ReportSelection &selection, QWidget *parent)
{
    const QString dir =
        DialogSeam::existingDirectory(parent, ReportDispatch::tr("Select directory"), CfgSingleton()->getLastSaveDir());
    if (dir.isEmpty())
        return;
    CfgSingleton()->setLastSaveDir(dir + QLatin1Char('/'));
    const RecordItemViewBuilder::Settings settings = RecordItemViewBuilder::settingsFrom(*CfgSingleton());
    const int lines = CfgSingleton()->getTotalLinesPerPage();
    const QVector<StoredRecord> records = selection.records;
    // Each recording read and written on the worker: a cancel drops the file being written (those
    // finished before stay, each complete).
    FileJob::start(
        parent,
        {ReportDispatch::tr("Message"), ReportDispatch::tr("Saving the Holter reports ..."),
         ReportDispatch::tr("Create PDF file failed.")},
        [records, settings, lines, dir](JobProgress *progress) {
            for (const StoredRecord &record : records) {
                if (progress->cancelled())
                    return ReportDocument::cancelled();
                HolterReport report;
                // A file name, the same in every language.
                const QString path =
                    QStringLiteral("%1/%2_Holter_%3.pdf").arg(dir, record.serialNumber, record.time.toText());
                Outcome done = loadHolter(record, settings, &report);
                if (done.ok())
                    done = HolterReportDocument::writePdf(
                        report, HolterReportDocument::patientOf(*DbSingleton(), record, settings), lines, path,
                        progress);
                if (!done.ok())
                    return done;
            }
            return Outcome::success();
        });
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
    {CheckType::Holter, printHolter, saveHolterPdfs},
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
