#include "holter/dialogs/HolterReportOutput.h"

#include "common/config/Config.h"
#include "report/BasePaintHelper.h"
#include "report/ReportDocument.h"
#include "ui/DialogSeam.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

void HolterReportOutput::print(BasePaintHelper *helper, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const float pxPerMm = float(printer.resolution() / 25.4);
    helper->setPainter(&painter);
    helper->setPaper(true);
    helper->setPixelsPerMillimetre(pxPerMm);
    for (int i = 0; i < helper->pageCount(); ++i) {
        if (i > 0)
            printer.newPage();
        helper->paintPage(QRectF(0, 0, 210 * pxPerMm, 297 * pxPerMm), i);
    }
    painter.end();
    helper->setPainter(nullptr);
}

void HolterReportOutput::savePdf(BasePaintHelper *helper, const QString &proposedName, const QString &title,
                                 const QString &failureTitle, QWidget *parent)
{
    const QString path = DialogSeam::saveFileName(parent, tr("Save as"),
                                                  CfgSingleton()->getLastSaveDir() + QLatin1Char('/') + proposedName,
                                                  QStringLiteral("*.pdf"));
    if (path.isEmpty())
        return;
    CfgSingleton()->setLastSaveDir(path);
    const float screenScale = helper->pixelsPerMillimetre();
    helper->setPaper(true);
    QString error;
    const bool written = ReportDocument::writePdf({helper}, path, title, &error);
    helper->setPainter(nullptr);
    helper->setPaper(false);
    helper->setPixelsPerMillimetre(screenScale);
    if (!written)
        DialogSeam::information(parent, failureTitle, tr("Create PDF file failed.") + QLatin1Char('\n') + error);
}
