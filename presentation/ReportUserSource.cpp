#include "presentation/ReportUserSource.h"

#include "db/DbOperator.h"
#include "presentation/RecordItemViewBuilder.h"
#include "records/CheckType.h"

ReportUserSource::ReportUserSource(const QString &serialNumber)
    : withDetails(DbSingleton()->reportUserFlowids(serialNumber))
{
}

ReportUser ReportUserSource::userFor(const StoredRecord &record)
{
    if (record.checkType == CheckType::MultiTest || withDetails.contains(record.flowid))
        return RecordItemViewBuilder::reportUserFor(record);
    auto owner = owners.find(record.userId);
    if (owner == owners.end()) {
        User user;
        if (record.userId.isEmpty() || !DbSingleton()->queryUser(record.userId, &user))
            user = User();
        owner = owners.insert(record.userId, user);
    }
    return RecordItemViewBuilder::reportUserOf(record, owner->userId.isEmpty() ? nullptr : &owner.value());
}
