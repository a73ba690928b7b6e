#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The language of the user interface as a QLocale language id. Start-up sets it once the
// translation is chosen; until then it is English.
int uiLanguage();
void setUiLanguage(int language);

// "MMM d, yyyy" with month names in the user-interface language, or in the given one.
QString formatLongDate(const QDate &date);
QString formatLongDate(const QDate &date, int language);
// The same at the end of text (nothing for an invalid date).
void appendLongDate(QString &text, const QDate &date, int language);
