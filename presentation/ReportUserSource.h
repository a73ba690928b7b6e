#pragma once

#include "db/StoredRecord.h"
#include "records/User.h"

#include <QHash>
#include <QSet>
#include <QString>

class DbOperator;

// The patient details of many records of one device, as RecordItemViewBuilder::reportUserFor
// gives them one by one, for listings of any length: which records have details of their own is
// read once, and each owner once.
class ReportUserSource
{
public:
    ReportUserSource(DbOperator &store, const QString &serialNumber);

    ReportUser userFor(const StoredRecord &record);

private:
    DbOperator &store;
    QSet<QString> withDetails;
    QHash<QString, User> owners; // by user key; an empty user when not stored
};
