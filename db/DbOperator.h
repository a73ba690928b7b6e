#pragma once

#include "db/DbConnections.h"
#include "db/DeviceStore.h"
#include "db/MultiTestStore.h"
#include "db/PatientIndex.h"
#include "db/RecordReader.h"
#include "db/RecordWriter.h"
#include "db/ReportPatientStore.h"
#include "db/StoreCounts.h"
#include "db/StoreMaintenance.h"
#include "db/StoredRecord.h"
#include "db/UserStore.h"
#include "records/ListRecords.h"
#include "records/User.h"

#include <QObject>
#include <QSet>
#include <QVector>

#include <functional>

// The record store's one front: stores devices, users and the records of every check type,
// lists them for the views, counts and deletes them, and keeps the report and multi-test side
// tables, each through the store of its role (DeviceStore, UserStore, RecordWriter,
// RecordReader, MultiTestStore, ReportPatientStore). Reached through DbSingleton() from any
// thread; each thread works on its own connection to the same file (see DbConnections), held
// for the span of each call. Every value is bound, never pasted into SQL.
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
    // A PostgreSQL server's database (a URL, see ServerUrl) as the record store instead of the
    // data directory's db_kelvo.db; the data directory still holds the record files. Empty: the
    // data directory's file again.
    void setServerUrl(const QString &url);

    // Connects the calling thread (if it is not yet) and applies the schema. True when open.
    bool openDatabase();
    // Drops every thread's connection, e.g. before the data directory moves; the next call
    // reconnects to the database of the data directory then set. Afterwards the file
    // db_kelvo.db alone holds every committed record (its -wal and -shm companions are empty
    // or stale) and may be copied.
    void closeDatabase();
    QString databasePath() const { return connections.databasePath(); }
    // Whether the records are on a server (setServerUrl), and whether a new connection reaches
    // it now: after a failed call, tells a lost server from a fault of the call.
    bool isOnServer() const { return !serverUrl.isEmpty(); }
    bool serverReachable() const;

    // A transaction of the calling thread around several operations, e.g. a whole sync: one
    // commit instead of one per list. Inside it every insert call still is all or nothing on its
    // own (a savepoint), and the calls nest. Every begin needs a commit or a rollback.
    bool beginTransaction();
    bool commitTransaction();
    void rollbackTransaction();

    // Existence checks.
    bool isDeviceExist(const QString &serialNumber);
    bool isUserExist(const QString &userId);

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

    // ECG records in their device form (e.g. from an RD70's walk).
    int insertEcg(const QString &sn, const QVector<EcgRecord> &list, StoreCounts *counts = nullptr);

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
    // The keys of queryRecords' records in its order: a few bytes a record for a list of any
    // length. False on failure (keys empty).
    bool queryRecordKeys(int checkType, const QString &serialNumber, const QString &userId, QVector<qint64> *keys);
    // The records of up to RecordKeysPerRead of those keys, one for each in their order; that of
    // a key whose record is gone is empty (no flowid). Empty on failure.
    QVector<StoredRecord> queryKeyedRecords(int checkType, const QString &serialNumber, const QString &userId,
                                            const QVector<qint64> &keys);
    static constexpr int RecordKeysPerRead = 64;

    QVector<StoredDevice> allDevices(); // the most recently stored first
    bool queryDevice(const QString &serialNumber, StoredDevice *device);
    QVector<int> modelCodes();
    // The records of a type the device's list shows; -1 on failure.
    int recordCount(const QString &serialNumber, int checkType);
    QVector<DeviceUser> deviceUsers(const QString &serialNumber, int isXUser, int checkType);
    bool queryUser(const QString &userId, User *user);

    bool queryReportUser(const QString &flowid, ReportUser *user);
    // The flowids of every record of a device.
    QSet<QString> syncedFlowids(const QString &serialNumber);
    // The flowids of a device's records that have patient details of their own.
    QSet<QString> reportUserFlowids(const QString &serialNumber);
    bool saveReportUser(const ReportUser &user);

    // Deletes one record: its row of its type's table and its owner, device and report rows, all
    // or none. checktime is "yyyyMMddHHmmss"; userName only for per-user glucose.
    bool deleteRecord(int checkType, const QString &serialNumber, const QString &checktime,
                      const QString &userName = QString());

    // The patient index: every owner of records per device and type with the days of its records,
    // the records with typed patient details, and the links between index entries (see
    // PatientIndex).
    bool patientSources(QVector<PatientSource> *list);
    bool patientTypedRecords(QVector<TypedRecordKey> *list);
    bool patientLinks(QHash<QString, QString> *heads);
    bool linkPatients(const QString &a, const QString &b);
    bool unlinkPatient(const QString &entry);

    // Upkeep (see StoreMaintenance): the figures, the integrity check, the planner's statistics,
    // a vacuum (only while no other process uses the database), and the statistics after an
    // import that added many records.
    StoreFigures storeFigures();
    QString integrityCheck();
    bool analyze();
    bool vacuum();
    bool afterImport(int added);

private:
    QString dataDirectory;
    QString serverUrl;
    DbConnections connections;
    DeviceStore deviceStore{connections};
    UserStore userStore{connections};
    RecordWriter recordWriter{connections, deviceStore, userStore};
    RecordReader recordReader{connections};
    MultiTestStore multiTestStore{connections, recordWriter};
    ReportPatientStore reportPatientStore{connections, recordReader};
    PatientIndex patientIndex{connections};
    StoreMaintenance maintenance{connections};
};

// The process-wide database operator, created (and the database opened) on first use.
DbOperator *DbSingleton();
