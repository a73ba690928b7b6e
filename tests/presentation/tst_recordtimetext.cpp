/*
 * Checks that RecordTimeText turns a record's moment into text for a chosen language. `text`
 * compares one fixed moment against literal expected strings. `sameAsLocaleFormats` builds the
 * expected text from QLocale pieces through `localeDate` and compares it over a whole day of clock
 * times and a leap year of dates. It feeds the same moment in both as a QDateTime and as a
 * DeviceDateTime, and compares `dateText` on its own. English puts a 12-hour time with AM/PM
 * before the date, and the other languages put the date before a 24-hour time.
 */
#include "presentation/RecordTimeText.h"

#include <QtTest>

class TestRecordTimeText : public QObject
{
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void sameAsLocaleFormats_data();
    void sameAsLocaleFormats();
};

void TestRecordTimeText::text_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<QString>("text");
    // English uses the `hh ... AP` form, so hour 14 of the fixed moment reads 02 PM, and the time
    // comes before the date.
    QTest::newRow("English: 12-hour time first") << int(QLocale::English) << false << "02:05 PM Mar 4, 2026";
    QTest::newRow("English with seconds") << int(QLocale::English) << true << "02:05:09 PM Mar 4, 2026";
    QTest::newRow("German: date first, 24-hour time") << int(QLocale::German) << false << "4. M\u00e4rz 2026 14:05";
    QTest::newRow("French") << int(QLocale::French) << true << "4 mars 2026 14:05:09";
}

void TestRecordTimeText::text()
{
    QFETCH(int, language);
    QFETCH(bool, seconds);
    QFETCH(QString, text);
    // Hour 14 is past noon, so the rows show which languages switch to a 12-hour clock.
    const QDateTime time(QDate(2026, 3, 4), QTime(14, 5, 9));
    QCOMPARE(RecordTimeText::text(time, QLocale::Language(language), seconds), text);
}

namespace {

// The date as QLocale formats it whole in the language's order; Spanish and Italian months
// without the abbreviation's full stop.
QString localeDate(const QLocale &locale, const QDate &date)
{
    // An invalid date gives an empty date part, so 30 February is expected to format as empty.
    if (!date.isValid())
        return QString();
    switch (locale.language()) {
    case QLocale::German:
        return locale.toString(date, QStringLiteral("d. MMM yyyy"));
    case QLocale::French:
        return locale.toString(date, QStringLiteral("d MMM yyyy"));
    case QLocale::Italian:
    case QLocale::Spanish: {
        QString month = locale.toString(date, QStringLiteral("MMM"));
        // When QLocale's short month ends in a full stop, the stop is chopped so the bare month
        // sits between the day and the year.
        if (month.endsWith(QLatin1Char('.')))
            month.chop(1);
        return locale.toString(date, QStringLiteral("d")) + QLatin1Char(' ') + month + QLatin1Char(' ') +
               locale.toString(date, QStringLiteral("yyyy"));
    }
    // English, Chinese and Arabic all take this branch and produce month, day and year.
    default:
        return locale.toString(date, QStringLiteral("MMM d, yyyy"));
    }
}

} // namespace

void TestRecordTimeText::sameAsLocaleFormats_data()
{
    QTest::addColumn<int>("language");
    // Chinese and Arabic fall to `localeDate`'s default branch, and Arabic also brings digits
    // other than ASCII.
    for (const QLocale::Language language : {QLocale::English, QLocale::German, QLocale::French, QLocale::Italian,
                                             QLocale::Spanish, QLocale::Chinese, QLocale::Arabic})
        QTest::newRow(qPrintable(QLocale::languageToString(language))) << int(language);
}

// The texts are put together from pieces QLocale formats once per language; whole, they must be
// what QLocale formats from the whole format, for every hour, minute and second, every day of
// a leap year and years of other widths (Arabic: digits other than ASCII).
void TestRecordTimeText::sameAsLocaleFormats()
{
    QFETCH(int, language);
    const QLocale locale{QLocale::Language(language)};
    const bool english = language == QLocale::English;
    QVector<QDate> dates;
    // 2024 is a leap year, so this loop yields 366 dates, 29 February included.
    for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1))
        dates << day;
    // These add years of one, three and five digits and one invalid date, for 370 dates in all.
    dates << QDate(7, 5, 6) << QDate(999, 12, 31) << QDate(12345, 6, 7) << QDate(2024, 2, 30);
    // There is one pass per minute of the day, and the seconds are (7i + hour) mod 60; for
    // example, i = 61 gives 01:01:08.
    for (int i = 0; i < 24 * 60; ++i) {
        const QTime clock(i / 60, i % 60, (i * 7 + i / 60) % 60);
        // The dates are cycled by i mod 370, so each of them is met three or four times over the
        // 1440 passes.
        const QDate &date = dates[i % dates.size()];
        for (const bool seconds : {false, true}) {
            QString timeFormat = english ? QStringLiteral("hh:mm") : QStringLiteral("HH:mm");
            if (seconds)
                timeFormat += QStringLiteral(":ss");
            if (english)
                timeFormat += QStringLiteral(" AP");
            const QString day = localeDate(locale, date);
            const QString time = locale.toString(clock, timeFormat);
            const QString whole = english ? time + QLatin1Char(' ') + day : day + QLatin1Char(' ') + time;
            QCOMPARE(RecordTimeText::text(QDateTime(date, clock, Qt::UTC), QLocale::Language(language), seconds),
                     whole);
            // A year of 12345 still fits the quint16 year field.
            const DeviceDateTime stored{quint16(date.year()), quint8(date.month()),   quint8(date.day()),
                                        quint8(clock.hour()), quint8(clock.minute()), quint8(clock.second())};
            // An invalid date is not built as a DeviceDateTime, so 30 February is checked only
            // through QDateTime.
            if (date.isValid())
                QCOMPARE(RecordTimeText::text(stored, QLocale::Language(language), seconds), whole);
        }
    }
    // `dateText` alone must match the date part for all 370 dates, and the invalid date gives an
    // empty string.
    for (const QDate &date : dates)
        QCOMPARE(RecordTimeText::dateText(date, QLocale::Language(language)), localeDate(locale, date));
}

QTEST_GUILESS_MAIN(TestRecordTimeText)
#include "tst_recordtimetext.moc"
