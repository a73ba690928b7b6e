#pragma once

#include "db/StoredRecord.h"

class DbOperator;

// The patient of a record as the monitor last delivered it (its user row of the last download),
// before anyone typed into the report: what the patient dialog's Restore brings back.
class SyncedPatient
{
public:
    // edited: the report user now shown; its record keys and its remarks (which no monitor
    // delivers) are kept. Without a stored user of the record, the patient fields are emptied.
    static ReportUser of(DbOperator &store, const StoredRecord &record, const ReportUser &edited);
};
