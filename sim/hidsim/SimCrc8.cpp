/*
 * Computes a table-driven CRC-8: a 256-entry table, built once on first use, holds the CRC of
 * every single byte value, and compute folds each data byte into the running value through it; an
 * empty input gives 0.
 */
#include "SimCrc8.h"

#include <array>

namespace {
std::array<std::uint8_t, 256> makeTable()
{
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        std::uint8_t crc = static_cast<std::uint8_t>(i);
        // Shifts the eight bits out at the top, XORing in the polynomial 0x07 whenever the bit
        // shifted out was set.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80) ? static_cast<std::uint8_t>((crc << 1) ^ 0x07) : static_cast<std::uint8_t>(crc << 1);
        table[static_cast<std::size_t>(i)] = crc;
    }
    return table;
}
} // namespace

std::uint8_t SimCrc8::compute(const unsigned char *data, std::size_t length)
{
    static const std::array<std::uint8_t, 256> table = makeTable();
    std::uint8_t crc = 0;
    for (std::size_t i = 0; i < length; ++i)
        crc = table[crc ^ data[i]];
    return crc;
}
