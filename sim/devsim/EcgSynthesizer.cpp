/*
 * Synthesizes a single-lead ECG trace in millivolts. regularBeats lays out R-peak times with small
 * random jitter. render sums Gaussian waves for each beat into a zeroed buffer, then adds two slow
 * sine baselines and Gaussian noise. All randomness comes from the referenced SeededRandom, so the
 * trace depends on its state and on the order of calls.
 */
#include "EcgSynthesizer.h"

#include "SeededRandom.h"

#include <cmath>
#include <iterator>

namespace {
struct Wave
{
    double offset;    // seconds from the R peak (T waves scale with the beat interval)
    double amplitude; // mV
    double width;     // seconds (Gaussian deviation)
};

// P, Q, R, S, T in that order; the last entry is always placed as the T wave, so its offset field
// is not read.
const Wave normalBeat[] = {
    {-0.200, 0.14, 0.024}, {-0.032, -0.11, 0.010}, {0.0, 1.15, 0.011}, {0.034, -0.27, 0.012}, {0.0, 0.30, 0.045},
};
// The last entry is again placed as the T wave, 0.05 s later than for a normal beat.
const Wave ventricularBeat[] = {
    {0.0, 1.55, 0.032},
    {0.075, -0.55, 0.030},
    {0.0, -0.42, 0.060},
};
constexpr double Window = 0.6; // seconds around the R peak that a beat can touch

void addWaves(QVector<double> &out, int sampleRate, const EcgSynthesizer::Beat &beat, const Wave *waves, int count)
{
    // The T wave follows the beat interval (QT shortens as the rate rises).
    const double tOffset = 0.22 + 0.12 * std::sqrt(qBound(0.3, beat.rr, 2.0));
    // Only samples within Window of the R peak are evaluated, clamped to the buffer, so a beat
    // near either end is cut off instead of indexing outside.
    const int first = qMax(0, int((beat.rTime - Window) * sampleRate));
    const int last = qMin(out.size() - 1, int((beat.rTime + Window) * sampleRate));
    for (int i = first; i <= last; ++i) {
        const double t = double(i) / sampleRate - beat.rTime;
        double value = 0.0;
        for (int w = 0; w < count; ++w) {
            const bool isT = w == count - 1;
            // The T centre grows with the interval: rr 1.0 s puts it 0.34 s after R, rr 0.5 s
            // about 0.305 s, and a ventricular beat 0.05 s later.
            const double centre = isT ? (beat.ventricular ? tOffset + 0.05 : tOffset) : waves[w].offset;
            const double d = (t - centre) / waves[w].width;
            value += waves[w].amplitude * std::exp(-0.5 * d * d);
        }
        out[i] += value;
    }
}
} // namespace

EcgSynthesizer::EcgSynthesizer(int sampleRate, SeededRandom &random) : m_sampleRate(sampleRate), m_random(random) {}

QVector<EcgSynthesizer::Beat> EcgSynthesizer::regularBeats(double seconds, int heartRate)
{
    QVector<Beat> beats;
    // The rate is clamped to 25..250 per minute; 75 gives a mean interval of 0.8 s.
    const double mean = 60.0 / qBound(25, heartRate, 250);
    // The first beat falls 0.25 to 0.65 s in, and no beat starts within the last 0.3 s.
    double t = 0.25 + 0.4 * m_random.uniform();
    double previous = mean;
    while (t < seconds - 0.3) {
        // The first beat's rr is the plain mean; each later beat carries the jittered interval
        // that led to it, 3% per standard deviation.
        beats.append({t, previous, false});
        previous = mean * (1.0 + 0.03 * m_random.gaussian());
        t += previous;
    }
    return beats;
}

QVector<double> EcgSynthesizer::render(const QVector<Beat> &beats, double seconds)
{
    // The buffer length truncates seconds times rate: 30 s at 250 Hz is 7500 samples.
    QVector<double> out(int(seconds * m_sampleRate), 0.0);
    for (const Beat &beat : beats) {
        if (beat.ventricular)
            addWaves(out, m_sampleRate, beat, ventricularBeat, int(std::size(ventricularBeat)));
        else
            addWaves(out, m_sampleRate, beat, normalBeat, int(std::size(normalBeat)));
    }
    // Breathing moves the baseline; muscles and the electrodes add noise.
    const double phase1 = 2.0 * M_PI * m_random.uniform();
    // Breathing at 0.2 to 0.3 Hz with 0.08 mV, a 0.05 Hz drift with 0.04 mV, and noise of 0.012 mV
    // deviation follow.
    const double phase2 = 2.0 * M_PI * m_random.uniform();
    const double breathing = 0.2 + 0.1 * m_random.uniform();
    for (int i = 0; i < out.size(); ++i) {
        const double t = double(i) / m_sampleRate;
        out[i] += 0.08 * std::sin(2.0 * M_PI * breathing * t + phase1) +
                  0.04 * std::sin(2.0 * M_PI * 0.05 * t + phase2) + 0.012 * m_random.gaussian();
    }
    return out;
}
