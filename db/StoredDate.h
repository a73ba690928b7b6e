#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Birthdays are stored as "yyyyMMdd" text ('' when unknown).
namespace storeddate {

inline QString text(const QDate &date)
{
    return date.isValid() ? QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day()) : QString();
}

inline QDate fromText(const QString &text)
{
    return QLocale::c().toDate(text, QStringLiteral("yyyyMMdd"));
}

} // namespace storeddate
