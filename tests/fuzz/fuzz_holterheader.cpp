// The header of a Holter recording ("waveFile") as the sync reads it from the download folder.

#include "fuzz/FuzzSupport.h"

#include "records/HolterHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    HolterHeader header;
    const bool read = HolterHeader::readFile(fuzz::inputFile(data, size), &header);
    FUZZ_CHECK(read == (int(size) >= HolterHeader::Size));
    if (read) {
        // The header keeps every byte it reads.
        FUZZ_CHECK(header.toBytes() == fuzz::bytes(data, HolterHeader::Size));
        FUZZ_CHECK(!header.timeText().isEmpty());
    }
    return 0;
}
