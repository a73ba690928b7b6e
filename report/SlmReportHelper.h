#pragma once

#include "report/BasePaintHelper.h"
#include "report/ReportRecord.h"

#include <QFont>
#include <QPen>

// Paints the one-page report of a sleep-monitor night: the patient and summary block, then the
// pulse-rate and SpO2 trends over a 10-hour axis (one point every 30 seconds).
class SlmReportHelper : public BasePaintHelper
{
    Q_OBJECT
public:
    static constexpr int AxisEntries = 18000; // 10 hours of 2-second entries
    static constexpr int EntryStep = 15;      // one point per 30 seconds

    explicit SlmReportHelper(QObject *parent = nullptr);

    bool setRecord(const ReportRecord &record) override;
    void paintPage(const QRectF &page, int index) override;
    void updateMetrics() override;

    enum class Trend
    {
        PulseRate,
        Spo2,
    };
    // The chart's curve in the chart rectangle, as painted.
    QPolygonF curve(Trend trend, const QRectF &chart) const;

    // A line that wraps (the remarks) gets the width of both columns below the others.
    struct Line
    {
        QString label;
        QString value;
        bool wraps = false;
    };
    QVector<Line> informationLines() const;

private:
    void paintInformation(const QRectF &block);
    void paintChart(const QRectF &chart, Trend trend);

    ReportRecord report;
    QFont titleFont;
    QFont subtitleFont;
    QFont labelFont;
    QFont textFont;
    QPen gridPen;
    QPen framePen;
    QPen pulsePen;
    QPen spo2Pen;
    QPen borderPen;
    QPen textPen;
};
