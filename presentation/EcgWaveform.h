#pragma once

#include "records/EcgDetailHeader.h"

#include <QString>
#include <QVector>

// The waveform of an ECG-type record as the views draw it: the detail file's header and its
// samples. Invalid (no review, no thumbnail) when the file cannot be read (no regular file, or
// larger than a detail file can be), is shorter than its header or holds no sample. A file
// holding fewer sample bytes than its header says gives the samples it holds, marked incomplete.
struct EcgWaveform
{
    static constexpr double HandheldUnitsPerMillivolt = 779.9732209273494;
    static constexpr double Rd70UnitsPerMillivolt = 1000.0;

    bool valid = false;
    bool incomplete = false; // fewer samples than the header gives: a cut recording
    EcgDetailHeader header;
    QVector<qint16> samples;

    // wideHeader: the 44-byte form of ZoravAdure records and of model-53 Daily Checks.
    static EcgWaveform read(const QString &path, bool wideHeader);
    static EcgWaveform fromBytes(const QByteArray &bytes, bool wideHeader);
    // The header alone, true exactly when read() would give a valid waveform: the figures the
    // views show, without reading the samples.
    static bool readHeader(const QString &path, bool wideHeader, EcgDetailHeader *header);
    // The same for the first bytes of a file of fileSize bytes.
    static bool headerFromBytes(const QByteArray &head, qint64 fileSize, bool wideHeader, EcgDetailHeader *header);
};
