#pragma once

#include "common/utility/JobProgress.h"
#include "common/utility/Outcome.h"

#include "db/StoredRecord.h"
#include "export/EdfRecording.h"
#include "presentation/RecordItemViewBuilder.h"

#include <QString>

class DbOperator;
class HolterReport;

// What goes into the EDF+ file of a stored record: its waveform (ECG Recorder, Daily Check, Spot
// Check, ZoravAdure, Multi Test, RD70) or its Holter recording, with the report user as the
// patient and the monitor's serial number and model name.
class EdfRecordingSource
{
public:
    EdfRecordingSource(DbOperator &recordStore, const RecordItemViewBuilder::Settings &settings)
        : store(recordStore), settings(settings)
    {
    }

    // "<serial>_<yyyyMMddHHmmss>.edf".
    static QString fileName(const StoredRecord &record);
    // Whether records of this check type can carry a waveform at all.
    static bool carriesWaveform(int checkType);

    // A failure saying why when the record has no waveform that can be read. A Holter recording
    // is read from its file here.
    Outcome fromRecord(const StoredRecord &record, EdfRecording *out) const;
    // The record's EDF+ file at path (EdfWriter).
    Outcome writeFile(const StoredRecord &record, const QString &path, JobProgress *progress = nullptr) const;
    // A Holter recording already loaded (the review's shared instance, or one read here).
    Outcome fromHolter(const StoredRecord &record, const HolterReport &holter, EdfRecording *out) const;

private:
    void describe(const StoredRecord &record, EdfRecording *out) const;

    DbOperator &store;
    const RecordItemViewBuilder::Settings settings;
};
