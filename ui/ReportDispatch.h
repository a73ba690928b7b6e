#pragma once

#include "db/StoredRecord.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

class QWidget;

// The records chosen for a report: the tree node's device and the selected list rows in order.
struct ReportSelection
{
    QString serialNumber;
    int checkType = 0;
    QVector<StoredRecord> records;
};

// Print and PDF by check type, one table: which types have a report, and which painter prints
// them or writes their PDF. Every print or file either comes out or is said not to, with why.
class ReportDispatch
{
    Q_DECLARE_TR_FUNCTIONS(ReportDispatch)
public:
    enum class Output
    {
        Print,
        Pdf,
    };

    // Whether records of this type have a report at all.
    static bool isPrintable(int checkType);
    static void run(Output output, const ReportSelection &selection, QWidget *parent);
};
