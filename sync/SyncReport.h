#pragma once

#include <QMap>

// What one synchronisation stored: the users written and, per check type, the records the
// record store accepted (a record that was already there is written again and counted).
struct SyncReport
{
    int users = 0;
    QMap<int, int> recordsByType;

    void addRecords(int checkType, int count)
    {
        if (count > 0)
            recordsByType[checkType] += count;
    }
    int totalRecords() const
    {
        int total = 0;
        for (const int count : recordsByType)
            total += count;
        return total;
    }
};
