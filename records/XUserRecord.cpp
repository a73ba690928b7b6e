/*
 * Converts xusr.dat records between their fixed 75-byte form and XUserRecord fields, reading and
 * writing each field at its own offset, and handles whole lists; reading a file is passed on to
 * ListFileReader, and writing a list yields bytes for the caller to store.
 */
#include "records/XUserRecord.h"

#include "records/ListFileReader.h"
#include "records/LittleEndian.h"

bool XUserRecord::fromBytes(const QByteArray &bytes, XUserRecord *out, int offset)
{
    // Refuses a null target, a negative offset or fewer than 75 bytes from the offset, and leaves
    // *out unchanged; a 150-byte buffer accepts offsets 0 to 75.
    if (!out || offset < 0 || offset + Size > bytes.size())
        return false;
    const QByteArray block = bytes.mid(offset, Size);
    XUserRecord rec;
    rec.id = le::read<quint8>(block, 0);
    rec.medicalId = le::readText(block, 1, TextSize);
    rec.name = le::readText(block, 33, TextSize);
    rec.sex = le::read<quint8>(block, 65);
    rec.unused66 = le::read<quint8>(block, 66);
    rec.height = le::read<quint16>(block, 67);
    rec.weight = le::read<quint16>(block, 69);
    rec.birthYear = le::read<quint16>(block, 71);
    rec.birthMonth = le::read<quint8>(block, 73);
    rec.birthDay = le::read<quint8>(block, 74);
    *out = rec;
    return true;
}

QByteArray XUserRecord::toBytes() const
{
    // The block is zero-filled first, and the offsets match fromBytes one for one, so a record
    // read and written back keeps its layout.
    QByteArray block(Size, '\0');
    le::write<quint8>(block, 0, id);
    le::writeText(block, 1, TextSize, medicalId);
    le::writeText(block, 33, TextSize, name);
    le::write<quint8>(block, 65, sex);
    le::write<quint8>(block, 66, unused66);
    le::write<quint16>(block, 67, height);
    le::write<quint16>(block, 69, weight);
    le::write<quint16>(block, 71, birthYear);
    le::write<quint8>(block, 73, birthMonth);
    le::write<quint8>(block, 74, birthDay);
    return block;
}

QVector<XUserRecord> XUserRecord::readFile(const QString &path, QString *error, QStringList *notices)
{
    return ListFileReader::readUsers<XUserRecord>(path, error, notices);
}

QByteArray XUserRecord::writeList(const QVector<XUserRecord> &list)
{
    QByteArray bytes;
    for (const XUserRecord &rec : list)
        bytes.append(rec.toBytes());
    return bytes;
}
