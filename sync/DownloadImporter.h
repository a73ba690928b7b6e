#pragma once

#include "device/DevInfo.h"
#include "sync/DownloadImportResult.h"

#include <QMap>
#include <QString>

class DbOperator;

// Everything that happens when a download has ended, for the sync dialog, kelvo-cli and the
// tests alike: store the device, synchronise the downloaded files into the record store, move
// the files worth keeping into the device's folder of the data directory, remove the download
// folder. Runs on the caller's thread; DownloadSession runs it on a worker thread of its own.
class DownloadImporter
{
public:
    // store: where the records go; dataDir: the data directory that receives the device's files
    // (and holds the download).
    DownloadImporter(DbOperator &store, const QString &dataDir);

    // The end of a download of any monitor. path is the folder the device filled; empty when
    // the download failed (nothing is imported then; download says why). A download that
    // filled its folder but left records behind (download not ok) is imported and then fails
    // with that reason. RD70 downloads take their own road.
    DownloadImportResult importDownload(const DEVINFO &devInfo, const QString &path,
                                        const Outcome &download = Outcome());
    // The one line of a download that failed: "the download failed: <why>; nothing was stored".
    static Outcome failedDownload(const Outcome &download);
    // A handheld download folder holding "dev.dat". The order matters for a later repair:
    // records first, then the files, then the folder goes; a run cut off anywhere leaves what
    // is missing to be fetched and stored again by the next download, or a folder that the
    // same import finishes.
    DownloadImportResult importFolder(const QString &folder);
    // A download folder that stays as it is (one the user keeps elsewhere): read where it lies,
    // its records stored and the detail, voice and Holter files the device's folder does not hold
    // yet copied there; nothing in it is changed. Run again, it finishes what a run cut off left.
    // shownAs names the folder in error texts.
    DownloadImportResult importKeptFolder(const QString &folder, const QString &shownAs);
    QString dataDirectory() const { return dataDir; }
    // Whether every folder is kept in the raw archive before its records are stored (on by
    // default; a rebuild from the archive turns it off).
    void setArchiving(bool on) { archiving = on; }
    // The largest size of the raw archive in bytes (RawArchive::prune); 0: no limit.
    void setArchiveLimit(qint64 bytes) { archiveLimit = bytes; }

private:
    // Reads dev.dat, stores the device and synchronises the folder: false (result.outcome says
    // why) when nothing could be stored.
    bool storeFolder(const QString &folder, bool kept, const QString &shownAs, DownloadImportResult *result,
                     QMap<QString, QString> *placedNames);
    // Keeps folder in the raw archive of result's serial before anything of it is stored: a
    // record is never only in the record store. False (result.outcome says why, the folder
    // stays for the next run) when it could not be archived.
    bool archive(const QString &folder, DownloadImportResult *result);
    // The summary's failure when lists were refused; ok when there were none.
    static Outcome checkLists(const DownloadImportResult &result);

    DbOperator &store;
    QString dataDir;
    bool archiving = true;
    qint64 archiveLimit = 0;
};
