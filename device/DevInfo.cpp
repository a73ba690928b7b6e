#include "device/DevInfo.h"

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
    const size_t length = qstrnlen(info.serialNumber, sizeof info.serialNumber);
    return QString::fromLatin1(info.serialNumber, int(length));
}

void setSerialText(DEVINFO &info, const QString &text)
{
    const QByteArray latin = text.toLatin1().left(int(sizeof info.serialNumber));
    std::memcpy(info.serialNumber, latin.constData(), size_t(latin.size()));
    if (size_t(latin.size()) < sizeof info.serialNumber)
        info.serialNumber[latin.size()] = '\0';
}

} // namespace DevInfo

void registerDeviceMetaTypes()
{
    qRegisterMetaType<DEVINFO>("DEVINFO");
}
