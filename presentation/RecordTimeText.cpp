#include "presentation/RecordTimeText.h"

#include "common/config/UiLanguage.h"

QString RecordTimeText::dateText(const QDate &date, QLocale::Language language)
{
    return formatLongDate(date, language);
}

QString RecordTimeText::timeText(const QTime &time, QLocale::Language language, bool withSeconds)
{
    const bool english = language == QLocale::English;
    QString format = english ? QStringLiteral("hh:mm") : QStringLiteral("HH:mm");
    if (withSeconds)
        format += QStringLiteral(":ss");
    if (english)
        format += QStringLiteral(" AP");
    return QLocale(language).toString(time, format);
}

QString RecordTimeText::text(const QDateTime &time, QLocale::Language language, bool withSeconds)
{
    const QString date = dateText(time.date(), language);
    const QString clock = timeText(time.time(), language, withSeconds);
    return language == QLocale::English ? clock + QLatin1Char(' ') + date : date + QLatin1Char(' ') + clock;
}

QString RecordTimeText::text(const DeviceDateTime &time, QLocale::Language language, bool withSeconds)
{
    // A wall-clock time to print, not an instant: no local-time conversion (a time-zone file
    // look-up per call) is needed.
    const QDateTime wall(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second), Qt::UTC);
    return text(wall, language, withSeconds);
}
