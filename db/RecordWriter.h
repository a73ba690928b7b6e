#pragma once

#include "db/StoreCounts.h"
#include "records/DeviceDateTime.h"
#include "records/User.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QVector>

class DbConnections;
class DeviceStore;
class SqlDialect;
class Statement;
class UserStore;

// Writes and deletes the records of every check type and Holter recordings, and keeps the one
// rule of record keys: a key (time and serial number) belongs to the first record stored under
// it, and a record of another type or of another user under that key is refused and logged.
class RecordWriter
{
public:
    RecordWriter(DbConnections &connections, DeviceStore &devices, UserStore &users)
        : connections(connections), devices(devices), users(users)
    {
    }

    // See DbOperator::insertRecords, insertHolter and deleteRecord.
    int insertRecords(int checkType, const QString &serialNumber, const QVector<QByteArray> &records,
                      const QString &userId, const QString &userName, StoreCounts *counts);
    bool insertHolter(const QString &serialNumber, const QString &checktime, const User &user, quint32 duration,
                      StoreCounts *counts);
    bool deleteRecord(int checkType, const QString &serialNumber, const QString &checktime, const QString &userName);

    // What is stored under a record's key.
    enum class KeyState
    {
        Missing,   // nothing (or not all of it): written whole
        Same,      // this record as it is (or, with no values compared, held by the same type and owner)
        Different, // this record with other values, or part of its rows missing: written again
        Taken,     // another record (another type, or another user's) holds the key (logged): never written over
    };
    // The key rule. lookup is keyLookupSql() or RecordTable::storedSql() (columns: check type,
    // serial number, owner, then, for record, the type table's key and values) with the flowid
    // still to bind. owner is the record's user key (empty: none to compare); record, when given,
    // has its values compared. *failed is set (and Taken returned) when the lookup fails.
    KeyState keyState(Statement *lookup, const QByteArray &flowid, int checkType, const QString &serialNumber,
                      const QString &owner, const QByteArray *record, bool *failed);
    static QString keyLookupSql();
    // Logs a record refused because its key is held: by a record of storedType, or of storedUser.
    static void logTaken(const QString &flowid, int checkType, int storedType, const QString &storedUser);
    // The tb_devCheck row every record has: flowid, serial number, check type.
    static QString devCheckSql(const SqlDialect &dialect);

    // False (and a log line) for a time that is not a real date: such a record is never stored.
    static bool isRealTime(const DeviceDateTime &time, int checkType);

private:
    bool canInsert(bool logRefusal, const QString &serialNumber, const QString &userId);
    // Fills *held with the stored keys in the span of a list's keys; false when that span could
    // not be read whole (then each record is looked up on its own).
    bool heldKeys(const QVector<QByteArray> &records, bool nibp, const QByteArray &flowidTail, QSet<QByteArray> *held);

    DbConnections &connections;
    DeviceStore &devices;
    UserStore &users;
};
