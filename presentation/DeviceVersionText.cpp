#include "presentation/DeviceVersionText.h"

#include "records/DevFilter.h"

QString DeviceVersionText::text(const DeviceInfo &info)
{
    // appVer holds identity bytes 20..23: byte 21 the minor, byte 22 the major version.
    const int low = int(info.appVer & 0xFF);
    const int minor = int((info.appVer >> 8) & 0xFF);
    const int major = int((info.appVer >> 16) & 0xFF);
    if (DevFilter::isRD70(info.serialNumber()))
        return QStringLiteral("V%1.%2.%3").arg(major).arg(minor).arg(low);
    return QStringLiteral("V%1.%2").arg(major).arg(minor);
}
