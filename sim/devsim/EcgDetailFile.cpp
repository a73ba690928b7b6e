/*
 * Builds an ECG detail file. It renders regular beats at the header's heart rate, turns the
 * millivolt trace into little-endian 16-bit samples, and fills the header's length fields. Then it
 * joins the header, random filler bytes and the samples.
 */
#include "EcgDetailFile.h"

#include "EcgSynthesizer.h"
#include "SeededRandom.h"

#include "records/LittleEndian.h"

#include <cmath>

QByteArray EcgDetailFile::build(EcgDetailHeader header, int seconds, bool wideHeader, int extraBytes,
                                SeededRandom &random)
{
    EcgSynthesizer synthesizer(SampleRate, random);
    const QVector<double> mv = synthesizer.render(synthesizer.regularBeats(seconds, header.heartRate), seconds);
    QByteArray samples(mv.size() * 2, '\0');
    // Each sample is rounded and clamped to ±32767: a 1.15 mV R peak gives round(896.97) = 897.
    for (int i = 0; i < mv.size(); ++i)
        le::write<qint16>(samples, 2 * i, qint16(qBound(-32767.0, std::round(mv[i] * UnitsPerMv), 32767.0)));

    // The header is filled before it is serialized, so its announced lengths match the bytes that
    // follow.
    header.extraBytes = quint16(extraBytes);
    header.dataLength = quint32(samples.size());
    QByteArray extra(extraBytes, '\0');
    for (int i = 0; i < extraBytes; ++i)
        extra[i] = char(random.between(0, 255));
    return (wideHeader ? header.toWideBytes() : header.toBytes()) + extra + samples;
}
