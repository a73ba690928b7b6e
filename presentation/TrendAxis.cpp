#include "presentation/TrendAxis.h"

#include <algorithm>
#include <cmath>

namespace {

struct AxisEntry
{
    TrendQuantity quantity;
    double step;
    double ceiling; // no value lies above it (a percentage); 0: none
};

const AxisEntry Axes[] = {
    {TrendQuantity::BloodPressure, 20, 0}, {TrendQuantity::Glucose, 1, 0},       {TrendQuantity::Spo2, 2, 100},
    {TrendQuantity::PulseRate, 10, 0},     {TrendQuantity::Temperature, 0.5, 0}, {TrendQuantity::Steps, 1000, 0},
};

const AxisEntry &axisOf(TrendQuantity quantity)
{
    for (const AxisEntry &entry : Axes) {
        if (entry.quantity == quantity)
            return entry;
    }
    return Axes[0];
}

// The next step of the 1, 2, 5, 10, 20, ... ladder above step.
double coarser(double step)
{
    const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / decade;
    if (mantissa < 1.5)
        return 2 * decade;
    if (mantissa < 3.5)
        return 5 * decade;
    return 10 * decade;
}

// Whole steps around [least, most]; a tolerance keeps a value on a step (36.5 / 0.5) there.
int stepsAround(double least, double most, double step, double *low, double *high)
{
    *low = std::floor(least / step + 1e-9) * step;
    *high = std::ceil(most / step - 1e-9) * step;
    return int(std::lround((*high - *low) / step));
}

} // namespace

TrendAxis::TrendAxis(const TrendSeries &series)
{
    const bool bp = series.quantity == TrendQuantity::BloodPressure;
    double least = 0;
    double most = 0;
    bool any = false;
    const auto take = [&](double value) {
        least = any ? std::min(least, value) : value;
        most = any ? std::max(most, value) : value;
        any = true;
    };
    for (const TrendPoint &point : series.points) {
        take(point.value);
        if (bp)
            take(point.second);
    }
    if (series.normal.known) {
        if (series.normal.low > 0)
            take(series.normal.low);
        take(series.normal.high);
        if (bp)
            take(series.normal.secondHigh);
    }
    const AxisEntry &entry = axisOf(series.quantity);
    stepSize = entry.step;
    count = stepsAround(least, most, stepSize, &from, &to);
    while (count > MaxSteps) {
        stepSize = coarser(stepSize);
        count = stepsAround(least, most, stepSize, &from, &to);
    }
    if (count < MinSteps) {
        // Room around the values, half below and half above, at the quantity's own step: a
        // steady pulse of 70 reads 50..90, not 70..80 with nothing between.
        const int missing = MinSteps - count;
        from -= (missing / 2) * stepSize;
        to += (missing - missing / 2) * stepSize;
        // Kept within what the quantity can be: a percentage below 100, any count at 0 or more.
        if (entry.ceiling > 0 && to > entry.ceiling) {
            from -= to - entry.ceiling;
            to = entry.ceiling;
        }
        if (from < 0 && least >= 0) {
            to -= from;
            from = 0;
        }
        count = MinSteps;
    }
}

QString TrendAxis::label(int i) const
{
    return QString::number(value(i), 'f', decimals());
}

double TrendAxis::preferredStep(TrendQuantity quantity)
{
    return axisOf(quantity).step;
}
