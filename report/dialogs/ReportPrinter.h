#pragma once

#include "report/ReportRecord.h"

#include <QCoreApplication>
#include <QVector>

#include <vector>

class BasePaintHelper;
class QPrinter;
class QWidget;

// Prints reports on a printer the user chooses: full page, margins 0, the pages of each report
// one after the other. The report viewer, the Holter viewers and the main window share it; a
// print that fails is said in a box with its reason and logged.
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
    static int paint(QPrinter *printer, const QVector<ReportRecord> &records, QString *error = nullptr);
    static int paintPages(QPrinter *printer, const std::vector<BasePaintHelper *> &helpers, QString *error = nullptr);
};
