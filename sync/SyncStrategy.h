#pragma once

#include "sync/SyncReport.h"

#include <QMap>
#include <QString>
#include <QStringList>

class DbOperator;

// Turns the files of a finished download folder into users and records of the record store.
// The device row must be stored first: the record store refuses records of unknown devices.
class SyncStrategy
{
public:
    explicit SyncStrategy(DbOperator &recordStore) : store(recordStore) {}
    virtual ~SyncStrategy();
    SyncStrategy(const SyncStrategy &) = delete;
    SyncStrategy &operator=(const SyncStrategy &) = delete;

    // folder ends in "/". The base has nothing to read.
    virtual void sync(QString folder);

    // The folder whose files are read (sync() reads its own): a file in it that links out of it
    // is refused unread.
    void setReadFolder(const QString &folder) { readFolder = folder; }

    // A folder that must stay as it is (one the user chose outside the data directory) is only
    // read: nothing in it is renamed or removed, and files to be kept under another name are
    // listed in placedNames() instead. Otherwise the folder is a download folder that the
    // import uses up.
    void setFolderKept(bool value) { folderKept = value; }
    // For a kept folder: file name in the folder -> the name it is placed under.
    const QMap<QString, QString> &placedNames() const { return renamedFiles; }

    void setSerialNumber(const QString &value) { serialNumber = value; }
    void setModelCode(int value) { modelCode = value; }
    QString getSerialNumber() const { return serialNumber; }
    int getModelCode() const { return modelCode; }
    // What the last sync() stored.
    const SyncReport &report() const { return syncReport; }

protected:
    // A list file refused unread (error not empty: no regular file, or larger than any
    // monitor's list): logged and counted as a failed list. True when refused.
    bool refused(const QString &error);
    // A file of readFolder that links out of it: refused as above. True when refused.
    bool linksOut(const QString &path);
    // What a reader noticed in a list it read (it could not be opened, a cut record): logged.
    static void logNotices(const QStringList &notices);

    DbOperator &store;
    QString serialNumber;
    int modelCode = 0;
    bool folderKept = false;
    QString readFolder;
    QMap<QString, QString> renamedFiles;
    SyncReport syncReport;
};
