// "usr.dat" as the sync reads it from the download folder, and the users it makes of it.

#include "fuzz/FuzzSupport.h"

#include "records/User.h"
#include "records/UserRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QVector<UserRecord> list = UserRecord::readFile(fuzz::inputFile(data, size));
    FUZZ_CHECK(list.size() == int(size) / UserRecord::Size);
    for (const UserRecord &rec : list) {
        FUZZ_CHECK(rec.name.size() <= UserRecord::NameSize);
        const User user = User::fromUserRecord(rec, QStringLiteral("SN"));
        FUZZ_CHECK(user.userId.startsWith(QStringLiteral("SN")));
        UserRecord again;
        FUZZ_CHECK(UserRecord::fromBytes(rec.toBytes(), &again));
        FUZZ_CHECK(again.toBytes() == rec.toBytes());
    }
    return 0;
}
