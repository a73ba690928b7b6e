#pragma once

#include "device/DownloadStrategy.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// What every file-by-file strategy shares: fetching one named device file into the download
// folder, counting it, and knowing which detail files earlier synchronisations already left
// in the device's folder of the data directory.
class DeviceFileDownloadStrategy : public DownloadStrategy
{
    Q_OBJECT
public:
    explicit DeviceFileDownloadStrategy(QObject *parent = nullptr);

    // Copies device file name to folder + name: > 0 copied, 0 the device has no such file,
    // < 0 the transfer failed (failure() says why).
    int downloadFile(const QString &folder, const QString &name);
    // As downloadFile, counting a copied file as done; a file the caller already has is
    // counted without a transfer and gives 0.
    int fetch(const QString &folder, const QString &name, bool alreadyHave);
    // Why the last downloadFile() or fetch() failed.
    Outcome failure() const;
    // Whether <data dir>/<serial>/name exists (the data directory of the options).
    bool isInDataDirectory(const QString &name) const;
    // Whether a name is one of the files a synchronised download keeps (a detail, voice or
    // Holter file, named by its time); list files and "dev.dat" are dropped with the folder.
    static bool isKeptName(const QString &name);

protected:
    // Removes from folder every list file an earlier download left there (an import that
    // stopped early keeps the folder). A list the monitor no longer holds is not fetched again,
    // so a stale copy would be stored under whoever holds that user id now. Detail, voice and
    // Holter files stay: they are named by their time and are placed like fresh ones. dev.dat,
    // written for this run, stays too.
    static void removeStaleLists(const QString &folder);
    void countDone();
    // The whole records of a downloaded list, quietly: a cut last record is reported once, by
    // the synchronisation that stores the list. A failure when the file cannot be read.
    static Outcome readRecords(const QString &path, int recordSize, int headerSize, QVector<QByteArray> *records);
};
