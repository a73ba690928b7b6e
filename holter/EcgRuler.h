#pragma once

#include <QString>

// The read-outs of the detail dialog's ruler: two vertical cursors give a time difference, two
// horizontal ones a difference in ruler units (the plot is 10 s wide and 14 units high).
// Positions are pixel offsets from the plot's left or top; a position outside the plot counts
// as its edge, and the differences are absolute, so a read-out is never negative.
class EcgRuler
{
public:
    static constexpr double PlotSeconds = 10.0;
    static constexpr double PlotUnits = 14.0;

    static double seconds(double offset, double plotWidth);
    static double units(double offset, double plotHeight);
    static QString secondsText(double offsetA, double offsetB, double plotWidth); // "%.2fs"
    static QString unitsText(double offsetA, double offsetB, double plotHeight);  // "%0.2fmv"
};
