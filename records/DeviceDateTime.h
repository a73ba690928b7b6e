#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

// The 7-byte measurement time at the head of every device record:
// u16 year, then month, day, hour, minute, second as single bytes.
struct DeviceDateTime
{
    static constexpr int Size = 7;

    quint16 year = 0;
    quint8 month = 0;
    quint8 day = 0;
    quint8 hour = 0;
    quint8 minute = 0;
    quint8 second = 0;

    // Reads the 7 bytes at offset; ok is false (and the time all zero) when they are not there.
    static DeviceDateTime fromBytes(const QByteArray &bytes, int offset = 0, bool *ok = nullptr);
    // Writes the 7 bytes at offset of an array that is already large enough.
    bool writeTo(QByteArray &bytes, int offset = 0) const;
    QByteArray toBytes() const;

    // "yyyyMMddHHmmss" with ASCII digits: the checktime column and the head of every flowid.
    // Built from the fields themselves, so a time the device got wrong still gives a stable key.
    QString toText() const;
    // Accepts the 14-digit text and also a checktime that SQLite hands back as an integer.
    static DeviceDateTime fromText(const QString &text, bool *ok = nullptr);
    static DeviceDateTime fromValue(const QVariant &checktime, bool *ok = nullptr);
    // Exactly the 14 ASCII digits, nothing around them (the form every stored checktime has).
    static DeviceDateTime fromDigits(const char *digits, int size, bool *ok = nullptr);

    static DeviceDateTime fromDateTime(const QDateTime &dateTime);
    QDateTime toDateTime() const; // invalid when the fields do not form a real date and time
    // This computer's UTC offset in seconds for the wall-clock time. The monitors keep local time
    // without a zone, so a time in the hour skipped at the start of summer time is kept as read
    // and gets the offset in force just before the change (the clock not yet put forward).
    int utcOffset() const;
    // ISO 8601 with seconds and that offset, "2024-03-31T02:30:00+01:00": the fields as read,
    // never shifted. Empty when the fields are not a real date and time.
    QString isoText() const;
    // Whether the fields form a real date and time (a record with any other time is never stored).
    // A wall-clock reading of the device's own: not checked against this computer's time zone
    // (a time in its daylight-saving gap is still real, and the check read the zone per record).
    bool isValid() const { return QDate::isValid(year, month, day) && QTime::isValid(hour, minute, second); }

    bool operator==(const DeviceDateTime &other) const;
    bool operator!=(const DeviceDateTime &other) const { return !(*this == other); }
};
