// A user's multi-test list ("rec.dat": a 10-byte header, then 72-byte records) as the sync
// reads it, and each record's fields as the record store takes them.

#include "fuzz/FuzzSupport.h"

#include "records/CheckType.h"
#include "records/ListFileReader.h"
#include "records/ListRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ListFileReader::Result details;
    const QVector<MultiTestRecord> list =
        ListFileReader::readList<MultiTestRecord>(fuzz::inputFile(data, size), MultiTestRecord::HeaderSize, &details);
    FUZZ_CHECK(details.opened);
    FUZZ_CHECK(details.headerOk == (int(size) >= MultiTestRecord::HeaderSize));
    FUZZ_CHECK(details.blocks.isEmpty());
    const int body = qMax(0, int(size) - MultiTestRecord::HeaderSize);
    FUZZ_CHECK(list.size() == body / MultiTestRecord::layout().size);
    FUZZ_CHECK(details.shortTail == (body % MultiTestRecord::layout().size != 0));

    const RawLayout &raw = checkTypeInfo(CheckType::MultiTest)->layout;
    for (const MultiTestRecord &rec : list) {
        FUZZ_CHECK(rec.note.size() <= 20);
        const QByteArray block = records::toBytes(rec);
        for (const RawField &field : raw.fields)
            FUZZ_CHECK(raw.value(block, field).isValid());
        rec.time.toDateTime();
    }
    return 0;
}
