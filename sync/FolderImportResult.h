#pragma once

#include "sync/SyncReport.h"

#include <QMetaType>
#include <QString>

// What the import of one exported device folder ("Kelvo_...") stored, for whoever shows it.
struct FolderImportResult
{
    QString folder;       // the device folder as found
    bool read = false;    // false: the folder could not be read (error says why), nothing stored
    QString serialNumber; // from its "devi.dat"
    SyncReport report;    // users and records stored per check type
    int filesCopied = 0;  // detail, voice and ".o" files copied into the data directory
    QString error;
};

Q_DECLARE_METATYPE(FolderImportResult)
