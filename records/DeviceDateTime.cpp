#include "records/DeviceDateTime.h"

#include "common/utility/DecimalDigits.h"
#include "records/LittleEndian.h"

DeviceDateTime DeviceDateTime::fromBytes(const QByteArray &bytes, int offset, bool *ok)
{
    DeviceDateTime time;
    const bool inside = offset >= 0 && offset + Size <= bytes.size();
    if (ok)
        *ok = inside;
    if (!inside)
        return time;
    time.year = le::read<quint16>(bytes, offset);
    time.month = le::read<quint8>(bytes, offset + 2);
    time.day = le::read<quint8>(bytes, offset + 3);
    time.hour = le::read<quint8>(bytes, offset + 4);
    time.minute = le::read<quint8>(bytes, offset + 5);
    time.second = le::read<quint8>(bytes, offset + 6);
    return time;
}

bool DeviceDateTime::writeTo(QByteArray &bytes, int offset) const
{
    if (offset < 0 || offset + Size > bytes.size())
        return false;
    le::write<quint16>(bytes, offset, year);
    le::write<quint8>(bytes, offset + 2, month);
    le::write<quint8>(bytes, offset + 3, day);
    le::write<quint8>(bytes, offset + 4, hour);
    le::write<quint8>(bytes, offset + 5, minute);
    le::write<quint8>(bytes, offset + 6, second);
    return true;
}

QByteArray DeviceDateTime::toBytes() const
{
    QByteArray bytes(Size, '\0');
    writeTo(bytes);
    return bytes;
}

QString DeviceDateTime::toText() const
{
    // Called for every record stored and listed: formatted by hand, not through a printf parser.
    // Widest case: a 5-digit year and five 3-digit fields.
    QChar buffer[5 + 5 * 3];
    QChar *end = buffer + sizeof(buffer) / sizeof(QChar);
    QChar *begin = end;
    for (const unsigned field : {unsigned(second), unsigned(minute), unsigned(hour), unsigned(day), unsigned(month)})
        begin = kz::putDigits(begin, field, 2);
    begin = kz::putDigits(begin, year, 4);
    return QString(begin, int(end - begin));
}

DeviceDateTime DeviceDateTime::fromText(const QString &text, bool *ok)
{
    // A character beyond Latin-1 becomes '?', no digit: the text is refused as before.
    const QByteArray digits = text.trimmed().toLatin1();
    return fromDigits(digits.constData(), digits.size(), ok);
}

DeviceDateTime DeviceDateTime::fromDigits(const char *digits, int size, bool *ok)
{
    DeviceDateTime time;
    bool valid = size == 14;
    for (int i = 0; valid && i < size; ++i)
        valid = digits[i] >= '0' && digits[i] <= '9';
    if (ok)
        *ok = valid;
    if (!valid)
        return time;
    const auto number = [digits](int from, int width) {
        int value = 0;
        for (int i = from; i < from + width; ++i)
            value = value * 10 + (digits[i] - '0');
        return value;
    };
    time.year = quint16(number(0, 4));
    time.month = quint8(number(4, 2));
    time.day = quint8(number(6, 2));
    time.hour = quint8(number(8, 2));
    time.minute = quint8(number(10, 2));
    time.second = quint8(number(12, 2));
    return time;
}

DeviceDateTime DeviceDateTime::fromValue(const QVariant &checktime, bool *ok)
{
    // Older rows were written unquoted; whatever SQLite kept, its text is the 14 digits.
    return fromText(checktime.toString(), ok);
}

DeviceDateTime DeviceDateTime::fromDateTime(const QDateTime &dateTime)
{
    DeviceDateTime time;
    const QDate date = dateTime.date();
    const QTime clock = dateTime.time();
    time.year = quint16(date.year());
    time.month = quint8(date.month());
    time.day = quint8(date.day());
    time.hour = quint8(clock.hour());
    time.minute = quint8(clock.minute());
    time.second = quint8(clock.second());
    return time;
}

QDateTime DeviceDateTime::toDateTime() const
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

int DeviceDateTime::utcOffset() const
{
    // The fields as a zone-less clock reading, stepped back a quarter of an hour at a time until
    // the local zone knows the reading: at once, unless it lies in a skipped stretch (at most a
    // day, when a zone moved across the date line).
    const QDateTime reading(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
    for (int back = 0; back <= 25 * 60 * 60; back += 15 * 60) {
        const QDateTime earlier = reading.addSecs(-back);
        const QDateTime local(earlier.date(), earlier.time(), Qt::LocalTime);
        if (local.isValid())
            return local.offsetFromUtc();
    }
    return 0;
}

QString DeviceDateTime::isoText() const
{
    if (!isValid())
        return QString();
    const int offset = utcOffset();
    const int minutes = qAbs(offset) / 60;
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", year, month, day, hour, minute, second,
                             offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

bool DeviceDateTime::operator==(const DeviceDateTime &other) const
{
    return year == other.year && month == other.month && day == other.day && hour == other.hour &&
           minute == other.minute && second == other.second;
}
