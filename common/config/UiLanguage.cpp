#include "common/config/UiLanguage.h"

#include "common/utility/PerLanguagePieces.h"

#include <QHash>

#include <atomic>

namespace {
// Written once at start-up, read by every view that formats a date; an atomic keeps that
// safe from any thread without a lock.
std::atomic<int> currentLanguage{QLocale::English};
} // namespace

int uiLanguage()
{
    return currentLanguage.load(std::memory_order_relaxed);
}

void setUiLanguage(int language)
{
    currentLanguage.store(language, std::memory_order_relaxed);
}

QString formatLongDate(const QDate &date)
{
    return formatLongDate(date, uiLanguage());
}

namespace {

// The order of a date in each language, as its readers write it: "M" the short month name,
// "d" the day, "y" the year; every other character is written as it is.
struct LongDateOrder
{
    int language;
    const char *pattern;
};

const LongDateOrder longDateOrders[] = {
    {QLocale::English, "M d, y"}, // Mar 20, 2024
    {QLocale::French, "d M y"},   // 20 mars 2024
    {QLocale::German, "d. M y"},  // 20. März 2024
    {QLocale::Italian, "d M y"},  // 20 mar 2024
    {QLocale::Spanish, "d M y"},  // 20 mar 2024
};

const char *longDatePattern(int language)
{
    for (const LongDateOrder &order : longDateOrders) {
        if (order.language == language)
            return order.pattern;
    }
    return longDateOrders[0].pattern;
}

// The pieces of a long date in one language, each formatted once by QLocale itself: a
// listing formats a date for every record, and QLocale parses the format and builds the locale
// each time.
struct LongDatePieces
{
    explicit LongDatePieces(int language)
        : language(language), locale(QLocale::Language(language)), pattern(longDatePattern(language))
    {
        for (int month = 1; month <= 12; ++month)
            months[month - 1] = shortMonth(month);
        for (int day = 1; day <= 31; ++day)
            days[day - 1] = locale.toString(QDate(2000, 1, day), QStringLiteral("d"));
    }

    const QString &year(int year)
    {
        auto text = years.constFind(year);
        if (text == years.constEnd()) {
            if (years.size() > 1000)
                years.clear();
            text = years.insert(year, locale.toString(QDate(year, 1, 1), QStringLiteral("yyyy")));
        }
        return *text;
    }

    // The month as it stands in a date; Spanish and Italian write it without the abbreviation's
    // full stop ("20 mar 2024"), French and German keep theirs ("20 févr. 2024", "20. Jan. 2024").
    QString shortMonth(int month) const
    {
        QString name = locale.toString(QDate(2000, month, 1), QStringLiteral("MMM"));
        if ((language == QLocale::Spanish || language == QLocale::Italian) && name.endsWith(QLatin1Char('.')))
            name.chop(1);
        return name;
    }

    const int language;
    const QLocale locale;
    const char *const pattern;
    QString months[12];
    QString days[31];
    QHash<int, QString> years;
};

} // namespace

QString formatLongDate(const QDate &date, int language)
{
    QString text;
    appendLongDate(text, date, language);
    return text;
}

void appendLongDate(QString &text, const QDate &date, int language)
{
    if (!date.isValid())
        return;
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    LongDatePieces &pieces = kz::piecesFor<LongDatePieces>(language);
    const QString &yearText = pieces.year(year);
    const QString &monthText = pieces.months[month - 1];
    const QString &dayText = pieces.days[day - 1];
    text.reserve(text.size() + monthText.size() + dayText.size() + yearText.size() + 4);
    for (const char *c = pieces.pattern; *c; ++c) {
        switch (*c) {
        case 'M':
            text.append(monthText);
            break;
        case 'd':
            text.append(dayText);
            break;
        case 'y':
            text.append(yearText);
            break;
        default:
            text.append(QLatin1Char(*c));
        }
    }
}
