/*
 * Synthesizes one night as a trend of SpO2 and pulse pairs. The dips are laid out first; then each
 * point adds noise to a baseline and feeds the summary counters.
 */
#include "SleepTrend.h"

#include "SeededRandom.h"

#include <QVector>

#include <cmath>

SleepTrend::Night SleepTrend::record(int seconds, SeededRandom &random)
{
    const int points = seconds / IntervalSeconds;
    QVector<double> drop(points, 0.0);
    // Desaturation dips every 10 to 50 minutes: a fall, a short hold and a recovery.
    for (int start = random.between(150, 900); start < points; start += random.between(300, 1500)) {
        const double depth = 3.0 + 9.0 * random.uniform();
        const int length = random.between(10, 35);
        for (int i = 0; i < length && start + i < points; ++i)
            drop[start + i] = depth * std::sin(M_PI * (i + 0.5) / length);
    }

    Night night;
    // Odd seconds are dropped: 3601 seconds give 1800 points and a totalTime of 3600.
    night.totalTime = quint32(points * IntervalSeconds);
    night.trend = QByteArray(points * 2, '\0');
    const double baseline = 95.0 + 2.0 * random.uniform();
    const double restingPulse = 54.0 + 14.0 * random.uniform();
    double sum = 0.0;
    int lowest = 100;
    bool low = false;
    for (int i = 0; i < points; ++i) {
        const int spo2 = qBound(70, int(std::lround(baseline - drop[i] + 0.6 * random.gaussian())), 100);
        const int pulse = qBound(35, int(std::lround(restingPulse + 0.9 * drop[i] + 1.5 * random.gaussian())), 160);
        // One 2-byte entry: SpO2, then pulse.
        night.trend[2 * i] = char(spo2);
        night.trend[2 * i + 1] = char(pulse);
        sum += spo2;
        lowest = qMin(lowest, spo2);
        if (spo2 < LowOxiThreshold) {
            night.lowOxiTime = quint16(qMin(65534, night.lowOxiTime + IntervalSeconds));
            // An episode is counted only on entering the low range, and the low time stops growing
            // at 65534.
            if (!low)
                ++night.lowOxiCount;
        }
        low = spo2 < LowOxiThreshold;
    }
    night.lowestOxi = quint8(lowest);
    night.averageOxi = quint8(points ? std::lround(sum / points) : 0);
    // The result byte as the monitor writes it: 0 no abnormality, 1 oxygen drops (from 5 episodes).
    night.smile = night.lowOxiCount >= 5 ? 1 : 0;
    return night;
}
