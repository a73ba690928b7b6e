#include "sync/StrategyFactory.h"

#include "device/DownloadStrategy.h"
#include "sync/KelvoProSyncStrategy.h"
#include "sync/TravixSyncStrategy.h"

std::shared_ptr<SyncStrategy> createSyncStrategy(int modelCode)
{
    if (modelCode == TravixModelCode)
        return std::make_shared<TravixSyncStrategy>();
    return std::make_shared<KelvoProSyncStrategy>();
}
