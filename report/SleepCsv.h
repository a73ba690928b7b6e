#pragma once

#include "report/ReportRecord.h"

#include "common/utility/Outcome.h"

#include <QString>

// The series of a sleep-monitor night as CSV: the start time, a header line, then one line per
// 2-second entry with its time and the SpO2 and pulse-rate bytes as stored (255: no value).
class SleepCsv
{
public:
    static QString fileName(const ReportRecord &record); // "<serial>_<yyyyMMddHHmmss>.csv"
    static QString text(const ReportRecord &record);
    // A failure carries the reason alone, as the report writers'.
    static Outcome write(const ReportRecord &record, const QString &path);
};
