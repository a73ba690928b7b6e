#pragma once

#include "presentation/TrendSeries.h"
#include "report/BasePaintHelper.h"

#include <QStringList>
#include <QVector>

// The trend report: one A4 page per series with the patient block, the chart and its figures
// under it. Painted like every other report onto any paint device (PDF, printer, image).
class TrendReportHelper : public BasePaintHelper
{
    Q_OBJECT
public:
    struct Content
    {
        QVector<TrendSeries> series;
        QStringList patientLines; // "Name: ...", "Device: ..." as the caller words them
        QString periodText;       // the period shown, e.g. "2024-03-01 – 2024-03-31"
        QString serialNumber;     // for the logo
        QString branchCode;
        int languageCode = 1;
    };

    // The plot rectangle of a page in millimetres from the page's top left corner.
    static QRectF plotMillimetres() { return QRectF(30, 62, 165, 100); }

    void setContent(const Content &content);
    void paintPage(const QRectF &page, int index) override;

    // One page as an image at pixelsPerMillimetre (white paper).
    QImage pageImage(int index, float pixelsPerMillimetre);

private:
    Content content;
};
