#include "records/DeviceDateTime.h"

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
    return QString::asprintf("%04d%02d%02d%02d%02d%02d", year, month, day, hour, minute, second);
}

DeviceDateTime DeviceDateTime::fromText(const QString &text, bool *ok)
{
    DeviceDateTime time;
    const QString digits = text.trimmed();
    bool valid = digits.size() == 14;
    for (int i = 0; valid && i < digits.size(); ++i)
        valid = digits[i] >= QLatin1Char('0') && digits[i] <= QLatin1Char('9');
    if (ok)
        *ok = valid;
    if (!valid)
        return time;
    time.year = quint16(digits.midRef(0, 4).toInt());
    time.month = quint8(digits.midRef(4, 2).toInt());
    time.day = quint8(digits.midRef(6, 2).toInt());
    time.hour = quint8(digits.midRef(8, 2).toInt());
    time.minute = quint8(digits.midRef(10, 2).toInt());
    time.second = quint8(digits.midRef(12, 2).toInt());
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

bool DeviceDateTime::operator==(const DeviceDateTime &other) const
{
    return year == other.year && month == other.month && day == other.day && hour == other.hour &&
           minute == other.minute && second == other.second;
}
