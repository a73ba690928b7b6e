#pragma once

#include "report/ReportRecord.h"

#include <QVector>

class QPrinter;
class QWidget;

// Prints the reports of records on a printer the user chooses: full page, margins 0, the pages
// of each record one after the other. The report viewer and the main window's Print share it.
class ReportPrinter
{
public:
    // Asks for the printer (the print dialog), then prints; false when cancelled or nothing was
    // printed.
    static bool print(QWidget *parent, const QVector<ReportRecord> &records);
    // Paints the pages on a printer already set up; returns the number of pages painted.
    static int paint(QPrinter *printer, const QVector<ReportRecord> &records);
};
