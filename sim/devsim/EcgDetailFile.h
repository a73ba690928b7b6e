#pragma once

#include "records/EcgDetailHeader.h"

#include <QByteArray>

class SeededRandom;

// The detail file of an ECG-type record: header (29 bytes, or the 44-byte form), the extra
// bytes it announces, then 16-bit samples at 250 Hz, 779.9732209273494 units per mV.
class EcgDetailFile
{
public:
    static constexpr int SampleRate = 250;
    static constexpr double UnitsPerMv = 779.9732209273494;

    // header.heartRate sets the rhythm; dataLength and extraBytes are filled in here.
    static QByteArray build(EcgDetailHeader header, int seconds, bool wideHeader, int extraBytes, SeededRandom &random);
};
