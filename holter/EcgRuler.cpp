/*
 * Converts offsets within the ECG plot into seconds across its width and millivolts up its height,
 * and formats the distance between two offsets in either unit.
 */
#include "holter/EcgRuler.h"

#include <QtGlobal>

#include <cmath>

namespace {
double along(double offset, double extent, double span)
{
    // A plot with no size gives 0 instead of dividing by zero.
    if (extent <= 0)
        return 0.0;
    // Offsets outside the plot are clamped: offset 50 of width 200 is a quarter of the span, and
    // offset 250 counts as the whole span.
    return qBound(0.0, offset, extent) * span / extent;
}
} // namespace

double EcgRuler::seconds(double offset, double plotWidth)
{
    return along(offset, plotWidth, PlotSeconds);
}

double EcgRuler::units(double offset, double plotHeight)
{
    return along(offset, plotHeight, PlotUnits);
}

QString EcgRuler::secondsText(double offsetA, double offsetB, double plotWidth)
{
    // The absolute difference, so the two offsets may come in either order.
    return QString::asprintf("%.2fs", std::fabs(seconds(offsetA, plotWidth) - seconds(offsetB, plotWidth)));
}

QString EcgRuler::unitsText(double offsetA, double offsetB, double plotHeight)
{
    return QString::asprintf("%0.2fmv", std::fabs(units(offsetA, plotHeight) - units(offsetB, plotHeight)));
}
