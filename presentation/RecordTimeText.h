#pragma once

#include "records/DeviceDateTime.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

// The time of a record as the views show it, in the locale of the user-interface language:
// the date in that language's order ("Mar 20, 2024", "20. März 2024": formatLongDate) and
// "HH:mm" (":ss" when seconds are wanted); in English a 12-hour time with "AP", put before the
// date; other languages put the date first. The list, the reports and kelvo-cli all use this.
class RecordTimeText
{
public:
    static QString text(const QDateTime &time, QLocale::Language language, bool withSeconds = false);
    // A stored record's time as the device wrote it, without the detour through the time zone.
    static QString text(const DeviceDateTime &time, QLocale::Language language, bool withSeconds = false);
    static QString dateText(const QDate &date, QLocale::Language language);
    static QString timeText(const QTime &time, QLocale::Language language, bool withSeconds = false);

private:
    static QString text(const QDate &date, const QTime &time, QLocale::Language language, bool withSeconds);
    static void appendTime(QString &text, const QTime &time, QLocale::Language language, bool withSeconds);
};
