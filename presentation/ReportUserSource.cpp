#include "presentation/ReportUserSource.h"

#include "db/DbOperator.h"
#include "presentation/RecordItemViewBuilder.h"
#include "records/CheckType.h"

ReportUserSource::ReportUserSource(DbOperator &recordStore, const QString &serialNumber)
    : store(recordStore), withDetails(store.reportUserFlowids(serialNumber))
{
}

ReportUser ReportUserSource::userFor(const StoredRecord &record)
{
    if (record.checkType == CheckType::MultiTest || withDetails.contains(record.flowid))
        return RecordItemViewBuilder::reportUserFor(store, record);
    auto owner = owners.find(record.userId);
    if (owner == owners.end()) {
        User user;
        if (record.userId.isEmpty() || !store.queryUser(record.userId, &user))
            user = User();
        owner = owners.insert(record.userId, user);
    }
    return RecordItemViewBuilder::reportUserOf(record, owner->userId.isEmpty() ? nullptr : &owner.value());
}
