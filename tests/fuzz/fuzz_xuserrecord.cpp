// "xusr.dat" as the sync reads it from the download folder, and the users it makes of it.

#include "fuzz/FuzzSupport.h"

#include "records/User.h"
#include "records/XUserRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QVector<XUserRecord> list = XUserRecord::readFile(fuzz::inputFile(data, size));
    FUZZ_CHECK(list.size() == int(size) / XUserRecord::Size);
    for (const XUserRecord &rec : list) {
        FUZZ_CHECK(rec.medicalId.size() <= XUserRecord::TextSize && rec.name.size() <= XUserRecord::TextSize);
        const User user = User::fromXUserRecord(rec, QStringLiteral("SN"));
        FUZZ_CHECK(user.sex >= 0 && user.sex <= 2);
        XUserRecord again;
        FUZZ_CHECK(XUserRecord::fromBytes(rec.toBytes(), &again));
        FUZZ_CHECK(again.toBytes() == rec.toBytes());
    }
    return 0;
}
