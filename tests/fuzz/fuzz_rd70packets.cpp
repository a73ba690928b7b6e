// The RD70 reply stream as the device layer reads it: pieces of any size, packages cut
// anywhere, noise and padding between them; wave replies go on to the wave packet decoder.
// Input: one byte choosing the piece size, then the stream.

#include "fuzz/FuzzSupport.h"

#include "device/rd70/DamrikCommand.h"
#include "device/rd70/DamrikFrame.h"
#include "device/rd70/RDCommPkgParser.h"
#include "device/rd70/WavePacketDecoder.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int piece = data[0] % 64 + 1;
    const QByteArray stream = fuzz::bytes(data + 1, size - 1);

    RDCommPkgParser parser;
    QVector<qint16> samples;
    auto decoder = std::make_unique<WavePacketDecoder>(samples);
    int offset = 0;
    // Every call takes new bytes or uses up buffered ones, so the stream ends in bounded steps.
    const int limit = 2 * stream.size() + 2;
    for (int calls = 0; offset < stream.size() || parser.hasUnparsedBytes(); ++calls) {
        FUZZ_CHECK(calls < limit);
        QByteArray newBytes;
        // As the device layer does: what a dropped or finished package left behind comes first.
        if (!parser.hasUnparsedBytes()) {
            newBytes = stream.mid(offset, piece);
            offset += newBytes.size();
        }
        const int before = parser.bufferedSize() + newBytes.size();
        const RDCommPkgPtr package = parser.parse(newBytes);
        FUZZ_CHECK(parser.bufferedSize() <= before);
        if (!package || !package->isComplete)
            continue;
        FUZZ_CHECK(isReplyHeader(package->command));
        FUZZ_CHECK(package->packageLength == package->payload.size() + 1);
        FUZZ_CHECK(package->checksum == checksumOf(package->command, package->payload));
        if (package->command != damrik::VariableReply)
            FUZZ_CHECK(package->payload.size() == payloadLength(package->command));
        if (package->command == damrik::WaveReply && !decoder->accept(package))
            decoder = std::make_unique<WavePacketDecoder>(samples);
    }
    return 0;
}
