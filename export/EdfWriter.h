#pragma once

#include "common/utility/JobProgress.h"
#include "common/utility/Outcome.h"

#include "export/EdfRecording.h"

#include <QString>

// Writes an EdfRecording as a continuous EDF+ file ("EDF+C") through Debian's EDF library: one
// signal "ECG <lead>" in mV with one-second data records. The physical and digital ranges are
// chosen so that a reader's scale equals 1 / unitsPerMillivolt to about 1e-10. The last data
// record is padded with zeros; the file's duration is the recording's length rounded up to
// whole seconds.
class EdfWriter
{
public:
    // progress: the data records as they are written; once cancelled, no file (status
    // Cancelled, "cancelled"). A start EDF+ cannot keep is Refused.
    static Outcome write(const EdfRecording &recording, const QString &path, JobProgress *progress = nullptr);

    // The signal label: "ECG " and the lead without its "Lead" word ("ECG II"), at most 16
    // characters; "ECG" alone when the lead is unknown.
    static QString signalLabel(const QString &lead);
};
