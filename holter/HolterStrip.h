#pragma once

#include <QtGlobal>

// One minute of a Holter recording as the device summarised it (20 bytes in the strip table).
// A figure of 9999 or 65535 is the device's "no value"; flags of 0xFFFFFFFF or 9999 mean the
// minute has no data at all.
struct HolterStrip
{
    static constexpr int Size = 20;
    static constexpr quint32 FlagIrregular = 0x800;
    static constexpr quint32 FlagPause = 0x4000;

    quint32 flags = 0;
    quint16 heartRate = 0; // /min
    quint16 qrs = 0;       // ms
    quint16 pvcs = 0;      // in this minute
    quint16 qt = 0;        // ms
    quint16 qtc = 0;       // ms

    static bool isValue(quint16 figure) { return figure != 9999 && figure != 65535; }
    bool hasFlags() const { return flags != 0xFFFFFFFFu && flags != 9999u; }
    bool irregular() const { return hasFlags() && (flags & FlagIrregular); }
    bool pause() const { return hasFlags() && (flags & FlagPause); }
};
