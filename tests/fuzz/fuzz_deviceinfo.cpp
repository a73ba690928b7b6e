// "dev.dat" (the identity, then the branch code to the line's end) and an exported "devi.dat"
// (the identity alone), as the import reads them.

#include "fuzz/FuzzSupport.h"

#include "records/DeviceInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = fuzz::bytes(data, size);
    DeviceInfo info;
    QString branchCode;
    const bool parsed = DeviceInfo::parseDeviceFile(content, &info, &branchCode);
    FUZZ_CHECK(parsed == (content.size() >= DeviceInfo::Size));
    if (parsed) {
        FUZZ_CHECK(info.sn.size() <= DeviceInfo::SerialSize && !info.sn.contains('\0'));
        FUZZ_CHECK(!branchCode.contains(QLatin1Char('\n')) && !branchCode.contains(QChar(0)));
        // The identity written back reads back the same.
        DeviceInfo again;
        FUZZ_CHECK(DeviceInfo::parseDeviceFile(DeviceInfo::deviceFileBytes(info, branchCode), &again));
        FUZZ_CHECK(again.toBytes() == info.toBytes());
    }
    DeviceInfo exported;
    FUZZ_CHECK(DeviceInfo::fromBytes(content, &exported) == parsed);
    if (parsed)
        FUZZ_CHECK(exported.toBytes() == info.toBytes());
    return 0;
}
