#include "sync/StrategyFactory.h"

#include "db/DbOperator.h"
#include "device/RD70KelvoDevice.h"
#include "records/CheckType.h"
#include "sync/KelvoProDownloadStrategy.h"
#include "sync/KelvoProSyncStrategy.h"
#include "sync/TravixDownloadStrategy.h"
#include "sync/TravixSyncStrategy.h"

std::shared_ptr<DownloadStrategy> createKelvoDownloadStrategy(int modelCode)
{
    if (modelCode == TravixModelCode)
        return std::make_shared<TravixDownloadStrategy>();
    return std::make_shared<KelvoProDownloadStrategy>();
}

std::shared_ptr<SyncStrategy> createSyncStrategy(int modelCode)
{
    if (modelCode == TravixModelCode)
        return std::make_shared<TravixSyncStrategy>();
    return std::make_shared<KelvoProSyncStrategy>();
}

void installDownloadStrategies()
{
    setDownloadStrategyFactory(&createKelvoDownloadStrategy);
    RD70KelvoDevice::setKnownRecordTimesLookup([](const QString &serial) {
        QList<QDateTime> times;
        for (const StoredRecord &record : DbSingleton()->queryRecords(CheckType::Ecg, serial))
            times << record.time.toDateTime();
        return times;
    });
}
