#pragma once

#include "report/ReportRecord.h"
#include "ui/holter/HolterReportOutput.h"

#include <QDateTime>
#include <QDialog>

#include <memory>

namespace Ui {
class DetailReportReview;
}
class HolterReport;
class HolterStripReportHelper;
class DetailReportWidget;

// The one-strip ECG report of a Holter strip on screen, with Print and Save PDF; titled
// "ECG@HH:mm Report" after the strip's start.
class DetailReportReview : public QDialog
{
    Q_OBJECT
public:
    DetailReportReview(const HolterReport &report, int strip, const ReportRecord &patient, QWidget *parent = nullptr);
    ~DetailReportReview() override;

private slots:
    void on_btnPrint_clicked();
    void on_btnSavePdf_clicked();

private:
    HolterReportOutput::Painter painter() const;

    Ui::DetailReportReview *ui;
    QString name;
    QDateTime start;
    ReportRecord patient;
    const HolterReport &holter;
    int strip;
    std::unique_ptr<HolterStripReportHelper> helper;
    DetailReportWidget *page;
};
