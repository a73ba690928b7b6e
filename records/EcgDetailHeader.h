#pragma once

#include <QByteArray>

// The header of an ECG-type detail file (ECG, Daily Check, Spot Check, ZoravAdure). Most
// devices write the packed 29-byte form; ZoravAdure records and the Daily Checks of model 53
// write a 44-byte form with the mode, filter and QT further back. Both read into the fields of
// the 29-byte form. After the header come extraBytes bytes, then 16-bit samples to the end.
struct EcgDetailHeader
{
    static constexpr int Size = 29;
    static constexpr int WideSize = 44;
    // The largest detail file: the wide header, the most extra bytes its 16-bit field allows and
    // an hour of samples (250 a second, 2 bytes each), longer than any handheld recording.
    static constexpr qint64 MaxFileSize = WideSize + 0xFFFF + 250 * 2 * 3600;

    quint16 extraBytes = 0; // bytes between the header and the first sample
    quint32 dataLength = 0; // sample data in bytes; duration in seconds is dataLength / 500
    quint16 heartRate = 0;  // per minute
    qint16 st = 0;          // hundredths of a millivolt
    quint16 qrs = 0;        // ms
    quint16 unused12 = 0;
    quint16 qtc = 0;     // ms
    quint8 result = 0;   // ECG analysis result bits
    quint8 mode = 0;     // measuring mode (Daily Check view)
    quint8 filter = 0;   // bandwidth flag, bit 0
    quint16 qt = 0;      // ms
    quint32 field21 = 0; // set to 1 when converted from the wide form
    QByteArray unused25 = QByteArray(4, '\0');

    static bool fromBytes(const QByteArray &bytes, EcgDetailHeader *out);
    // Reads the 44-byte form: offset 20 becomes mode, 21 filter, 22 QT, and field21 is 1.
    static bool fromWideBytes(const QByteArray &bytes, EcgDetailHeader *out);
    QByteArray toBytes() const;
    QByteArray toWideBytes() const;

    // Samples in a detail file of fileSize bytes with this header (headerSize: Size or WideSize).
    qint64 sampleCount(qint64 fileSize, int headerSize = Size) const;
};
