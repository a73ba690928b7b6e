#pragma once

#include "common/utility/JobProgress.h"
#include "common/utility/Outcome.h"

#include "presentation/RecordItemViewBuilder.h"

#include <QString>

class DbOperator;

// A record list as CSV (RFC 4180, UTF-8, one header line): for each record its key, time, type
// and user, the texts its list item shows under their labels, then the stored values by column
// name ("values.HR"). Written record by record.
class RecordListCsv
{
public:
    struct Selection
    {
        QString serialNumber;
        int checkType = 0; // 0: every type of the device
        QString userKey;   // empty: every user
    };

    // A failure, saying why, when the device is not stored, the records cannot be read or the
    // file cannot be written ("<path> could not be written: <reason>"); status Cancelled once
    // progress is cancelled. settings: the units and language of the shown texts.
    static Outcome write(DbOperator &store, const Selection &selection, const RecordItemViewBuilder::Settings &settings,
                         const QString &path, const JobProgress *progress = nullptr);
    // "<serial>.csv", or "<serial>_<type>.csv" for one type ("K0_Daily_Check.csv").
    static QString fileName(const Selection &selection);
};
