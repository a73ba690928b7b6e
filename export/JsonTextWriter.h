#pragma once

#include <QByteArray>
#include <QString>
#include <QVarLengthArray>

// JSON text in the indented form QJsonDocument::toJson(Indented) gives (four spaces a level,
// "key": value, an empty container closed on its own line), appended piece by piece into a
// buffer that grows as needed. Every write first makes room for its longest possible form, so
// no byte is ever written past the buffer. Strings are written as UTF-8 with quotes,
// backslashes and control characters escaped (the short forms where JSON has one, \u00XX
// otherwise) and a surrogate without its partner as \uXXXX: the text is valid UTF-8 whatever
// the input. The caller keeps the structure well formed (a key before each member of an object,
// none in an array) and takes the bytes out as it likes (bytes(), clear()).
class JsonTextWriter
{
public:
    JsonTextWriter() = default;
    explicit JsonTextWriter(int reserve) { text.resize(reserve); }

    void beginArray() { open('['); }
    void beginObject() { open('{'); }
    // Closes the innermost array or object; the outermost ends its line.
    void end();

    // A member's key, escaped here.
    void key(const QString &name);
    // A member's key already quoted and escaped (as quoted() makes it).
    void rawKey(const QByteArray &quotedName);

    void value(const QString &string);
    void value(qint64 number);
    // A string of Latin-1 bytes (every byte one character), as QString::fromLatin1 of them.
    void latin1Value(const QByteArray &latin1);
    // Text already in JSON form (a number, a quoted string), written as it is.
    void rawValue(const QByteArray &json);

    // Parts of one string value written in turn: beginString(), stringPart()..., endString().
    void beginString();
    void stringPart(const QString &part);
    void endString();

    const char *data() const { return text.constData(); }
    int size() const { return used; }
    QByteArray bytes() const { return QByteArray(text.constData(), used); }
    // Empties the text and keeps the buffer's memory; the nesting stays as it was.
    void clear() { used = 0; }

    // A string in quotes with its escapes.
    static QByteArray quoted(const QString &string);

private:
    // UTF-16 units (or Latin-1 bytes) escaped per room() call: their longest form is six bytes
    // each, so the room asked for stays small however long the string.
    static constexpr int Chunk = 4096;

    // The address where n more bytes may be written; what is written is kept by commit().
    char *room(int n)
    {
        if (n > text.size() - used)
            grow(n);
        return text.data() + used;
    }
    void commit(const char *end) { used = int(end - text.constData()); }
    void grow(int n);

    void append(const char *bytes, int n);
    template <int N> void append(const char (&literal)[N]) { append(literal, N - 1); }
    void indent(int level);
    // What comes before a value: in an array the separator and indent, in an object nothing
    // (the key wrote them).
    void beforeValue();
    void beforeKey();
    void open(char bracket);
    void escaped(const QString &string);
    void escapedLatin1(const QByteArray &latin1);

    struct Level
    {
        char close;
        bool empty;
    };

    QByteArray text; // its size is the capacity; the first `used` bytes are the JSON
    int used = 0;
    QVarLengthArray<Level, 8> levels;
};
