#pragma once

#include "holter/HolterReportLayout.h"
#include "report/BasePaintHelper.h"
#include "report/ReportRecord.h"

#include <QFont>
#include <QPen>

class HolterReport;

// The pages of the Holter ECG report: page 0 the summary (patient, recording, general summary,
// heart-rate variability, comments), then ECG pages of 30 or 60 lines of 30 seconds each with
// their start times. Reads the recording it is given; the record descriptor brings the patient.
class HolterReportHelper : public BasePaintHelper
{
    Q_OBJECT
public:
    // linesPerPage: 30 (15 minutes a page) or 60 (30 minutes a page), the configured setting.
    HolterReportHelper(const HolterReport &report, int linesPerPage, QObject *parent = nullptr);

    bool setRecord(const ReportRecord &record) override;
    void paintPage(const QRectF &page, int index) override;
    void updateMetrics() override;

    const HolterReportLayout &layout() const { return pageLayout; }

private:
    void paintSummary(const QRectF &content);
    void paintEcgPage(const QRectF &content, int index);
    // Label and value side by side from left at y; returns the height used.
    void labelValue(double left, double y, const QString &label, const QString &value, double labelWidth);
    double section(double left, double y, double width, const QString &title);

    const HolterReport &holter;
    HolterReportLayout pageLayout;
    ReportRecord patient;

    QFont bodyFont;
    QFont titleFont;
    QFont sectionFont;
    QFont labelFont;
    QFont valueFont;
    QPen textPen;
    QPen gridPen;
    QPen secondPen;
    QPen wavePen;
};
