/*
 * Builds ECG thumbnail polylines: unit and gain choose a scale from the sample count and the
 * width, and rows splits the samples into three equal runs, each drawn around its own row's centre
 * line.
 */
#include "presentation/ThumbnailGeometry.h"

#include <QtGlobal>

double ThumbnailGeometry::unit(int n, double width)
{
    if (n >= 22000)
        return width / 30;
    if (n >= 14500)
        return width / 20;
    if (n >= 7000)
        return width / 10;
    return width * 3 / 20;
}

double ThumbnailGeometry::gain(int n, double width, double unitsPerMillivolt)
{
    const double u = unit(n, width);
    // 14500..21999 samples use u*0.5, 22000 or more use u/1.9, and the rest use u/2.5. For width
    // 300 and 15000 samples: u is 15, pixels is 7.5, and at 1000 units/mV the gain is 0.0075 px
    // per unit.
    double pixels = u / 2.5;
    if (n >= 22000)
        pixels = u / 1.9;
    else if (n >= 14500)
        pixels = u * 0.5;
    return pixels / unitsPerMillivolt;
}

QVector<QPolygonF> ThumbnailGeometry::rows(const QVector<qint16> &samples, const QRectF &rect, double unitsPerMillivolt)
{
    QVector<QPolygonF> lines;
    const int perRow = samples.size() / Rows;
    // Fewer than three samples, or an empty rect, gives no rows.
    if (perRow <= 0 || rect.width() <= 0 || rect.height() <= 0)
        return lines;
    const double rowHeight = rect.height() / Rows;
    const double pixels = gain(samples.size(), rect.width(), unitsPerMillivolt);
    for (int row = 0; row < Rows; ++row) {
        // Row 0's baseline is at top plus half a row; each following row's baseline is one
        // rowHeight lower.
        const double baseline = rect.top() - rowHeight / 2 + (row + 1) * rowHeight;
        QPolygonF line;
        line << QPointF(rect.left(), baseline);
        // The few samples the integer division leaves over start no fourth row.
        for (int index = row * perRow; index < (row + 1) * perRow; ++index) {
            const int sample = samples.at(index);
            // Samples outside ±30000 are skipped, and the line joins their neighbours; x still
            // follows the index.
            if (sample < -30000 || sample > 30000)
                continue;
            const int i = index - row * perRow;
            const double x = rect.left() + i * rect.width() / perRow;
            // y is clamped to the rect; a positive sample draws upward.
            const double y = qBound(rect.top(), baseline - sample * pixels, rect.bottom());
            line << QPointF(x, y);
        }
        lines << line;
    }
    return lines;
}
