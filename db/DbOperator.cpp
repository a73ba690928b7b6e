#include "db/DbOperator.h"

#include "common/Constants.h"
#include "common/utility/LogHelper.h"
#include "common/utility/LogTag.h"
#include "common/utility/OnceInit.h"
#include "db/RecordTable.h"
#include "db/SqliteStatement.h"

#include "records/LittleEndian.h"

#include <QHash>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <cstring>
#include <memory>

namespace {

const QString DevCheckSql =
    QStringLiteral("insert or replace into tb_devCheck (flowid, sn, checkType) values (?, ?, ?)");
const QString CheckSql = QStringLiteral("insert or replace into tb_check (flowid, userid) values (?, ?)");
const QString DateFormat = QStringLiteral("yyyyMMdd");

QString dateText(const QDate &date)
{
    return date.isValid() ? QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day()) : QString();
}

QDate dateFromText(const QString &text)
{
    return QLocale::c().toDate(text, DateFormat);
}

void bindAll(QSqlQuery *query, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        query->bindValue(i, values[i]);
}

// Qt binds a null QString as SQL NULL, and NULL equals nothing: a medical id or user key
// stored so could never be found again, nor replaced (SQLite lets NULL key parts repeat).
// An empty text is stored as '' whether the caller's string is null or not.
void storeNullTextsAsEmpty(QSqlQuery *query)
{
    for (int i = 0;; ++i) {
        const QVariant value = query->boundValue(i);
        if (!value.isValid())
            return;
        if (value.type() == QVariant::String && value.isNull())
            query->bindValue(i, QString(QLatin1String("")));
    }
}

MultiTestReportUser multiTestReportUserFromRow(const QSqlRecord &row, const QString &serialNumber)
{
    MultiTestReportUser user;
    user.serialNumber = serialNumber;
    user.medicalId = row.value(QStringLiteral("medicalid")).toString();
    user.name = row.value(QStringLiteral("name")).toString();
    user.sex = row.value(QStringLiteral("sex")).toInt();
    user.birthday = dateFromText(row.value(QStringLiteral("birthday")).toString());
    user.height = row.value(QStringLiteral("height")).toInt();
    user.weight = row.value(QStringLiteral("weight")).toInt();
    user.physician = row.value(QStringLiteral("physician")).toString();
    user.indication = row.value(QStringLiteral("indication")).toString();
    return user;
}

// Where each column of a select lands, looked up once per statement.
struct ColumnMap
{
    int flowid = -1;
    int checktime = -1;
    int userid = -1;
    int devSn = -1;
    QVector<int> fields;
};

// A list record's time as its key holds it: a blood-pressure list may give the year without
// its century.
DeviceDateTime keyTime(const QByteArray &record, bool nibp)
{
    DeviceDateTime time = DeviceDateTime::fromBytes(record);
    if (nibp && time.year < 2000)
        time.year = quint16(time.year + 2000);
    return time;
}

// Texts stored as UTF-8 and written into a record as Latin-1: the same bytes when all are ASCII.
bool isAscii(const char *text, int size)
{
    for (int i = 0; i < size; ++i) {
        if (uchar(text[i]) >= 0x80)
            return false;
    }
    return true;
}

// A text column into *text, decoded only when it differs from the row before (a listing's rows
// mostly share their user key).
void setText(QString *text, QByteArray *lastBytes, const SqliteStatement &query, int column)
{
    int size = 0;
    const char *bytes = query.utf8(column, &size);
    if (bytes && lastBytes->size() == size && memcmp(lastBytes->constData(), bytes, size_t(size)) == 0 &&
        !text->isNull())
        return;
    *text = query.text(column);
    *lastBytes = bytes ? QByteArray(bytes, size) : QByteArray();
}

ColumnMap mapColumns(const SqliteStatement &query, const RawLayout &layout)
{
    ColumnMap map;
    map.flowid = query.columnIndex(QStringLiteral("flowid"));
    map.checktime = query.columnIndex(QStringLiteral("checktime"));
    map.userid = query.columnIndex(QStringLiteral("userid"));
    map.devSn = query.columnIndex(QStringLiteral("dev_sn"));
    for (const RawField &field : layout.fields)
        map.fields.append(query.columnIndex(field.column));
    return map;
}

} // namespace

DbOperator::DbOperator(QObject *parent) : QObject(parent) {}

void DbOperator::setDataDirectory(const QString &dataDir)
{
    connections.setDatabaseFile(dataDir.isEmpty() ? QString()
                                                  : dataDir + QLatin1Char('/') + QLatin1String(kz::DbFileName));
}

bool DbOperator::openDatabase()
{
    const DbConnections::Pin pin(connections);
    return connections.isOpen() && connections.applySchema();
}

void DbOperator::closeDatabase()
{
    connections.closeAll();
}

QSqlQuery *DbOperator::statement(const QString &sql)
{
    return connections.prepared(sql);
}

bool DbOperator::run(QSqlQuery *query, const QString &errorText)
{
    if (!query)
        return false;
    storeNullTextsAsEmpty(query);
    if (query->exec())
        return true;
    LOG_ERR << errorText << query->lastError().text() << "\n" << query->lastQuery();
    query->finish();
    return false;
}

bool DbOperator::begin()
{
    int &depth = connections.transactionDepth();
    // IMMEDIATE takes the write lock up front, so two threads writing at once wait for each
    // other (busy time-out) instead of failing halfway through. Inside a transaction a
    // savepoint keeps each call all or nothing.
    const QString sql =
        depth == 0 ? QStringLiteral("BEGIN IMMEDIATE TRANSACTION;") : QStringLiteral("SAVEPOINT kz_%1").arg(depth);
    if (!run(statement(sql), QStringLiteral("begin transaction failed: ")))
        return false;
    ++depth;
    return true;
}

bool DbOperator::commit()
{
    int &depth = connections.transactionDepth();
    if (depth <= 0)
        return false;
    const QString sql = depth == 1 ? QStringLiteral("END TRANSACTION") : QStringLiteral("RELEASE kz_%1").arg(depth - 1);
    if (!run(statement(sql), QStringLiteral("end transaction failed: ")))
        return false;
    --depth;
    return true;
}

void DbOperator::rollback()
{
    int &depth = connections.transactionDepth();
    if (depth <= 0)
        return;
    if (depth == 1) {
        run(statement(QStringLiteral("ROLLBACK")), QStringLiteral("rollback failed: "));
    } else {
        run(statement(QStringLiteral("ROLLBACK TO kz_%1").arg(depth - 1)), QStringLiteral("rollback failed: "));
        run(statement(QStringLiteral("RELEASE kz_%1").arg(depth - 1)), QStringLiteral("rollback failed: "));
    }
    --depth;
}

bool DbOperator::beginTransaction()
{
    return begin();
}

bool DbOperator::commitTransaction()
{
    if (commit())
        return true;
    rollback();
    return false;
}

void DbOperator::rollbackTransaction()
{
    rollback();
}

bool DbOperator::isDeviceExist(const QString &serialNumber)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query = statement(QStringLiteral("select count(*) from tb_device where sn = ?"));
    if (!query)
        return false;
    query->bindValue(0, serialNumber);
    if (!run(query, QStringLiteral("query device exist failed: ")))
        return false;
    const bool found = query->next() && query->value(0).toInt() > 0;
    query->finish();
    return found;
}

bool DbOperator::isUserExist(const QString &userId)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query = statement(QStringLiteral("select count(*) from tb_user where userid = ?"));
    if (!query)
        return false;
    query->bindValue(0, userId);
    if (!run(query, QStringLiteral("query user exist failed: ")))
        return false;
    const bool found = query->next() && query->value(0).toInt() > 0;
    query->finish();
    return found;
}

bool DbOperator::isRecordSynced(const QString &serialNumber, const QString &flowid)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query = statement(QStringLiteral("select * from tb_devCheck where sn = ? and flowid = ?"));
    if (!query)
        return false;
    query->bindValue(0, serialNumber);
    query->bindValue(1, flowid);
    if (!run(query, QStringLiteral("query error: ")))
        return false;
    const bool found = query->next();
    query->finish();
    return found;
}

bool DbOperator::insertDevice(const DeviceInfo &info, const QString &branchCode)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query = statement(QStringLiteral(
        "insert or replace into tb_device (sn, hwMajor, hwMinor, bootloaderVer, lockBit, hardwareVer, appVer, "
        "languageVer, agreementVer, dispname, branchCode) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!query)
        return false;
    const QString sn = info.serialNumber();
    const QVariantList values{sn,
                              info.hwMajor,
                              info.hwMinor,
                              info.bootloaderVer,
                              info.lockBit,
                              info.hardwareVer,
                              qlonglong(info.appVer),
                              qlonglong(info.languageVer),
                              info.agreementVer,
                              sn,
                              branchCode};
    bindAll(query, values);
    return run(query, QStringLiteral("insert device info failed. errorinfo: "));
}

int DbOperator::deviceModel(const QString &serialNumber)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query = statement(QStringLiteral("select hwMajor from tb_device where sn = ?"));
    if (!query)
        return -1;
    query->bindValue(0, serialNumber);
    if (!run(query, QStringLiteral("query device error: ")))
        return -1;
    const int model = query->next() ? query->value(0).toInt() : -1;
    query->finish();
    return model;
}

int DbOperator::insertUsers(const QString &serialNumber, const QVector<User> &users)
{
    const DbConnections::Pin pin(connections);
    if (users.isEmpty()) {
        LOG_INFO << "no patient to insert into table";
        return 0;
    }
    QSqlQuery *userQuery = statement(QStringLiteral(
        "insert or replace into tb_user (userid, name, sex, birthday, age, height, weight, isXUser, medicalid) "
        "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery *linkQuery = statement(QStringLiteral("insert or replace into tb_devUser (sn, userid) values (?, ?)"));
    // A user stored before with the same details, and linked to the device, is not written again.
    QSqlQuery *storedQuery = statement(QStringLiteral(
        "select userid, name, sex, birthday, age, height, weight, isXUser, medicalid, (select count(*) from "
        "tb_devUser as l where l.sn = ? and l.userid = u.userid) from tb_user as u where userid = ?"));
    if (!userQuery || !linkQuery || !storedQuery || !begin())
        return -1;
    for (const User &user : users) {
        const QVariantList values{user.userId, user.name,   user.sex,     dateText(user.birthday), 0,
                                  user.height, user.weight, user.isXUser, user.medicalId};
        storedQuery->bindValue(0, serialNumber);
        storedQuery->bindValue(1, user.userId);
        bool same = run(storedQuery, QStringLiteral("query user failed: ")) && storedQuery->next() &&
                    storedQuery->value(values.size()).toInt() > 0;
        for (int i = 0; same && i < values.size(); ++i)
            same = storedQuery->value(i).toString() == values[i].toString();
        storedQuery->finish();
        if (same)
            continue;
        bindAll(userQuery, values);
        linkQuery->bindValue(0, serialNumber);
        linkQuery->bindValue(1, user.userId);
        if (!run(userQuery, QStringLiteral("update users failed! error message : ")) ||
            !run(linkQuery, QStringLiteral("insert into tb_devUser failed. error message: "))) {
            rollback();
            return -1;
        }
    }
    if (!commit()) {
        rollback();
        return -1;
    }
    return users.size();
}

bool DbOperator::canInsert(bool logRefusal, const QString &serialNumber, const QString &userId)
{
    const DbConnections::Pin pin(connections);
    if (isDeviceExist(serialNumber) && (userId.isEmpty() || isUserExist(userId)))
        return true;
    if (logRefusal)
        LOG_ERR << "foreign key restrict";
    return false;
}

int DbOperator::insertRecords(int checkType, const QString &serialNumber, const QVector<QByteArray> &records,
                              const QString &userId, const QString &userName, StoreCounts *counts)
{
    const DbConnections::Pin pin(connections);
    const RecordTable *table = recordTable(checkType);
    if (!table || checkType == CheckType::Holter || checkType == CheckType::MultiTest)
        return -1;
    if (serialNumber.isEmpty() || records.isEmpty())
        return 0;
    if (!canInsert(table->logsForeignKey, serialNumber, userId))
        return -1;
    const CheckTypeInfo &info = table->info();
    const RawLayout &layout = info.layout;
    SqliteStatement *stored = connections.native(table->storedSql());
    SqliteStatement *typeQuery = connections.native(table->insertSql());
    SqliteStatement *devCheckQuery = connections.native(DevCheckSql);
    SqliteStatement *checkQuery = info.hasCheckRow ? connections.native(CheckSql) : nullptr;
    if (!stored || !typeQuery || !devCheckQuery || (info.hasCheckRow && !checkQuery))
        return -1;
    const bool nibp = checkType == CheckType::Nibp || checkType == CheckType::NibpUser;
    // The texts every row binds, as UTF-8 once per list; each row's key is built as bytes and
    // bound without a copy (the statements run before the next row changes them).
    const QByteArray flowidTail =
        (checkType == CheckType::GlucoseUser ? serialNumber + userName : serialNumber).toUtf8();
    const QString owner = info.hasCheckRow ? userId : QString();
    const QByteArray serialUtf8 = serialNumber.toUtf8();
    const QByteArray userIdUtf8 = userId.toUtf8();
    QByteArray checktime;
    QByteArray flowid;
    if (!begin())
        return -1;
    QSet<QByteArray> held;
    const bool knowsHeld = heldKeys(records, nibp, flowidTail, &held);
    StoreCounts done;
    for (const QByteArray &record : records) {
        if (record.size() != layout.size) {
            LOG_ERR << table->insertError << "record of" << record.size() << "bytes, expected" << layout.size;
            rollback();
            return -1;
        }
        const DeviceDateTime time = keyTime(record, nibp);
        if (!isRealTime(time, checkType))
            continue;
        checktime = time.toText().toLatin1();
        flowid = checktime + flowidTail;
        bool failed = false;
        const Stored state =
            knowsHeld && !held.contains(flowid)
                ? Stored::Missing
                : storedState(stored, flowid, checkType, serialNumber, owner, info.hasCheckRow, record, &failed);
        if (failed) {
            rollback();
            return -1;
        }
        if (state == Stored::Taken)
            continue;
        if (state == Stored::Same) {
            // Already there as it is: not written again.
            ++done.unchanged;
            continue;
        }
        typeQuery->bindUtf8(0, flowid);
        typeQuery->bindUtf8(1, checktime);
        for (int i = 0; i < layout.fields.size(); ++i) {
            const RawField &field = layout.fields[i];
            if (field.isText)
                typeQuery->bind(2 + i, layout.value(record, field));
            else
                typeQuery->bind(2 + i, RawLayout::number(record, field));
        }
        devCheckQuery->bindUtf8(0, flowid);
        devCheckQuery->bindUtf8(1, serialUtf8);
        devCheckQuery->bind(2, qint64(checkType));
        bool ok = runNative(typeQuery, table->insertError) && runNative(devCheckQuery, table->devCheckError);
        if (ok && checkQuery) {
            checkQuery->bindUtf8(0, flowid);
            checkQuery->bindUtf8(1, userIdUtf8);
            ok = runNative(checkQuery, "insert check failed: ");
        }
        if (!ok) {
            rollback();
            return -1;
        }
        ++(state == Stored::Missing ? done.added : done.changed);
        // A second record of the same second in this list finds this one.
        if (knowsHeld)
            held.insert(flowid);
    }
    if (!commit()) {
        rollback();
        return -1;
    }
    if (counts)
        *counts += done;
    return done.total();
}

bool DbOperator::heldKeys(const QVector<QByteArray> &records, bool nibp, const QByteArray &flowidTail,
                          QSet<QByteArray> *held)
{
    // The keys of a list lie between its earliest and its latest time with the same tail (the
    // times are all 14 digits, which sort as the times do): one range scan of the key index
    // tells which of them are taken, where a look-up per record cost more than its insert. A
    // span that holds many keys of other devices is looked up record by record instead.
    QByteArray first;
    QByteArray last;
    for (const QByteArray &record : records) {
        const QByteArray text = keyTime(record, nibp).toText().toLatin1();
        if (text.size() != 14)
            return false;
        if (first.isEmpty() || text < first)
            first = text;
        if (last.isEmpty() || text > last)
            last = text;
    }
    SqliteStatement *keys =
        connections.native(QStringLiteral("select flowid from tb_devCheck where flowid >= ? and flowid <= ? limit ?"));
    if (!keys || first.isEmpty())
        return false;
    const QByteArray from = first + flowidTail;
    const QByteArray to = last + flowidTail;
    const int limit = records.size() / 4 + 16;
    keys->bindUtf8(0, from);
    keys->bindUtf8(1, to);
    keys->bind(2, qint64(limit));
    int found = 0;
    for (bool row = keys->first(); row; row = keys->next()) {
        int size = 0;
        const char *key = keys->utf8(0, &size);
        held->insert(QByteArray(key, size));
        ++found;
    }
    const bool complete = !keys->failed() && found < limit;
    keys->reset();
    return complete;
}

bool DbOperator::runNative(SqliteStatement *query, const char *errorText)
{
    if (query->exec())
        return true;
    LOG_ERR << QString::fromLatin1(errorText) << query->error();
    return false;
}

namespace {

// Whether the stored columns from first on hold the record's values, field by field.
bool sameValues(const SqliteStatement &stored, int first, const QByteArray &record, const RawLayout &layout)
{
    for (int i = 0; i < layout.fields.size(); ++i) {
        const RawField &field = layout.fields[i];
        const int column = first + i;
        if (stored.isNull(column))
            return false;
        const bool same = field.isText ? stored.text(column) == layout.value(record, field).toString()
                                       : stored.integer(column) == RawLayout::number(record, field);
        if (!same)
            return false;
    }
    return true;
}

} // namespace

DbOperator::Stored DbOperator::storedState(SqliteStatement *stored, const QByteArray &flowid, int checkType,
                                           const QString &serialNumber, const QString &owner, bool needsOwnerRow,
                                           const QByteArray &record, bool *failed)
{
    stored->bindUtf8(0, flowid);
    if (!stored->first()) {
        if (stored->failed()) {
            LOG_ERR << "query record key failed: " << stored->error();
            *failed = true;
        }
        stored->reset();
        return Stored::Missing;
    }
    const int storedType = int(stored->integer(0));
    const bool sameDevice = stored->text(1) == serialNumber;
    const bool hasOwnerRow = !stored->isNull(2);
    const QString storedUser = stored->text(2);
    const bool hasTypeRow = !stored->isNull(3);
    const bool same = hasTypeRow && sameValues(*stored, 4, record, recordTable(checkType)->info().layout);
    stored->reset();
    if (storedType == checkType) {
        const bool otherUser = !owner.isEmpty() && hasOwnerRow && storedUser != owner;
        if (!otherUser) {
            const bool whole = sameDevice && (!needsOwnerRow || (hasOwnerRow && storedUser == owner));
            return same && whole ? Stored::Same : Stored::Different;
        }
    }
    // A record of another user is another record, even with the same values: it is refused
    // (and the list said to be incomplete), never counted as stored under the first user.
    // The key is time and serial number: a record of the same second must not replace another.
    const QString holder = storedType != checkType ? QStringLiteral("a record of type %1").arg(storedType)
                                                   : QStringLiteral("a record of user %1").arg(storedUser);
    LogSingleton()->writeLog(QStringLiteral("record %1 of type %2 not stored: the key belongs to %3")
                                 .arg(QString::fromUtf8(flowid))
                                 .arg(checkType)
                                 .arg(holder));
    return Stored::Taken;
}

bool DbOperator::isRealTime(const DeviceDateTime &time, int checkType)
{
    if (time.isValid())
        return true;
    // What a failed transfer leaves (zeros) or a device clock gone wrong: no real record.
    LogSingleton()->writeLog(
        QStringLiteral("record of type %1 not stored: %2 is not a real date").arg(checkType).arg(time.toText()));
    return false;
}

DbOperator::KeyState DbOperator::keyState(const QString &flowid, int checkType, const QString &userId)
{
    QSqlQuery *owner = statement(QStringLiteral("select d.checkType, c.userid from tb_devCheck d "
                                                "left join tb_check c on c.flowid = d.flowid where d.flowid = ?"));
    if (!owner)
        return KeyState::Taken;
    owner->bindValue(0, flowid);
    if (!run(owner, QStringLiteral("query record key failed: ")))
        return KeyState::Taken;
    if (!owner->next())
        return KeyState::Free;
    const int storedType = owner->value(0).toInt();
    const bool otherUser = !userId.isEmpty() && !owner->value(1).isNull() && owner->value(1).toString() != userId;
    const QString storedUser = owner->value(1).toString();
    const bool ownerRowMissing = owner->value(1).isNull() && checkTypeInfo(checkType)->hasCheckRow;
    owner->finish();
    if (storedType == checkType && !otherUser)
        return ownerRowMissing ? KeyState::Free : KeyState::Own;
    // The key is time and serial number: a record of the same second must not replace another.
    const QString holder = storedType != checkType ? QStringLiteral("a record of type %1").arg(storedType)
                                                   : QStringLiteral("a record of user %1").arg(storedUser);
    LogSingleton()->writeLog(QStringLiteral("record %1 of type %2 not stored: the key belongs to %3")
                                 .arg(flowid)
                                 .arg(checkType)
                                 .arg(holder));
    return KeyState::Taken;
}

bool DbOperator::insertHolter(const QString &serialNumber, const QString &checktime, const User &user, quint32 duration,
                              StoreCounts *counts)
{
    const DbConnections::Pin pin(connections);
    if (serialNumber.isEmpty() || !canInsert(false, serialNumber, user.userId))
        return false;
    if (!isRealTime(DeviceDateTime::fromText(checktime), CheckType::Holter))
        return false;
    // A recording of another user under the same key is refused like any other clash.
    switch (keyState(checktime + serialNumber, CheckType::Holter, user.userId)) {
    case KeyState::Taken:
        return false;
    case KeyState::Own:
        if (counts)
            ++counts->unchanged;
        return true;
    case KeyState::Free:
        break;
    }
    const RecordTable *table = recordTable(CheckType::Holter);
    QSqlQuery *holterQuery = statement(table->insertSql());
    QSqlQuery *devCheckQuery = statement(DevCheckSql);
    QSqlQuery *checkQuery = statement(CheckSql);
    if (!holterQuery || !devCheckQuery || !checkQuery || !begin())
        return false;
    const QString flowid = checktime + serialNumber;
    holterQuery->bindValue(0, flowid);
    holterQuery->bindValue(1, checktime);
    holterQuery->bindValue(2, qlonglong(duration));
    devCheckQuery->bindValue(0, flowid);
    devCheckQuery->bindValue(1, serialNumber);
    devCheckQuery->bindValue(2, int(CheckType::Holter));
    checkQuery->bindValue(0, flowid);
    checkQuery->bindValue(1, user.userId);
    const bool ok = run(holterQuery, QStringLiteral("insert holter failed: ")) &&
                    run(devCheckQuery, QStringLiteral("insert devcheck failed: ")) &&
                    run(checkQuery, QStringLiteral("insert check failed: "));
    if (!ok || !commit()) {
        rollback();
        return false;
    }
    if (counts)
        ++counts->added;
    return true;
}

bool DbOperator::writeMultiTest(const QString &serialNumber, const User &user, const MultiTestRecord &record)
{
    const DbConnections::Pin pin(connections);
    const RecordTable *table = recordTable(CheckType::MultiTest);
    const RawLayout &layout = table->info().layout;
    QSqlQuery *query = statement(table->insertSql());
    QSqlQuery *devCheckQuery = statement(DevCheckSql);
    if (!query || !devCheckQuery)
        return false;
    const QByteArray bytes = records::toBytes(record);
    const QString checktime = record.time.toText();
    query->bindValue(0, checktime);
    query->bindValue(1, serialNumber);
    query->bindValue(2, user.medicalId);
    for (int i = 0; i < layout.fields.size(); ++i)
        query->bindValue(3 + i, layout.value(bytes, layout.fields[i]));
    devCheckQuery->bindValue(0, checktime + serialNumber);
    devCheckQuery->bindValue(1, serialNumber);
    devCheckQuery->bindValue(2, int(CheckType::MultiTest));
    return run(query, QString::fromLatin1(table->insertError)) &&
           run(devCheckQuery, QString::fromLatin1(table->devCheckError));
}

bool DbOperator::insertMultiTest(const QString &serialNumber, const User &user, const MultiTestRecord &record)
{
    const DbConnections::Pin pin(connections);
    if (!begin())
        return false;
    if (!writeMultiTest(serialNumber, user, record) || !commit()) {
        rollback();
        return false;
    }
    return true;
}

int DbOperator::insertMultiTests(const QString &serialNumber, const User &user, const QVector<MultiTestRecord> &list,
                                 StoreCounts *counts)
{
    const DbConnections::Pin pin(connections);
    if (serialNumber.isEmpty() || list.isEmpty())
        return 0;
    const RawLayout &layout = recordTable(CheckType::MultiTest)->info().layout;
    QStringList columns;
    for (const RawField &field : layout.fields)
        columns << QStringLiteral("m.") + field.column;
    QSqlQuery *remarkQuery = statement(QStringLiteral(
        "INSERT OR IGNORE INTO tb_multitest_reportremark (checktime, dev_sn, remark) VALUES (?, ?, '')"));
    // The stored owner, whether the remark row is there, then the values in layout order.
    QSqlQuery *holder = statement(
        QStringLiteral("SELECT m.userid, (SELECT count(*) FROM tb_multitest_reportremark AS r WHERE r.checktime = "
                       "m.checktime AND r.dev_sn = m.dev_sn), %1 FROM tb_multitest AS m WHERE m.checktime = ? AND "
                       "m.dev_sn = ?")
            .arg(columns.join(QStringLiteral(", "))));
    if (!remarkQuery || !holder || !begin())
        return -1;
    StoreCounts done;
    for (const MultiTestRecord &record : list) {
        if (!isRealTime(record.time, CheckType::MultiTest))
            continue;
        const QString checktime = record.time.toText();
        const KeyState key = keyState(checktime + serialNumber, CheckType::MultiTest, QString());
        if (key != KeyState::Free && key != KeyState::Own)
            continue;
        holder->bindValue(0, checktime);
        holder->bindValue(1, serialNumber);
        if (!run(holder, QStringLiteral("query multi-test key failed: "))) {
            rollback();
            return -1;
        }
        const bool present = holder->next();
        const QString storedUser = present ? holder->value(0).toString() : user.medicalId;
        bool same = present && key == KeyState::Own && holder->value(1).toInt() > 0;
        if (same) {
            const QByteArray bytes = records::toBytes(record);
            for (int i = 0; same && i < layout.fields.size(); ++i)
                same = holder->value(2 + i).toString() == layout.value(bytes, layout.fields[i]).toString();
        }
        holder->finish();
        if (storedUser != user.medicalId) {
            LogSingleton()->writeLog(QStringLiteral("multi-test record %1%2 not stored: the key belongs to user %3")
                                         .arg(checktime, serialNumber, storedUser));
            continue;
        }
        if (same) {
            ++done.unchanged;
            continue;
        }
        remarkQuery->bindValue(0, checktime);
        remarkQuery->bindValue(1, serialNumber);
        if (!writeMultiTest(serialNumber, user, record) || !run(remarkQuery, QStringLiteral("insert remark error: "))) {
            rollback();
            return -1;
        }
        ++(key == KeyState::Free && !present ? done.added : done.changed);
    }
    if (!commit()) {
        rollback();
        return -1;
    }
    if (counts)
        *counts += done;
    return done.total();
}

bool DbOperator::ensureMultiTestReportUser(const QString &serialNumber, const User &user)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *count =
        statement(QStringLiteral("SELECT COUNT(*) FROM tb_multitest_reportusr WHERE dev_sn = ? AND medicalid = ?"));
    if (!count)
        return false;
    count->bindValue(0, serialNumber);
    count->bindValue(1, user.medicalId);
    if (!run(count, QStringLiteral("query error: ")))
        return false;
    const bool present = count->next() && count->value(0).toInt() > 0;
    count->finish();
    if (present)
        return true;
    QSqlQuery *insert = statement(QStringLiteral(
        "INSERT OR REPLACE INTO tb_multitest_reportusr (dev_sn, medicalid, name, sex, birthday, height, weight, "
        "physician, indication) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!insert)
        return false;
    const QVariantList values{serialNumber,
                              user.medicalId,
                              user.name,
                              user.sex,
                              dateText(user.birthday),
                              user.height,
                              user.weight,
                              QString(QLatin1String("")),
                              QString(QLatin1String(""))};
    bindAll(insert, values);
    return run(insert, QStringLiteral("insert report user error: "));
}

bool DbOperator::ensureMultiTestReportRemark(const QString &serialNumber, const QString &checktime)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *count =
        statement(QStringLiteral("SELECT COUNT(*) FROM tb_multitest_reportremark WHERE checktime = ? AND dev_sn = ?"));
    if (!count)
        return false;
    count->bindValue(0, checktime);
    count->bindValue(1, serialNumber);
    if (!run(count, QStringLiteral("query error: ")))
        return false;
    const bool present = count->next() && count->value(0).toInt() > 0;
    count->finish();
    if (present)
        return true;
    QSqlQuery *insert = statement(QStringLiteral(
        "INSERT OR REPLACE INTO tb_multitest_reportremark (checktime, dev_sn, remark) VALUES (?, ?, ?)"));
    if (!insert)
        return false;
    insert->bindValue(0, checktime);
    insert->bindValue(1, serialNumber);
    insert->bindValue(2, QString(QLatin1String("")));
    return run(insert, QStringLiteral("insert remark error: "));
}

bool DbOperator::setMultiTestUserHidden(const QString &serialNumber, const QString &medicalId, bool hidden)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query = statement(
        QStringLiteral("INSERT OR REPLACE INTO tb_multitest_hide (dev_sn, medicalid, hide_usr) VALUES (?, ?, ?)"));
    if (!query)
        return false;
    query->bindValue(0, serialNumber);
    query->bindValue(1, medicalId);
    query->bindValue(2, hidden ? 1 : 0);
    return run(query, QStringLiteral("set hide user error: "));
}

bool DbOperator::isMultiTestUserHidden(const QString &serialNumber, const QString &medicalId)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query =
        statement(QStringLiteral("SELECT hide_usr FROM tb_multitest_hide WHERE dev_sn = ? AND medicalid = ?"));
    if (!query)
        return false;
    query->bindValue(0, serialNumber);
    query->bindValue(1, medicalId);
    if (!run(query, QStringLiteral("query error: ")))
        return false;
    const bool hidden = query->next() && query->value(0).toInt() != 0;
    query->finish();
    return hidden;
}

bool DbOperator::updateMultiTestReportUser(const MultiTestReportUser &user)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query = statement(QStringLiteral(
        "UPDATE tb_multitest_reportusr SET name = ?, sex = ?, birthday = ?, height = ?, weight = ?, physician = ?, "
        "indication = ? WHERE dev_sn = ? AND medicalid = ?"));
    if (!query)
        return false;
    const QVariantList values{user.name,      user.sex,        dateText(user.birthday), user.height,   user.weight,
                              user.physician, user.indication, user.serialNumber,       user.medicalId};
    bindAll(query, values);
    return run(query, QStringLiteral("update report user error: "));
}

bool DbOperator::updateMultiTestReportRemark(const QString &serialNumber, const QString &checktime,
                                             const QString &remark)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query =
        statement(QStringLiteral("UPDATE tb_multitest_reportremark SET remark = ? WHERE dev_sn = ? AND checktime = ?"));
    if (!query)
        return false;
    query->bindValue(0, remark);
    query->bindValue(1, serialNumber);
    query->bindValue(2, checktime);
    return run(query, QStringLiteral("update report remark error: "));
}

bool DbOperator::queryMultiTestReportUser(const QString &serialNumber, const QString &checktime,
                                          MultiTestReportUser *user, QString *remark)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query = statement(QStringLiteral(
        "SELECT * FROM tb_multitest_reportusr WHERE dev_sn = ? AND medicalid = (SELECT userid FROM tb_multitest "
        "WHERE checktime = ? AND dev_sn = ?)"));
    if (!query)
        return false;
    query->bindValue(0, serialNumber);
    query->bindValue(1, checktime);
    query->bindValue(2, serialNumber);
    if (!run(query, QStringLiteral("query error: ")))
        return false;
    bool found = query->next();
    if (found && user)
        *user = multiTestReportUserFromRow(query->record(), serialNumber);
    query->finish();
    QSqlQuery *remarkQuery =
        statement(QStringLiteral("SELECT remark FROM tb_multitest_reportremark WHERE checktime = ? AND dev_sn = ?"));
    if (!remarkQuery)
        return found;
    remarkQuery->bindValue(0, checktime);
    remarkQuery->bindValue(1, serialNumber);
    if (run(remarkQuery, QStringLiteral("query error: ")) && remarkQuery->next() && remark)
        *remark = remarkQuery->value(0).toString();
    remarkQuery->finish();
    return found;
}

QString DbOperator::multiTestReportUserName(const QString &serialNumber, const QString &medicalId)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query =
        statement(QStringLiteral("SELECT name FROM tb_multitest_reportusr WHERE dev_sn = ? AND medicalid = ?"));
    if (!query)
        return QString();
    query->bindValue(0, serialNumber);
    query->bindValue(1, medicalId);
    if (!run(query, QStringLiteral("query error: ")))
        return QString();
    const QString name = query->next() ? query->value(0).toString() : QString();
    query->finish();
    return name;
}

QVector<MultiTestReportUser> DbOperator::multiTestUsers(const QString &serialNumber)
{
    const DbConnections::Pin pin(connections);
    QVector<MultiTestReportUser> users;
    QSqlQuery *query = statement(QStringLiteral("SELECT * FROM tb_multitest_reportusr WHERE dev_sn = ?"));
    if (!query)
        return users;
    query->bindValue(0, serialNumber);
    if (!run(query, QStringLiteral("query error: ")))
        return users;
    while (query->next())
        users.append(multiTestReportUserFromRow(query->record(), serialNumber));
    query->finish();
    QSqlQuery *count = statement(
        QStringLiteral("SELECT count(T.checktime) FROM tb_multitest as T WHERE T.dev_sn = ? AND T.userid = ?"));
    for (MultiTestReportUser &user : users) {
        if (!count)
            break;
        count->bindValue(0, serialNumber);
        count->bindValue(1, user.medicalId);
        if (run(count, QStringLiteral("query error: ")) && count->next())
            user.recordCount = count->value(0).toInt();
        count->finish();
    }
    return users;
}

bool DbOperator::deleteMultiTestUserRecords(const QString &serialNumber, const QString &medicalId)
{
    const DbConnections::Pin pin(connections);
    // The side rows first, found through the records' keys (checktime + serial number), then the
    // records: a type count read from tb_devCheck must not keep counting them.
    static const char *const deletes[] = {
        "delete from tb_devCheck where flowid in (select checktime || dev_sn from tb_multitest "
        "where dev_sn = ? and userid = ?)",
        "delete from tb_reportuser where flowid in (select checktime || dev_sn from tb_multitest "
        "where dev_sn = ? and userid = ?)",
        "delete from tb_multitest_reportremark where checktime || dev_sn in (select checktime || dev_sn from "
        "tb_multitest where dev_sn = ? and userid = ?)",
        "DELETE FROM tb_multitest WHERE dev_sn = ? AND userid = ?",
    };
    if (!begin())
        return false;
    for (const char *sql : deletes) {
        QSqlQuery *query = statement(QString::fromLatin1(sql));
        if (!query) {
            rollback();
            return false;
        }
        query->bindValue(0, serialNumber);
        query->bindValue(1, medicalId);
        if (!run(query, QStringLiteral("delete check failed:"))) {
            rollback();
            return false;
        }
    }
    if (!commit()) {
        rollback();
        return false;
    }
    return true;
}

QVector<StoredRecord> DbOperator::queryRecords(int checkType, const QString &serialNumber, const QString &userId)
{
    QVector<StoredRecord> list;
    forEachRecord(checkType, serialNumber, userId, [&list](const StoredRecord &rec) {
        list.append(rec);
        return true;
    });
    return list;
}

int DbOperator::forEachRecord(int checkType, const QString &serialNumber, const QString &userId,
                              const RecordVisitor &visit)
{
    const DbConnections::Pin pin(connections);
    const RecordTable *table = recordTable(checkType);
    if (!table)
        return -1;
    using F = RecordTable::SelectForm;
    const bool perUser = table->selectForm != F::DeviceLevel;
    const bool withUser = perUser && !userId.isEmpty();
    const QString sql = table->selectSql(withUser);
    SqliteStatement *cached = connections.native(sql);
    if (!cached)
        return -1;
    // A visitor that lists the same type again (nested) gets a statement of its own.
    std::unique_ptr<SqliteStatement> own;
    if (cached->isBusy()) {
        own = std::make_unique<SqliteStatement>(connections.nativeHandle(), sql);
        if (!own->isValid())
            return -1;
    }
    SqliteStatement *query = own ? own.get() : cached;
    int index = 0;
    query->bind(index++, serialNumber);
    if (table->selectForm != F::Holter && table->selectForm != F::MultiTest)
        query->bind(index++, qint64(checkType));
    if (withUser)
        query->bind(index++, userId);
    const RawLayout &layout = table->info().layout;
    const ColumnMap map = mapColumns(*query, layout);
    QByteArray userIdBytes;
    int visited = 0;
    StoredRecord rec;
    rec.checkType = checkType;
    for (bool row = query->first(); row; row = query->next()) {
        rec.serialNumber = map.devSn >= 0 ? query->text(map.devSn) : serialNumber;
        int size = 0;
        const char *checktime = query->utf8(map.checktime, &size);
        bool digits = false;
        rec.time = DeviceDateTime::fromDigits(checktime, size, &digits);
        if (!digits)
            rec.time = DeviceDateTime::fromValue(query->value(map.checktime));
        rec.flowid = map.flowid >= 0 ? query->text(map.flowid) : rec.time.toText() + rec.serialNumber;
        if (perUser && map.userid >= 0)
            setText(&rec.userId, &userIdBytes, *query, map.userid);
        // One buffer for every row, copied only by a visitor that keeps the record.
        rec.bytes.fill('\0', layout.size);
        rec.time.writeTo(rec.bytes);
        for (int i = 0; i < layout.fields.size(); ++i) {
            const int column = map.fields[i];
            if (column < 0)
                continue;
            const RawField &field = layout.fields[i];
            const int type = query->type(column);
            const char *text = type == SQLITE_TEXT ? query->utf8(column, &size) : nullptr;
            if (!field.isText && type == SQLITE_INTEGER)
                RawLayout::setNumber(rec.bytes, field, query->integer(column));
            else if (field.isText && text && isAscii(text, size))
                le::writeText(rec.bytes, field.offset, field.width, QByteArray::fromRawData(text, size));
            else
                layout.setValue(rec.bytes, field, query->value(column));
        }
        ++visited;
        if (!visit(rec))
            break;
    }
    const bool failed = query->failed();
    if (failed)
        LOG_ERR << table->selectError << query->error();
    query->reset();
    return failed ? -1 : visited;
}

namespace {

StoredDevice deviceFromRow(const QSqlRecord &row)
{
    StoredDevice device;
    device.info.sn = row.value(QStringLiteral("sn")).toString().toLatin1();
    device.dispname = row.value(QStringLiteral("dispname")).toString();
    device.info.hwMajor = quint8(row.value(QStringLiteral("hwMajor")).toInt());
    device.info.hwMinor = quint8(row.value(QStringLiteral("hwMinor")).toInt());
    device.info.bootloaderVer = quint16(row.value(QStringLiteral("bootloaderVer")).toInt());
    device.info.lockBit = quint8(row.value(QStringLiteral("lockBit")).toInt());
    device.info.hardwareVer = qint16(row.value(QStringLiteral("hardwareVer")).toInt());
    device.info.appVer = quint32(row.value(QStringLiteral("appVer")).toLongLong());
    device.info.languageVer = quint32(row.value(QStringLiteral("languageVer")).toLongLong());
    device.info.agreementVer = quint16(row.value(QStringLiteral("agreementVer")).toInt());
    device.branchCode = row.value(QStringLiteral("branchcode")).toString();
    return device;
}

} // namespace

QVector<StoredDevice> DbOperator::allDevices()
{
    const DbConnections::Pin pin(connections);
    QVector<StoredDevice> devices;
    QSqlQuery *query = statement(QStringLiteral("select * from tb_device order by rowid desc"));
    if (!query || !run(query, QStringLiteral("select all devices failed : ")))
        return devices;
    while (query->next())
        devices.append(deviceFromRow(query->record()));
    query->finish();
    return devices;
}

bool DbOperator::queryDevice(const QString &serialNumber, StoredDevice *device)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query = statement(QStringLiteral("select * from tb_device where sn = ?"));
    if (!query)
        return false;
    query->bindValue(0, serialNumber);
    if (!run(query, QStringLiteral("query device error: ")))
        return false;
    const bool found = query->next();
    if (found && device)
        *device = deviceFromRow(query->record());
    query->finish();
    return found;
}

QVector<int> DbOperator::modelCodes()
{
    const DbConnections::Pin pin(connections);
    QVector<int> codes;
    QSqlQuery *query = statement(QStringLiteral("select hwMajor from tb_device"));
    if (!query || !run(query, QStringLiteral("query error: ")))
        return codes;
    while (query->next())
        codes.append(query->value(0).toInt());
    query->finish();
    return codes;
}

int DbOperator::recordCount(const QString &serialNumber, int checkType)
{
    const DbConnections::Pin pin(connections);
    // The rows the list's own select gives: a key whose record is gone (or never whole) is not
    // counted, so the tree, the list and kelvo-cli tree never disagree.
    const RecordTable *table = recordTable(checkType);
    using F = RecordTable::SelectForm;
    QSqlQuery *query = statement(
        table ? table->countSql() : QStringLiteral("select count(flowid) from tb_devCheck where sn=? and checkType=?"));
    if (!query)
        return -1;
    query->bindValue(0, serialNumber);
    if (!table || (table->selectForm != F::Holter && table->selectForm != F::MultiTest))
        query->bindValue(1, checkType);
    if (!run(query, QStringLiteral("get checktype item count failed. error info : ")))
        return -1;
    const int count = query->next() ? query->value(0).toInt() : 0;
    query->finish();
    return count;
}

QVector<DeviceUser> DbOperator::deviceUsers(const QString &serialNumber, int isXUser, int checkType)
{
    const DbConnections::Pin pin(connections);
    QVector<DeviceUser> users;
    QSqlQuery *query = statement(QStringLiteral(
        "select A.userid, B.medicalid, B.name from tb_devUser as A, tb_user as B where sn = ? and A.userid = B.userid "
        "and B.isXUser = ?"));
    if (!query)
        return users;
    query->bindValue(0, serialNumber);
    query->bindValue(1, isXUser);
    if (!run(query, QStringLiteral("query device user list failed.")))
        return users;
    while (query->next()) {
        DeviceUser user;
        user.userId = query->value(0).toString();
        user.medicalId = query->value(1).toString();
        user.name = query->value(2).toString();
        users.append(user);
    }
    query->finish();
    // All users' counts in one pass over the device's records of the type.
    QSqlQuery *count = statement(QStringLiteral(
        "select B.userid, count(A.flowid) from tb_devCheck as A, tb_check as B where A.flowid = B.flowid and "
        "A.sn = ? and A.checkType = ? group by B.userid"));
    if (users.isEmpty() || !count)
        return users;
    count->bindValue(0, serialNumber);
    count->bindValue(1, checkType);
    if (run(count, QStringLiteral("query device user list failed."))) {
        QHash<QString, int> counts;
        while (count->next())
            counts.insert(count->value(0).toString(), count->value(1).toInt());
        for (DeviceUser &user : users)
            user.recordCount = counts.value(user.userId);
    }
    count->finish();
    return users;
}

bool DbOperator::queryUser(const QString &userId, User *user)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query = statement(QStringLiteral("select * from tb_user where userid = ?"));
    if (!query)
        return false;
    query->bindValue(0, userId);
    if (!run(query, QStringLiteral("query error: ")))
        return false;
    const bool found = query->next();
    if (found && user) {
        const QSqlRecord row = query->record();
        user->userId = row.value(QStringLiteral("userid")).toString();
        user->name = row.value(QStringLiteral("name")).toString();
        user->medicalId = row.value(QStringLiteral("medicalid")).toString();
        user->sex = row.value(QStringLiteral("sex")).toInt();
        user->birthday = dateFromText(row.value(QStringLiteral("birthday")).toString());
        user->height = quint16(row.value(QStringLiteral("height")).toInt());
        user->weight = quint16(row.value(QStringLiteral("weight")).toInt());
        user->isXUser = row.value(QStringLiteral("isXUser")).toInt();
    }
    query->finish();
    return found;
}

QSet<QString> DbOperator::syncedFlowids(const QString &serialNumber)
{
    return flowidsOf(QStringLiteral("select flowid from tb_devCheck where sn = ?"), serialNumber);
}

QSet<QString> DbOperator::reportUserFlowids(const QString &serialNumber)
{
    return flowidsOf(QStringLiteral("select R.flowid from tb_reportuser as R, tb_devCheck as D "
                                    "where D.flowid = R.flowid and D.sn = ?"),
                     serialNumber);
}

// The flowids a one-column select of a device's rows gives (empty when it fails: logged by run()).
QSet<QString> DbOperator::flowidsOf(const QString &sql, const QString &serialNumber)
{
    const DbConnections::Pin pin(connections);
    QSet<QString> flowids;
    QSqlQuery *query = statement(sql);
    if (!query)
        return flowids;
    query->bindValue(0, serialNumber);
    if (run(query, QStringLiteral("query error: "))) {
        while (query->next())
            flowids.insert(query->value(0).toString());
    }
    query->finish();
    return flowids;
}

bool DbOperator::queryReportUser(const QString &flowid, ReportUser *user)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query = statement(QStringLiteral("select * from tb_reportuser where flowid = ?"));
    if (!query)
        return false;
    query->bindValue(0, flowid);
    if (!run(query, QStringLiteral("query error: ")))
        return false;
    const bool found = query->next();
    if (found && user) {
        const QSqlRecord row = query->record();
        user->flowid = flowid;
        user->userId = row.value(QStringLiteral("userid")).toString();
        user->medicalId = row.value(QStringLiteral("medicalid")).toString();
        user->name = row.value(QStringLiteral("name")).toString();
        user->sex = row.value(QStringLiteral("sex")).toInt();
        user->birthday = dateFromText(row.value(QStringLiteral("birthday")).toString());
        user->age = row.value(QStringLiteral("age")).toInt();
        user->remarks = row.value(QStringLiteral("remarks")).toString();
        user->indication = row.value(QStringLiteral("indication")).toString();
        user->physician = row.value(QStringLiteral("physician")).toString();
    }
    query->finish();
    return found;
}

bool DbOperator::saveReportUser(const ReportUser &user)
{
    const DbConnections::Pin pin(connections);
    QSqlQuery *query = statement(QStringLiteral(
        "insert or replace into tb_reportuser (flowid, userid, name, sex, birthday, age, remarks, medicalid,physician, "
        "indication) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!query)
        return false;
    bindAll(query, {user.flowid, user.userId, user.name, user.sex, dateText(user.birthday), user.age, user.remarks,
                    user.medicalId, user.physician, user.indication});
    return run(query, QStringLiteral("update user info error: "));
}

bool DbOperator::deleteRecord(int checkType, const QString &serialNumber, const QString &checktime,
                              const QString &userName)
{
    const DbConnections::Pin pin(connections);
    // Every row of the record goes, those of its own table too (Holter and SpO2 with temperature
    // included): a deleted patient's data must not stay behind.
    const CheckTypeInfo *info = checkTypeInfo(checkType);
    const QString flowid = checktime + serialNumber + (checkType == CheckType::GlucoseUser ? userName : QString());
    if (!begin())
        return false;
    bool ok = true;
    if (info) {
        QSqlQuery *query = nullptr;
        if (checkType == CheckType::MultiTest) {
            // Its remark first: the key's rows go together (no cascade runs on this connection).
            query =
                statement(QStringLiteral("delete from tb_multitest_reportremark where dev_sn = ? and checktime = ?"));
            if (query) {
                query->bindValue(0, serialNumber);
                query->bindValue(1, checktime);
            }
            ok = run(query, QStringLiteral("delete check failed:"));
            query =
                ok ? statement(QStringLiteral("DELETE FROM tb_multitest WHERE dev_sn = ? AND checktime = ?")) : nullptr;
            if (query) {
                query->bindValue(0, serialNumber);
                query->bindValue(1, checktime);
            }
        } else {
            query = statement(QStringLiteral("delete from %1 where flowid = ?").arg(QLatin1String(info->table)));
            if (query)
                query->bindValue(0, flowid);
        }
        ok = run(query, QStringLiteral("delete check failed:"));
    }
    static const struct
    {
        const char *table;
        const char *errorText;
    } sideTables[] = {{"tb_check", "error cmd : "}, {"tb_devCheck", "error cmd : "}, {"tb_reportuser", "error cmd: "}};
    for (const auto &side : sideTables) {
        if (!ok)
            break;
        QSqlQuery *query = statement(QStringLiteral("delete from %1 where flowid = ?").arg(QLatin1String(side.table)));
        if (query)
            query->bindValue(0, flowid);
        ok = run(query, QString::fromLatin1(side.errorText));
    }
    if (!ok || !commit()) {
        rollback();
        return false;
    }
    return true;
}

DbOperator *DbSingleton()
{
    static OnceInit<DbOperator> once;
    return once.get([] { return new DbOperator; });
}
