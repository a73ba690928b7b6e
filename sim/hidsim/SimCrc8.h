#pragma once

#include <cstddef>
#include <cstdint>

// CRC-8 of the handheld frames: polynomial 0x07, initial 0, not reflected, no final XOR.
class SimCrc8
{
public:
    static std::uint8_t compute(const unsigned char *data, std::size_t length);
};
