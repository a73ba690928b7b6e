#pragma once

#include "presentation/TrendSeries.h"

#include <QString>

// The value axis of a trend chart: from a whole step at or below the lowest value (or normal
// limit) to one at or above the highest, with a label on every step. A chart keeps several
// readable labels whatever its values: a series of one constant value (a steady pulse) gets
// room around it rather than one step and two labels, and a wide one a coarser step rather
// than a crowd of them. The report's chart and the window's chart both ask here.
class TrendAxis
{
public:
    static constexpr int MinSteps = 4;  // five labels at least
    static constexpr int MaxSteps = 10; // eleven at most

    explicit TrendAxis(const TrendSeries &series);

    double low() const { return from; }
    double high() const { return to; }
    double step() const { return stepSize; }
    int steps() const { return count; }
    // The value of label i (0: low() .. steps(): high()).
    double value(int i) const { return from + i * stepSize; }
    QString label(int i) const;
    // The decimals of every label: one for steps below a whole unit.
    int decimals() const { return stepSize < 1 ? 1 : 0; }

    // The step a quantity's values are first tried at: the one a clinician reads them by.
    static double preferredStep(TrendQuantity quantity);

private:
    double from = 0;
    double to = 1;
    double stepSize = 1;
    int count = 1;
};
