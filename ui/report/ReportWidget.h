#pragma once

#include "report/ReportRecord.h"

#include <QRectF>
#include <QVector>
#include <QWidget>

class BasePaintHelper;

// The pages of one report on screen, one under the other on a light desk: A4 at the scale in
// pixels per millimetre, s pixels from the top and 2 s apart. Only the pages in the exposed area
// are painted.
class ReportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ReportWidget(QWidget *parent = nullptr);
    ~ReportWidget() override;

    BasePaintHelper *painter() const { return helper; }

    void setRecord(const ReportRecord &record);
    // pixelsPerMillimetre: also fixes the widget's size to the pages.
    void setScale(double pixelsPerMillimetre);
    double scale() const { return pxPerMm; }
    const QVector<QRectF> &pageRects() const { return pages; }

protected:
    // helper: the page painter of the report kind (the widget takes it).
    ReportWidget(BasePaintHelper *helper, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

private:
    BasePaintHelper *helper;
    double pxPerMm = 5.0;
    QVector<QRectF> pages;
};
