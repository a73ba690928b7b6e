#pragma once

#include "common/utility/Outcome.h"
#include "sync/SyncReport.h"

#include <QMetaType>
#include <QString>

// The outcome of importing one finished download, for whoever shows it.
struct DownloadImportResult
{
    bool ok = false;
    bool downloaded = false; // the monitor delivered its files; false: nothing was imported
    QString serialNumber;
    int modelCode = -1;
    SyncReport report;
    int filesPlaced = 0; // detail, voice, Holter and RD70 record files moved to the data directory
    QString error;       // one line for the user when !ok
    Outcome::Status failure = Outcome::Status::Io; // what kind of failure, when !ok

    // ok, failure and error from one outcome.
    void setFailure(const Outcome &outcome)
    {
        ok = outcome.ok();
        failure = outcome.status();
        error = outcome.text();
    }

    // Worth a summary: what was stored is shown even when a part of it was refused.
    bool hasSomethingToShow() const { return ok || report.totalRecords() > 0 || filesPlaced > 0; }
};

Q_DECLARE_METATYPE(DownloadImportResult)
