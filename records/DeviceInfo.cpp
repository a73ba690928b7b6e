/*
 * Converts the 30-byte device identity to and from its little-endian bytes, and reads and builds
 * "dev.dat", which is the identity followed by a branch-code line. readDeviceFile loads the file
 * through CheckedFile under the MaxFileSize cap and hands the bytes to parseDeviceFile.
 * parseDeviceFile decodes the identity with fromBytes, then cuts the branch code out of the bytes
 * that follow. deviceFileBytes writes the same layout back, ending the code with a NUL.
 */
#include "records/DeviceInfo.h"

#include "common/utility/CheckedFile.h"

#include "records/LittleEndian.h"

bool DeviceInfo::fromBytes(const QByteArray &bytes, DeviceInfo *out, int offset)
{
    // A negative offset or fewer than 30 bytes from offset to the end fails, and so does a null
    // out.
    if (!out || offset < 0 || offset + Size > bytes.size())
        return false;
    // Copying the record out lets every read below use offsets counted from the record's start.
    const QByteArray block = bytes.mid(offset, Size);
    DeviceInfo info;
    info.hwMajor = le::read<quint8>(block, 0);
    info.hwMinor = le::read<quint8>(block, 1);
    info.bootloaderVer = le::read<quint16>(block, 2);
    info.lockBit = le::read<quint8>(block, 4);
    info.sn = le::readText(block, 5, SerialSize);
    info.hardwareVer = le::read<qint16>(block, 18);
    info.appVer = le::read<quint32>(block, 20);
    info.languageVer = le::read<quint32>(block, 24);
    info.agreementVer = le::read<quint16>(block, 28);
    *out = info;
    return true;
}

QByteArray DeviceInfo::toBytes() const
{
    QByteArray block(Size, '\0');
    le::write<quint8>(block, 0, hwMajor);
    le::write<quint8>(block, 1, hwMinor);
    le::write<quint16>(block, 2, bootloaderVer);
    le::write<quint8>(block, 4, lockBit);
    le::writeText(block, 5, SerialSize, sn);
    le::write<qint16>(block, 18, hardwareVer);
    le::write<quint32>(block, 20, appVer);
    le::write<quint32>(block, 24, languageVer);
    le::write<quint16>(block, 28, agreementVer);
    return block;
}

bool DeviceInfo::readDeviceFile(const QString &path, DeviceInfo *out, QString *branchCode, QString *error)
{
    QByteArray content;
    if (CheckedFile::read(path, MaxFileSize, &content, error) != CheckedFile::Status::Ok)
        return false;
    return parseDeviceFile(content, out, branchCode);
}

bool DeviceInfo::parseDeviceFile(const QByteArray &content, DeviceInfo *out, QString *branchCode)
{
    if (!fromBytes(content, out))
        return false;
    if (branchCode) {
        // Everything after the 30 bytes is the code, cut at the first newline, then at the first
        // NUL, then stripped of one trailing '\r'. For example "AB12\r\n" becomes "AB12", and so
        // does "AB12\0".
        QByteArray line = content.mid(Size);
        const int end = line.indexOf('\n');
        if (end >= 0)
            line.truncate(end);
        // The device ends the code with a NUL; a line ending written by other tools goes too.
        const int nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        if (line.endsWith('\r'))
            line.chop(1);
        *branchCode = QString::fromLatin1(line);
    }
    return true;
}

QByteArray DeviceInfo::deviceFileBytes(const DeviceInfo &info, const QString &branchCode)
{
    return info.toBytes() + branchCode.toLatin1() + QByteArray(1, '\0');
}
