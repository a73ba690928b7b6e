#pragma once

#include "sync/SyncReport.h"

#include <QString>

// The outcome of importing one finished download, for whoever shows it.
struct DownloadImportResult
{
    bool ok = false;
    QString serialNumber;
    int modelCode = -1;
    SyncReport report;
    int filesPlaced = 0; // detail, voice, Holter and RD70 record files moved to the data directory
    QString error;       // one line for the user when !ok

    // Worth a summary: what was stored is shown even when a part of it was refused.
    bool hasSomethingToShow() const { return ok || report.totalRecords() > 0 || filesPlaced > 0; }
};
