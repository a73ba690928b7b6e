#pragma once

#include <QPolygonF>
#include <QRectF>
#include <QVector>

// The three-row waveform thumbnail of an ECG-type list item: one polyline per row, in the
// rectangle the item gives, scaled by the sample count as the list has always drawn it.
class ThumbnailGeometry
{
public:
    static constexpr int Rows = 3;

    // unitsPerMillivolt: 779.97… for handheld recordings, 1000 for RD70 ones.
    static QVector<QPolygonF> rows(const QVector<qint16> &samples, const QRectF &rect, double unitsPerMillivolt);
    // The drawing unit and the vertical gain (pixels per sample unit) for n samples.
    static double unit(int sampleCount, double width);
    static double gain(int sampleCount, double width, double unitsPerMillivolt);
};
