#pragma once

#include "common/utility/JobProgress.h"
#include "report/ReportRecord.h"

#include <QCoreApplication>
#include <QVector>

#include <functional>
#include <vector>

class BasePaintHelper;
class QPrinter;
class QWidget;

// Prints reports on a printer the user chooses: full page, margins 0, the pages of each report
// one after the other. The report viewer, the Holter viewers and the main window share it; a
// print that fails is said in a box with its reason and logged. A printer belongs to the window's
// thread, so the pages are painted there one by one under a window-modal progress dialog that
// keeps the window drawn and whose Cancel stops the print (a PDF file it began is removed).
class ReportPrinter
{
    Q_DECLARE_TR_FUNCTIONS(ReportPrinter)
public:
    // Asks for the printer (the print dialog), then prints; false when cancelled or failed.
    static bool print(QWidget *parent, const QVector<ReportRecord> &records);
    // The same for painters already given their records (the Holter report).
    static bool printPages(QWidget *parent, const std::vector<BasePaintHelper *> &helpers);

    // Paints the pages on a printer already set up; the number of pages painted, or -1 with
    // *error saying why when none could be.
    // progress: counts the pages, and stops the print once cancelled (0 pages, no error);
    // pagePainted is called after each page.
    static int paint(QPrinter *printer, const QVector<ReportRecord> &records, QString *error = nullptr,
                     JobProgress *progress = nullptr, const std::function<void()> &pagePainted = {});
    static int paintPages(QPrinter *printer, const std::vector<BasePaintHelper *> &helpers, QString *error = nullptr,
                          JobProgress *progress = nullptr, const std::function<void()> &pagePainted = {});
};
