#include "common/config/UiLanguage.h"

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

QString formatLongDate(const QDate &date, int language)
{
    return QLocale(static_cast<QLocale::Language>(language)).toString(date, QStringLiteral("MMM d, yyyy"));
}
