#pragma once

#include "common/utility/Outcome.h"
#include "sync/SyncReport.h"

#include <QMetaType>
#include <QString>

// The outcome of importing one finished download, for whoever shows it.
struct DownloadImportResult
{
    // Ok, or the failure with its one line for the user. Not ok until an import says otherwise.
    Outcome outcome = Outcome(Outcome::Status::Io, QString());
    bool downloaded = false; // the monitor delivered its files; false: nothing was imported
    QString serialNumber;
    int modelCode = -1;
    SyncReport report;
    int filesPlaced = 0; // detail, voice, Holter and RD70 record files moved to the data directory

    bool ok() const { return outcome.ok(); }
    // The one line for the user; empty when ok.
    QString error() const { return outcome.ok() ? QString() : outcome.text(); }
    Outcome::Status failure() const { return outcome.status(); }

    // Worth a summary: what was stored is shown even when a part of it was refused.
    bool hasSomethingToShow() const { return ok() || report.totalRecords() > 0 || filesPlaced > 0; }
};

Q_DECLARE_METATYPE(DownloadImportResult)
