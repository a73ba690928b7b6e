/*
 * Picks the sync strategy by model code: Travix for TravixModelCode, the main family's for any
 * other code.
 */
#include "sync/StrategyFactory.h"

#include "device/DownloadStrategy.h"
#include "sync/KelvoProSyncStrategy.h"
#include "sync/TravixSyncStrategy.h"

std::shared_ptr<SyncStrategy> createSyncStrategy(DbOperator &store, int modelCode)
{
    if (modelCode == TravixModelCode)
        return std::make_shared<TravixSyncStrategy>(store);
    return std::make_shared<KelvoProSyncStrategy>(store);
}
