#pragma once

#include <QString>
#include <QStringList>

class DbOperator;

// A new record store and file tree made from the raw archive alone, through the same import
// as a download, then compared record by record with the live store.
class ArchiveRebuild
{
public:
    struct Result
    {
        bool ok = false;         // every archive was read and imported
        QString error;           // why not, one line
        int archives = 0;        // archives imported
        int liveRecords = 0;     // records of the live store
        int rebuiltRecords = 0;  // records of the rebuilt store
        QStringList differences; // "missing ...", "extra ...", "different ..." one per record
        bool equal() const { return ok && differences.isEmpty(); }
    };

    // store is the live store of liveDataDir (its data directory is switched to newDir while
    // the rebuild runs, and back after). newDir must not exist or be empty; nothing of
    // liveDataDir changes.
    static Result run(DbOperator &store, const QString &liveDataDir, const QString &newDir);
};
