/*
 * Maps a QDateEdit's minimum date to "no date" and back, so callers deal in invalid QDates
 * instead.
 */
#include "ui/OptionalDate.h"

#include <QDateEdit>

void OptionalDate::prepare(QDateEdit *edit, const QString &notSetText)
{
    edit->setMinimumDate(notSet());
    edit->setSpecialValueText(notSetText);
}

void OptionalDate::show(QDateEdit *edit, const QDate &date)
{
    // Dates on or before the sentinel day also show as not set.
    edit->setDate(date.isValid() && date > notSet() ? date : notSet());
}

QDate OptionalDate::value(const QDateEdit *edit)
{
    return edit->date() == notSet() ? QDate() : edit->date();
}
