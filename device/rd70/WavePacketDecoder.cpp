/*
 * Checks each wave packet's sequence number against the one due, appends its six restored samples
 * to the caller's vector, and asks for more until the last-block flag or the tenth packet.
 */
#include "device/rd70/WavePacketDecoder.h"

namespace {
constexpr uint8_t SequenceMask = 0x0F;
constexpr uint8_t LastBlockFlag = 0x40;
} // namespace

bool WavePacketDecoder::accept(const RDCommPkgPtr &package)
{
    if (package->payload.size() < PacketPayload || (package->at(0) & SequenceMask) != expectedSequence) {
        error = true;
        return false;
    }
    if (package->at(0) & LastBlockFlag)
        last = true;

    // Seven bits from byte 1 and five from byte 2 form a 12-bit mask; sample k takes bit 2k, so
    // sample 3 reads bit 6.
    const int highBits = (package->at(1) & 0x7F) | (package->at(2) & 0x1F) << 7;
    for (int k = 0; k < SamplesPerPacket; ++k) {
        int low = package->at(3 + 2 * k);
        if (highBits & (1 << (2 * k)))
            low |= 0x80;
        const int high = package->at(4 + 2 * k);
        samples.append(qint16(quint16(low + 256 * high)));
    }

    if (last || expectedSequence == PacketsPerBlock - 1)
        return false;
    ++expectedSequence;
    return true;
}
