// The header of an ECG-type detail file in both forms, and the sample count the views take
// from it and the file's size.

#include "fuzz/FuzzSupport.h"

#include "records/EcgDetailHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = fuzz::bytes(data, size);
    EcgDetailHeader header;
    const bool narrow = EcgDetailHeader::fromBytes(content, &header);
    FUZZ_CHECK(narrow == (content.size() >= EcgDetailHeader::Size));
    if (narrow) {
        // The packed form keeps every byte it reads.
        FUZZ_CHECK(header.toBytes() == content.left(EcgDetailHeader::Size));
        const qint64 samples = header.sampleCount(content.size());
        FUZZ_CHECK(samples >= 0 && samples * 2 <= content.size());
    }
    EcgDetailHeader wide;
    const bool wideRead = EcgDetailHeader::fromWideBytes(content, &wide);
    FUZZ_CHECK(wideRead == (content.size() >= EcgDetailHeader::WideSize));
    if (wideRead) {
        EcgDetailHeader again;
        FUZZ_CHECK(EcgDetailHeader::fromWideBytes(wide.toWideBytes(), &again));
        FUZZ_CHECK(again.toBytes() == wide.toBytes());
        const qint64 samples = wide.sampleCount(content.size(), EcgDetailHeader::WideSize);
        FUZZ_CHECK(samples >= 0 && samples * 2 <= content.size());
    }
    return 0;
}
