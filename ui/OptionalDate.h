#pragma once

#include <QDate>
#include <QString>

class QDateEdit;

// A date field that can say "not set": its minimum date stands for no date, shown as the given
// text, so that an unknown birth date stays unknown until someone picks one.
class OptionalDate
{
public:
    static void prepare(QDateEdit *edit, const QString &notSetText);
    // An invalid date shows as not set.
    static void show(QDateEdit *edit, const QDate &date);
    // The date picked, or an invalid date when none is set.
    static QDate value(const QDateEdit *edit);

private:
    static QDate notSet() { return QDate(1900, 1, 1); }
};
