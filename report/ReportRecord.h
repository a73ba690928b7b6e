#pragma once

#include "db/StoredRecord.h"
#include "presentation/RecordItemView.h"
#include "presentation/RecordItemViewBuilder.h"
#include "records/OxygenSeries.h"

#include <QString>

class DbOperator;

// Everything a report page shows of one record: the stored record with its device and patient,
// what its list item shows (values, results, the waveform) and the settings of the texts.
struct ReportRecord
{
    int checkType = 0;
    StoredRecord record;
    ReportUser user;
    QString serialNumber;
    QString branchCode;
    int modelCode = 0;
    RecordItemView view; // header, samples and units per millivolt of the waveform
    RecordItemViewBuilder::Settings settings;
    OxygenSeries oxygen; // sleep-monitor records only

    bool hasWave() const { return view.hasWave; }
    // A report can be made: an ECG-type record with its waveform, or any sleep-monitor record
    // (without its oxygen file the charts stay empty).
    bool hasReportContent() const;

    // The record as the store keeps it, with its report user, device row and waveform.
    static ReportRecord load(DbOperator &store, const StoredRecord &record,
                             const RecordItemViewBuilder::Settings &settings);
    // The same for a record an item already shows (no second read of the waveform).
    static ReportRecord fromView(const StoredRecord &record, const RecordItemView &view, const ReportUser &user,
                                 const QString &branchCode, int modelCode,
                                 const RecordItemViewBuilder::Settings &settings);
};
