#include "presentation/RecordTimeText.h"

#include "common/config/UiLanguage.h"
#include "common/utility/PerLanguagePieces.h"

QString RecordTimeText::dateText(const QDate &date, QLocale::Language language)
{
    return formatLongDate(date, language);
}

namespace {

// The pieces of "hh:mm:ss AP" (English) or "HH:mm:ss" in one language, each formatted once by
// QLocale itself: every record of a listing has its time formatted.
struct ClockPieces
{
    explicit ClockPieces(QLocale::Language language) : language(language)
    {
        const QLocale locale(language);
        for (int n = 0; n < 60; ++n)
            twoDigits[n] = locale.toString(QTime(0, n), QStringLiteral("mm"));
        am = locale.toString(QTime(0, 0), QStringLiteral("AP"));
        pm = locale.toString(QTime(12, 0), QStringLiteral("AP"));
    }

    const QLocale::Language language;
    QString twoDigits[60];
    QString am;
    QString pm;
};

} // namespace

QString RecordTimeText::timeText(const QTime &time, QLocale::Language language, bool withSeconds)
{
    QString text;
    appendTime(text, time, language, withSeconds);
    return text;
}

void RecordTimeText::appendTime(QString &text, const QTime &time, QLocale::Language language, bool withSeconds)
{
    if (!time.isValid())
        return;
    const ClockPieces &pieces = kz::piecesFor<ClockPieces>(language);
    // English: a 12-hour clock, 12 for the hours 0 and 12, with AM or PM after it.
    const bool english = language == QLocale::English;
    const int hour = time.hour();
    const int shownHour = !english ? hour : hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
    text.append(pieces.twoDigits[shownHour]).append(QLatin1Char(':')).append(pieces.twoDigits[time.minute()]);
    if (withSeconds)
        text.append(QLatin1Char(':')).append(pieces.twoDigits[time.second()]);
    if (english)
        text.append(QLatin1Char(' ')).append(hour < 12 ? pieces.am : pieces.pm);
}

QString RecordTimeText::text(const QDateTime &time, QLocale::Language language, bool withSeconds)
{
    return text(time.date(), time.time(), language, withSeconds);
}

QString RecordTimeText::text(const QDate &date, const QTime &time, QLocale::Language language, bool withSeconds)
{
    // Written into one string: a listing formats this for every record.
    QString text;
    text.reserve(40);
    if (language == QLocale::English) {
        appendTime(text, time, language, withSeconds);
        text.append(QLatin1Char(' '));
        appendLongDate(text, date, language);
    } else {
        appendLongDate(text, date, language);
        text.append(QLatin1Char(' '));
        appendTime(text, time, language, withSeconds);
    }
    return text;
}

QString RecordTimeText::text(const DeviceDateTime &time, QLocale::Language language, bool withSeconds)
{
    // A wall-clock time to print, not an instant: no local-time conversion (a time-zone file
    // look-up per call) is needed, nor a QDateTime at all when the fields are a real date and time.
    const QDate date(time.year, time.month, time.day);
    const QTime clock(time.hour, time.minute, time.second);
    if (date.isValid() && clock.isValid())
        return text(date, clock, language, withSeconds);
    return text(QDateTime(date, clock, Qt::UTC), language, withSeconds);
}
