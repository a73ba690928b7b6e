#pragma once

#include "records/User.h"
#include "sync/FolderImportResult.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>

class DbOperator;
class KelvoProSyncStrategy;
struct User;

// Takes in device folders exported from a monitor or left by an earlier installation: each
// subfolder named "Kelvo_..." of the source folders holds "devi.dat", the user lists and one
// folder per record type. Records are stored with the synchronisation's own steps, detail files
// copied into the device's folder of the data directory, and the patient details of the records'
// ".ini" files written as report patients. Lives in a thread of its own (onStartImport() is
// reached by a queued signal); the dialog and kelvo-cli only watch its signals. The record
// store must already use dataDirectory.
class ImportModel : public QObject
{
    Q_OBJECT
public:
    // sourcePaths: one or more folders separated by ";".
    ImportModel(DbOperator &store, const QString &sourcePaths, const QString &dataDirectory, QObject *parent = nullptr);

    bool isFinished() const { return finished; }
    // Every device folder imported by the last run, in order, and the source folders that could
    // not be read (those are named in results() too, with read false).
    QVector<FolderImportResult> results() const { return done; }
    bool allRead() const;
    // Every device folder read and stored whole, every file copied.
    bool allDone() const;

    // Whether every device folder is kept in the raw archive before its records are stored (on
    // by default; a rebuild from the archive turns it off), and the archive's largest size in
    // bytes (RawArchive::prune; 0: no limit).
    void setArchiving(bool on) { archiving = on; }
    void setArchiveLimit(qint64 bytes) { archiveLimit = bytes; }

    // The source folders of a ";"-separated text; "/" becomes "\" only where that is the
    // native separator (elsewhere it would break every path).
    static QStringList splitSources(const QString &sourcePaths);
    // Whether a name read from a device file may name a folder of the data directory.
    static bool isFolderName(const QString &name);

    static constexpr const char *Prefix = "Kelvo_";

public slots:
    void onStartImport();

signals:
    // One device folder done: index counts from 1 up to total (the device folders found).
    void progress(int index, int total, const FolderImportResult &result);
    void importFinished();

private:
    FolderImportResult importDevice(const QString &folder);
    void importType(KelvoProSyncStrategy &strategy, const QString &typeFolder, int typeIndex,
                    FolderImportResult *result);
    // Copies t, t + ".wav" and t + ".o" of a record from typeFolder; the same file already
    // there stays, a differing one is set aside and replaced. Counts into result.
    void copyDetailFiles(const QString &deviceFolder, const QString &typeFolder, const QString &time,
                         const QString &target, FolderImportResult *result);
    // One file, through a ".part" file renamed into place; false with *error when it failed.
    static bool copyFile(const QString &from, const QString &to, qint64 maxSize, QString *error);
    // Stores the report patient of a record's ".ini"; one refused unread is counted into result.
    void applyIni(const QString &typeFolder, const QString &time, const QString &serial, int iniKeys, const User &owner,
                  FolderImportResult *result);

    DbOperator &store;
    QString sourcePaths;
    QString dataDirectory;
    bool archiving = true;
    qint64 archiveLimit = 0;
    std::atomic<bool> finished{true};
    QVector<FolderImportResult> done;
};
