#pragma once

#include "db/StoredRecord.h"

#include <QString>

// Deletes stored records the way the window does: each record in one record-store transaction,
// then its files in the device's folder of the data directory.
class RecordEraser
{
public:
    explicit RecordEraser(const QString &dataDirectory) : dataDir(dataDirectory) {}

    // False when the store refused; the record and its files are then untouched.
    bool erase(const StoredRecord &record) const;

    // Every record of a device, type by type in the check-type order, newest first. The run
    // stops at the first record the store refuses: the records before it are gone, that one and
    // the rest stay. Returns the number deleted; *failed says whether the run stopped early.
    int eraseDevice(const QString &serialNumber, bool *failed) const;
    // The records eraseDevice would erase.
    static int deviceRecordCount(const QString &serialNumber);

private:
    QString dataDir;
};
