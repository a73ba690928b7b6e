#pragma once

#include <QByteArray>
#include <QString>

// The 30-byte device identity as the record store keeps it (tb_device columns). It heads
// "dev.dat" (followed by the branch code and a NUL) and is the whole of an exported "devi.dat".
struct DeviceInfo
{
    static constexpr int Size = 30;
    static constexpr int SerialSize = 13;

    quint8 hwMajor = 0; // model code: selects capability mask and strategies
    quint8 hwMinor = 0;
    quint16 bootloaderVer = 0;
    quint8 lockBit = 0;
    QByteArray sn; // up to 13 bytes, NUL-terminated on the device
    qint16 hardwareVer = 0;
    quint32 appVer = 0;
    quint32 languageVer = 0;
    quint16 agreementVer = 0;

    QString serialNumber() const { return QString::fromLatin1(sn); }

    static bool fromBytes(const QByteArray &bytes, DeviceInfo *out, int offset = 0);
    QByteArray toBytes() const;

    // "dev.dat": the record, then the branch code as Latin-1 up to the end of the line.
    // False when the file cannot be opened or holds no complete record.
    // error (when given) says why a file that is there was not read.
    static bool readDeviceFile(const QString &path, DeviceInfo *out, QString *branchCode = nullptr,
                               QString *error = nullptr);
    // The largest "dev.dat" or "devi.dat": the identity and a short branch-code line.
    static constexpr qint64 MaxFileSize = 4096;
    static bool parseDeviceFile(const QByteArray &content, DeviceInfo *out, QString *branchCode = nullptr);
    static QByteArray deviceFileBytes(const DeviceInfo &info, const QString &branchCode);
};
