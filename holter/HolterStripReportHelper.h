#pragma once

#include "report/BasePaintHelper.h"
#include "report/ReportRecord.h"

#include <QFont>

class HolterReport;

// The one-strip ECG report: one page with the patient, the strip's time range and figures, its
// minute of ECG in six 10-second rows on the grid with the scale marks, comments and date.
class HolterStripReportHelper : public BasePaintHelper
{
    Q_OBJECT
public:
    HolterStripReportHelper(const HolterReport &report, int strip, QObject *parent = nullptr);

    bool setRecord(const ReportRecord &record) override;
    void paintPage(const QRectF &page, int index) override;
    void updateMetrics() override;

private:
    void labelValue(double left, double y, const QString &label, const QString &value);

    const HolterReport &holter;
    int strip;
    ReportRecord patient;
    QFont titleFont;
    QFont sectionFont;
    QFont labelFont;
    QFont valueFont;
};
