#pragma once

#include "db/StoreCounts.h"
#include "db/StoredRecord.h"
#include "records/ListRecords.h"
#include "records/User.h"

#include <QString>
#include <QVector>

class DbConnections;
class RecordWriter;

// Multi-test records, keyed by (checktime, dev_sn) and owned by a medical id, with the rows a
// report of them keeps: the user's report details, a remark per record and whether the user is
// hidden from the views. The key rule is RecordWriter's.
class MultiTestStore
{
public:
    MultiTestStore(DbConnections &connections, RecordWriter &writer) : connections(connections), writer(writer) {}

    // See the same names on DbOperator.
    bool insert(const QString &serialNumber, const User &user, const MultiTestRecord &record);
    int insertAll(const QString &serialNumber, const User &user, const QVector<MultiTestRecord> &list,
                  StoreCounts *counts);
    bool ensureReportUser(const QString &serialNumber, const User &user);
    bool ensureReportRemark(const QString &serialNumber, const QString &checktime);
    bool setUserHidden(const QString &serialNumber, const QString &medicalId, bool hidden);
    bool isUserHidden(const QString &serialNumber, const QString &medicalId);
    bool updateReportUser(const MultiTestReportUser &user);
    bool updateReportRemark(const QString &serialNumber, const QString &checktime, const QString &remark);
    bool queryReportUser(const QString &serialNumber, const QString &checktime, MultiTestReportUser *user,
                         QString *remark);
    QString reportUserName(const QString &serialNumber, const QString &medicalId);
    QVector<MultiTestReportUser> users(const QString &serialNumber);
    bool deleteUserRecords(const QString &serialNumber, const QString &medicalId);

private:
    bool write(const QString &serialNumber, const User &user, const MultiTestRecord &record);

    DbConnections &connections;
    RecordWriter &writer;
};
