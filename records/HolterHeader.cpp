/*
 * Decodes and encodes the fixed 62-byte head of a Holter recording. readFile reads only those 62
 * bytes through CheckedFile::readHead, so the large sample section is never loaded. The start-time
 * fields feed timeText, and the bytes from 20 on pass through untouched.
 */
#include "records/HolterHeader.h"

#include "records/LittleEndian.h"

#include "common/utility/CheckedFile.h"

bool HolterHeader::fromBytes(const QByteArray &bytes, HolterHeader *out)
{
    if (!out || bytes.size() < Size)
        return false;
    HolterHeader h;
    h.waveSize = le::read<quint32>(bytes, 0);
    h.waveOffset = le::read<quint32>(bytes, 4);
    // The time fields are signed, so a byte of 0xFF reads as -1.
    h.year = le::read<qint16>(bytes, 8);
    h.month = le::read<qint8>(bytes, 10);
    h.day = le::read<qint8>(bytes, 11);
    h.hour = le::read<qint8>(bytes, 12);
    h.minute = le::read<qint8>(bytes, 13);
    h.second = le::read<qint8>(bytes, 14);
    h.duration = le::read<quint32>(bytes, 15);
    h.userId = le::read<quint8>(bytes, 19);
    // Bytes 20 to 61 are kept raw, so toBytes writes them back exactly as read.
    h.rest = bytes.mid(20, Size - 20);
    *out = h;
    return true;
}

bool HolterHeader::readFile(const QString &path, HolterHeader *out)
{
    QByteArray head;
    // fromBytes runs only when the read succeeded, and it still refuses a head shorter than 62
    // bytes.
    return CheckedFile::readHead(path, Size, &head) == CheckedFile::Status::Ok && fromBytes(head, out);
}

QByteArray HolterHeader::toBytes() const
{
    QByteArray bytes(Size, '\0');
    le::write<quint32>(bytes, 0, waveSize);
    le::write<quint32>(bytes, 4, waveOffset);
    le::write<qint16>(bytes, 8, year);
    le::write<qint8>(bytes, 10, month);
    le::write<qint8>(bytes, 11, day);
    le::write<qint8>(bytes, 12, hour);
    le::write<qint8>(bytes, 13, minute);
    le::write<qint8>(bytes, 14, second);
    le::write<quint32>(bytes, 15, duration);
    le::write<quint8>(bytes, 19, userId);
    for (int i = 0; i < Size - 20 && i < rest.size(); ++i)
        bytes[20 + i] = rest[i];
    return bytes;
}

QString HolterHeader::timeText() const
{
    // Example: year 2024, month 3, day 5, 08:00:09 gives "20240305080009". A negative field prints
    // with its sign and widens the text.
    return QString::asprintf("%04d%02d%02d%02d%02d%02d", year, month, day, hour, minute, second);
}
