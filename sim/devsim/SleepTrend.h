#pragma once

#include <QByteArray>

class SeededRandom;

// One night of a sleep monitor: SpO2 and pulse every 2 s with desaturation dips, and the
// summary the device writes into its "slm.dat" record for that night.
class SleepTrend
{
public:
    static constexpr int IntervalSeconds = 2;
    static constexpr int LowOxiThreshold = 90; // % SpO2; below it counts as low

    struct Night
    {
        QByteArray trend;        // every 2 s: a byte of SpO2, a byte of pulse
        quint32 totalTime = 0;   // seconds
        quint16 lowOxiTime = 0;  // seconds below the threshold
        quint16 lowOxiCount = 0; // episodes below the threshold
        quint8 lowestOxi = 0;
        quint8 averageOxi = 0;
        quint8 smile = 0; // the result: 0 no abnormality, 1 oxygen drops (5 or more low episodes)
    };

    static Night record(int seconds, SeededRandom &random);
};
