/*
 * Tests the record store reached through DbOperator against a SQLite file and, through the engine
 * data rows, a PostgreSQL server. init gives each test a fresh temporary data directory, plus a
 * fresh server database on server rows, and opens the store; cleanup closes it. The helpers build
 * raw records whose fields all differ. They also read and write tables directly through the main
 * connection, "db_kelvo", to check rows the API does not return. The tests cover the schema
 * version and upgrade, the record key rules, deletion of side rows, transactions, concurrent
 * threads and the threaded read-ahead.
 */
#include "records/ByteBuilder.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "db/RecordReadAhead.h"
#include "db/RecordTable.h"
#include "db/SqlDialect.h"
#include "support/LogWatch.h"
#include "support/PgTestDatabase.h"
#include "support/TypedRecords.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <algorithm>

namespace {

// The serial number most tests store under. Stored flowids are the 14-digit check time text
// followed by this serial, plus the user name for GlucoseUser records.
const QString Serial = QStringLiteral("1234X5678");

// A record of any type with every field set to a value that tells the fields apart.
QByteArray makeRecord(int checkType, int second, int salt = 0)
{
    // The layout gives the record's byte size and its fields; the record starts all zero before
    // the time and each field are written.
    const RawLayout &layout = checkTypeInfo(checkType)->layout;
    QByteArray bytes(layout.size, '\0');
    // Every record made here falls on 2020-01-02 03:04 and only the second varies, so second 1
    // yields the flowid prefix "20200102030401" that the tests below expect.
    DeviceDateTime time;
    time.year = 2020;
    time.month = 1;
    time.day = 2;
    time.hour = 3;
    time.minute = 4;
    time.second = quint8(second);
    time.writeTo(bytes);
    // Fields are numbered from 1 + salt, so two records of one second differ only when their salts
    // differ. With salt 0 the first field gets "n'1", or 101 if unsigned, or -1 if signed; salt 5
    // starts at 6. The apostrophe in the text checks that quoting is kept.
    int k = 1 + salt;
    for (const RawField &field : layout.fields) {
        if (field.isText)
            layout.setValue(bytes, field, QStringLiteral("n'%1").arg(k));
        else
            layout.setValue(bytes, field, field.isSigned ? -k : k + 100);
        // Each field gets the next number, so no two fields of one record hold the same value and
        // a swapped column shows up.
        ++k;
    }
    return bytes;
}

// Records of one type told apart by their time: index seconds after midnight.
QByteArray recordAt(int checkType, int index)
{
    // Starts from a salt-0 record so records at different indexes differ only in their time, and
    // therefore in their key.
    QByteArray bytes = makeRecord(checkType, 0);
    DeviceDateTime time = DeviceDateTime::fromBytes(bytes);
    // For example, index 3725 gives hour 1, minute 2, second 5. Indexes below 86400 all map to
    // distinct times of the same day, and the tests here use at most 2600.
    time.hour = quint8(index / 3600 % 24);
    time.minute = quint8(index / 60 % 60);
    time.second = quint8(index % 60);
    time.writeTo(bytes);
    return bytes;
}

// The store's main connection by name; false keeps it from being opened here, so these helpers
// only see what the store itself opened.
QSqlDatabase mainConnection()
{
    return QSqlDatabase::database(QStringLiteral("db_kelvo"), false);
}

// Runs a scalar query with positional values and returns the first column of the first row as an
// int. It returns -1 if the query fails or yields no row, and that value never equals a count the
// tests expect.
int rows(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(mainConnection());
    query.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    // The -1 result is what the failed-query comparisons in the tests rely on.
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Runs unprepared SQL on the main connection and logs the driver's error and the statement when it
// fails, so a failing setup statement can be found in the test output.
bool exec(const QString &sql)
{
    QSqlQuery query(mainConnection());
    const bool ok = query.exec(sql);
    if (!ok)
        qWarning() << query.lastError().text() << sql;
    return ok;
}

// A trigger that makes inserts into a table fail (with "refused") where a condition on the new
// row holds, in the engine's own form.
bool refuseInserts(bool server, const QString &table, const QString &when)
{
    // SQLite puts the condition and body straight into the trigger, and raise(abort) fails the
    // whole statement.
    if (!server)
        return exec(QStringLiteral("create trigger refuse before insert on %1 when %2 "
                                   "begin select raise(abort, 'refused'); end")
                        .arg(table, when));
    // The server needs a trigger function first. Its body is a single-quoted string, so the
    // message's quotes are doubled inside it. The trigger then runs per row and takes the
    // condition in parentheses.
    return exec(QStringLiteral("create or replace function refuse() returns trigger language plpgsql as "
                               "'begin raise exception ''refused''; end'")) &&
           exec(QStringLiteral("create trigger refuse before insert on %1 for each row when (%2) "
                               "execute function refuse()")
                    .arg(table, when));
}

// A table's column names in lower case (the server folds them so).
QStringList columns(const QString &table)
{
    // A failed query or an unknown table gives an empty list, since next() is then false.
    QStringList names;
    QSqlQuery query(mainConnection());
    // The dialect supplies the catalog query, so the same check runs on both engines; the table
    // name is its only bound value.
    query.prepare(DbConnections::dialectOf(mainConnection()).tableColumnsSql());
    query.addBindValue(table);
    query.exec();
    while (query.next())
        names << query.value(0).toString().toLower();
    return names;
}

// Skips a test of a SQLite file's own (its header, its journal, a copy of the file).
#define SQLITE_FILE_ONLY()                                                                                             \
    if (onServer)                                                                                                      \
        QSKIP("of a SQLite database file only");

// A device with the given serial as Latin-1 and the model in hwMajor; 19 is the default model and
// usersOfModel53KeepTheirNames passes 53. appVer is above the signed 32-bit range, so reading it
// back checks that unsigned values keep all their bits.
DeviceInfo device(const QString &sn, int model = 19)
{
    DeviceInfo info;
    info.sn = sn.toLatin1();
    info.hwMajor = quint8(model);
    info.appVer = 0xFFFFFFF0u;
    return info;
}

// The user key is serial plus name, so user(Serial, "Ann") has the key Serial + "Ann" that the
// per-user tests filter by.
User user(const QString &sn, const QString &name)
{
    User u;
    u.name = name;
    u.userId = sn + name;
    u.birthday = QDate(1980, 5, 6);
    u.sex = 1;
    u.height = 170;
    u.weight = 60;
    return u;
}

} // namespace

// Runs every test once per engine row from initTestCase_data. It keeps a pointer to the store
// singleton and the per-test directory and server database, so each test starts with an empty,
// freshly opened store.
class TestDbOperator : public QObject
{
    Q_OBJECT
private:
    // A fresh temporary data directory per test; cleanup resets it last, after the store is closed
    // and the server database is released.
    QScopedPointer<QTemporaryDir> dir;
    // The singleton store; cleanup closes it but never deletes it.
    DbOperator *db = nullptr;
    // Set only on server rows; resetting it in cleanup drops that test's server database.
    std::unique_ptr<PgTestDatabase> serverDatabase;
    // Filled in init from the current engine row; SQLITE_FILE_ONLY reads it.
    bool onServer = false;

    // Stores the device and its user Ann, which most inserts need because records are refused
    // without them. A failing QVERIFY here returns only from this helper, so the caller keeps
    // running and the test is still marked failed.
    void storeDeviceAndUser()
    {
        QVERIFY(db->insertDevice(device(Serial), QStringLiteral("13050001")));
        QCOMPARE(db->insertUsers(Serial, {user(Serial, QStringLiteral("Ann"))}), 1);
    }

private slots:
    // Global data rows, so every test function runs once per engine.
    void initTestCase_data() { PgTestDatabase::engineRows(); }

    void init()
    {
        // Must come first, since the server branch below reads onServer.
        KZ_ENGINE_INIT(onServer)
        dir.reset(new QTemporaryDir);
        QVERIFY(dir->isValid());
        // Points the configuration at the new directory before the store reads its data directory
        // from it.
        overrideDataDir(dir->path());
        db = DbSingleton();
        // Clears any server URL left by an earlier server row, so SQLite rows open a file in the
        // new directory.
        db->setServerUrl(QString());
        if (onServer) {
            serverDatabase = std::make_unique<PgTestDatabase>();
            QVERIFY(serverDatabase->isValid());
            db->setServerUrl(serverDatabase->url());
        }
        db->setDataDirectory(CfgSingleton()->getDataDir());
        QVERIFY(db->openDatabase());
        // SQLite rows must open db_kelvo.db inside the temporary directory; server rows report the
        // server URL as the path.
        QCOMPARE(db->databasePath(), onServer ? serverDatabase->url() : dir->path() + QStringLiteral("/db_kelvo.db"));
    }

    void cleanup()
    {
        if (db)
            db->closeDatabase();
        // The server database goes before the directory, once the store no longer holds it open.
        serverDatabase.reset();
        dir.reset();
    }

    // Opening an already open store, and reopening after a close, applies the schema again;
    // neither may add duplicate columns or rows.
    void schemaAppliedTwiceKeepsOneColumn()
    {
        storeDeviceAndUser();
        db->closeDatabase();
        QVERIFY(db->openDatabase());
        QVERIFY(db->openDatabase());
        // Names are compared in lower case because columns() folds them, so both engines compare
        // the same.
        QCOMPARE(columns(QStringLiteral("tb_device")),
                 QStringList({"sn", "dispname", "hwmajor", "hwminor", "bootloaderver", "lockbit", "hardwarever",
                              "appver", "languagever", "agreementver", "branchcode"}));
        QCOMPARE(columns(QStringLiteral("tb_glucose")),
                 QStringList({"flowid", "checktime", "glucose", "note", "type"}));
        QCOMPARE(columns(QStringLiteral("tb_reportuser")).size(), 10);
        QCOMPARE(columns(QStringLiteral("tb_multitest")).size(), 31);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_device")), 1);
        // The dialect reads the stored schema version in each engine's own form; the store is at
        // version 3.
        QCOMPARE(rows(DbConnections::dialectOf(mainConnection()).schemaVersionSql()), 3);
    }

    // The schema is applied once and its version kept in the file; a database the schema cannot
    // be applied to (here an earlier program left a view where a table belongs) is reported and
    // left as it was.
    void schemaVersionAndRealErrors()
    {
        // QSKIP returns from the test, so everything below runs on SQLite only.
        SQLITE_FILE_ONLY()
        QCOMPARE(rows(QStringLiteral("pragma user_version")), 3);
        // The tree's counts find their rows through an index, not a scan of every record.
        QCOMPARE(rows(QStringLiteral("select count(*) from sqlite_master where type = 'index' and name in "
                                     "('ix_devCheck_sn_checkType', 'ix_check_userid')")),
                 2);
        // A second data directory whose database already holds a view named tb_reportuser, so the
        // schema cannot be applied to it.
        const QString broken = dir->path() + QStringLiteral("/broken");
        QVERIFY(QDir().mkpath(broken));
        {
            // Scoped so this handle is gone before removeDatabase; Qt warns when a connection is
            // removed while a handle to it still exists.
            QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            old.setDatabaseName(broken + QStringLiteral("/db_kelvo.db"));
            QVERIFY(old.open());
            QVERIFY(QSqlQuery(old).exec("create view tb_reportuser as select 1 as flowid"));
            old.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("old"));
        db->setDataDirectory(broken);
        // The open must fail rather than report success on a half-built schema.
        QVERIFY(!db->openDatabase());
        // Switches back so the store is open again on the good file for cleanup.
        db->setDataDirectory(dir->path());
        QVERIFY(db->openDatabase());
        QSqlDatabase side = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("side"));
        side.setDatabaseName(broken + QStringLiteral("/db_kelvo.db"));
        QVERIFY(side.open());
        QSqlQuery q(side);
        // Reads the broken file directly: no tb_device and a user_version of 0 show that none of
        // the schema was kept.
        QVERIFY(q.exec("select count(*) from sqlite_master where name = 'tb_device'") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QVERIFY(q.exec("pragma user_version") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        // The query, the connection and then the handle are released in that order, so
        // removeDatabase finds nothing still in use.
        q.finish();
        side.close();
        side = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("side"));
    }

    // A file built with older definitions, where tb_device lacks branchcode and tb_glucose lacks
    // type, must be upgraded in place and keep its rows.
    void schemaUpgradesOlderDatabase()
    {
        SQLITE_FILE_ONLY()
        const QString older = dir->path() + QStringLiteral("/older");
        QVERIFY(QDir().mkpath(older));
        const QString path = older + QStringLiteral("/db_kelvo.db");
        {
            QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            old.setDatabaseName(path);
            QVERIFY(old.open());
            QSqlQuery q(old);
            QVERIFY(q.exec("create table tb_device (sn varchar(20) primary key, dispname varchar(50), hwMajor int, "
                           "hwMinor int, bootloaderVer int, lockBit tinyint, hardwareVer int, appVer int, "
                           "languageVer int, agreementVer int)"));
            QVERIFY(q.exec("insert into tb_device (sn, dispname, hwMajor) values ('OLD1', 'OLD1', 2)"));
            QVERIFY(q.exec("create table tb_glucose (flowid varchar(40) primary key, checktime varchar(20), "
                           "glucose int, note varchar(40))"));
            QVERIFY(q.exec("insert into tb_glucose values ('20190101000000OLD1', '20190101000000', 55, 'x')"));
            old.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("old"));

        // The store is pointed at the older file's directory; the same singleton is then opened
        // there.
        overrideDataDir(older);
        DbSingleton()->setDataDirectory(CfgSingleton()->getDataDir());
        QVERIFY(db->openDatabase());
        StoredDevice stored;
        QVERIFY(db->queryDevice(QStringLiteral("OLD1"), &stored));
        // The column added to an existing device row must read as empty text, not as null.
        QCOMPARE(stored.branchCode, QString(""));
        QVERIFY(!stored.branchCode.isNull());
        QSqlQuery q(mainConnection());
        QVERIFY(q.exec("select type from tb_glucose"));
        QVERIFY(q.next());
        // The glucose row that existed before the upgrade gets a null type.
        QVERIFY(q.value(0).isNull());
        q.finish();
        // After the upgrade the version, the two ix_ indexes and tb_patient_link match a freshly
        // created file.
        QCOMPARE(rows(QStringLiteral("pragma user_version")), 3);
        QCOMPARE(rows(QStringLiteral("select count(*) from sqlite_master where type = 'index' and name like 'ix_%'")),
                 2);
        QCOMPARE(rows(QStringLiteral("select count(*) from sqlite_master where name = 'tb_patient_link'")), 1);
    }

    // One row per check type, with perUser taken from hasCheckRow, which decides whether tb_check
    // gets rows.
    void insertListTwiceAndReadBack_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("perUser");
        for (const CheckTypeInfo &info : checkTypeTable()) {
            // Holter and multi-test records are stored through their own calls elsewhere in this
            // file, not through insertRecords.
            if (info.code == CheckType::Holter || info.code == CheckType::MultiTest)
                continue;
            QTest::newRow(info.name) << info.code << info.hasCheckRow;
        }
    }

    // Storing the same list twice must leave one row per record. Each call still returns 2, so the
    // result counts the records handled, not the rows added.
    void insertListTwiceAndReadBack()
    {
        QFETCH(int, code);
        QFETCH(bool, perUser);
        storeDeviceAndUser();
        const QString userId = perUser ? Serial + QStringLiteral("Ann") : QString();
        // Two records at seconds 1 and 2 whose fields also differ through salt 5.
        const QVector<QByteArray> list{makeRecord(code, 1), makeRecord(code, 2, 5)};
        QCOMPARE(db->insertRecords(code, Serial, list, userId, QStringLiteral("Ann")), 2);
        QCOMPARE(db->insertRecords(code, Serial, list, userId, QStringLiteral("Ann")), 2);

        const QString table = QString::fromLatin1(checkTypeInfo(code)->table);
        QCOMPARE(rows(QStringLiteral("select count(*) from %1").arg(table)), 2);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_devCheck where checkType = ?"), {code}), 2);
        // tb_check gets rows only for types that have check rows, and only when a user key is
        // given.
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_check")), perUser ? 2 : 0);
        QCOMPARE(db->recordCount(Serial, code), 2);

        const QVector<StoredRecord> stored = db->queryRecords(code, Serial);
        QCOMPARE(stored.size(), 2);
        // Records are read newest first, so second 2 comes before second 1.
        QCOMPARE(stored[0].bytes, list[1]); // newest first
        QCOMPARE(stored[1].bytes, list[0]);
        QCOMPARE(stored[0].userId, userId);
        // GlucoseUser keys carry the user name after the serial, so two users may store the same
        // second; for example, second 1 gives "20200102030401" + Serial + "Ann".
        const QString tail = code == CheckType::GlucoseUser ? Serial + QStringLiteral("Ann") : Serial;
        QCOMPARE(stored[1].flowid, QStringLiteral("20200102030401") + tail);
        if (perUser) {
            // Filtering by user key returns Ann's two records and none for Bob, who has no
            // records.
            QCOMPARE(db->queryRecords(code, Serial, userId).size(), 2);
            QCOMPARE(db->queryRecords(code, Serial, Serial + QStringLiteral("Bob")).size(), 0);
        }
    }

    // A list of any length keeps the keys of its rows and reads their records a page at a time:
    // the keys come in the list's order and read back the list's records, of its owner only.
    void keysReadTheListsRecords_data()
    {
        QTest::addColumn<int>("code");
        for (const CheckTypeInfo &info : checkTypeTable())
            QTest::newRow(info.name) << info.code;
    }

    // The SQLite store keeps a list's row keys and reads records back by key; server rows skip the
    // test.
    void keysReadTheListsRecords()
    {
        QFETCH(int, code);
        if (onServer)
            QSKIP("the window's keyed list reads a SQLite store only");
        storeDeviceAndUser();
        QCOMPARE(db->insertUsers(Serial, {user(Serial, QStringLiteral("Bob"))}), 1);
        // Stores one record of the type for the named user. Each type uses its own call, and
        // insertRecords gets salt equal to the second so the three records differ in value as well
        // as time.
        const auto store = [this, code](const QString &name, int second) {
            User u = user(Serial, name);
            u.medicalId = name;
            if (code == CheckType::Holter)
                return db->insertHolter(Serial, QStringLiteral("202001020304%1").arg(second, 2, 10, QLatin1Char('0')),
                                        u, 60);
            if (code == CheckType::MultiTest)
                return db->insertMultiTests(Serial, u,
                                            records::parseAll<MultiTestRecord>({makeRecord(code, second)})) == 1;
            const bool perUser = checkTypeInfo(code)->hasCheckRow;
            return db->insertRecords(code, Serial, {makeRecord(code, second, second)}, perUser ? u.userId : QString(),
                                     name) == 1;
        };
        QVERIFY(store(QStringLiteral("Ann"), 1));
        QVERIFY(store(QStringLiteral("Bob"), 2));
        QVERIFY(store(QStringLiteral("Ann"), 3));
        // Device-level types list every record of the device, while other types list one owner's:
        // multi-test by the medical id set above, the rest by user key.
        const bool owned = recordTable(code)->selectForm != RecordTable::SelectForm::DeviceLevel;
        const QString owner = !owned                         ? QString()
                              : code == CheckType::MultiTest ? QStringLiteral("Ann")
                                                             : Serial + "Ann";

        const QVector<StoredRecord> listed = db->queryRecords(code, Serial, owner);
        // Ann stored at seconds 1 and 3 and Bob at 2, so an owner's list has 2 records and a
        // device-level list has all 3.
        QCOMPARE(listed.size(), owned ? 2 : 3);
        QVector<qint64> keys;
        QVERIFY(db->queryRecordKeys(code, Serial, owner, &keys));
        QCOMPARE(keys.size(), listed.size());
        QVector<qint64> everyKey;
        QVERIFY(db->queryRecordKeys(code, Serial, QString(), &everyKey));
        QCOMPARE(everyKey.size(), 3);
        // Asked in another order, with a key of no record and, for an owner's list, another's.
        QVector<qint64> asked(keys.crbegin(), keys.crend());
        asked << -5;
        for (qint64 key : everyKey) {
            if (!keys.contains(key))
                asked << key;
        }
        const QVector<StoredRecord> read = db->queryKeyedRecords(code, Serial, owner, asked);
        // One result per key asked, so positions stay aligned even for keys that match nothing.
        QCOMPARE(read.size(), asked.size());
        for (int i = 0; i < listed.size(); ++i) {
            // With listed records L0 and L1 (keys k0 and k1), asked starts k1, k0, so read[0] must
            // equal L1.
            const StoredRecord &expected = listed.at(listed.size() - 1 - i);
            QCOMPARE(read.at(i).flowid, expected.flowid);
            QCOMPARE(read.at(i).bytes, expected.bytes);
            QCOMPARE(read.at(i).userId, expected.userId);
            QCOMPARE(read.at(i).serialNumber, expected.serialNumber);
        }
        // A key of no record, or of another owner, comes back as an entry with an empty flowid.
        for (int i = listed.size(); i < read.size(); ++i)
            QVERIFY(read.at(i).flowid.isEmpty());
    }

    void refusedWithoutDeviceOrUser()
    {
        // Without a stored device the insert must be refused as a whole: it returns -1 and writes
        // no ECG row.
        const QVector<EcgRecord> ecg{records::parseAll<EcgRecord>({makeRecord(CheckType::Ecg, 1)})};
        // ignoreMessage must precede the call; the expected critical log then does not fail the
        // test.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("foreign key restrict")));
        QCOMPARE(db->insertEcg(Serial, ecg), -1);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_ecg")), 0);

        storeDeviceAndUser();
        const auto daily = records::parseAll<DailyCheckRecord>({makeRecord(CheckType::DailyCheck, 1)});
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("foreign key restrict")));
        // A user key that was never stored is refused in the same way, even though the device now
        // exists.
        QCOMPARE(insertDailyCheck(db, Serial, Serial + QStringLiteral("Nobody"), daily), -1);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_dailycheck")), 0);
        // An empty user key skips the user check.
        QCOMPARE(insertDailyCheck(db, Serial, QString(), daily), 1);
        // An empty serial and an empty list each return 0: nothing is stored, but it is not a
        // failure.
        QCOMPARE(db->insertEcg(QString(), ecg), 0);
        QCOMPARE(db->insertEcg(Serial, {}), 0);
    }

    // The user name in the GlucoseUser key lets Ann and Bob store records at the same second
    // without collision.
    void glucoseOfTwoUsersAtOneTime()
    {
        storeDeviceAndUser();
        QCOMPARE(db->insertUsers(Serial, {user(Serial, QStringLiteral("Bob"))}), 1);
        const auto list = records::parseAll<GlucoseRecord>({makeRecord(CheckType::GlucoseUser, 9)});
        QCOMPARE(insertGlucoseForUser(db, Serial, Serial + "Ann", list, QStringLiteral("Ann")), 1);
        QCOMPARE(insertGlucoseForUser(db, Serial, Serial + "Bob", list, QStringLiteral("Bob")), 1);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_glucose where flowid = ?"),
                      {QStringLiteral("20200102030409") + Serial + "Bob"}),
                 1);
        QCOMPARE(db->queryRecords(CheckType::GlucoseUser, Serial).size(), 2);
        // Deleting with Bob's name removes only Bob's record; Ann's stays, as the count of 1
        // shows.
        QVERIFY(
            db->deleteRecord(CheckType::GlucoseUser, Serial, QStringLiteral("20200102030409"), QStringLiteral("Bob")));
        QCOMPARE(db->queryRecords(CheckType::GlucoseUser, Serial).size(), 1);
    }

    // Rows written outside the store hold checktime once as a number and once as text; both must
    // read back as the same time.
    void checktimeQuotedOrNotReadsTheSame()
    {
        storeDeviceAndUser();
        QVERIFY(exec("insert into tb_ecg values ('20190305080706" + Serial + "', 20190305080706, 1, 0, 0)"));
        QVERIFY(exec("insert into tb_ecg values ('20190305080707" + Serial + "', '20190305080707', 1, 0, 0)"));
        // The key rows point both records at the device with check type 1, which the ECG read
        // below finds.
        QVERIFY(exec("insert into tb_devCheck values ('20190305080706" + Serial + "', '" + Serial + "', 1)"));
        QVERIFY(exec("insert into tb_devCheck values ('20190305080707" + Serial + "', '" + Serial + "', 1)"));
        const auto stored = db->queryRecords(CheckType::Ecg, Serial);
        QCOMPARE(stored.size(), 2);
        // Newest first: 08:07:07 before 08:07:06.
        QCOMPARE(stored[0].time.toDateTime(), QDateTime(QDate(2019, 3, 5), QTime(8, 7, 7)));
        QCOMPARE(stored[1].time.toDateTime(), QDateTime(QDate(2019, 3, 5), QTime(8, 7, 6)));
    }

    // Deleting an ECG record also deletes its report patient, check and key rows. Holter
    // recordings keep the first values stored under a key.
    void deleteEcgAndHolter()
    {
        storeDeviceAndUser();
        const auto ecg = records::parseAll<EcgRecord>({makeRecord(CheckType::Ecg, 1)});
        QCOMPARE(db->insertEcg(Serial, ecg), 1);
        const QString ecgFlowid = QStringLiteral("20200102030401") + Serial;
        ReportUser patient;
        patient.flowid = ecgFlowid;
        patient.name = QStringLiteral("Ann");
        QVERIFY(db->saveReportUser(patient));
        // A check row added by hand under the ECG key must also go when the record is deleted.
        QVERIFY(exec("insert into tb_check values ('" + ecgFlowid + "', 'x')"));
        QVERIFY(db->deleteRecord(CheckType::Ecg, Serial, QStringLiteral("20200102030401")));
        for (const char *table : {"tb_ecg", "tb_check", "tb_devCheck", "tb_reportuser"})
            QCOMPARE(rows(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))), 0);

        QVERIFY(db->insertHolter(Serial, QStringLiteral("20210101101010"), user(Serial, "Ann"), 3600));
        // A recording already stored stays as it was.
        QVERIFY(db->insertHolter(Serial, QStringLiteral("20210101101010"), user(Serial, "Ann"), 1));
        const auto holter = db->queryRecords(CheckType::Holter, Serial);
        QCOMPARE(holter.size(), 1);
        QCOMPARE(holter[0].as<HolterRecord>().duration, quint32(3600));
        QCOMPARE(holter[0].userId, Serial + "Ann");
        // Another user's recording of the same second and length is another recording: refused,
        // never counted as stored under Ann.
        QCOMPARE(db->insertUsers(Serial, {user(Serial, QStringLiteral("Bob"))}), 1);
        StoreCounts counts;
        // counts.unchanged stays 0, so Bob's refused recording is not reported as already stored
        // under Ann's key.
        QVERIFY(!db->insertHolter(Serial, QStringLiteral("20210101101010"), user(Serial, "Bob"), 3600, &counts));
        QCOMPARE(counts.unchanged, 0);
        QCOMPARE(db->queryRecords(CheckType::Holter, Serial).at(0).userId, Serial + "Ann");
        QVERIFY(db->deleteRecord(CheckType::Holter, Serial, QStringLiteral("20210101101010")));
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_holter")), 0);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_devCheck")), 0);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_check")), 0);
    }

    // Deleting a record of any type leaves none of its rows: not in its type's table (Holter and
    // SpO2 with temperature included), nor its owner, device, patient or remark rows.
    void deletingLeavesNoRowOfTheRecord_data()
    {
        QTest::addColumn<int>("code");
        for (const CheckTypeInfo &info : checkTypeTable())
            QTest::newRow(info.name) << info.code;
    }

    // Covers every type, including those not stored through insertRecords, so a type whose
    // deletion misses a side table fails here by name.
    void deletingLeavesNoRowOfTheRecord()
    {
        QFETCH(int, code);
        storeDeviceAndUser();
        const CheckTypeInfo *info = checkTypeInfo(code);
        const QString time = QStringLiteral("20200102030401");
        const QString userId = info->hasCheckRow ? Serial + QStringLiteral("Ann") : QString();
        if (code == CheckType::Holter) {
            QVERIFY(db->insertHolter(Serial, time, user(Serial, "Ann"), 60));
        } else if (code == CheckType::MultiTest) {
            QVERIFY(db->insertMultiTest(Serial, user(Serial, "Ann"),
                                        records::parseAll<MultiTestRecord>({makeRecord(code, 1)}).first()));
            // A remark row is added for the multi-test record so its deletion can be checked too.
            QVERIFY(db->ensureMultiTestReportRemark(Serial, time));
        } else {
            QCOMPARE(db->insertRecords(code, Serial, {makeRecord(code, 1)}, userId, QStringLiteral("Ann")), 1);
        }
        // The same key rule as the stores use: checktime text and serial, with the user name for
        // GlucoseUser.
        const QString flowid = time + Serial + (code == CheckType::GlucoseUser ? QStringLiteral("Ann") : QString());
        ReportUser patient;
        patient.flowid = flowid;
        patient.name = QStringLiteral("Ann");
        QVERIFY(db->saveReportUser(patient));
        QCOMPARE(db->recordCount(Serial, code), 1);

        QVERIFY(db->deleteRecord(code, Serial, time, QStringLiteral("Ann")));
        for (const QString &table :
             {QString::fromLatin1(info->table), QStringLiteral("tb_devCheck"), QStringLiteral("tb_check"),
              QStringLiteral("tb_reportuser"), QStringLiteral("tb_multitest_reportremark")})
            QVERIFY2(rows(QStringLiteral("select count(*) from %1").arg(table)) == 0, qPrintable(table));
        QCOMPARE(db->recordCount(Serial, code), 0);
    }

    // One refused key row must undo the whole call, including the record whose key row was
    // accepted.
    void failedSideRowRollsBackTheWholeCall()
    {
        storeDeviceAndUser();
        // The trigger refuses only key rows at second 2, so the first ECG record at second 1 would
        // succeed on its own.
        QVERIFY(refuseInserts(onServer, QStringLiteral("tb_devCheck"),
                              QStringLiteral("new.flowid like '20200102030402%'")));
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("insert ecg dev check error: .*refused")));
        QCOMPARE(
            db->insertRecords(CheckType::Ecg, Serial, {makeRecord(CheckType::Ecg, 1), makeRecord(CheckType::Ecg, 2)}),
            -1);
        // The record at second 1 is gone as well; none of the call's rows remain.
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_ecg")), 0);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_devCheck")), 0);

        MultiTestRecord record = records::parseAll<MultiTestRecord>({makeRecord(CheckType::MultiTest, 2)}).first();
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("refused")));
        // A multi-test record at second 2 is refused the same way because its key row falls under
        // the trigger.
        QVERIFY(!db->insertMultiTest(Serial, user(Serial, "Ann"), record));
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_multitest")), 0);
        // Moving the record to second 3 takes its key out of the trigger's pattern, so the same
        // record is then stored.
        record.time.second = 3;
        QVERIFY(db->insertMultiTest(Serial, user(Serial, "Ann"), record));
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_multitest")), 1);
    }

    // Inside an outer transaction, a failed call undoes only its own rows; the calls before and
    // after it still commit, and a rollback undoes all of the transaction's calls.
    void outerTransactionKeepsEachCallAtomic()
    {
        storeDeviceAndUser();
        // Key rows of check type 2 are refused; the expectations below show this hits the oximeter
        // call only.
        QVERIFY(refuseInserts(onServer, QStringLiteral("tb_devCheck"), QStringLiteral("new.checkType = 2")));
        QVERIFY(db->beginTransaction());
        QCOMPARE(db->insertRecords(CheckType::Ecg, Serial, {makeRecord(CheckType::Ecg, 1)}), 1);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("refused")));
        QCOMPARE(db->insertRecords(CheckType::Oximeter, Serial, {makeRecord(CheckType::Oximeter, 2)}), -1);
        QCOMPARE(db->insertRecords(CheckType::Thermometer, Serial, {makeRecord(CheckType::Thermometer, 3)}), 1);
        QVERIFY(db->commitTransaction());
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_ecg")), 1);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_oxi")), 0);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_temperature")), 1);

        QVERIFY(db->beginTransaction());
        QCOMPARE(db->insertRecords(CheckType::SleepMonitor, Serial, {makeRecord(CheckType::SleepMonitor, 4)}), 1);
        // The sleep-monitor record from the rolled-back transaction is gone, and the two key rows
        // left are the committed ECG and thermometer rows.
        db->rollbackTransaction();
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_slm")), 0);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_devCheck")), 2);
    }

    // Multi-test records keep their report user, remark and hidden flag in side tables. Deleting a
    // record, or all of a user's records, also removes its key and remark rows.
    void multiTestSideTables()
    {
        storeDeviceAndUser();
        User x = user(Serial, QStringLiteral("Cy"));
        x.medicalId = QStringLiteral("M-1");
        x.userId = Serial + x.medicalId;
        x.isXUser = 1;
        QVERIFY(db->ensureMultiTestReportUser(Serial, x));
        x.name = QStringLiteral("changed");
        // A second ensure with a changed name keeps the report user first stored: the name still
        // reads "Cy".
        QVERIFY(db->ensureMultiTestReportUser(Serial, x));
        QCOMPARE(db->multiTestReportUserName(Serial, "M-1"), QStringLiteral("Cy"));
        const auto list = records::parseAll<MultiTestRecord>(
            {makeRecord(CheckType::MultiTest, 1), makeRecord(CheckType::MultiTest, 2)});
        QCOMPARE(db->insertMultiTests(Serial, x, list), 2);
        QVERIFY(db->ensureMultiTestReportRemark(Serial, QStringLiteral("20200102030401")));
        // The remark's apostrophe must come back unchanged.
        QVERIFY(db->updateMultiTestReportRemark(Serial, QStringLiteral("20200102030401"), QStringLiteral("it's ok")));
        MultiTestReportUser reportUser;
        QString remark;
        QVERIFY(db->queryMultiTestReportUser(Serial, QStringLiteral("20200102030401"), &reportUser, &remark));
        QCOMPARE(reportUser.name, QStringLiteral("Cy"));
        QCOMPARE(reportUser.birthday, QDate(1980, 5, 6));
        QCOMPARE(remark, QStringLiteral("it's ok"));
        const auto users = db->multiTestUsers(Serial);
        QCOMPARE(users.size(), 1);
        // The one user's record count covers both records stored above.
        QCOMPARE(users[0].recordCount, 2);
        const auto stored = db->queryRecords(CheckType::MultiTest, Serial, QStringLiteral("M-1"));
        QCOMPARE(stored.size(), 2);
        // list[1] is the record at second 2, so this compares the newest stored bytes with that
        // record's own bytes.
        QCOMPARE(stored[0].bytes, list[1].time.second == 2 ? records::toBytes(list[1]) : QByteArray());
        // Multi-test keys hold checktime and serial only, with no user part.
        QCOMPARE(stored[0].flowid, QStringLiteral("20200102030402") + Serial);
        QCOMPARE(db->recordCount(Serial, CheckType::MultiTest), 2);
        QVERIFY(!db->isMultiTestUserHidden(Serial, "M-1"));
        QVERIFY(db->setMultiTestUserHidden(Serial, "M-1", true));
        QVERIFY(db->isMultiTestUserHidden(Serial, "M-1"));
        QVERIFY(db->deleteRecord(CheckType::MultiTest, Serial, QStringLiteral("20200102030401")));
        QCOMPARE(db->queryRecords(CheckType::MultiTest, Serial).size(), 1);
        // A remark for the remaining record, so deleting the user's records must remove it too.
        QVERIFY(db->ensureMultiTestReportRemark(Serial, QStringLiteral("20200102030402")));
        QVERIFY(db->deleteMultiTestUserRecords(Serial, "M-1"));
        QCOMPARE(db->queryRecords(CheckType::MultiTest, Serial).size(), 0);
        // The user's records are gone with their device and remark rows: the type counts none.
        QCOMPARE(db->recordCount(Serial, CheckType::MultiTest), 0);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_devCheck")), 0);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_multitest_reportremark")), 0);
    }

    // A type's count is what its list shows: a key whose record row is missing (left behind by
    // an older program's deletion) is not counted.
    void countFollowsTheListedRecords()
    {
        // Oximeter records at seconds 1 and 2 are stored normally; the hand-written key rows below
        // have no record row.
        storeDeviceAndUser();
        QCOMPARE(db->insertRecords(CheckType::Oximeter, Serial,
                                   {makeRecord(CheckType::Oximeter, 1), makeRecord(CheckType::Oximeter, 2)}),
                 2);
        // An orphan key row of code 2, and one of code 16384 (the code the refusal text below
        // gives multi-test records). Neither changes the oximeter list, and neither count includes
        // them.
        QVERIFY(exec("insert into tb_devCheck values ('20200102030409" + Serial + "', '" + Serial + "', 2)"));
        QVERIFY(exec("insert into tb_devCheck values ('20200102030408" + Serial + "', '" + Serial + "', 16384)"));
        QCOMPARE(db->queryRecords(CheckType::Oximeter, Serial).size(), 2);
        QCOMPARE(db->recordCount(Serial, CheckType::Oximeter), 2);
        QCOMPARE(db->recordCount(Serial, CheckType::MultiTest), 0);
        QCOMPARE(db->recordCount(Serial, CheckType::Ecg), 0);
    }

    // Quotes, a semicolon and a comment marker in the serial, user name, branch code and note must
    // all be stored and read back as given.
    void quotesAreStoredUnchanged()
    {
        const QString sn = QStringLiteral("SN'1\"; drop table tb_ecg; --");
        QVERIFY(db->insertDevice(device(sn), QStringLiteral("b'c")));
        const User u = user(sn, QStringLiteral("O'Brien \"Bo\""));
        QCOMPARE(db->insertUsers(sn, {u}), 1);
        GlucoseRecord g;
        g.time.year = 2022;
        g.time.month = 3;
        g.time.day = 4;
        g.note = "it's \"high\"";
        QCOMPARE(insertGlucoseForUser(db, sn, u.userId, {g}, u.name), 1);
        const auto stored = db->queryRecords(CheckType::GlucoseUser, sn, u.userId);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].as<GlucoseRecord>().note, QByteArray("it's \"high\""));
        // The GlucoseUser key: the note record's time text, then the serial, then the user name,
        // quotes included.
        QCOMPARE(stored[0].flowid, g.time.toText() + sn + u.name);
        User back;
        QVERIFY(db->queryUser(u.userId, &back));
        QCOMPARE(back.name, u.name);
        QCOMPARE(back.birthday, u.birthday);
        StoredDevice dev;
        QVERIFY(db->queryDevice(sn, &dev));
        QCOMPARE(dev.branchCode, QStringLiteral("b'c"));
        QCOMPARE(dev.info.appVer, 0xFFFFFFF0u);
        // The device's user list counts the one glucose record for this user.
        QCOMPARE(db->deviceUsers(sn, 0, CheckType::GlucoseUser).value(0).recordCount, 1);
        // tb_ecg is still there with its five columns after the serial text was stored.
        QCOMPARE(columns(QStringLiteral("tb_ecg")).size(), 5);
    }

    // A missing branch code, medical id or user key is stored as empty text, so queries comparing
    // with '' find the rows.
    void emptyTextsAreStoredAsEmptyNotNull()
    {
        QVERIFY(db->insertDevice(device(Serial), QString()));
        User plain = user(Serial, QStringLiteral("Ann")); // from usr.dat: no medical id
        QCOMPARE(db->insertUsers(Serial, {plain}), 1);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_device where branchcode = ''")), 1);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_user where medicalid = ''")), 1);
        QCOMPARE(db->insertRecords(CheckType::DailyCheck, Serial, {makeRecord(CheckType::DailyCheck, 1)}), 1);
        // A daily check stored with no user key gets a tb_check row with an empty user id.
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_check where userid = ''")), 1);
        // A multi-test user without a medical id is found again rather than stored once per sync.
        QVERIFY(db->ensureMultiTestReportUser(Serial, plain));
        QVERIFY(db->ensureMultiTestReportUser(Serial, plain));
        // Two ensures of a user with no medical id leave one report user row, with medicalid ''.
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_multitest_reportusr")), 1);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_multitest_reportusr where medicalid = ''")), 1);
        // The hidden flag works for the user with the empty medical id too.
        QVERIFY(db->setMultiTestUserHidden(Serial, QString(), true));
        QVERIFY(db->isMultiTestUserHidden(Serial, QString()));
    }

    // A model-53 monitor holds its users' names: the records show them.
    void usersOfModel53KeepTheirNames()
    {
        // A model-53 device, given through device()'s model argument.
        QVERIFY(db->insertDevice(device(QStringLiteral("M53"), 53), QString()));
        QCOMPARE(db->insertUsers(QStringLiteral("M53"), {user("M53", "Dee")}), 1);
        User back;
        // The user key is serial plus name, so "M53" and "Dee" give "M53Dee".
        QVERIFY(db->queryUser(QStringLiteral("M53Dee"), &back));
        QCOMPARE(back.name, QStringLiteral("Dee"));
        // An empty user list stores nothing and returns 0.
        QCOMPARE(db->insertUsers(QStringLiteral("M53"), {}), 0);
    }

    // The store runs in WAL mode, so rows may sit outside the main file. After a close from
    // another thread, while two connections stay open, the copied main file alone must hold every
    // committed row.
    void closedDatabaseFileAloneHoldsEveryRecord()
    {
        SQLITE_FILE_ONLY()
        storeDeviceAndUser();
        QSqlQuery mode(mainConnection());
        QVERIFY(mode.exec(QStringLiteral("pragma journal_mode")) && mode.next());
        QCOMPARE(mode.value(0).toString(), QStringLiteral("wal"));
        mode.finish();
        // This thread and a worker keep their connections open while the database is closed.
        QSemaphore written;
        // written tells this thread the worker's insert is done; release keeps the worker, and its
        // connection, alive until the file has been copied.
        QSemaphore release;
        QScopedPointer<QThread> worker(QThread::create([&] {
            DbSingleton()->insertRecords(CheckType::Oximeter, Serial, {makeRecord(CheckType::Oximeter, 5)});
            written.release();
            release.acquire();
        }));
        worker->start();
        // Waits at most 60 s for the worker's insert.
        QVERIFY(written.tryAcquire(1, 60000));
        QCOMPARE(db->insertRecords(CheckType::Ecg, Serial, {makeRecord(CheckType::Ecg, 1)}), 1);
        // The data-directory move closes from a thread of its own, with no connection yet.
        QScopedPointer<QThread> mover(QThread::create([] { DbSingleton()->closeDatabase(); }));
        mover->start();
        QVERIFY(mover->wait(60000));
        const QString copy = dir->path() + QStringLiteral("/copy/db_kelvo.db");
        QVERIFY(QDir().mkpath(dir->path() + QStringLiteral("/copy")));
        // Only the main file is copied, not the WAL file, so the copy passes only if the close
        // left every committed row in it.
        QVERIFY(QFile::copy(dir->path() + QStringLiteral("/db_kelvo.db"), copy));
        // The worker may end only after the copy, which keeps its connection open throughout the
        // close.
        release.release();
        QVERIFY(worker->wait(60000));
        {
            QSqlDatabase side = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copy"));
            side.setDatabaseName(copy);
            QVERIFY(side.open());
            QSqlQuery q(side);
            QVERIFY(q.exec(QStringLiteral("select (select count(*) from tb_ecg), (select count(*) from tb_oxi), "
                                          "(select count(*) from tb_devCheck), (select count(*) from tb_user)")));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 1);
            QCOMPARE(q.value(1).toInt(), 1);
            // Two key rows: the worker's oximeter record and this thread's ECG record.
            QCOMPARE(q.value(2).toInt(), 2);
            QCOMPARE(q.value(3).toInt(), 1);
        }
        // Called after the block, once side and q are gone.
        QSqlDatabase::removeDatabase(QStringLiteral("copy"));
    }

    // The data-directory move closes the database from a thread of its own while a sync may be
    // storing: every call, and every transaction around calls, ends on the connection it began on.
    void closeFromAnotherThreadDuringCalls()
    {
        storeDeviceAndUser();
        // The writer stores 300 records in transactions of 10 while this thread closes the store
        // in a loop until the writer is done.
        constexpr int Calls = 300;
        constexpr int PerTransaction = 10;
        std::atomic<bool> done{false};
        std::atomic<int> stored{0};
        std::atomic<int> failedCommits{0};
        QScopedPointer<QThread> writer(QThread::create([&] {
            for (int i = 0; i < Calls; i += PerTransaction) {
                // The singleton is fetched each round, as a sync would do, rather than held across
                // closes.
                DbOperator *store = DbSingleton();
                store->beginTransaction();
                for (int j = i; j < i + PerTransaction; ++j)
                    stored +=
                        qMax(0, store->insertRecords(CheckType::Oximeter, Serial, {recordAt(CheckType::Oximeter, j)}));
                if (!store->commitTransaction())
                    ++failedCommits;
            }
            done = true;
        }));
        writer->start();
        int closes = 0;
        while (!done) {
            db->closeDatabase();
            ++closes;
        }
        QVERIFY(writer->wait(60000));
        // At least one close must have run while the writer was busy.
        QVERIFY(closes > 0);
        QCOMPARE(failedCommits.load(), 0);
        QCOMPARE(stored.load(), Calls);
        // Every call stored its record and every commit succeeded, despite the closes.
        QCOMPARE(db->recordCount(Serial, CheckType::Oximeter), Calls);
    }

    // The key is time and serial number for every type. A second record under a key another
    // record holds is passed over (fewer written than given), and the first stays as it was;
    // so is another user's record with the same values (it is another record, never counted as
    // stored under the first user). A time that is not a real date (what a failed transfer
    // leaves) is never stored.
    void recordKeysNeverWrittenOver_data()
    {
        // The data gives the first record's type and user, then the second record's type, user and
        // salt. It also gives how many records the second call should write and which user should
        // own the key afterwards.
        QTest::addColumn<int>("firstType");
        QTest::addColumn<QString>("firstUser");
        QTest::addColumn<int>("secondType");
        QTest::addColumn<QString>("secondUser");
        QTest::addColumn<int>("secondSalt");
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("owner"); // tb_check's user of the key afterwards

        const QString ann = Serial + "Ann";
        const QString bob = Serial + "Bob";
        // Oximeter at the ECG record's second: refused, and no owner is checked.
        QTest::newRow("oximeter in an ECG record's second")
            << int(CheckType::Ecg) << QString() << int(CheckType::Oximeter) << QString() << 0 << 0 << QString();
        // Bob's Daily Check differs by salt 7 but falls in Ann's key: refused, and Ann keeps the
        // key.
        QTest::newRow("two users' Daily Checks in one second")
            << int(CheckType::DailyCheck) << ann << int(CheckType::DailyCheck) << bob << 7 << 0 << ann;
        // Bob's record has the same values as Ann's: still another record, refused and not
        // counted.
        QTest::newRow("another user's Daily Check with the same values")
            << int(CheckType::DailyCheck) << ann << int(CheckType::DailyCheck) << bob << 0 << 0 << ann;
        // Ann's own record with new values is written over, so the call writes 1.
        QTest::newRow("a Daily Check again for its own user")
            << int(CheckType::DailyCheck) << ann << int(CheckType::DailyCheck) << ann << 7 << 1 << ann;
        // A pedometer record for Ann in her Daily Check's second is refused, because keys hold no
        // user or type part for these types.
        QTest::newRow("a pedometer day in a Daily Check's second")
            << int(CheckType::DailyCheck) << ann << int(CheckType::Pedometer) << ann << 0 << 0 << ann;
    }

    // Stores the first record at second 9, then the second record at the same second; the key row
    // must keep the first record's type and owner.
    void recordKeysNeverWrittenOver()
    {
        QFETCH(int, firstType);
        QFETCH(QString, firstUser);
        QFETCH(int, secondType);
        QFETCH(QString, secondUser);
        QFETCH(int, secondSalt);
        QFETCH(int, written);
        QFETCH(QString, owner);
        storeDeviceAndUser();
        QCOMPARE(db->insertUsers(Serial, {user(Serial, QStringLiteral("Bob"))}), 1);
        const QByteArray first = makeRecord(firstType, 9);
        QCOMPARE(db->insertRecords(firstType, Serial, {first}, firstUser), 1);
        const QVector<StoredRecord> before = db->queryRecords(firstType, Serial, firstUser);
        QCOMPARE(before.size(), 1);

        QCOMPARE(db->insertRecords(secondType, Serial, {makeRecord(secondType, 9, secondSalt)}, secondUser), written);
        const QString flowid = before.first().flowid;
        // The key row still names the first record's check type.
        QCOMPARE(rows("select checkType from tb_devCheck where flowid = ?", {flowid}), firstType);
        if (!owner.isEmpty())
            QCOMPARE(rows("select count(*) from tb_check where flowid = ? and userid = ?", {flowid, owner}), 1);
        const QVector<StoredRecord> after = db->queryRecords(firstType, Serial, firstUser);
        QCOMPARE(after.size(), 1);
        // Its own record is written again; anyone else's stays as it was.
        if (secondType != firstType || secondUser != firstUser)
            QCOMPARE(after.first().bytes, before.first().bytes);
        // A refused record of another type must not appear under its own type either.
        if (secondType != firstType)
            QCOMPARE(db->queryRecords(secondType, Serial, secondUser).size(), 0);
    }

    // Holter recordings and multi-test records keep the lists' rule of keys: a record of another
    // type, or of another user, under a held key is refused, with one log line that says who
    // holds it.
    void holterAndMultiTestKeysFollowTheRule_data()
    {
        // Owners are user keys for Holter and medical ids for multi-test. holder is the text
        // expected at the end of the refusal line, or empty when the second store should succeed.
        QTest::addColumn<int>("firstType");
        QTest::addColumn<QString>("firstOwner"); // user key (Holter) or medical id (multi-test)
        QTest::addColumn<int>("secondType");
        QTest::addColumn<QString>("secondOwner");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("holder"); // the logged holder; empty: nothing logged

        const int ecg = CheckType::Ecg;
        const int holter = CheckType::Holter;
        const int multi = CheckType::MultiTest;
        const QString ann = Serial + "Ann";
        const QString bob = Serial + "Bob";
        // An ECG record's key, held with type 1 in the expected text, refuses a Holter recording.
        QTest::newRow("Holter in an ECG record's second")
            << ecg << QString() << holter << ann << false << QStringLiteral("a record of type 1");
        // Bob's Holter recording at Ann's second is refused, and the log names Ann's user key.
        QTest::newRow("another user's Holter recording")
            << holter << ann << holter << bob << false << QStringLiteral("a record of user %1").arg(ann);
        // The same user's recording again succeeds and logs nothing.
        QTest::newRow("the same user's Holter recording again") << holter << ann << holter << ann << true << QString();
        QTest::newRow("multi-test in an ECG record's second")
            << ecg << QString() << multi << QStringLiteral("M-1") << false << QStringLiteral("a record of type 1");
        QTest::newRow("another user's multi-test record")
            << multi << QStringLiteral("M-1") << multi << QStringLiteral("M-2") << false
            << QStringLiteral("a record of user M-1");
        // A multi-test record's key, logged as type 16384, refuses an ECG record.
        QTest::newRow("ECG in a multi-test record's second")
            << multi << QStringLiteral("M-1") << ecg << QString() << false << QStringLiteral("a record of type 16384");
    }

    // Stores the first record, then the second under the same second. It checks the result, the
    // key row's type and the refusal line logged for the second store.
    void holterAndMultiTestKeysFollowTheRule()
    {
        QFETCH(int, firstType);
        QFETCH(QString, firstOwner);
        QFETCH(int, secondType);
        QFETCH(QString, secondOwner);
        QFETCH(bool, stored);
        QFETCH(QString, holder);
        storeDeviceAndUser();
        QCOMPARE(db->insertUsers(Serial, {user(Serial, QStringLiteral("Bob"))}), 1);
        const QString checktime = QStringLiteral("20200102030409");
        // The owner fills both the user key and the medical id, so one value serves Holter and
        // multi-test alike. Other types are stored with no user.
        const auto store = [this, &checktime](int type, const QString &owner) {
            User u = user(Serial, QString());
            u.userId = owner;
            u.medicalId = owner;
            if (type == CheckType::Holter)
                return db->insertHolter(Serial, checktime, u, 60);
            if (type == CheckType::MultiTest)
                return db->insertMultiTests(
                           Serial, u, records::parseAll<MultiTestRecord>({makeRecord(CheckType::MultiTest, 9)})) == 1;
            return db->insertRecords(type, Serial, {makeRecord(type, 9)}) == 1;
        };
        QVERIFY(store(firstType, firstOwner));
        // Each case has a data directory of its own, and so a log of its own.
        LogSingleton()->setFile(LogHelper::fileIn(dir->path()));
        // Created after the first store, so only the second store's log lines are counted.
        const LogWatch log;
        QCOMPARE(store(secondType, secondOwner), stored);
        // These types' keys are checktime and serial only, so the key row under that flowid must
        // keep the first type.
        QCOMPARE(rows("select checkType from tb_devCheck where flowid = ?", {checktime + Serial}), firstType);
        // .arg(checktime, Serial) fills %1 and %2, and the next two calls fill %3 and %4. This
        // gives for example "record 20200102030409<serial> of type 1 not stored: the key belongs
        // to …" with the holder text at the end.
        const QString refusal = QStringLiteral("record %1%2 of type %3 not stored: the key belongs to %4")
                                    .arg(checktime, Serial)
                                    .arg(secondType)
                                    .arg(holder);
        QCOMPARE(log.count(refusal), holder.isEmpty() ? 0 : 1);
        // Exactly one "not stored" line is logged for a refusal.
        QVERIFY(holder.isEmpty() || log.since().count(QStringLiteral("not stored")) == 1);
    }

    void sameSecondTwiceInOneList_data()
    {
        QTest::addColumn<int>("salt");
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("unchanged");
        // Salt 7 makes the second record differ from the first and be counted as changed; salt 0
        // makes it identical and counted as unchanged.
        QTest::newRow("other values") << 7 << 1 << 0;
        QTest::newRow("the same values") << 0 << 0 << 1;
    }

    // The keys a list holds already are read once, before its first record: a second record of
    // the same second in the same list must still find the first, as in a list of its own.
    void sameSecondTwiceInOneList()
    {
        QFETCH(int, salt);
        QFETCH(int, changed);
        QFETCH(int, unchanged);
        storeDeviceAndUser();
        const QString ann = Serial + "Ann";
        const QByteArray second = makeRecord(CheckType::DailyCheck, 9, salt);
        StoreCounts counts;
        // Both records count toward the returned 2, and the first alone is counted as added.
        QCOMPARE(db->insertRecords(CheckType::DailyCheck, Serial, {makeRecord(CheckType::DailyCheck, 9), second}, ann,
                                   QString(), &counts),
                 2);
        QCOMPARE(counts.added, 1);
        QCOMPARE(counts.changed, changed);
        QCOMPARE(counts.unchanged, unchanged);
        const QVector<StoredRecord> stored = db->queryRecords(CheckType::DailyCheck, Serial, ann);
        QCOMPARE(stored.size(), 1);
        // The later record of the list is the one kept.
        QCOMPARE(stored.first().bytes, second);
    }

    void recordsWithoutARealDateNeverStored()
    {
        storeDeviceAndUser();
        QByteArray zeros = makeRecord(CheckType::Oximeter, 1);
        // A default device time gives a record with an all-zero time.
        DeviceDateTime().writeTo(zeros);
        QByteArray february30 = makeRecord(CheckType::Oximeter, 2);
        DeviceDateTime time = DeviceDateTime::fromBytes(february30);
        // February 30 is not a real date, so that record must be skipped.
        time.month = 2;
        time.day = 30;
        time.writeTo(february30);
        const QByteArray real = makeRecord(CheckType::Oximeter, 3);
        // Of three records, only the one with a real date is stored, and the call returns 1.
        QCOMPARE(db->insertRecords(CheckType::Oximeter, Serial, {zeros, february30, real}), 1);
        const QVector<StoredRecord> stored = db->queryRecords(CheckType::Oximeter, Serial);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().time, DeviceDateTime::fromBytes(real));
        // A Holter recording with an all-zero checktime text is refused as well.
        QVERIFY(!db->insertHolter(Serial, QStringLiteral("00000000000000"), User(), 60));
        QCOMPARE(db->recordCount(Serial, CheckType::Holter), 0);
    }

    // The record key is the database's to keep: a second row under a stored key is refused by
    // the database itself, whatever writes it.
    void recordKeyEnforcedByTheDatabase_data()
    {
        // Each row is one raw insert that the database must accept once and refuse the second
        // time.
        QTest::addColumn<QString>("insert");
        QTest::newRow("record") << QStringLiteral("insert into tb_devCheck (flowid, sn, checkType) values "
                                                  "('20200102030405X', 'S', 1)");
        QTest::newRow("record of a type") << QStringLiteral("insert into tb_oxi (flowid, checktime) values "
                                                            "('20200102030405X', '20200102030405')");
        QTest::newRow("multi test") << QStringLiteral("insert into tb_multitest (checktime, dev_sn, userid) values "
                                                      "('20200102030405', 'S', 'U')");
        QTest::newRow("user of a device") << QStringLiteral("insert into tb_devUser (sn, userid) values ('S', 'U')");
        QTest::newRow("report patient") << QStringLiteral("insert into tb_reportuser (flowid) values ('F')");
    }

    // The duplicate insert fails in the database itself, not through any store call.
    void recordKeyEnforcedByTheDatabase()
    {
        QFETCH(QString, insert);
        QVERIFY(exec(insert));
        QSqlQuery again(mainConnection());
        // A bare query is used here, so the expected failure is not logged as exec() would log it.
        QVERIFY(!again.exec(insert));
        // The table is the third space-separated word: for "insert into tb_devCheck (…" section 2
        // is "tb_devCheck".
        const QString table = insert.section(QLatin1Char(' '), 2, 2);
        QCOMPARE(rows(QStringLiteral("select count(*) from %1").arg(table)), 1);
    }

    // Two workstations storing the same download at once end with one row per record.
    void sameRecordsStoredAtOnceByTwoConnections()
    {
        // Two threads each store the same 40 records five times at once; the key must still end
        // with exactly one row per record and no failed call.
        storeDeviceAndUser();
        QVector<QByteArray> list;
        for (int i = 0; i < 40; ++i)
            list << recordAt(CheckType::Oximeter, i);
        QAtomicInt failures;
        // A failed call returns a negative number; the shared counter records it.
        auto work = [&] {
            for (int round = 0; round < 5; ++round) {
                if (DbSingleton()->insertRecords(CheckType::Oximeter, Serial, list) < 0)
                    failures.ref();
            }
        };
        QScopedPointer<QThread> a(QThread::create(work));
        QScopedPointer<QThread> b(QThread::create(work));
        a->start();
        b->start();
        QVERIFY(a->wait(60000));
        QVERIFY(b->wait(60000));
        QCOMPARE(int(failures.loadRelaxed()), 0);
        QCOMPARE(db->recordCount(Serial, CheckType::Oximeter), 40);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_oxi")), 40);
        QCOMPARE(rows(QStringLiteral("select count(*) from tb_devCheck")), 40);
    }

    // Two threads store 200 oximeter records each for different devices. Each uses its own
    // connection, which is removed when the thread finishes.
    void twoThreadsInsertAtOnce()
    {
        QVERIFY(db->insertDevice(device("T1"), QString()));
        QVERIFY(db->insertDevice(device("T2"), QString()));
        QAtomicInt failures;
        QList<QStringList> seenByWorkers;
        QMutex seenLock;
        auto work = [&](const QString &sn) {
            for (int batch = 0; batch < 20; ++batch) {
                QVector<QByteArray> list;
                for (int i = 0; i < 10; ++i) {
                    QByteArray rec = makeRecord(CheckType::Oximeter, 0);
                    DeviceDateTime t = DeviceDateTime::fromBytes(rec);
                    // Minute is the batch and second the index, so each worker's 200 records have
                    // distinct keys.
                    t.minute = quint8(batch);
                    t.second = quint8(i);
                    t.writeTo(rec);
                    list << rec;
                }
                if (DbSingleton()->insertRecords(CheckType::Oximeter, sn, list) != 10)
                    failures.ref();
            }
            QMutexLocker locker(&seenLock);
            // Taken while the worker still runs, so its own connection is in the list.
            seenByWorkers << QSqlDatabase::connectionNames();
        };
        QScopedPointer<QThread> a(QThread::create(work, QStringLiteral("T1")));
        QScopedPointer<QThread> b(QThread::create(work, QStringLiteral("T2")));
        a->start();
        b->start();
        QVERIFY(a->wait(60000));
        QVERIFY(b->wait(60000));
        QCOMPARE(int(failures.loadRelaxed()), 0);
        QCOMPARE(db->recordCount("T1", CheckType::Oximeter), 200);
        QCOMPARE(db->recordCount("T2", CheckType::Oximeter), 200);
        // Each worker had a connection of its own, removed when it finished.
        QCOMPARE(seenByWorkers.size(), 2);
        for (const QStringList &seen : qAsConst(seenByWorkers)) {
            // Each worker must have used a connection named with the db_kelvo_ prefix.
            QVERIFY2(std::any_of(seen.cbegin(), seen.cend(),
                                 [](const QString &name) { return name.startsWith(QLatin1String("db_kelvo_")); }),
                     qPrintable(seen.join(", ")));
        }
        QVERIFY(QSqlDatabase::connectionNames().contains(QStringLiteral("db_kelvo")));
        // After both threads have finished, only the main connection remains.
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList{QStringLiteral("db_kelvo")});
    }

    // Records read ahead on a thread of their own come in the order of the selects and of each
    // select, across many batches; a listing stopped early or cut by a failed select ends at
    // once, and the reading thread's connection goes with it.
    void readAheadKeepsTheOrder()
    {
        QVERIFY(db->insertDevice(device(Serial), QString()));
        QVector<QByteArray> oxi;
        // 2500 oximeter records span several read-ahead batches, and the thermometer record at
        // index 2600 follows them.
        for (int i = 0; i < 2500; ++i)
            oxi << recordAt(CheckType::Oximeter, i);
        QCOMPARE(db->insertRecords(CheckType::Oximeter, Serial, oxi), oxi.size());
        QCOMPARE(db->insertRecords(CheckType::Thermometer, Serial, {recordAt(CheckType::Thermometer, 2600)}), 1);
        const QVector<RecordReadAhead::Select> selects{{CheckType::Oximeter, Serial, QString()},
                                                       {CheckType::Ecg, Serial, QString()}, // none stored
                                                       {CheckType::Thermometer, Serial, QString()}};
        QStringList expected;
        // The expected order comes from plain queries, one select after another, newest first
        // within each.
        for (const RecordReadAhead::Select &select : selects) {
            for (const StoredRecord &rec : db->queryRecords(select.checkType, Serial))
                expected << QStringLiteral("%1 %2").arg(rec.checkType).arg(rec.flowid);
        }
        QCOMPARE(expected.size(), 2501);

        QStringList seen;
        bool rightSelect = true;
        // Returns a callback that records each visit and returns false once limit records are
        // seen, which stops the listing. It also checks that the select index given matches the
        // record's type.
        const auto collect = [&](int limit) {
            return [&, limit](int select, const StoredRecord &rec) {
                rightSelect = rightSelect && selects[select].checkType == rec.checkType;
                seen << QStringLiteral("%1 %2").arg(rec.checkType).arg(rec.flowid);
                return seen.size() < limit;
            };
        };
        {
            // Scoped so the reader, and its thread, are gone before the results are compared.
            RecordReadAhead all(*db, selects);
            QVERIFY(all.forEach(collect(INT_MAX)));
        }
        QCOMPARE(seen, expected);
        QVERIFY(rightSelect);

        seen.clear();
        {
            RecordReadAhead stopped(*db, selects);
            // Stopping early is not a failure: forEach still returns true, and exactly the first
            // 1500 records were seen.
            QVERIFY(stopped.forEach(collect(1500)));
        }
        QCOMPARE(seen, expected.mid(0, 1500));

        // Type 3 has no table: its select fails after the oximeter records were all visited.
        seen.clear();
        RecordReadAhead cut(*db, {selects[0], {3, Serial, QString()}, selects[2]});
        // The failed second select makes forEach return false and failedSelect report index 1,
        // after all 2500 oximeter records were seen.
        QVERIFY(!cut.forEach(collect(INT_MAX)));
        QCOMPARE(cut.failedSelect(), 1);
        QCOMPARE(seen, expected.mid(0, 2500));
        // A second call visits nothing and still reports the failure.
        QVERIFY(!cut.forEach(collect(INT_MAX))); // runs once
        QCOMPARE(seen.size(), 2500);
        // cut still exists here, yet its reading thread's connection is already gone.
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList{QStringLiteral("db_kelvo")});
    }
};

// Runs the tests with a non-GUI application object.
QTEST_GUILESS_MAIN(TestDbOperator)
#include "tst_dboperator.moc"
