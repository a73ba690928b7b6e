#pragma once

#include "device/DevInfo.h"
#include "sync/DownloadImportResult.h"

#include <QString>

// Everything that happens when a download has ended, for the sync dialog, kelvo-cli and the
// tests alike: store the device, synchronise the downloaded files into the record store, move
// the files worth keeping into the device's folder of the data directory, remove the download
// folder. Runs on the caller's thread; DownloadSession runs it on a worker thread of its own.
class DownloadImporter
{
public:
    // dataDir: the data directory that receives the device's files (and holds the download).
    explicit DownloadImporter(const QString &dataDir);

    // The end of a download of any monitor. path is the folder the device filled; empty when
    // the download failed (nothing is imported then). RD70 downloads take their own road.
    DownloadImportResult importDownload(const DEVINFO &devInfo, const QString &path);
    // A handheld download folder holding "dev.dat". The order matters for a later repair:
    // records first, then the files, then the folder goes; a run cut off anywhere leaves what
    // is missing to be fetched and stored again by the next download, or a folder that the
    // same import finishes. shownAs names the folder in error texts when the import works on
    // a copy of the folder the user chose.
    DownloadImportResult importFolder(const QString &folder, const QString &shownAs = QString());

    QString dataDirectory() const { return dataDir; }

private:
    QString dataDir;
};
