/*
 * Decodes and encodes the two header forms of an ECG detail file. readCommon and writeCommon
 * handle bytes 0 to 16, which both forms share. fromBytes and toBytes add the packed form's tail
 * from byte 17, and fromWideBytes and toWideBytes add the wide form's mode, filter and QT at bytes
 * 20 to 23. A header read with fromWideBytes and written with toBytes is thereby turned into the
 * packed form.
 */
#include "records/EcgDetailHeader.h"

#include "records/LittleEndian.h"

namespace {

// The fields both forms keep at the same offsets.
void readCommon(const QByteArray &bytes, EcgDetailHeader &h)
{
    // No size check is made here; both callers have already required at least 29 bytes, which
    // covers bytes 0 to 16.
    h.extraBytes = le::read<quint16>(bytes, 0);
    h.dataLength = le::read<quint32>(bytes, 2);
    h.heartRate = le::read<quint16>(bytes, 6);
    h.st = le::read<qint16>(bytes, 8);
    h.qrs = le::read<quint16>(bytes, 10);
    h.unused12 = le::read<quint16>(bytes, 12);
    h.qtc = le::read<quint16>(bytes, 14);
    h.result = le::read<quint8>(bytes, 16);
}

void writeCommon(QByteArray &bytes, const EcgDetailHeader &h)
{
    le::write<quint16>(bytes, 0, h.extraBytes);
    le::write<quint32>(bytes, 2, h.dataLength);
    le::write<quint16>(bytes, 6, h.heartRate);
    le::write<qint16>(bytes, 8, h.st);
    le::write<quint16>(bytes, 10, h.qrs);
    le::write<quint16>(bytes, 12, h.unused12);
    le::write<quint16>(bytes, 14, h.qtc);
    le::write<quint8>(bytes, 16, h.result);
}

} // namespace

bool EcgDetailHeader::fromBytes(const QByteArray &bytes, EcgDetailHeader *out)
{
    if (!out || bytes.size() < Size)
        return false;
    EcgDetailHeader h;
    readCommon(bytes, h);
    h.mode = le::read<quint8>(bytes, 17);
    h.filter = le::read<quint8>(bytes, 18);
    h.qt = le::read<quint16>(bytes, 19);
    // Bytes 21 to 24 hold field21 only in the packed form. In the wide form they overlap QT.
    h.field21 = le::read<quint32>(bytes, 21);
    h.unused25 = bytes.mid(25, 4);
    *out = h;
    return true;
}

bool EcgDetailHeader::fromWideBytes(const QByteArray &bytes, EcgDetailHeader *out)
{
    if (!out || bytes.size() < WideSize)
        return false;
    EcgDetailHeader h;
    readCommon(bytes, h);
    h.mode = le::read<quint8>(bytes, 20);
    h.filter = le::read<quint8>(bytes, 21);
    h.qt = le::read<quint16>(bytes, 22);
    // The wide form has no field21. The fixed 1 is what marks a header converted from it.
    h.field21 = 1;
    *out = h;
    return true;
}

QByteArray EcgDetailHeader::toBytes() const
{
    QByteArray bytes(Size, '\0');
    writeCommon(bytes, *this);
    le::write<quint8>(bytes, 17, mode);
    le::write<quint8>(bytes, 18, filter);
    le::write<quint16>(bytes, 19, qt);
    le::write<quint32>(bytes, 21, field21);
    // At most 4 bytes of unused25 are copied. A shorter array leaves the remaining bytes zero.
    for (int i = 0; i < 4 && i < unused25.size(); ++i)
        bytes[25 + i] = unused25[i];
    return bytes;
}

QByteArray EcgDetailHeader::toWideBytes() const
{
    // Only bytes 0 to 16 and 20 to 23 are written; field21 and unused25 have no place in this
    // form. A packed header taken through the wide form and back therefore loses them.
    QByteArray bytes(WideSize, '\0');
    writeCommon(bytes, *this);
    le::write<quint8>(bytes, 20, mode);
    le::write<quint8>(bytes, 21, filter);
    le::write<quint16>(bytes, 22, qt);
    return bytes;
}

qint64 EcgDetailHeader::sampleCount(qint64 fileSize, int headerSize) const
{
    // Example: a 1029-byte file, a 29-byte header and no extra bytes give 1000 bytes, which is 500
    // samples. An odd last byte is dropped by the division, and a file no larger than the header
    // and extra bytes gives 0.
    const qint64 bytes = fileSize - headerSize - extraBytes;
    return bytes > 0 ? bytes / 2 : 0;
}
