#pragma once

#include <QVector>

class SeededRandom;

// Draws a single-lead ECG in millivolts from a list of beats: P, QRS and T waves shaped as
// Gaussian bumps, with baseline wander and a little noise, as a handheld recorder sees it.
class EcgSynthesizer
{
public:
    struct Beat
    {
        double rTime;     // seconds, position of the R peak
        double rr;        // seconds since the previous beat (shapes the T wave)
        bool ventricular; // a premature ventricular beat: no P wave, wide QRS, inverted T
    };

    EcgSynthesizer(int sampleRate, SeededRandom &random);

    // Beats at heartRate per minute with the small beat-to-beat variation of a resting heart.
    QVector<Beat> regularBeats(double seconds, int heartRate);
    QVector<double> render(const QVector<Beat> &beats, double seconds);

private:
    int m_sampleRate;
    SeededRandom &m_random;
};
