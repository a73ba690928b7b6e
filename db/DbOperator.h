#pragma once

#include "db/DbConnections.h"
#include "db/StoreCounts.h"
#include "db/StoredRecord.h"
#include "records/ListRecords.h"
#include "records/User.h"

#include <QObject>
#include <QSet>
#include <QVector>

#include <functional>

// The only code that talks SQL: stores devices, users and the records of every check type,
// lists them for the views, counts and deletes them, and keeps the report and multi-test side
// tables. Reached through DbSingleton() from any thread; each thread works on its own
// connection to the same file (see DbConnections). Every value is bound, never pasted into SQL.
//
// Results: bool true on success; int -1 on failure, 0 when there was nothing to do, else the
// number of records written. Failures go to the debug output with the driver's error text.
// The rows of one insert call (the type table, tb_devCheck and tb_check) are written in one
// transaction: all or nothing. A record already stored under its key with the same values (and
// owner) is not written again, so storing the same download twice writes nothing the second
// time; StoreCounts says how many were new, changed and unchanged.
class DbOperator : public QObject
{
    Q_OBJECT
public:
    explicit DbOperator(QObject *parent = nullptr);

    // The data directory whose db_kelvo.db the record store uses; set by the program at start-up
    // and whenever the data directory changes. Each thread (re)connects on its next call; nothing
    // opens before it is set.
    void setDataDirectory(const QString &dataDir);

    // Connects the calling thread (if it is not yet) and applies the schema. True when open.
    bool openDatabase();
    // Drops every thread's connection, e.g. before the data directory moves; the next call
    // reconnects to the database of the data directory then set. Afterwards the file
    // db_kelvo.db alone holds every committed record (its -wal and -shm companions are empty
    // or stale) and may be copied.
    void closeDatabase();
    QString databasePath() const { return connections.databasePath(); }

    // A transaction of the calling thread around several operations, e.g. a whole sync: one
    // commit instead of one per list. Inside it every insert call still is all or nothing on its
    // own (a savepoint), and the calls nest. Every begin needs a commit or a rollback.
    bool beginTransaction();
    bool commitTransaction();
    void rollbackTransaction();

    // Existence checks.
    bool isDeviceExist(const QString &serialNumber);
    bool isUserExist(const QString &userId);
    bool isRecordSynced(const QString &serialNumber, const QString &flowid);

    // Devices and users.
    bool insertDevice(const DeviceInfo &info, const QString &branchCode);
    int insertUsers(const QString &serialNumber, const QVector<User> &users);

    // Records of one type and one device (and, for per-user types, one user) in their device
    // form. Refused (-1) when the device, or a given user, is not stored. For per-user glucose
    // (4096) the user's name is part of the flowid. A record whose time is not a real date, or
    // whose key (time and serial number) a stored record of another type or user holds, is
    // passed over and logged: fewer accepted than given means some were refused. The result counts
    // the records accepted, whether written or found stored already (added to *counts by kind).
    int insertRecords(int checkType, const QString &serialNumber, const QVector<QByteArray> &records,
                      const QString &userId = QString(), const QString &userName = QString(),
                      StoreCounts *counts = nullptr);

    int insertEcg(const QString &sn, const QVector<EcgRecord> &list, StoreCounts *counts = nullptr)
    {
        return insertTyped(CheckType::Ecg, sn, list, QString(), QString(), counts);
    }
    int insertOxi(const QString &sn, const QVector<OxiRecord> &list)
    {
        return insertTyped(CheckType::Oximeter, sn, list);
    }
    int insertTemp(const QString &sn, const QVector<TempRecord> &list)
    {
        return insertTyped(CheckType::Thermometer, sn, list);
    }
    int insertSlm(const QString &sn, const QVector<SlmRecord> &list)
    {
        return insertTyped(CheckType::SleepMonitor, sn, list);
    }
    int insertSpo2Temp(const QString &sn, const QVector<Spo2TempRecord> &list)
    {
        return insertTyped(CheckType::Spo2Temp, sn, list);
    }
    int insertGlucose(const QString &sn, const QVector<GlucoseRecord> &list)
    {
        return insertTyped(CheckType::Glucose, sn, list);
    }
    int insertNibp(const QString &sn, const QVector<NibpRecord> &list)
    {
        return insertTyped(CheckType::Nibp, sn, list);
    }
    int insertTravixDailyCheck(const QString &sn, const QVector<TravixDailyCheckRecord> &list)
    {
        return insertTyped(CheckType::TravixDailyCheck, sn, list);
    }
    int insertNibpForUser(const QString &sn, const QString &userId, const QVector<NibpRecord> &list)
    {
        return insertTyped(CheckType::NibpUser, sn, list, userId);
    }
    int insertDailyCheck(const QString &sn, const QString &userId, const QVector<DailyCheckRecord> &list)
    {
        return insertTyped(CheckType::DailyCheck, sn, list, userId);
    }
    int insertSpotCheck(const QString &sn, const QString &userId, const QVector<SpotCheckRecord> &list)
    {
        return insertTyped(CheckType::SpotCheck, sn, list, userId);
    }
    int insertPedo(const QString &sn, const QString &userId, const QVector<PedoRecord> &list)
    {
        return insertTyped(CheckType::Pedometer, sn, list, userId);
    }
    int insertGlucoseForUser(const QString &sn, const QString &userId, const QVector<GlucoseRecord> &list,
                             const QString &userName)
    {
        return insertTyped(CheckType::GlucoseUser, sn, list, userId, userName);
    }

    // A Holter recording; one already stored stays unchanged (and is counted so). The user key may
    // be empty.
    bool insertHolter(const QString &serialNumber, const QString &checktime, const User &user, quint32 duration,
                      StoreCounts *counts = nullptr);

    // Multi-test records are keyed by (checktime, dev_sn) and carry the user's medical id.
    bool insertMultiTest(const QString &serialNumber, const User &user, const MultiTestRecord &record);
    int insertMultiTests(const QString &serialNumber, const User &user, const QVector<MultiTestRecord> &list,
                         StoreCounts *counts = nullptr);
    bool ensureMultiTestReportUser(const QString &serialNumber, const User &user);
    bool ensureMultiTestReportRemark(const QString &serialNumber, const QString &checktime);
    bool setMultiTestUserHidden(const QString &serialNumber, const QString &medicalId, bool hidden);
    bool isMultiTestUserHidden(const QString &serialNumber, const QString &medicalId);
    bool updateMultiTestReportUser(const MultiTestReportUser &user);
    bool updateMultiTestReportRemark(const QString &serialNumber, const QString &checktime, const QString &remark);
    bool queryMultiTestReportUser(const QString &serialNumber, const QString &checktime, MultiTestReportUser *user,
                                  QString *remark);
    QString multiTestReportUserName(const QString &serialNumber, const QString &medicalId);
    QVector<MultiTestReportUser> multiTestUsers(const QString &serialNumber);
    // Every multi-test record of one user of a device with its device, report and remark rows,
    // all or none.
    bool deleteMultiTestUserRecords(const QString &serialNumber, const QString &medicalId);

    // The records of one type of a device for the views, newest first; for per-user types
    // (and multi-test: the medical id) optionally of one user. Any failure gives an empty list.
    QVector<StoredRecord> queryRecords(int checkType, const QString &serialNumber, const QString &userId = QString());
    // The same records one at a time, for listings of any length: visit gets each in turn and
    // returns false to stop. Memory stays that of one record. The number visited, -1 on failure.
    // visit may call the record store again.
    using RecordVisitor = std::function<bool(const StoredRecord &)>;
    int forEachRecord(int checkType, const QString &serialNumber, const QString &userId, const RecordVisitor &visit);

    QVector<StoredDevice> allDevices(); // the most recently stored first
    bool queryDevice(const QString &serialNumber, StoredDevice *device);
    QVector<int> modelCodes();
    // The records of a type the device's list shows; -1 on failure.
    int recordCount(const QString &serialNumber, int checkType);
    QVector<DeviceUser> deviceUsers(const QString &serialNumber, int isXUser, int checkType);
    bool queryUser(const QString &userId, User *user);

    bool queryReportUser(const QString &flowid, ReportUser *user);
    // The flowids of every record of a device (isRecordSynced for all of them at once).
    QSet<QString> syncedFlowids(const QString &serialNumber);
    // The flowids of a device's records that have patient details of their own.
    QSet<QString> reportUserFlowids(const QString &serialNumber);
    bool saveReportUser(const ReportUser &user);

    // Deletes one record: its row of its type's table and its owner, device and report rows, all
    // or none. checktime is "yyyyMMddHHmmss"; userName only for per-user glucose.
    bool deleteRecord(int checkType, const QString &serialNumber, const QString &checktime,
                      const QString &userName = QString());

private:
    QSet<QString> flowidsOf(const QString &sql, const QString &serialNumber);
    template <typename Rec>
    int insertTyped(int checkType, const QString &sn, const QVector<Rec> &list, const QString &userId = QString(),
                    const QString &userName = QString(), StoreCounts *counts = nullptr)
    {
        QVector<QByteArray> blocks;
        blocks.reserve(list.size());
        for (const Rec &rec : list)
            blocks.append(records::toBytes(rec));
        return insertRecords(checkType, sn, blocks, userId, userName, counts);
    }

    QSqlQuery *statement(const QString &sql);
    bool run(QSqlQuery *query, const QString &errorText);
    bool begin();
    bool commit();
    void rollback();
    bool canInsert(bool logRefusal, const QString &serialNumber, const QString &userId);
    // False (and a log line) for a time that is not a real date: such a record is never stored.
    static bool isRealTime(const DeviceDateTime &time, int checkType);
    enum class KeyState
    {
        Free,  // nothing under the key (or rows of it missing: written again whole)
        Own,   // stored for this type and owner already
        Taken, // another record (another type, or another user's) holds the key (logged): never written over
    };
    // For a record of checkType and userId (empty: no owner to compare) under flowid.
    KeyState keyState(const QString &flowid, int checkType, const QString &userId);
    // What is stored under a record's key, read with RecordTable::storedSql() in one lookup:
    // nothing (or not all of it), the same, other values, or another record's key (logged).
    enum class Stored
    {
        Missing,
        Same,
        Different,
        Taken,
    };
    Stored storedState(SqliteStatement *stored, const QByteArray &flowid, int checkType, const QString &serialNumber,
                       const QString &owner, bool needsOwnerRow, const QByteArray &record, bool *failed);
    bool runNative(SqliteStatement *query, const char *errorText);
    // Fills *held with the stored keys in the span of a list's keys; false when that span could
    // not be read whole (then each record is looked up on its own).
    bool heldKeys(const QVector<QByteArray> &records, bool nibp, const QByteArray &flowidTail, QSet<QByteArray> *held);
    bool writeMultiTest(const QString &serialNumber, const User &user, const MultiTestRecord &record);
    int deviceModel(const QString &serialNumber);

    DbConnections connections;
};

// The process-wide database operator, created (and the database opened) on first use.
DbOperator *DbSingleton();
