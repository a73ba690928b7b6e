#include "export/JsonTextWriter.h"

#include "common/utility/DecimalDigits.h"

#include <QChar>

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

char hexDigit(uint u)
{
    return char(u < 10 ? '0' + u : 'a' + u - 10);
}

// The escape of a character JSON does not allow as it is; p has room for six bytes.
char *putEscape(char *p, uint u)
{
    *p++ = '\\';
    switch (u) {
    case '"':
    case '\\':
        *p++ = char(u);
        break;
    case '\b':
        *p++ = 'b';
        break;
    case '\f':
        *p++ = 'f';
        break;
    case '\n':
        *p++ = 'n';
        break;
    case '\r':
        *p++ = 'r';
        break;
    case '\t':
        *p++ = 't';
        break;
    default:
        *p++ = 'u';
        *p++ = hexDigit(u >> 12);
        *p++ = hexDigit((u >> 8) & 0xf);
        *p++ = hexDigit((u >> 4) & 0xf);
        *p++ = hexDigit(u & 0xf);
    }
    return p;
}

// The ASCII characters written as they are: all but the controls, the quote and the backslash.
struct PlainAscii
{
    bool plain[0x80];
    constexpr PlainAscii() : plain()
    {
        for (int c = 0x20; c < 0x80; ++c)
            plain[c] = c != '"' && c != '\\';
    }
};
constexpr PlainAscii ascii;

// Whether four UTF-16 units are all written as they are, tested at once on 16-bit lanes: most
// texts of a listing are plain ASCII. A lane below a value borrows and sets its top bit; a borrow
// running on into the next lane only sends the four to the one-by-one path.
inline bool plainAscii4(const ushort *units)
{
    constexpr quint64 ones = 0x0001000100010001ULL;
    constexpr quint64 tops = 0x8000800080008000ULL;
    quint64 x;
    memcpy(&x, units, sizeof(x));
    if (x & (0xff80 * ones))
        return false; // beyond ASCII; below, every lane is under 0x80
    const quint64 control = x - 0x20 * ones;
    const quint64 quote = (x ^ ('"' * ones)) - ones;
    const quint64 backslash = (x ^ ('\\' * ones)) - ones;
    return ((control | quote | backslash) & tops) == 0;
}

} // namespace

void JsonTextWriter::grow(int n)
{
    // Doubled, so that appending stays linear in the length of the text.
    constexpr qint64 MaxSize = 0x7fff0000; // about what one QByteArray holds
    const int used = size();
    const qint64 needed = qint64(used) + n;
    const qint64 size = std::max(needed, std::min(std::max<qint64>(256, 2 * qint64(text.size())), MaxSize));
    if (size > MaxSize)
        qFatal("JSON text longer than one buffer holds");
    text.resize(int(size));
    begin = text.data();
    cursor = begin + used;
    limit = begin + text.size();
}

void JsonTextWriter::longLineBreak(LineStart start)
{
    const int from = int(start);
    constexpr int Spaces = LineBreakPiece; // after ",\n" in lineStart
    append(lineStart + from, 2 - from);
    for (int spaces = 4 * closers.size(); spaces > 0; spaces -= Spaces)
        append(lineStart + 2, std::min(spaces, Spaces));
}

void JsonTextWriter::open(char closer)
{
    beforeValue();
    const char opened[] = {closer == ']' ? '[' : '{', '\n'};
    append(opened, 2);
    closers.append(closer);
    first = true;
}

void JsonTextWriter::end()
{
    if (closers.isEmpty())
        return;
    const char closer = closers.last();
    closers.removeLast();
    // The last element's line ends; the bracket goes at the indent of the container's own line.
    breakLine(first ? LineStart::Indent : LineStart::NewLine);
    const char closed[] = {closer, '\n'};
    append(closed, closers.isEmpty() ? 2 : 1);
    first = false;
}

void JsonTextWriter::value(qint64 number)
{
    beforeValue();
    cursor = putNumber(room(NumberPiece), number);
}

QByteArray JsonTextWriter::quoted(const QString &string)
{
    JsonTextWriter writer(6 * std::min(string.size(), Chunk) + 8);
    writer.beginString();
    writer.escaped(string);
    writer.endString();
    return writer.bytes();
}

char *JsonTextWriter::putEscaped(char *p, const ushort *src, const ushort *stop)
{
    while (src < stop) {
#ifdef __SSE2__
        if (stop - src >= 8) {
            // Eight units at once: below 0x20 (or, as signed, from 0x8000 up), above 0x7f, a
            // quote or a backslash sends them one by one.
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src));
            const __m128i special = _mm_or_si128(
                _mm_or_si128(_mm_cmplt_epi16(x, _mm_set1_epi16(0x20)), _mm_cmpgt_epi16(x, _mm_set1_epi16(0x7f))),
                _mm_or_si128(_mm_cmpeq_epi16(x, _mm_set1_epi16('"')), _mm_cmpeq_epi16(x, _mm_set1_epi16('\\'))));
            if (_mm_movemask_epi8(special) == 0) {
                _mm_storel_epi64(reinterpret_cast<__m128i *>(p), _mm_packus_epi16(x, x));
                p += 8;
                src += 8;
                continue;
            }
        }
#endif
        if (stop - src >= 4 && plainAscii4(src)) {
            p[0] = char(src[0]);
            p[1] = char(src[1]);
            p[2] = char(src[2]);
            p[3] = char(src[3]);
            p += 4;
            src += 4;
            continue;
        }
        const uint u = *src++;
        if (u < 0x80) {
            if (ascii.plain[u])
                *p++ = char(u);
            else
                p = putEscape(p, u);
        } else if (u < 0x800) {
            *p++ = char(0xc0 | (u >> 6));
            *p++ = char(0x80 | (u & 0x3f));
        } else if (!QChar::isSurrogate(u)) {
            *p++ = char(0xe0 | (u >> 12));
            *p++ = char(0x80 | ((u >> 6) & 0x3f));
            *p++ = char(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && src != stop && QChar::isLowSurrogate(*src)) {
            const uint code = QChar::surrogateToUcs4(ushort(u), *src++);
            *p++ = char(0xf0 | (code >> 18));
            *p++ = char(0x80 | ((code >> 12) & 0x3f));
            *p++ = char(0x80 | ((code >> 6) & 0x3f));
            *p++ = char(0x80 | (code & 0x3f));
        } else {
            // Not a character: written as its escape, never as bytes that are not UTF-8.
            p = putEscape(p, u);
        }
    }
    return p;
}

void JsonTextWriter::escaped(const QString &string)
{
    const ushort *src = units(string);
    const ushort *const end = src + string.size();
    while (src < end) {
        const ushort *stop = src + std::min<qptrdiff>(end - src, Chunk);
        // A pair is never split between two parts.
        if (stop != end && QChar::isHighSurrogate(stop[-1]) && QChar::isLowSurrogate(*stop))
            --stop;
        cursor = putEscaped(room(6 * int(stop - src)), src, stop);
        src = stop;
    }
}

void JsonTextWriter::member(const QString &name, const QString &value)
{
    if (!fastMember(name.size() + value.size())) {
        key(name);
        this->value(value);
        return;
    }
    // Room for the line start and the longest form of both strings, made once.
    char *p = memberStart(room(LineBreakPiece + 6 * (name.size() + value.size()) + 6));
    *p++ = '"';
    p = putEscaped(p, units(name), units(name) + name.size());
    memcpy(p, "\": \"", 4);
    p = putEscaped(p + 4, units(value), units(value) + value.size());
    *p++ = '"';
    cursor = p;
}

void JsonTextWriter::member(const Key &key, const QString &value)
{
    if (!fastMember(value.size())) {
        this->key(key);
        this->value(value);
        return;
    }
    char *p = memberStart(room(LineBreakPiece + std::max(key.length, KeyPiece) + 6 * value.size() + 2));
    p = putKey(p, key);
    *p++ = '"';
    p = putEscaped(p, units(value), units(value) + value.size());
    *p++ = '"';
    cursor = p;
}

void JsonTextWriter::member(const Key &key, qint64 number)
{
    if (!fastMember(0)) {
        this->key(key);
        value(number);
        return;
    }
    char *p = memberStart(room(LineBreakPiece + std::max(key.length, KeyPiece) + NumberPiece));
    cursor = putNumber(putKey(p, key), number);
}

void JsonTextWriter::rawMember(const Key &key, const QByteArray &json)
{
    this->key(key);
    append(json.constData(), json.size());
}

JsonTextWriter::Key::Key(const QString &name) : bytes(quoted(name) + ": "), length(bytes.size())
{
    bytes.append(QByteArray(KeyPiece, ' '));
}

char *JsonTextWriter::putNumber(char *p, qint64 number)
{
    // The digits end half-way through the buffer, so that a copy of NumberPiece bytes from
    // their start stays within it.
    char digits[2 * NumberPiece] = {};
    char *const end = digits + NumberPiece;
    char *start = kz::putDigits(end, number < 0 ? 0 - quint64(number) : quint64(number), 1);
    if (number < 0)
        *--start = '-';
    memcpy(p, start, NumberPiece);
    return p + (end - start);
}

void JsonTextWriter::escapedLatin1(const QByteArray &latin1)
{
    const uchar *src = reinterpret_cast<const uchar *>(latin1.constData());
    const uchar *const end = src + latin1.size();
    while (src != end) {
        const int n = int(std::min<qptrdiff>(end - src, Chunk));
        const uchar *const stop = src + n;
        char *p = room(6 * n);
        while (src != stop) {
            const uint u = *src++;
            if (u >= 0x80) {
                *p++ = char(0xc0 | (u >> 6));
                *p++ = char(0x80 | (u & 0x3f));
            } else if (u < 0x20 || u == '"' || u == '\\') {
                p = putEscape(p, u);
            } else {
                *p++ = char(u);
            }
        }
        cursor = p;
    }
}
