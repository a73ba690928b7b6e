#pragma once

#include "db/StoredRecord.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

class DbConnections;
class Statement;

// Lists and counts the stored records of a device for the views, kelvo-cli and the exports.
class RecordReader
{
public:
    explicit RecordReader(DbConnections &connections) : connections(connections) {}

    using Visitor = std::function<bool(const StoredRecord &)>;
    // See DbOperator::queryRecords, forEachRecord and recordCount.
    QVector<StoredRecord> query(int checkType, const QString &serialNumber, const QString &userId);
    int forEach(int checkType, const QString &serialNumber, const QString &userId, const Visitor &visit);
    int count(const QString &serialNumber, int checkType);
    // See DbOperator::queryRecordKeys and queryKeyedRecords.
    bool keys(int checkType, const QString &serialNumber, const QString &userId, QVector<qint64> *keys);
    QVector<StoredRecord> keyed(int checkType, const QString &serialNumber, const QString &userId,
                                const QVector<qint64> &keys);
    // The most keys one keyed() call reads.
    static constexpr int KeysPerRead = 64;
    // The flowids of every record of a device.
    QSet<QString> syncedFlowids(const QString &serialNumber);
    // The flowids a one-column select of a device's rows gives (the serial number bound at 0);
    // empty when it fails (logged).
    QSet<QString> flowidsOf(const QString &sql, const QString &serialNumber);

private:
    // Binds a select's serial number, check type and user placeholders; the next index.
    static int bindList(Statement &query, int checkType, const QString &serialNumber, const QString &userId);
    // Makes a record of each row of a bound select of the type's table and visits it.
    static int visitRows(Statement &query, int checkType, const QString &serialNumber, const Visitor &visit);

    DbConnections &connections;
};
