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

// The pieces of "MMM d, yyyy" in one language, each formatted once by QLocale itself: a
// listing formats a date for every record, and QLocale parses the format and builds the locale
// each time.
struct LongDatePieces
{
    explicit LongDatePieces(int language) : language(language), locale(QLocale::Language(language))
    {
        for (int month = 1; month <= 12; ++month)
            months[month - 1] = locale.toString(QDate(2000, month, 1), QStringLiteral("MMM"));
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

    const int language;
    const QLocale locale;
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
    text.reserve(text.size() + monthText.size() + dayText.size() + yearText.size() + 3);
    text.append(monthText).append(QLatin1Char(' ')).append(dayText).append(QLatin1String(", ")).append(yearText);
}
