#pragma once

#include "db/StoreCounts.h"

#include <QMap>
#include <QString>

// What one synchronisation stored: the users written and, per check type, the records the
// record store accepted; of those, how many were new, changed or already stored as they are
// (counts, filled by the record store).
struct SyncReport
{
    int users = 0;
    QMap<int, int> recordsByType;
    StoreCounts counts;
    int failedLists = 0;  // lists (or user lists) the record store refused; each left nothing behind
    int storedLists = 0;  // lists (or user lists) of which the record store took records
    QString firstProblem; // why the first file refused was refused, in one line (empty: see the log)

    // count as the record store answered: the records written, 0 for nothing, -1 refused.
    void addRecords(int checkType, int count)
    {
        if (count > 0) {
            recordsByType[checkType] += count;
            ++storedLists;
        } else if (count < 0)
            ++failedLists;
    }
    // A list offered to the record store: offered records, of which count were written (-1: the
    // list was refused). Records passed over (no real date, a key another record holds) make
    // the list count as failed, so the import says that not everything was stored.
    void addList(int checkType, int count, int offered)
    {
        addRecords(checkType, count);
        if (count >= 0 && count < offered)
            ++failedLists;
    }
    // The one line that says a synchronisation of serialNumber did not store everything.
    QString failureText(const QString &serialNumber) const
    {
        const QString text = QStringLiteral("%1 list(s) of %2 could not be stored").arg(failedLists).arg(serialNumber);
        return firstProblem.isEmpty() ? text + QStringLiteral("; see the log")
                                      : text + QStringLiteral(": ") + firstProblem;
    }
    int totalRecords() const
    {
        int total = 0;
        for (const int count : recordsByType)
            total += count;
        return total;
    }
};
