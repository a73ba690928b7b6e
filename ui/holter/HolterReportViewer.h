#pragma once

#include "report/ReportRecord.h"
#include "ui/holter/HolterReportOutput.h"

#include <QDialog>

#include <memory>

namespace Ui {
class HolterReportViewer;
}
class HolterReport;
class HolterReportHelper;
class HolterReportWidget;

// The Holter ECG report on screen, 15 or 30 minutes of ECG a page (the stored setting, changed
// by the combo box), with Print and Save PDF.
class HolterReportViewer : public QDialog
{
    Q_OBJECT
public:
    HolterReportViewer(const HolterReport &report, const ReportRecord &patient, QWidget *parent = nullptr);
    ~HolterReportViewer() override;

    int pageCount() const;

private slots:
    void on_comboMinutes_currentIndexChanged(int index);
    void on_btnPrint_clicked();
    void on_btnSavePdf_clicked();
    void on_btnExportEdf_clicked();

private:
    void rebuild(int linesPerPage);
    HolterReportOutput::Painter painter() const;

    Ui::HolterReportViewer *ui;
    const HolterReport &holter;
    ReportRecord patient;
    std::unique_ptr<HolterReportHelper> helper;
    HolterReportWidget *pages;
};
