#pragma once

#include "db/StoredRecord.h"

#include <QString>
#include <QVector>

class DbConnections;

// The monitors the record store knows: their details as the last download gave them.
class DeviceStore
{
public:
    explicit DeviceStore(DbConnections &connections) : connections(connections) {}

    bool exists(const QString &serialNumber);
    bool insert(const DeviceInfo &info, const QString &branchCode);
    QVector<StoredDevice> all(); // the most recently stored first
    bool query(const QString &serialNumber, StoredDevice *device);
    QVector<int> modelCodes();

private:
    DbConnections &connections;
};
