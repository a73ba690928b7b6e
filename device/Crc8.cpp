/*
 * Computes a table-driven CRC-8. makeTable fills the table at compile time: each entry is the CRC
 * of that single byte value. compute then folds in one input byte per table lookup.
 */
#include "device/Crc8.h"

#include <array>

namespace {

constexpr std::array<quint8, 256> makeTable()
{
    std::array<quint8, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint8 crc = quint8(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80) ? quint8((crc << 1) ^ 0x07) : quint8(crc << 1);
        table[size_t(i)] = crc;
    }
    return table;
}

constexpr std::array<quint8, 256> Table = makeTable();

} // namespace

quint8 Crc8::compute(const unsigned char *data, int length)
{
    quint8 crc = 0;
    // A length of zero or less gives 0.
    for (int i = 0; i < length; ++i)
        crc = Table[crc ^ data[i]];
    return crc;
}
