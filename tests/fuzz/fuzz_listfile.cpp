// Every list file type as the download and the sync read it: the blocks by the check-type
// table's record size and header, each field as the record store takes it, the measurement time
// that names the detail files, and the typed record of the type.

#include "fuzz/FuzzSupport.h"

#include "records/CheckType.h"
#include "records/ListFileReader.h"
#include "records/ListRecords.h"

namespace {

template <typename Rec> void readTyped(const QVector<QByteArray> &blocks)
{
    for (const Rec &rec : records::parseAll<Rec>(blocks)) {
        // What the writer makes of a parsed record reads back to the same bytes.
        const QByteArray once = records::toBytes(rec);
        Rec again;
        FUZZ_CHECK(records::parse(once, &again));
        FUZZ_CHECK(records::toBytes(again) == once);
    }
}

using TypedReader = void (*)(const QVector<QByteArray> &);

TypedReader typedReader(int code)
{
    switch (code) {
    case CheckType::Ecg:
        return &readTyped<EcgRecord>;
    case CheckType::Oximeter:
        return &readTyped<OxiRecord>;
    case CheckType::Thermometer:
        return &readTyped<TempRecord>;
    case CheckType::Pedometer:
        return &readTyped<PedoRecord>;
    case CheckType::DailyCheck:
        return &readTyped<DailyCheckRecord>;
    case CheckType::SpotCheck:
        return &readTyped<SpotCheckRecord>;
    case CheckType::SleepMonitor:
        return &readTyped<SlmRecord>;
    case CheckType::NibpUser:
    case CheckType::Nibp:
        return &readTyped<NibpRecord>;
    case CheckType::TravixDailyCheck:
        return &readTyped<TravixDailyCheckRecord>;
    case CheckType::Holter:
        return &readTyped<HolterRecord>;
    case CheckType::Spo2Temp:
        return &readTyped<Spo2TempRecord>;
    case CheckType::GlucoseUser:
    case CheckType::Glucose:
        return &readTyped<GlucoseRecord>;
    case CheckType::MultiTest:
        return &readTyped<MultiTestRecord>;
    }
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = fuzz::bytes(data, size);
    for (const CheckTypeInfo &info : checkTypeTable()) {
        const ListFileReader::Result list =
            ListFileReader::readBlocks(content, info.layout.size, info.headerSize, QStringLiteral("fuzz input"));
        FUZZ_CHECK(list.opened);
        for (const QByteArray &block : list.blocks) {
            FUZZ_CHECK(block.size() == info.layout.size);
            for (const RawField &field : info.layout.fields)
                FUZZ_CHECK(info.layout.value(block, field).isValid());
            FUZZ_CHECK(!DeviceDateTime::fromBytes(block).toText().isEmpty());
        }
        const TypedReader reader = typedReader(info.code);
        FUZZ_CHECK(reader);
        reader(list.blocks);
    }
    return 0;
}
