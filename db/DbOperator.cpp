/*
 * Routes every record-store request through one DbConnections instance and a set of role stores
 * (devices, users, record writer and reader, multi-test, report patients, patient index,
 * maintenance). The target is chosen by setDataDirectory and setServerUrl: a server URL, when set,
 * takes precedence over the database file in the data directory. openDatabase connects the calling
 * thread and brings its database to the current schema; closeDatabase folds the write-ahead log
 * and makes every thread reconnect. Transactions go through Transaction on the same connections,
 * so they share the calling thread's connection and nesting depth with the stores' calls.
 */
#include "db/DbOperator.h"

#include "common/Constants.h"
#include "common/utility/OnceInit.h"
#include "db/ServerUrl.h"
#include "db/Transaction.h"

// Each call holds the calling thread's connection for its span (DbConnections::Pin) and hands
// the work to the store of its role.

DbOperator::DbOperator(QObject *parent) : QObject(parent) {}

// The directory is remembered even while a server URL is set, so that clearing the URL later falls
// back to it. An empty directory gives an empty path, and DbConnections then opens nothing and
// logs an error on each use.
void DbOperator::setDataDirectory(const QString &dataDir)
{
    dataDirectory = dataDir;
    // With a server URL in force, the file path must not replace it as the target.
    if (serverUrl.isEmpty())
        connections.setDatabaseFile(dataDir.isEmpty() ? QString()
                                                      : dataDir + QLatin1Char('/') + QLatin1String(kz::DbFileName));
}

// Each thread picks up the new target at its next call outside a pinned call or an open
// transaction, because DbConnections::current only switches then.
void DbOperator::setServerUrl(const QString &url)
{
    serverUrl = url;
    // An empty URL means back to the file: setDataDirectory rebuilds its path from the remembered
    // directory.
    if (url.isEmpty())
        setDataDirectory(dataDirectory);
    else
        connections.setDatabaseFile(url);
}

bool DbOperator::serverReachable() const
{
    // The network is only asked when the store is on a server; a file store is never reported
    // reachable.
    return isOnServer() && ServerUrl::reachable(serverUrl);
}

bool DbOperator::openDatabase()
{
    // The pin keeps another thread's close or target change from dropping the connection between
    // isOpen and applySchema.
    const DbConnections::Pin pin(connections);
    // isOpen connects if needed, and a first connection to a path already applies the schema.
    // applySchema then returns true at once when the stored version is current. The result is
    // false when the connection fails or a schema step fails.
    return connections.isOpen() && connections.applySchema();
}

void DbOperator::closeDatabase()
{
    // Only the calling thread's connection closes now; the others close at their next call.
    connections.closeAll();
}

bool DbOperator::beginTransaction()
{
    // No pin here: an open transaction raises the thread's depth, which keeps its connection until
    // the transaction ends.
    return Transaction::begin(connections);
}

bool DbOperator::commitTransaction()
{
    // A failed commit is rolled back so that the transaction does not stay open and keep the
    // connection held; the caller only sees false.
    if (Transaction::commit(connections))
        return true;
    Transaction::rollback(connections);
    return false;
}

void DbOperator::rollbackTransaction()
{
    // Rollback without a result; Transaction decides what an unmatched rollback does.
    Transaction::rollback(connections);
}

bool DbOperator::isDeviceExist(const QString &serialNumber)
{
    const DbConnections::Pin pin(connections);
    return deviceStore.exists(serialNumber);
}

bool DbOperator::isUserExist(const QString &userId)
{
    const DbConnections::Pin pin(connections);
    return userStore.exists(userId);
}

bool DbOperator::insertDevice(const DeviceInfo &info, const QString &branchCode)
{
    const DbConnections::Pin pin(connections);
    return deviceStore.insert(info, branchCode);
}

int DbOperator::insertUsers(const QString &serialNumber, const QVector<User> &users)
{
    const DbConnections::Pin pin(connections);
    return userStore.insert(serialNumber, users);
}

int DbOperator::insertRecords(int checkType, const QString &serialNumber, const QVector<QByteArray> &records,
                              const QString &userId, const QString &userName, StoreCounts *counts)
{
    const DbConnections::Pin pin(connections);
    // counts, when given, is handed on to the writer unchanged; the returned number is the
    // writer's.
    return recordWriter.insertRecords(checkType, serialNumber, records, userId, userName, counts);
}

int DbOperator::insertEcg(const QString &sn, const QVector<EcgRecord> &list, StoreCounts *counts)
{
    // Each ECG record becomes one byte block, in list order: three records give three blocks.
    QVector<QByteArray> blocks;
    blocks.reserve(list.size());
    for (const EcgRecord &rec : list)
        blocks.append(records::toBytes(rec));
    // ECG blocks carry no user, so the id and name are empty; the pin is taken inside
    // insertRecords.
    return insertRecords(CheckType::Ecg, sn, blocks, QString(), QString(), counts);
}

bool DbOperator::insertHolter(const QString &serialNumber, const QString &checktime, const User &user, quint32 duration,
                              StoreCounts *counts)
{
    const DbConnections::Pin pin(connections);
    return recordWriter.insertHolter(serialNumber, checktime, user, duration, counts);
}

bool DbOperator::insertMultiTest(const QString &serialNumber, const User &user, const MultiTestRecord &record)
{
    const DbConnections::Pin pin(connections);
    return multiTestStore.insert(serialNumber, user, record);
}

int DbOperator::insertMultiTests(const QString &serialNumber, const User &user, const QVector<MultiTestRecord> &list,
                                 StoreCounts *counts)
{
    const DbConnections::Pin pin(connections);
    return multiTestStore.insertAll(serialNumber, user, list, counts);
}

bool DbOperator::ensureMultiTestReportUser(const QString &serialNumber, const User &user)
{
    const DbConnections::Pin pin(connections);
    return multiTestStore.ensureReportUser(serialNumber, user);
}

bool DbOperator::ensureMultiTestReportRemark(const QString &serialNumber, const QString &checktime)
{
    const DbConnections::Pin pin(connections);
    return multiTestStore.ensureReportRemark(serialNumber, checktime);
}

bool DbOperator::setMultiTestUserHidden(const QString &serialNumber, const QString &medicalId, bool hidden)
{
    const DbConnections::Pin pin(connections);
    return multiTestStore.setUserHidden(serialNumber, medicalId, hidden);
}

bool DbOperator::isMultiTestUserHidden(const QString &serialNumber, const QString &medicalId)
{
    const DbConnections::Pin pin(connections);
    return multiTestStore.isUserHidden(serialNumber, medicalId);
}

bool DbOperator::updateMultiTestReportUser(const MultiTestReportUser &user)
{
    const DbConnections::Pin pin(connections);
    return multiTestStore.updateReportUser(user);
}

bool DbOperator::updateMultiTestReportRemark(const QString &serialNumber, const QString &checktime,
                                             const QString &remark)
{
    const DbConnections::Pin pin(connections);
    return multiTestStore.updateReportRemark(serialNumber, checktime, remark);
}

bool DbOperator::queryMultiTestReportUser(const QString &serialNumber, const QString &checktime,
                                          MultiTestReportUser *user, QString *remark)
{
    const DbConnections::Pin pin(connections);
    // user and remark are output pointers filled by the store.
    return multiTestStore.queryReportUser(serialNumber, checktime, user, remark);
}

QString DbOperator::multiTestReportUserName(const QString &serialNumber, const QString &medicalId)
{
    const DbConnections::Pin pin(connections);
    return multiTestStore.reportUserName(serialNumber, medicalId);
}

QVector<MultiTestReportUser> DbOperator::multiTestUsers(const QString &serialNumber)
{
    const DbConnections::Pin pin(connections);
    return multiTestStore.users(serialNumber);
}

bool DbOperator::deleteMultiTestUserRecords(const QString &serialNumber, const QString &medicalId)
{
    const DbConnections::Pin pin(connections);
    return multiTestStore.deleteUserRecords(serialNumber, medicalId);
}

QVector<StoredRecord> DbOperator::queryRecords(int checkType, const QString &serialNumber, const QString &userId)
{
    const DbConnections::Pin pin(connections);
    return recordReader.query(checkType, serialNumber, userId);
}

int DbOperator::forEachRecord(int checkType, const QString &serialNumber, const QString &userId,
                              const RecordVisitor &visit)
{
    const DbConnections::Pin pin(connections);
    return recordReader.forEach(checkType, serialNumber, userId, visit);
}

bool DbOperator::queryRecordKeys(int checkType, const QString &serialNumber, const QString &userId,
                                 QVector<qint64> *keys)
{
    const DbConnections::Pin pin(connections);
    // The keys come back through the pointer; the result says whether the read worked.
    return recordReader.keys(checkType, serialNumber, userId, keys);
}

QVector<StoredRecord> DbOperator::queryKeyedRecords(int checkType, const QString &serialNumber, const QString &userId,
                                                    const QVector<qint64> &keys)
{
    // Ties the public read size to the reader's, so a caller that splits keys by RecordKeysPerRead
    // sends exactly what one read takes; the build fails if the two differ.
    static_assert(RecordKeysPerRead == RecordReader::KeysPerRead, "one read size");
    const DbConnections::Pin pin(connections);
    return recordReader.keyed(checkType, serialNumber, userId, keys);
}

QVector<StoredDevice> DbOperator::allDevices()
{
    const DbConnections::Pin pin(connections);
    return deviceStore.all();
}

bool DbOperator::queryDevice(const QString &serialNumber, StoredDevice *device)
{
    const DbConnections::Pin pin(connections);
    return deviceStore.query(serialNumber, device);
}

QVector<int> DbOperator::modelCodes()
{
    const DbConnections::Pin pin(connections);
    return deviceStore.modelCodes();
}

int DbOperator::recordCount(const QString &serialNumber, int checkType)
{
    const DbConnections::Pin pin(connections);
    // The argument order differs from the other calls: serial number first, then check type.
    return recordReader.count(serialNumber, checkType);
}

QVector<DeviceUser> DbOperator::deviceUsers(const QString &serialNumber, int isXUser, int checkType)
{
    const DbConnections::Pin pin(connections);
    // isXUser and checkType are passed through as given to select the device's users.
    return userStore.ofDevice(serialNumber, isXUser, checkType);
}

bool DbOperator::queryUser(const QString &userId, User *user)
{
    const DbConnections::Pin pin(connections);
    return userStore.query(userId, user);
}

QSet<QString> DbOperator::syncedFlowids(const QString &serialNumber)
{
    const DbConnections::Pin pin(connections);
    return recordReader.syncedFlowids(serialNumber);
}

QSet<QString> DbOperator::reportUserFlowids(const QString &serialNumber)
{
    const DbConnections::Pin pin(connections);
    return reportPatientStore.flowidsOf(serialNumber);
}

bool DbOperator::queryReportUser(const QString &flowid, ReportUser *user)
{
    const DbConnections::Pin pin(connections);
    return reportPatientStore.query(flowid, user);
}

bool DbOperator::saveReportUser(const ReportUser &user)
{
    const DbConnections::Pin pin(connections);
    return reportPatientStore.save(user);
}

bool DbOperator::deleteRecord(int checkType, const QString &serialNumber, const QString &checktime,
                              const QString &userName)
{
    const DbConnections::Pin pin(connections);
    return recordWriter.deleteRecord(checkType, serialNumber, checktime, userName);
}

DbOperator *DbSingleton()
{
    // The process-wide operator, built by the lambda through OnceInit; DbConnections' destructor
    // relies on this instance never being destroyed.
    static OnceInit<DbOperator> once;
    return once.get([] { return new DbOperator; });
}

bool DbOperator::patientSources(QVector<PatientSource> *list)
{
    const DbConnections::Pin pin(connections);
    return patientIndex.sources(list);
}

bool DbOperator::patientTypedRecords(QVector<TypedRecordKey> *list)
{
    const DbConnections::Pin pin(connections);
    return patientIndex.typedRecords(list);
}

bool DbOperator::patientLinks(QHash<QString, QString> *heads)
{
    const DbConnections::Pin pin(connections);
    return patientIndex.links(heads);
}

bool DbOperator::linkPatients(const QString &a, const QString &b)
{
    const DbConnections::Pin pin(connections);
    // Links two patient index entries as one person; the index keeps them in tb_patient_link as
    // member and head.
    return patientIndex.link(a, b);
}

bool DbOperator::unlinkPatient(const QString &entry)
{
    const DbConnections::Pin pin(connections);
    // Takes the entry out of its group; the others stay as the index keeps them.
    return patientIndex.unlink(entry);
}

StoreFigures DbOperator::storeFigures()
{
    const DbConnections::Pin pin(connections);
    // The maintenance calls share the same pinned connection, so a close from another thread waits
    // until a long vacuum or check returns.
    return maintenance.figures();
}

QString DbOperator::integrityCheck()
{
    const DbConnections::Pin pin(connections);
    // Returns the engine's answer as text, not a flag.
    return maintenance.integrityCheck();
}

bool DbOperator::analyze()
{
    const DbConnections::Pin pin(connections);
    return maintenance.analyze();
}

bool DbOperator::vacuum()
{
    const DbConnections::Pin pin(connections);
    return maintenance.vacuum();
}

bool DbOperator::afterImport(int added)
{
    const DbConnections::Pin pin(connections);
    // added is the number of records the import brought in, handed on to maintenance.
    return maintenance.afterImport(added);
}
