#pragma once

#include <QMap>

// What one synchronisation stored: the users written and, per check type, the records the
// record store accepted (a record that was already there is written again and counted).
struct SyncReport
{
    int users = 0;
    QMap<int, int> recordsByType;
    int failedLists = 0; // lists (or user lists) the record store refused; each left nothing behind

    // count as the record store answered: the records written, 0 for nothing, -1 refused.
    void addRecords(int checkType, int count)
    {
        if (count > 0)
            recordsByType[checkType] += count;
        else if (count < 0)
            ++failedLists;
    }
    int totalRecords() const
    {
        int total = 0;
        for (const int count : recordsByType)
            total += count;
        return total;
    }
};
