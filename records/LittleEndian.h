#pragma once

#include <QByteArray>

#include <cstring>
#include <type_traits>

// Little-endian integer access on byte arrays whose size the caller does not have to trust:
// every read says through ok whether the bytes were there, every write grows nothing.
namespace le {

template <typename T> T read(const QByteArray &bytes, int offset, bool *ok = nullptr)
{
    static_assert(std::is_integral<T>::value, "integers only");
    using U = typename std::make_unsigned<T>::type;
    const bool inside = offset >= 0 && offset + int(sizeof(T)) <= bytes.size();
    if (ok)
        *ok = inside;
    if (!inside)
        return T(0);
    U value = 0;
    for (int i = int(sizeof(T)) - 1; i >= 0; --i)
        value = U((value << 8) | U(quint8(bytes[offset + i])));
    T result;
    std::memcpy(&result, &value, sizeof(T));
    return result;
}

template <typename T> bool write(QByteArray &bytes, int offset, T value)
{
    static_assert(std::is_integral<T>::value, "integers only");
    using U = typename std::make_unsigned<T>::type;
    if (offset < 0 || offset + int(sizeof(T)) > bytes.size())
        return false;
    U bits;
    std::memcpy(&bits, &value, sizeof(T));
    for (int i = 0; i < int(sizeof(T)); ++i) {
        bytes[offset + i] = char(bits & 0xFF);
        bits = U(bits >> 8);
    }
    return true;
}

// A NUL-terminated text in a fixed field; a field filled to its end has no NUL and ends there.
inline QByteArray readText(const QByteArray &bytes, int offset, int width)
{
    if (offset < 0 || width <= 0 || offset >= bytes.size())
        return QByteArray();
    QByteArray field = bytes.mid(offset, width);
    const int nul = field.indexOf('\0');
    return nul < 0 ? field : field.left(nul);
}

// Writes text into a fixed field padded with NULs; text longer than the field is cut.
inline bool writeText(QByteArray &bytes, int offset, int width, const QByteArray &text)
{
    if (offset < 0 || width <= 0 || offset + width > bytes.size())
        return false;
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = i < text.size() ? text[i] : '\0';
    return true;
}

} // namespace le
