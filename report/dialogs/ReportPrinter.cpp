/*
 * Prints report records on a QPrinter. print gets the printer from the print dialog and then calls
 * paint. paint sets the printer to full page with zero margins and has each record's painter draw
 * its pages in printer dots. A single QPainter is shared by all helpers: it begins at the first
 * record that has a painter and a wave, and it ends once after the last page.
 */
#include "report/dialogs/ReportPrinter.h"

#include "report/BasePaintHelper.h"
#include "report/ReportDocument.h"
#include "ui/DialogSeam.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

bool ReportPrinter::print(QWidget *parent, const QVector<ReportRecord> &records)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!DialogSeam::print(parent, &printer))
        return false;
    // True only when at least one page was painted, so a list whose records all lack a painter or
    // a wave also gives false.
    return paint(&printer, records) > 0;
}

int ReportPrinter::paint(QPrinter *printer, const QVector<ReportRecord> &records)
{
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // The painters draw in millimetres times this: the printer's own dots.
    const float pxPerMm = float(printer->resolution() / 25.4);
    // An A4 portrait page in printer dots: at 600 dpi pxPerMm is about 23.62, so the page is
    // roughly 4961 by 7016.
    const QRectF page(0, 0, 210 * pxPerMm, 297 * pxPerMm);
    QPainter painter;
    int painted = 0;
    for (const ReportRecord &record : records) {
        std::unique_ptr<BasePaintHelper> helper = ReportDocument::painterFor(record.checkType);
        if (!helper || !record.hasWave())
            continue;
        helper->setPixelsPerMillimetre(pxPerMm);
        helper->setRecord(record);
        // Begun lazily, so no print job opens when no record is printable; a begin that fails
        // returns 0 pages.
        if (!painter.isActive() && !painter.begin(printer))
            return 0;
        helper->setPainter(&painter);
        for (int i = 0; i < helper->pageCount(); ++i) {
            // A new page comes before every page except the first, so the job has no blank first
            // sheet.
            if (painted > 0)
                printer->newPage();
            helper->paintPage(page, i);
            ++painted;
        }
    }
    if (painter.isActive())
        painter.end();
    return painted;
}
