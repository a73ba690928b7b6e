#pragma once

#include "device/DevInfo.h"
#include "sync/DownloadImportResult.h"

#include <QString>

class DbOperator;

// The end of an RD70 download: the monitor's ECG record files go to <data dir>/<serial>/ecg and
// become ECG records of the device. Files are copied before the records are stored: a record
// already in the store is not downloaded again, so its file must be in place first.
class Rd70RecordImporter
{
public:
    Rd70RecordImporter(DbOperator &store, const QString &dataDir);

    DownloadImportResult importDownload(const DEVINFO &devInfo, const QString &folder);

private:
    // Earlier versions named record files in the digits of the user's locale; every other
    // locale failed to recognise them. Such files in folder get the name their time gives.
    static void giveStoredNames(const QString &folder);

    DbOperator &store;
    QString dataDir;
};
