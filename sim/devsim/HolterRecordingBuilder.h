#pragma once

#include "records/DeviceDateTime.h"

#include <QByteArray>
#include <QVector>

class SeededRandom;

// A Holter recording ("waveFile"): 62-byte header with the device's summary figures, one
// 20-byte strip per minute, and the samples (125 per second) in the packed 10-bit encoding.
// Every figure is computed from the beats that are drawn, so header, strips and samples agree.
class HolterRecordingBuilder
{
public:
    static constexpr int SampleRate = 125;
    static constexpr int StripSize = 20;
    static constexpr quint16 PackedEncoding = 0xC0;
    static constexpr double PackedScale = 8.42; // sample units per packed step
    static constexpr double UnitsPerMv = 779.9732209273494;
    static constexpr quint32 FlagIrregular = 0x800;
    static constexpr quint32 FlagPause = 0x4000;

    explicit HolterRecordingBuilder(SeededRandom &random) : m_random(random) {}

    QByteArray build(const DeviceDateTime &start, int minutes, quint8 userId);

    // Four signed 10-bit values per 5 bytes: low bytes first, top bits together in byte 4.
    static QByteArray pack10(const QVector<qint16> &values);

private:
    enum class Minute
    {
        Normal,
        Fast,
        Slow,
        Irregular,
        Pause,
        Ectopic
    };
    QVector<Minute> planMinutes(int minutes);

    SeededRandom &m_random;
};
