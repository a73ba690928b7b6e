#pragma once

#include "common/utility/JobProgress.h"
#include "common/utility/Outcome.h"

#include <QSet>
#include <QString>

class DbOperator;

// The measurements of one device, or of one of its users, as a FHIR R4 Bundle of type
// "collection": the patients, the monitor, and one Observation per measurement.
class FhirBundleExport
{
public:
    struct Selection
    {
        QString serialNumber;
        QString userKey;       // empty: every user of the device
        QSet<QString> flowids; // empty: every record; otherwise only these
        QString dataDirectory; // of the records' detail files (the caller's data directory)
    };

    // A failure saying why when the device is not stored or the file cannot be written.
    // progress: once cancelled, no file (status Cancelled, "cancelled").
    static Outcome write(DbOperator &store, const Selection &selection, const QString &path,
                         const JobProgress *progress = nullptr);
    // "<serial>_fhir.json".
    static QString fileName(const Selection &selection);
};
