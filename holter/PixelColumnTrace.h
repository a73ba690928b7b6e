#pragma once

#include <QPolygon>
#include <QtGlobal>

// A line of ECG as a page of whole device pixels can show it. Each pixel column keeps the
// lowest and the highest of the samples that fall into it (in the order they came), so a
// one-sample spike is never lost, as it would be to plain decimation; then a point is left out
// where the straight run that replaces it passes within half a pixel, no farther than rounding
// to whole pixels already moves a point. A day's report thus writes what its pages show, not
// every sample: at 300 dpi its line segments, and with them the compression that was most of
// its cost, shrink by about a third.
class PixelColumnTrace
{
public:
    // Where the samples go: sample i at x = left + i * step; a value v at y = baseline - v * yScale,
    // kept between top and bottom; all in device pixels.
    struct Frame
    {
        double left = 0;
        double step = 1;
        double baseline = 0;
        double yScale = 1;
        double top = 0;
        double bottom = 0;
    };

    // The polyline of count samples (values limited to ±sampleLimit) in integer coordinates.
    static QPolygon build(const qint16 *samples, int count, const Frame &frame, int sampleLimit);

private:
    static QPolygon columns(const qint16 *samples, int count, const Frame &frame, int sampleLimit);
    static QPolygon simplified(const QPolygon &points);
};
