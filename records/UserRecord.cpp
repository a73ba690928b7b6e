/*
 * Reads and writes the fixed-size usr.dat user record at explicit little-endian offsets and builds
 * whole lists; reading a whole file goes through ListFileReader.
 */
#include "records/UserRecord.h"

#include "records/ListFileReader.h"
#include "records/LittleEndian.h"

bool UserRecord::fromBytes(const QByteArray &bytes, UserRecord *out, int offset)
{
    // A record that would run past the end of the buffer is rejected, and *out is left untouched.
    if (!out || offset < 0 || offset + Size > bytes.size())
        return false;
    const QByteArray block = bytes.mid(offset, Size);
    UserRecord rec;
    rec.id = le::read<quint8>(block, 0);
    rec.name = le::readText(block, 1, NameSize);
    rec.unused17 = le::read<quint8>(block, 17);
    rec.sex = le::read<quint8>(block, 18);
    rec.birthYear = le::read<quint16>(block, 19);
    rec.birthMonth = le::read<quint8>(block, 21);
    rec.birthDay = le::read<quint8>(block, 22);
    // Weight is stored before height.
    rec.weight = le::read<quint16>(block, 23);
    rec.height = le::read<quint16>(block, 25);
    *out = rec;
    return true;
}

QByteArray UserRecord::toBytes() const
{
    // The block starts zeroed, so any byte no field covers is written as 0.
    QByteArray block(Size, '\0');
    le::write<quint8>(block, 0, id);
    le::writeText(block, 1, NameSize, name);
    le::write<quint8>(block, 17, unused17);
    le::write<quint8>(block, 18, sex);
    le::write<quint16>(block, 19, birthYear);
    le::write<quint8>(block, 21, birthMonth);
    le::write<quint8>(block, 22, birthDay);
    le::write<quint16>(block, 23, weight);
    le::write<quint16>(block, 25, height);
    return block;
}

QVector<UserRecord> UserRecord::readFile(const QString &path, QString *error, QStringList *notices)
{
    return ListFileReader::readUsers<UserRecord>(path, error, notices);
}

QByteArray UserRecord::writeList(const QVector<UserRecord> &list)
{
    QByteArray bytes;
    // Records go back to back with no header or count, as records::writeRecords does for the
    // layout types.
    for (const UserRecord &rec : list)
        bytes.append(rec.toBytes());
    return bytes;
}
