#pragma once

#include <QByteArray>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

// JSON text in the indented form QJsonDocument::toJson(Indented) gives (four spaces a level,
// "key": value, an empty container closed on its own line), appended piece by piece into a
// buffer that grows as needed. Every write first makes room for its longest possible form, so
// no byte is ever written past the buffer. Strings are written as UTF-8 with quotes,
// backslashes and control characters escaped (the short forms where JSON has one, \u00XX
// otherwise) and a surrogate without its partner as \uXXXX: the text is valid UTF-8 whatever
// the input. The caller keeps the structure well formed (a key before each member of an object,
// none in an array) and takes the bytes out as it likes (data() and size(), bytes(), clear()).
// The small appends are inline: a listing makes tens of them per record.
class JsonTextWriter
{
public:
    JsonTextWriter() = default;
    explicit JsonTextWriter(int reserve) { grow(reserve); }
    JsonTextWriter(const JsonTextWriter &) = delete;
    JsonTextWriter &operator=(const JsonTextWriter &) = delete;

    void beginArray() { open(']'); }
    void beginObject() { open('}'); }
    // Closes the innermost array or object; the outermost ends its line.
    void end();

    // A member's key, escaped here.
    void key(const QString &name)
    {
        beforeKey();
        append("\"");
        escaped(name);
        append("\": ");
    }
    // A key quoted and escaped once, with its ": ", for the members written again and again;
    // kept with room after it, so that a short one is copied as one piece of a fixed size.
    class Key
    {
    public:
        explicit Key(const QString &name);
        QByteArray text() const { return bytes.left(length); }

    private:
        friend class JsonTextWriter;
        QByteArray bytes; // the key, then KeyPiece spaces
        int length = 0;
    };
    void key(const Key &key)
    {
        beforeKey();
        cursor = putKey(room(std::max(key.length, KeyPiece)), key);
    }

    // A member of an object, key and value at once (the listing's usual case: one check for room).
    void member(const QString &name, const QString &value);
    void member(const Key &key, const QString &value);
    void member(const Key &key, qint64 number);
    // The value already in JSON form (a number, a quoted string).
    void rawMember(const Key &key, const QByteArray &json);

    void value(const QString &string)
    {
        beginString();
        escaped(string);
        append("\"");
    }
    void value(qint64 number);
    // A string of Latin-1 bytes (every byte one character), as QString::fromLatin1 of them.
    void latin1Value(const QByteArray &latin1)
    {
        beginString();
        escapedLatin1(latin1);
        append("\"");
    }
    // Text already in JSON form (a number, a quoted string), written as it is.
    void rawValue(const QByteArray &json)
    {
        beforeValue();
        append(json.constData(), json.size());
    }

    // Parts of one string value written in turn: beginString(), stringPart()..., endString().
    void beginString()
    {
        beforeValue();
        append("\"");
    }
    void stringPart(const QString &part) { escaped(part); }
    void endString() { append("\""); }

    const char *data() const { return begin; }
    int size() const { return int(cursor - begin); }
    QByteArray bytes() const { return QByteArray(begin, size()); }
    // Empties the text and keeps the buffer's memory; the nesting stays as it was.
    void clear() { cursor = begin; }

    // A string in quotes with its escapes.
    static QByteArray quoted(const QString &string);

private:
    // UTF-16 units (or Latin-1 bytes) escaped per room() call: their longest form is six bytes
    // each, so the room asked for stays small however long the string.
    static constexpr int Chunk = 4096;
    // ",\n" and the indent of a line up to this many bytes are copied in one piece.
    static constexpr int LineBreakPiece = 32;
    // A number is copied as this many bytes (a qint64 with its sign takes 20), a short key as
    // KeyPiece.
    static constexpr int NumberPiece = 24;
    static constexpr int KeyPiece = 32;

    // The address where n more bytes may be written; the caller moves the cursor past them.
    char *room(int n)
    {
        if (n > limit - cursor)
            grow(n);
        return cursor;
    }
    void grow(int n);
    void append(const char *bytes, int n)
    {
        char *p = room(n);
        memcpy(p, bytes, size_t(n));
        cursor = p + n;
    }
    template <int N> void append(const char (&literal)[N]) { append(literal, N - 1); }

    // Where a line of the innermost container begins: after ",\n" (an element after another),
    // after "\n" (its closing bracket after the last element), or at the indent.
    enum class LineStart
    {
        Comma = 0,
        NewLine = 1,
        Indent = 2
    };
    void breakLine(LineStart start)
    {
        const int from = int(start);
        const int length = 2 - from + 4 * closers.size();
        if (length > LineBreakPiece)
            return longLineBreak(start);
        // A fixed size, copied as a few register moves; the part wanted is kept.
        char *p = room(LineBreakPiece);
        memcpy(p, lineStart + from, LineBreakPiece);
        cursor = p + length;
    }
    void longLineBreak(LineStart start);
    // Before an element: in an array, its line; in an object the key did that.
    void beforeValue()
    {
        if (!closers.isEmpty() && closers.last() == ']')
            beforeKey();
    }
    void beforeKey()
    {
        if (closers.isEmpty())
            return;
        breakLine(first ? LineStart::Indent : LineStart::Comma);
        first = false;
    }
    void open(char closer);
    // Whether a member of so many UTF-16 units may be written in one piece: in an object, not
    // too deep, and no longer than the part escaped at a time.
    bool fastMember(int units) const
    {
        return !closers.isEmpty() && 2 + 4 * closers.size() <= LineBreakPiece && units <= Chunk;
    }
    // The line start of the next member at p, which has room for LineBreakPiece bytes.
    char *memberStart(char *p)
    {
        const int from = first ? int(LineStart::Indent) : int(LineStart::Comma);
        first = false;
        memcpy(p, lineStart + from, LineBreakPiece);
        return p + 2 - from + 4 * closers.size();
    }
    // The escaped form of the units from src to stop at p, which has room for six bytes a unit.
    static char *putEscaped(char *p, const ushort *src, const ushort *stop);
    // p has room for NumberPiece bytes.
    static char *putNumber(char *p, qint64 number);
    // p has room for KeyPiece bytes or the key's length, whichever is more.
    static char *putKey(char *p, const Key &key)
    {
        if (key.length <= KeyPiece)
            memcpy(p, key.bytes.constData(), KeyPiece);
        else
            memcpy(p, key.bytes.constData(), size_t(key.length));
        return p + key.length;
    }
    static const ushort *units(const QString &string)
    {
        // Not NUL-terminated for a string made from raw data; nothing here needs that.
        return reinterpret_cast<const ushort *>(string.constData());
    }
    void escaped(const QString &string);
    void escapedLatin1(const QByteArray &latin1);

    static constexpr char lineStart[] = ",\n                                ";
    static_assert(sizeof(lineStart) == 2 + LineBreakPiece + 1, "a line start is copied as LineBreakPiece bytes");

    QByteArray text; // the buffer: its size is the capacity
    char *begin = nullptr;
    char *cursor = nullptr; // the end of the JSON text so far
    char *limit = nullptr;
    QVarLengthArray<char, 16> closers; // of the containers open, innermost last
    bool first = true;                 // the innermost container has no element yet
};
