#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The language of the user interface as a QLocale language id. Start-up sets it once the
// translation is chosen; until then it is English.
int uiLanguage();
void setUiLanguage(int language);

// A date with the short month name in the user-interface language, or in the given one, in
// that language's order: "Mar 20, 2024", "20 mars 2024", "20. März 2024", "20 mar 2024".
QString formatLongDate(const QDate &date);
QString formatLongDate(const QDate &date, int language);
// The same at the end of text (nothing for an invalid date).
void appendLongDate(QString &text, const QDate &date, int language);
