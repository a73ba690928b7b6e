/*
 * Builds one page painter per printable record, or takes painters already given, and paints their
 * pages in order on a printer at its own resolution. print and printPages ask for the printer and
 * wrap the painting in a progress dialog through printThrough; paint and paintPages only paint.
 * paintPages lends each painter the QPainter, paper mode and printer scale for its pages, then
 * gives back its previous mode and scale. The result is the number of pages painted, 0 when
 * cancelled, or -1 with a reason.
 */
#include "ui/report/ReportPrinter.h"

#include "report/BasePaintHelper.h"
#include "report/ReportDocument.h"
#include "ui/DialogSeam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>

#include <functional>

#include <memory>

namespace {

// Where the pages were to go, for a reason: the file of a PDF printer, else the printer's name.
QString target(const QPrinter *printer)
{
    if (printer->outputFormat() == QPrinter::PdfFormat)
        return QDir::toNativeSeparators(printer->outputFileName());
    return printer->printerName();
}

using Paint = std::function<int(QPrinter *, QString *, JobProgress *, const std::function<void()> &)>;

// Asks for the printer and paints under the progress dialog; a failure goes to the box and the log.
bool printThrough(QWidget *parent, const Paint &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!DialogSeam::print(parent, &printer))
        return false;
    JobProgress progress;
    std::unique_ptr<QProgressDialog> dialog(
        DialogSeam::progress(parent, ReportPrinter::tr("Print"), ReportPrinter::tr("Printing ...")));
    // The dialog may already be cancelled before the signal is connected, so that state is passed
    // on here as well.
    if (dialog->wasCanceled())
        progress.cancel();
    QObject::connect(dialog.get(), &QProgressDialog::canceled, [&progress] { progress.cancel(); });
    // Window-modal: setValue also handles the window's events, so it stays drawn and Cancel works.
    const auto pagePainted = [&progress, &dialog] {
        dialog->setMaximum(progress.total());
        dialog->setValue(qMin(progress.done(), progress.total()));
    };
    QString error;
    // painted is -1 on failure, 0 on cancel, otherwise the number of pages.
    const int painted = paint(&printer, &error, &progress, pagePainted);
    dialog->hide();
    // The result is true only for pages painted without a cancel. A cancel is silent, and only a
    // result below 1 without a cancel opens the failure box.
    if (painted > 0 || progress.cancelled())
        return painted > 0 && !progress.cancelled();
    DialogSeam::failure(parent, ReportPrinter::tr("Message"), ReportPrinter::tr("Print failed"), error);
    return false;
}

} // namespace

bool ReportPrinter::print(QWidget *parent, const QVector<ReportRecord> &records)
{
    return printThrough(parent, [&records](QPrinter *printer, QString *error, JobProgress *progress,
                                           const std::function<void()> &pagePainted) {
        return paint(printer, records, error, progress, pagePainted);
    });
}

bool ReportPrinter::printPages(QWidget *parent, const std::vector<BasePaintHelper *> &helpers)
{
    return printThrough(parent, [&helpers](QPrinter *printer, QString *error, JobProgress *progress,
                                           const std::function<void()> &pagePainted) {
        return paintPages(printer, helpers, error, progress, pagePainted);
    });
}

int ReportPrinter::paint(QPrinter *printer, const QVector<ReportRecord> &records, QString *error, JobProgress *progress,
                         const std::function<void()> &pagePainted)
{
    // Every record with a report: ECG-bearing records with their waveform, and sleep records.
    std::vector<std::unique_ptr<BasePaintHelper>> owned;
    std::vector<BasePaintHelper *> helpers;
    for (const ReportRecord &record : records) {
        std::unique_ptr<BasePaintHelper> helper = ReportDocument::painterFor(record.checkType);
        // A record is skipped when its check type has no painter or it has nothing to report.
        if (!helper || !record.hasReportContent())
            continue;
        helper->setRecord(record);
        helpers.push_back(helper.get());
        owned.push_back(std::move(helper));
    }
    return paintPages(printer, helpers, error, progress, pagePainted);
}

int ReportPrinter::paintPages(QPrinter *printer, const std::vector<BasePaintHelper *> &helpers, QString *error,
                              JobProgress *progress, const std::function<void()> &pagePainted)
{
    const auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return -1;
    };
    int pageCount = 0;
    for (const BasePaintHelper *helper : helpers)
        pageCount += helper->pageCount();
    // Also reached when helpers is empty, as when every record was skipped.
    if (pageCount == 0)
        return failed(QStringLiteral("no record with a report to print"));
    if (progress)
        progress->setTotal(pageCount);
    // Checked after the total is set, so a cancel before the first page gives 0 without opening
    // the printer.
    if (JobProgress::cancelled(progress))
        return 0;
    // A PDF file this print makes is removed again when it is cancelled; one that was there stays.
    const bool toNewFile = printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty() &&
                           !QFileInfo::exists(printer->outputFileName());
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(printer))
        return failed(QStringLiteral("cannot print on %1").arg(target(printer)));
    // The painters draw in millimetres times this: the printer's own dots.
    const float pxPerMm = float(printer->resolution() / 25.4);
    const QRectF page(0, 0, 210 * pxPerMm, 297 * pxPerMm);
    int painted = 0;
    // Becomes false when newPage fails; every later page is then skipped. The outer loop still
    // runs, so each painter gets its state back.
    bool pagesStarted = true;
    for (BasePaintHelper *helper : helpers) {
        // A painter shown on screen goes back to its screen scale afterwards.
        const float screenScale = helper->pixelsPerMillimetre();
        const bool onPaper = helper->paper();
        helper->setPaper(true);
        helper->setPixelsPerMillimetre(pxPerMm);
        helper->setPainter(&painter);
        for (int i = 0; i < helper->pageCount() && pagesStarted && !JobProgress::cancelled(progress); ++i) {
            // Each page after the first needs a new sheet.
            if (painted > 0)
                pagesStarted = printer->newPage();
            if (pagesStarted) {
                helper->paintPage(page, i);
                ++painted;
                if (progress)
                    progress->advance();
                if (pagePainted)
                    pagePainted();
            }
        }
        helper->setPainter(nullptr);
        helper->setPaper(onPaper);
        helper->setPixelsPerMillimetre(screenScale);
    }
    // After an abort the painter is still ended, and 0 reports the cancel without an error.
    if (JobProgress::cancelled(progress)) {
        printer->abort();
        painter.end();
        if (toNewFile)
            QFile::remove(printer->outputFileName());
        return 0;
    }
    const bool ended = painter.end();
    if (!pagesStarted)
        return failed(QStringLiteral("cannot start page %1 on %2").arg(painted + 1).arg(target(printer)));
    // Even with every page painted, a failed end or a printer in its error state counts as a
    // failure.
    if (!ended || printer->printerState() == QPrinter::Error)
        return failed(QStringLiteral("cannot finish the print on %1").arg(target(printer)));
    return painted;
}
