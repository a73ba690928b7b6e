#include "ui/ReportDispatch.h"

#include "common/config/Config.h"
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
    {CheckType::Holter, notAvailableYet, notAvailableYet},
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
