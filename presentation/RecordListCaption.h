#pragma once

#include <QCoreApplication>
#include <QString>

// The line above the record list that says whose records it shows and how many: the device,
// the measurement type and the user of the tree's node, and the count ("2 of 4" while the
// model-53 filter hides some).
class RecordListCaption
{
    Q_DECLARE_TR_FUNCTIONS(RecordListCaption)
public:
    // user may be empty (a type node); total is the count before any filter.
    static QString text(const QString &device, const QString &type, const QString &user, int shown, int total);
    // "K0 › Daily Check › M6_Ann Lee": the parts given, in that order.
    static QString whose(const QString &device, const QString &type, const QString &user);
    // "1 record", "3 records"
    static QString count(int records);
};
