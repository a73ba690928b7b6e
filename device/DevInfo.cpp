/*
 * Converts the DEVINFO wire record to and from raw bytes by copying memory whole, and reads and
 * writes its serial field as Latin-1 text bounded by DeviceInfo::SerialSize.
 */
#include "device/DevInfo.h"

#include "common/utility/Outcome.h"
#include "records/DeviceInfo.h"

#include <cstring>

namespace DevInfo {

DEVINFO zeroed()
{
    DEVINFO info;
    std::memset(&info, 0, sizeof info);
    return info;
}

DEVINFO fromBytes(const unsigned char *bytes)
{
    DEVINFO info;
    std::memcpy(&info, bytes, sizeof info);
    return info;
}

QByteArray toBytes(const DEVINFO &info)
{
    return QByteArray(reinterpret_cast<const char *>(&info), int(sizeof info));
}

QString serialText(const DEVINFO &info)
{
    // qstrnlen stops at SerialSize, so a serial that fills every byte is read whole even though no
    // zero byte ends it.
    const size_t length = qstrnlen(info.serialNumber, size_t(DeviceInfo::SerialSize));
    return QString::fromLatin1(info.serialNumber, int(length));
}

bool hasWholeSerial(const DEVINFO &info)
{
    // A length equal to SerialSize means no zero byte within those bytes.
    return qstrnlen(info.serialNumber, size_t(DeviceInfo::SerialSize)) < size_t(DeviceInfo::SerialSize);
}

void setSerialText(DEVINFO &info, const QString &text)
{
    const QByteArray latin = text.toLatin1().left(DeviceInfo::SerialSize);
    std::memcpy(info.serialNumber, latin.constData(), size_t(latin.size()));
    // Text of exactly SerialSize bytes gets no zero byte, and the bytes after the serial keep
    // their values.
    if (latin.size() < DeviceInfo::SerialSize)
        info.serialNumber[latin.size()] = '\0';
}

} // namespace DevInfo

void registerDeviceMetaTypes()
{
    qRegisterMetaType<DEVINFO>("DEVINFO");
    qRegisterMetaType<Outcome>("Outcome");
}
