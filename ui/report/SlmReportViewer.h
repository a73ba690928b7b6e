#pragma once

#include "ui/report/ReportViewer.h"

class QPushButton;

// The report of a sleep-monitor night: the report viewer without the ECG measuring, and with
// the night's series saved as CSV.
class SlmReportViewer : public ReportViewer
{
    Q_OBJECT
public:
    explicit SlmReportViewer(QWidget *parent = nullptr);

    // The night's series as CSV, in the last export folder (a plain function: the button is
    // connected by hand, after the form).
    void on_btnCSV_clicked();

private:
    QPushButton *csvButton;
};
