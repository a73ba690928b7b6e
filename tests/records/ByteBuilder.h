#pragma once

#include <QByteArray>
#include <QtEndian>

// Builds a device record byte by byte, so that every offset of a fixture is visible in the test.
class ByteBuilder
{
public:
    ByteBuilder &u8(int v)
    {
        data.append(char(quint8(v)));
        return *this;
    }
    ByteBuilder &i8(int v) { return u8(v); }
    ByteBuilder &u16(int v) { return put<quint16>(quint16(v)); }
    ByteBuilder &i16(int v) { return put<qint16>(qint16(v)); }
    ByteBuilder &u32(qint64 v) { return put<quint32>(quint32(v)); }
    ByteBuilder &i32(qint64 v) { return put<qint32>(qint32(v)); }
    ByteBuilder &zeros(int n)
    {
        data.append(QByteArray(n, '\0'));
        return *this;
    }
    ByteBuilder &raw(const QByteArray &bytes)
    {
        data.append(bytes);
        return *this;
    }
    // A fixed text field: the text, then NULs up to width (no NUL when the text fills it).
    ByteBuilder &text(const QByteArray &t, int width)
    {
        data.append(t.left(width));
        return zeros(width - qMin(width, int(t.size())));
    }
    ByteBuilder &time(int year, int month, int day, int hour, int minute, int second)
    {
        return u16(year).u8(month).u8(day).u8(hour).u8(minute).u8(second);
    }
    QByteArray bytes() const { return data; }
    int size() const { return data.size(); }

private:
    template <typename T> ByteBuilder &put(T v)
    {
        char buf[sizeof(T)];
        qToLittleEndian<T>(v, buf);
        data.append(buf, int(sizeof(T)));
        return *this;
    }
    QByteArray data;
};
