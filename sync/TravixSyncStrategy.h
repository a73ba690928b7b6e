#pragma once

#include "sync/SyncStrategy.h"

// The synchronisation of the Travix line: the records of "1dlc.dat", no users.
class TravixSyncStrategy : public SyncStrategy
{
public:
    using SyncStrategy::SyncStrategy;
    void sync(QString folder) override;
};
