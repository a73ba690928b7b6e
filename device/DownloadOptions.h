#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

// What a download needs from the program's settings and from the record store, handed down
// with each request so that the device layer and the download strategies never read the
// configuration or the record store themselves.
struct DownloadOptions
{
    // Most callers know only the folder (and the edition); the record store's lists come later.
    explicit DownloadOptions(QString dataDirectory = QString(), bool chineseEdition = false)
        : dataDirectory(std::move(dataDirectory)), chineseEdition(chineseEdition)
    {
    }

    // The data directory: downloads fill a folder inside it, and files already kept there
    // under "<serial>/" are not fetched again.
    QString dataDirectory;
    // Language code 2: the steps of that edition (the multi-test lists) are fetched too.
    bool chineseEdition;
    // The times of the ECG records the record store holds for the device (RD70: those are not
    // fetched again; without them every record is fetched and the import replaces its own).
    QList<QDateTime> knownRecordTimes;
    // The flowids of the records the record store holds for the device (Travix: their detail
    // files are not fetched again).
    QSet<QString> syncedFlowids;
    // The largest size of the raw archive in bytes, kept after each download; 0: no limit.
    qint64 archiveLimit = 0;
};
