#pragma once

#include "db/StoredRecord.h"

#include <QSet>
#include <QString>

class DbConnections;
class RecordReader;

// The patient details a report of one record carries when they differ from the user's own.
class ReportPatientStore
{
public:
    ReportPatientStore(DbConnections &connections, RecordReader &reader) : connections(connections), reader(reader) {}

    bool query(const QString &flowid, ReportUser *user);
    bool save(const ReportUser &user);
    // The flowids of a device's records that have patient details of their own.
    QSet<QString> flowidsOf(const QString &serialNumber);

private:
    DbConnections &connections;
    RecordReader &reader;
};
