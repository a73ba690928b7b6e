#pragma once

#include "sync/SyncReport.h"

#include <QMetaType>
#include <QString>

// What the import of one exported device folder ("Kelvo_...") stored, for whoever shows it.
struct FolderImportResult
{
    QString folder;           // the device folder as found
    bool read = false;        // false: the folder could not be read (error says why), nothing stored
    QString serialNumber;     // from its "devi.dat"
    SyncReport report;        // users and records stored per check type
    int filesCopied = 0;      // detail, voice and ".o" files copied (or copied over a differing copy)
    int filesFailed = 0;      // those that could not be copied (refused, or the copy failed)
    QString firstCopyProblem; // why the first of them was not copied
    int filesUnread = 0;      // record ".ini" files refused unread (a link out, no regular file)
    QString firstReadProblem; // why the first of them was refused
    QString error;
};

Q_DECLARE_METATYPE(FolderImportResult)
