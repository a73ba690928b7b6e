/*
 * Turns a Painter into printed pages or a PDF file; each output calls the painter once for a
 * helper that lives only for that output. Saving offers the proposed name in the last save folder
 * and passes the chosen path to setLastSaveDir. It then runs the PDF writing as a FileJob with the
 * given box title and messages.
 */
#include "ui/holter/HolterReportOutput.h"

#include "common/config/Config.h"
#include "report/BasePaintHelper.h"
#include "report/ReportDocument.h"
#include "ui/DialogSeam.h"
#include "ui/FileJob.h"
#include "ui/report/ReportPrinter.h"

#include <QFileInfo>

void HolterReportOutput::print(const Painter &painter, QWidget *parent)
{
    const std::unique_ptr<BasePaintHelper> helper = painter();
    ReportPrinter::printPages(parent, {helper.get()});
}

void HolterReportOutput::savePdf(const Painter &painter, const QString &proposedName, const QString &title,
                                 const QString &failureTitle, QWidget *parent)
{
    const QString path = DialogSeam::saveFileName(parent, tr("Save as"),
                                                  CfgSingleton()->getLastSaveDir() + QLatin1Char('/') + proposedName,
                                                  QStringLiteral("*.pdf"));
    // A cancelled dialog gives an empty path, so nothing is written and the remembered save
    // location stays as it was.
    if (path.isEmpty())
        return;
    CfgSingleton()->setLastSaveDir(path);
    FileJob::start(parent,
                   {failureTitle, tr("Saving %1 ...").arg(QFileInfo(path).fileName()), tr("Create PDF file failed.")},
                   [painter, path, title](JobProgress *progress) {
                       const std::unique_ptr<BasePaintHelper> helper = painter();
                       helper->setPaper(true);
                       return ReportDocument::writePdf({helper.get()}, path, title, progress);
                   });
}
