#pragma once

#include <QByteArray>
#include <QString>

// The first 62 bytes of a Holter recording ("waveFile" on the device): what the sync needs
// (start time, duration, owner) and the sample section's place. The summary figures from
// byte 20 on are kept as bytes here; the Holter analysis reads them itself.
struct HolterHeader
{
    // The largest recording file: two days of unpacked samples (125 a second, 2 bytes each),
    // twice the longest recording a monitor makes, with room for the header and strip table.
    static constexpr qint64 MaxFileSize = 125 * 2 * 48 * 3600 + 4 * 1024 * 1024;
    static constexpr int Size = 62;

    quint32 waveSize = 0;
    quint32 waveOffset = 0;
    qint16 year = 0;
    qint8 month = 0;
    qint8 day = 0;
    qint8 hour = 0;
    qint8 minute = 0;
    qint8 second = 0;
    quint32 duration = 0;                          // seconds
    quint8 userId = 0;                             // the device's user id (usr.dat)
    QByteArray rest = QByteArray(Size - 20, '\0'); // bytes 20..61

    static bool fromBytes(const QByteArray &bytes, HolterHeader *out);
    static bool readFile(const QString &path, HolterHeader *out);
    QByteArray toBytes() const;

    // "%04d%02d%02d%02d%02d%02d" of the start time: the recording's file name and checktime.
    QString timeText() const;
};
