#pragma once

#include <QtGlobal>

// CRC-8 of the request frames: polynomial 0x07, initial value 0, not reflected, no final XOR
// ("123456789" gives 0xF4).
class Crc8
{
public:
    static quint8 compute(const unsigned char *data, int length);
};
