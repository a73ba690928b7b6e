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
