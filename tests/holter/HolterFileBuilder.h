/*
 * Builds Holter recording files in memory so tests can feed exact bytes to the readers. build()
 * lays out a 62-byte header, a 20-byte entry per strip and then the sample section, and the two
 * static helpers make packed sample sections of whole minutes to assign to wave. The header stores
 * the wave's size at byte 0 and the sample section's offset at byte 4, so a built file ends
 * exactly at offset plus size.
 */
#pragma once

#include "records/LittleEndian.h"

#include <QByteArray>
#include <QVector>

#include <cmath>

// A Holter recording made byte by byte for the tests: header, strip table, sample section.
struct HolterFileBuilder
{
    // One strip-table entry; bytes 6 and 7 and 16 to 19 of each entry are never written and stay
    // zero.
    struct Strip
    {
        quint32 flags = 0;
        quint16 hr = 70;
        quint16 qrs = 90;
        quint16 pvcs = 0;
        quint16 qt = 380;
        quint16 qtc = 410;
    };

    quint32 lengthSeconds = 0;
    qint16 year = 2024; // the start, the monitor's clock reading
    qint8 month = 3, day = 7, hour = 14, minute = 5, second = 9;
    qint8 lead = 0;
    quint16 encoding = 0xC0;
    quint16 maxHr = 130;
    quint16 minHr = 45;
    quint16 avgHr = 72;
    quint32 sdnn = 110;
    quint32 rmssd = 35;
    quint32 mean = 830;
    quint32 pnn50 = 12;
    quint16 qrsComplexes = 6000;
    quint16 pvcs = 14;
    QVector<Strip> strips;
    QByteArray wave;

    // strips default to one per minute of lengthSeconds
    QByteArray build() const
    {
        QVector<Strip> table = strips;
        if (table.isEmpty())
            table.resize(int(lengthSeconds / 60));
        // Zero-filled, so header bytes no field covers (19, 23, 28 to 35, 38 and 39) stay zero;
        // for 20 strips this is 462 bytes, the sample offset written next.
        QByteArray bytes(62 + 20 * table.size(), '\0');
        le::write<quint32>(bytes, 0, quint32(wave.size()));
        le::write<quint32>(bytes, 4, quint32(bytes.size()));
        le::write<qint16>(bytes, 8, year);
        le::write<qint8>(bytes, 10, month);
        le::write<qint8>(bytes, 11, day);
        le::write<qint8>(bytes, 12, hour);
        le::write<qint8>(bytes, 13, minute);
        le::write<qint8>(bytes, 14, second);
        le::write<quint32>(bytes, 15, lengthSeconds);
        le::write<qint8>(bytes, 20, lead);
        le::write<quint16>(bytes, 21, encoding);
        le::write<quint16>(bytes, 24, maxHr);
        le::write<quint16>(bytes, 26, minHr);
        le::write<quint16>(bytes, 36, avgHr);
        le::write<quint32>(bytes, 40, sdnn);
        le::write<quint32>(bytes, 44, rmssd);
        le::write<quint32>(bytes, 48, mean);
        le::write<quint32>(bytes, 52, pnn50);
        le::write<quint16>(bytes, 56, qrsComplexes);
        le::write<quint16>(bytes, 60, pvcs);
        for (int i = 0; i < table.size(); ++i) {
            const int at = 62 + 20 * i;
            le::write<quint32>(bytes, at, table[i].flags);
            le::write<quint16>(bytes, at + 4, table[i].hr);
            le::write<quint16>(bytes, at + 8, table[i].qrs);
            le::write<quint16>(bytes, at + 10, table[i].pvcs);
            le::write<quint16>(bytes, at + 12, table[i].qt);
            le::write<quint16>(bytes, at + 14, table[i].qtc);
        }
        return bytes + wave;
    }

    // A packed section of whole minutes with a beat a second: a spike of about 1 mV and a T wave.
    static QByteArray packedBeats(int minutes)
    {
        // 7500 samples a minute is 125 a second, so i % 125 is the place within the one-second
        // beat; 7500 is a multiple of 4, so every 5-byte group is full.
        const int samples = minutes * 7500;
        QByteArray wave(samples / 4 * 5, '\0');
        for (int i = 0; i < samples; ++i) {
            const double t = double(i % 125) / 125.0;
            const double mv =
                std::exp(-std::pow((t - 0.3) / 0.015, 2)) + 0.25 * std::exp(-std::pow((t - 0.6) / 0.05, 2));
            // Rounded, then cut to 10-bit two's complement; a reader multiplying by 8.42 gets back
            // about mv × 779.97.
            const quint16 bits = quint16(qint16(std::lround(mv * 779.97 / 8.42))) & 0x3FF;
            // Each group of four samples takes 5 bytes: the low 8 bits in bytes 0 to 3, and the
            // top 2 bits of sample k in bits 2k and 2k+1 of byte 4, ORed in as the loop goes.
            wave[i / 4 * 5 + i % 4] = char(bits & 0xFF);
            wave[i / 4 * 5 + 4] = char(quint8(wave[i / 4 * 5 + 4]) | ((bits >> 8) << (2 * (i % 4))));
        }
        return wave;
    }

    // A packed section of whole minutes, all zero samples.
    static QByteArray packedMinutes(int minutes) { return QByteArray(minutes * 7500 / 4 * 5, '\0'); }
};
