#pragma once

#include <QChar>
#include <QtGlobal>

namespace kz {

// Writes value in decimal, zero-padded to at least width digits (as "%0*d" does), before end;
// returns where the digits begin. The time and value texts (QChar) and the JSON of listings
// (UTF-8 bytes) are put together with it from the end of a fixed buffer, without a format string.
template <typename Char> Char *putDigits(Char *end, quint64 value, int width)
{
    int written = 0;
    do {
        *--end = Char(ushort('0' + value % 10));
        value /= 10;
        ++written;
    } while (value != 0);
    for (; written < width; ++written)
        *--end = Char(ushort('0'));
    return end;
}

} // namespace kz
