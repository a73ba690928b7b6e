/*
 * Builds a synthetic Holter recording. planMinutes gives each minute a rhythm kind. build then
 * walks beat by beat: the minute a beat starts in sets its rate, its irregularity, at most one
 * pause and any premature ventricular beats. While doing so it tallies per-minute strip figures
 * and the intervals between normal beats. The beats are rendered, quantized to 10-bit steps and
 * packed. The strip table and the header's summary figures come from the same tallies. The output
 * is the header, then the strip table, then the packed wave.
 */
#include "HolterRecordingBuilder.h"

#include "EcgSynthesizer.h"
#include "SeededRandom.h"

#include "records/HolterHeader.h"
#include "records/LittleEndian.h"

#include <algorithm>
#include <cmath>

namespace {
// Per-minute tallies gathered during the beat walk and written into that minute's 20-byte strip.
struct StripFigures
{
    quint32 flags = 0;
    int beats = 0;
    double rrSum = 0.0;
    int pvcs = 0;
    quint16 qrs = 0;
    quint16 qtc = 0;
};

// For example, 70000 becomes 65534 and -3 becomes 0.
quint16 saturate16(double value)
{
    // 65535 means "no value" in the header, so a real figure stops one below.
    return quint16(qBound(0.0, std::round(value), 65534.0));
}
} // namespace

QVector<HolterRecordingBuilder::Minute> HolterRecordingBuilder::planMinutes(int minutes)
{
    // Each minute rolls once: below 0.07 Fast, below 0.12 Slow, below 0.18 Irregular, below 0.21
    // Pause, below 0.32 Ectopic, otherwise Normal (about 68%).
    QVector<Minute> plan(minutes, Minute::Normal);
    for (Minute &minute : plan) {
        const double roll = m_random.uniform();
        if (roll < 0.07)
            minute = Minute::Fast;
        else if (roll < 0.12)
            minute = Minute::Slow;
        else if (roll < 0.18)
            minute = Minute::Irregular;
        else if (roll < 0.21)
            minute = Minute::Pause;
        else if (roll < 0.32)
            minute = Minute::Ectopic;
    }
    // A recording long enough shows every finding at least once, for the screening views.
    const Minute shown[] = {Minute::Fast, Minute::Slow, Minute::Irregular, Minute::Pause, Minute::Ectopic};
    // Minutes 1, 3, 5, 7 and 9 get the five findings in turn, so all five appear only from 10
    // minutes on; with 6 minutes only Fast, Slow and Irregular are forced.
    for (int i = 0; i < 5 && 2 * i + 1 < minutes; ++i)
        plan[2 * i + 1] = shown[i];
    return plan;
}

QByteArray HolterRecordingBuilder::build(const DeviceDateTime &start, int minutes, quint8 userId)
{
    const QVector<Minute> plan = planMinutes(minutes);
    const double seconds = minutes * 60.0;
    QVector<StripFigures> strips(minutes);
    QVector<int> rate(minutes);
    // Rates are 122 to 145 for Fast, 40 to 49 for Slow and 58 to 88 otherwise; about 4% of minutes
    // get a wide QRS and, independently, about 4% a long QTc.
    for (int m = 0; m < minutes; ++m) {
        switch (plan[m]) {
        case Minute::Fast:
            rate[m] = m_random.between(122, 145);
            break;
        case Minute::Slow:
            rate[m] = m_random.between(40, 49);
            break;
        default:
            rate[m] = m_random.between(58, 88);
            break;
        }
        strips[m].qrs = quint16(m_random.chance(0.04) ? m_random.between(120, 135) : m_random.between(82, 104));
        strips[m].qtc = quint16(m_random.chance(0.04) ? m_random.between(480, 505) : m_random.between(395, 445));
    }

    // Beats one after the other; each minute's plan shapes the intervals that start in it.
    QVector<EcgSynthesizer::Beat> beats;
    QVector<double> normalIntervals; // between two normal beats, for the variability figures
    double t = 0.3 + 0.3 * m_random.uniform();
    double previousRr = 60.0 / rate[0];
    bool previousNormal = true;
    int pauseDoneIn = -1;
    int pendingPvc = -1;
    while (t < seconds - 0.5) {
        // Clamped so that a beat in the final fraction of a second still maps to the last minute.
        const int m = qMin(minutes - 1, int(t / 60.0));
        const bool ventricular = pendingPvc >= 0;
        // The beat carries the interval that led to it; it is ventricular when the previous step
        // scheduled a premature beat.
        beats.append({t, previousRr, ventricular});
        StripFigures &strip = strips[m];
        ++strip.beats;
        strip.rrSum += previousRr;
        if (ventricular) {
            ++strip.pvcs;
            pendingPvc = -1;
        } else if (previousNormal && beats.size() > 1 && previousRr < 2.0) {
            normalIntervals.append(previousRr);
        }
        const double mean = 60.0 / rate[m];
        double rr = mean * (1.0 + 0.03 * m_random.gaussian());
        if (plan[m] == Minute::Irregular) {
            // In irregular minutes the 3% jitter is replaced by a uniform spread of ±28% around
            // the mean.
            rr = mean * (1.0 + 0.28 * (m_random.uniform() - 0.5) * 2.0);
            strip.flags |= FlagIrregular;
        }
        // At most one pause per Pause minute, only after its first 20 s, lasting 3.3 to 4.1 s.
        if (plan[m] == Minute::Pause && pauseDoneIn != m && t - 60.0 * m > 20.0) {
            rr = 3.3 + 0.8 * m_random.uniform();
            strip.flags |= FlagPause;
            pauseDoneIn = m;
        }
        // With 12% chance per beat, while fewer than 4 premature beats have landed in this minute
        // and none is pending, the next interval shrinks to 62% of the mean; the beat after a
        // premature one waits 138%.
        if (plan[m] == Minute::Ectopic && strip.pvcs < 4 && pendingPvc < 0 && m_random.chance(0.12)) {
            rr = mean * 0.62; // the premature beat comes early...
            pendingPvc = m;
        } else if (ventricular) {
            rr = mean * 1.38; // ...and a compensatory pause follows it
        }
        // A floor of 0.25 s keeps every step moving time forward.
        rr = qMax(0.25, rr);
        previousNormal = !ventricular;
        previousRr = rr;
        t += rr;
    }

    // Samples: drawn in millivolts, stored as 10-bit steps of 8.42 units.
    EcgSynthesizer synthesizer(SampleRate, m_random);
    const QVector<double> mv = synthesizer.render(beats, seconds);
    QVector<qint16> steps(mv.size());
    for (int i = 0; i < mv.size(); ++i)
        steps[i] = qint16(qBound(-512.0, std::round(mv[i] * UnitsPerMv / PackedScale), 511.0));
    const QByteArray wave = pack10(steps);

    // Strip table and summary figures.
    QByteArray table(minutes * StripSize, '\0');
    int maxHr = 0;
    int minHr = 1000;
    double hrSum = 0.0;
    int totalPvcs = 0;
    for (int m = 0; m < minutes; ++m) {
        const StripFigures &strip = strips[m];
        // A minute without beats falls back to its planned rate; a mean rr of 0.8 s gives a rate
        // of 75.
        const double meanRr = strip.beats ? strip.rrSum / strip.beats : 60.0 / rate[m];
        const int hr = int(std::lround(60.0 / meanRr));
        // QT is derived back as QTc times √RR: QTc 420 at RR 0.8 s gives 376.
        const quint16 qt = quint16(std::lround(strip.qtc * std::sqrt(meanRr)));
        const int at = m * StripSize;
        // Strip layout: flags at 0, rate at 4, QRS at 8, premature count at 10, QT at 12 and QTc
        // at 14; bytes 6–7 and 16–19 stay zero.
        le::write<quint32>(table, at, strip.flags);
        le::write<quint16>(table, at + 4, quint16(hr));
        le::write<quint16>(table, at + 8, strip.qrs);
        le::write<quint16>(table, at + 10, quint16(strip.pvcs));
        le::write<quint16>(table, at + 12, qt);
        le::write<quint16>(table, at + 14, strip.qtc);
        maxHr = qMax(maxHr, hr);
        minHr = qMin(minHr, hr);
        hrSum += hr;
        totalPvcs += strip.pvcs;
    }

    // Mean normal interval, sample variance, the sum of squared successive differences and the
    // count of differences over 50 ms; these give the usual SDNN, RMSSD and pNN50 figures.
    double meanNn = 0.0;
    for (double rr : normalIntervals)
        meanNn += rr;
    meanNn = normalIntervals.isEmpty() ? 0.0 : meanNn / normalIntervals.size();
    double variance = 0.0;
    double successive = 0.0;
    int over50 = 0;
    for (int i = 0; i < normalIntervals.size(); ++i) {
        variance += (normalIntervals[i] - meanNn) * (normalIntervals[i] - meanNn);
        if (i > 0) {
            const double d = normalIntervals[i] - normalIntervals[i - 1];
            successive += d * d;
            over50 += std::fabs(d) > 0.050 ? 1 : 0;
        }
    }
    const int n = normalIntervals.size();

    HolterHeader header;
    header.waveOffset = quint32(HolterHeader::Size + table.size());
    header.waveSize = quint32(wave.size());
    header.year = qint16(start.year);
    header.month = qint8(start.month);
    header.day = qint8(start.day);
    header.hour = qint8(start.hour);
    header.minute = qint8(start.minute);
    header.second = qint8(start.second);
    header.duration = quint32(minutes * 60);
    header.userId = userId;
    QByteArray figures(HolterHeader::Size, '\0'); // at their file offsets; bytes 20.. go to rest
    le::write<qint8>(figures, 20, 0);             // lead II
    le::write<quint16>(figures, 21, PackedEncoding);
    le::write<quint16>(figures, 24, saturate16(maxHr));
    // With no minutes the minimum stays 0 rather than the initial 1000.
    le::write<quint16>(figures, 26, saturate16(minutes ? minHr : 0));
    le::write<quint16>(figures, 36, saturate16(minutes ? hrSum / minutes : 0));
    // Written in milliseconds (the last one in percent); 0xFFFFFFFF goes in whenever too few
    // intervals exist, which is fewer than two, or none for the mean.
    le::write<quint32>(figures, 40, n > 1 ? quint32(std::lround(1000.0 * std::sqrt(variance / (n - 1)))) : 0xFFFFFFFFu);
    le::write<quint32>(figures, 44,
                       n > 1 ? quint32(std::lround(1000.0 * std::sqrt(successive / (n - 1)))) : 0xFFFFFFFFu);
    le::write<quint32>(figures, 48, n > 0 ? quint32(std::lround(1000.0 * meanNn)) : 0xFFFFFFFFu);
    le::write<quint32>(figures, 52, n > 1 ? quint32(std::lround(100.0 * over50 / (n - 1))) : 0xFFFFFFFFu);
    // The beat count saturates: 24 hours at 75 per minute is 108000 beats, stored as 65534.
    le::write<quint16>(figures, 56, saturate16(beats.size()));
    le::write<quint16>(figures, 60, saturate16(totalPvcs));
    header.rest = figures.mid(20);

    // waveOffset was set to header size plus table size, so it points at the first wave byte.
    return header.toBytes() + table + wave;
}

QByteArray HolterRecordingBuilder::pack10(const QVector<qint16> &values)
{
    // Four values share 5 bytes and the count rounds up: 9 values make 3 groups, so 15 bytes.
    QByteArray packed((values.size() + 3) / 4 * 5, '\0');
    for (int i = 0; i < values.size(); ++i) {
        const int group = i / 4;
        const int k = i % 4;
        // Masking keeps the two's-complement low 10 bits: -1 becomes 0x3FF, stored as low byte
        // 0xFF and top bits 3.
        const quint16 bits = quint16(values[i]) & 0x3FF;
        packed[group * 5 + k] = char(bits & 0xFF);
        // Value k puts its top two bits at bits 2k and 2k+1 of the group's fifth byte; the OR
        // relies on the zero-filled buffer.
        packed[group * 5 + 4] = char(quint8(packed[group * 5 + 4]) | ((bits >> 8) << (2 * k)));
    }
    return packed;
}
