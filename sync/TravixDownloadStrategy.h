#pragma once

#include "sync/DeviceFileDownloadStrategy.h"

#include <functional>

// The download of the Travix line: its one list "1dlc.dat", then the detail file of every
// record the record store does not hold yet. Progress counts records, not files.
class TravixDownloadStrategy : public DeviceFileDownloadStrategy
{
    Q_OBJECT
public:
    static constexpr const char *ListFileName = "1dlc.dat";

    // Whether the record store holds the record (serial number, flowid) already.
    using SyncedLookup = std::function<bool(const QString &serialNumber, const QString &flowid)>;

    // Asks the record store unless another lookup is given.
    explicit TravixDownloadStrategy(QObject *parent = nullptr);
    void setSyncedLookup(SyncedLookup lookup) { isSynced = std::move(lookup); }

    bool download(QString folder) override;

private:
    SyncedLookup isSynced;
};
