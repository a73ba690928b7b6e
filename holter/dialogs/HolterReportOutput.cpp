/*
 * Prints a report helper's pages, or saves them as a PDF. savePdf asks for a path starting from
 * the last save directory, switches the helper to paper while writing, and then returns it to
 * screen use. A failed write is shown to the user.
 */
#include "holter/dialogs/HolterReportOutput.h"

#include "common/config/Config.h"
#include "report/BasePaintHelper.h"
#include "report/ReportDocument.h"
#include "report/dialogs/ReportPrinter.h"
#include "ui/DialogSeam.h"

void HolterReportOutput::print(BasePaintHelper *helper, QWidget *parent)
{
    ReportPrinter::printPages(parent, {helper});
}

void HolterReportOutput::savePdf(BasePaintHelper *helper, const QString &proposedName, const QString &title,
                                 const QString &failureTitle, QWidget *parent)
{
    const QString path = DialogSeam::saveFileName(parent, tr("Save as"),
                                                  CfgSingleton()->getLastSaveDir() + QLatin1Char('/') + proposedName,
                                                  QStringLiteral("*.pdf"));
    // An empty path means the save dialog was cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    // Stored before writing, so it is kept even when the PDF fails.
    CfgSingleton()->setLastSaveDir(path);
    // The screen scale is kept here and restored once writing is done.
    const float screenScale = helper->pixelsPerMillimetre();
    helper->setPaper(true);
    QString error;
    const bool written = ReportDocument::writePdf({helper}, path, title, &error);
    // The painter used for the PDF is released before the helper goes back to screen use.
    helper->setPainter(nullptr);
    helper->setPaper(false);
    helper->setPixelsPerMillimetre(screenScale);
    if (!written)
        DialogSeam::failure(parent, failureTitle, tr("Create PDF file failed."), error);
}
