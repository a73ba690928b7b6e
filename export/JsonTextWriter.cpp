#include "export/JsonTextWriter.h"

#include "common/utility/DecimalDigits.h"

#include <QChar>

#include <algorithm>
#include <cstring>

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

} // namespace

void JsonTextWriter::grow(int n)
{
    // Doubled, so that appending stays linear in the length of the text.
    constexpr qint64 MaxSize = 0x7fff0000; // about what one QByteArray holds
    const qint64 needed = qint64(used) + n;
    const qint64 size = std::max(needed, std::min(std::max<qint64>(256, 2 * qint64(text.size())), MaxSize));
    if (size > MaxSize)
        qFatal("JSON text longer than one buffer holds");
    text.resize(int(size));
}

void JsonTextWriter::append(const char *bytes, int n)
{
    char *p = room(n);
    memcpy(p, bytes, size_t(n));
    commit(p + n);
}

void JsonTextWriter::indent(int level)
{
    static const char spaces[] = "                                                                ";
    int n = 4 * level;
    while (n > 0) {
        const int part = std::min(n, int(sizeof(spaces)) - 1);
        append(spaces, part);
        n -= part;
    }
}

void JsonTextWriter::beforeValue()
{
    if (levels.isEmpty() || levels.last().close != ']')
        return;
    if (!levels.last().empty)
        append(",\n");
    levels.last().empty = false;
    indent(levels.size());
}

void JsonTextWriter::open(char bracket)
{
    beforeValue();
    const char opened[] = {bracket, '\n'};
    append(opened, 2);
    levels.append({bracket == '[' ? ']' : '}', true});
}

void JsonTextWriter::end()
{
    if (levels.isEmpty())
        return;
    const Level level = levels.last();
    levels.removeLast();
    if (!level.empty)
        append("\n");
    indent(levels.size());
    const char closed[] = {level.close, '\n'};
    append(closed, levels.isEmpty() ? 2 : 1);
}

void JsonTextWriter::beforeKey()
{
    if (levels.isEmpty())
        return;
    if (!levels.last().empty)
        append(",\n");
    levels.last().empty = false;
    indent(levels.size());
}

void JsonTextWriter::key(const QString &name)
{
    beforeKey();
    append("\"");
    escaped(name);
    append("\": ");
}

void JsonTextWriter::rawKey(const QByteArray &quotedName)
{
    beforeKey();
    append(quotedName.constData(), quotedName.size());
    append(": ");
}

void JsonTextWriter::value(const QString &string)
{
    beginString();
    escaped(string);
    append("\"");
}

void JsonTextWriter::value(qint64 number)
{
    beforeValue();
    char *p = room(20);
    char digits[24];
    char *const end = digits + sizeof(digits);
    char *begin = kz::putDigits(end, number < 0 ? 0 - quint64(number) : quint64(number), 1);
    if (number < 0)
        *--begin = '-';
    memcpy(p, begin, size_t(end - begin));
    commit(p + (end - begin));
}

void JsonTextWriter::latin1Value(const QByteArray &latin1)
{
    beginString();
    escapedLatin1(latin1);
    append("\"");
}

void JsonTextWriter::rawValue(const QByteArray &json)
{
    beforeValue();
    append(json.constData(), json.size());
}

void JsonTextWriter::beginString()
{
    beforeValue();
    append("\"");
}

void JsonTextWriter::stringPart(const QString &part)
{
    escaped(part);
}

void JsonTextWriter::endString()
{
    append("\"");
}

QByteArray JsonTextWriter::quoted(const QString &string)
{
    JsonTextWriter writer(6 * std::min(string.size(), Chunk) + 8);
    writer.beginString();
    writer.escaped(string);
    writer.endString();
    return writer.bytes();
}

void JsonTextWriter::escaped(const QString &string)
{
    const ushort *src = string.utf16();
    const ushort *const end = src + string.size();
    while (src != end) {
        // A pair split by the chunk's end is taken whole: one unit more, four bytes for both.
        const int n = int(std::min<qptrdiff>(end - src, Chunk));
        const ushort *const stop = src + n;
        char *p = room(6 * n + 6);
        while (src < stop) {
            const uint u = *src++;
            if (u < 0x80) {
                if (u < 0x20 || u == '"' || u == '\\')
                    p = putEscape(p, u);
                else
                    *p++ = char(u);
            } else if (u < 0x800) {
                *p++ = char(0xc0 | (u >> 6));
                *p++ = char(0x80 | (u & 0x3f));
            } else if (!QChar::isSurrogate(u)) {
                *p++ = char(0xe0 | (u >> 12));
                *p++ = char(0x80 | ((u >> 6) & 0x3f));
                *p++ = char(0x80 | (u & 0x3f));
            } else if (QChar::isHighSurrogate(u) && src != end && QChar::isLowSurrogate(*src)) {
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
        commit(p);
    }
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
        commit(p);
    }
}
