/*
 * Checks how PatientDirectory groups stored users and typed report details into patients, what its
 * search returns and in which order, and that kelvo-cli prints and changes the same groups.
 * initTestCase fills a temporary data directory once, and the slots then run in declaration order
 * on that shared store. The link test unlinks everything again before it ends. addTypedPatients
 * adds records only from reportPatients on, which is why the earlier tests count five patients.
 * Before each CLI run the shared database connection is closed, and the separate process then
 * works on the same directory.
 */
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/PatientDirectory.h"
#include "support/TypedRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

// The patient index on a database of two monitors: who is one patient, what a search finds,
// a patient's records across monitors, links and kelvo-cli printing the same.
class TestPatientDirectory : public QObject
{
    Q_OBJECT
private:
    // The data directory shared by the store and every kelvo-cli run; it is removed with the test
    // object.
    QTemporaryDir dir;

    // Times are 14 digits from year to second. The flowids below are such a time followed by the
    // serial, e.g. "20200120080000PATC01".
    static DeviceDateTime at(const char *digits) { return DeviceDateTime::fromText(QString::fromLatin1(digits)); }

    // A user's ID is the serial followed by a key, e.g. "PATA01" + "kim" = "PATA01kim". This is
    // the form the "U:" patient IDs carry.
    static User user(const QString &sn, const QString &key, const QString &name, const QString &medicalId)
    {
        User u;
        u.userId = sn + key;
        u.name = name;
        u.medicalId = medicalId;
        return u;
    }

    // Runs kelvo-cli from KZ_BIN_DIR on this test's data directory and returns its exit code, or
    // -100 if it has not finished within 60 seconds. Standard output is copied to out only when a
    // buffer is given.
    int runCli(const QStringList &args, QByteArray *out = nullptr)
    {
        QProcess cli;
        cli.start(qEnvironmentVariable("KZ_BIN_DIR") + QStringLiteral("/kelvo-cli"),
                  QStringList{QStringLiteral("--data-dir"), dir.path()} + args);
        if (!cli.waitForFinished(60000))
            return -100;
        if (out)
            *out = cli.readAllStandardOutput();
        return cli.exitCode();
    }

    // Keeps the directory's order, so the comparisons check order as well as membership.
    static QStringList ids(const QVector<PatientRow> &rows)
    {
        QStringList list;
        for (const PatientRow &row : rows)
            list << row.id;
        return list;
    }

    // Patient details typed for records (as a report's patient dialog or an import stores them):
    // for a monitor's ECG that belongs to no user, and for users' Daily Checks. Added once,
    // after the tests of stored users alone.
    static void addTypedPatients()
    {
        // The flag is static, so only the first slot that calls this inserts anything. Later calls
        // return at once and see the same records, and the earlier slots never see them.
        static bool added = false;
        if (added)
            return;
        added = true;
        DbOperator *db = DbSingleton();
        // PATC01 is a third monitor with no users, so its two ECGs belong to no one until typed
        // details name a patient.
        DeviceInfo info;
        info.sn = "PATC01";
        info.hwMajor = 19;
        QVERIFY(db->insertDevice(info, QStringLiteral("13070001")));
        EcgRecord ecg;
        for (const char *time : {"20200120080000", "20200121080000"}) {
            ecg.time = at(time);
            QCOMPARE(db->insertEcg("PATC01", {ecg}), 1);
        }
        DailyCheckRecord daily;
        daily.time = at("20200106080000");
        QCOMPARE(insertDailyCheck(db, "PATA01", "PATA01sam", {daily}), 1);
        for (const char *time : {"20200107080000", "20200108080000"}) {
            daily.time = at(time);
            QCOMPARE(insertDailyCheck(db, "PATA01", "PATA01kim", {daily}), 1);
        }
        const struct
        {
            const char *flowid;
            const char *owner;
            const char *name;
            const char *medicalId;
        } typed[] = {
            {"20200120080000PATC01", "", "Rex Typed", ""},            // no owner, no medical ID
            {"20200121080000PATC01", "", "Zoe A.", " MID-7"},         // her ID, on a third monitor
            {"20200106080000PATA01", "PATA01sam", "Vi Guest", "V-9"}, // someone else on Sam's monitor
            {"20200107080000PATA01", "PATA01kim", "Kim", ""},         // the owner's own details
            {"20200108080000PATA01", "PATA01kim", "Lu Guest", ""},    // another name, no ID
        };
        // Each typed entry is saved as a report user keyed by the record's flowid, with the
        // record's owner user ID or an empty one.
        for (const auto &row : typed) {
            ReportUser user;
            user.flowid = row.flowid;
            user.userId = row.owner;
            user.name = row.name;
            user.medicalId = row.medicalId;
            user.remarks = "typed";
            QVERIFY(db->saveReportUser(user));
        }
    }

    static QStringList flowidsOf(const QVector<StoredRecord> &records)
    {
        QStringList list;
        for (const StoredRecord &rec : records)
            list << rec.flowid;
        return list;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Config is pointed at the temporary directory first, because the database takes its
        // directory from config on the next line.
        overrideDataDir(dir.path());
        DbOperator *db = DbSingleton();
        db->setDataDirectory(CfgSingleton()->getDataDir());
        for (const char *sn : {"PATA01", "PATB01"}) {
            DeviceInfo info;
            info.sn = sn;
            info.hwMajor = 19;
            QVERIFY(db->insertDevice(info, QStringLiteral("13070001")));
        }
        // One person with her medical ID on both monitors, written with and without accents.
        const User zoeA = user("PATA01", "zoe", QStringLiteral("Zo\u00eb \u00c5berg"), "MID-7");
        // The spaces around " MID-7 " are expected not to count: matching puts both users under
        // the single ID "M:MID-7". The row name it expects is this unaccented spelling.
        const User zoeB = user("PATB01", "zoe", "Zoe Aberg", " MID-7 ");
        // Two people of one name, told apart by their medical IDs; two without an ID.
        const User samA = user("PATA01", "sam", "Sam Lee", "S1");
        const User samB = user("PATB01", "sam", "Sam Lee", "S2");
        const User kimA = user("PATA01", "kim", "Kim", "");
        const User kimB = user("PATB01", "kim", "Kim", "");
        QCOMPARE(db->insertUsers("PATA01", {zoeA, samA, kimA}), 3);
        QCOMPARE(db->insertUsers("PATB01", {zoeB, samB, kimB}), 3);

        DailyCheckRecord daily;
        daily.time = at("20200101080000");
        // Zoe ends up with four records: a Daily Check on each monitor, a walk on PATB01 and the
        // multi-test below. matching and the CLI both expect recordCount 4.
        QCOMPARE(insertDailyCheck(db, "PATA01", zoeA.userId, {daily}), 1);
        daily.time = at("20200201080000");
        QCOMPARE(insertDailyCheck(db, "PATB01", zoeB.userId, {daily}), 1);
        PedoRecord walk;
        walk.time = at("20200301080000");
        QCOMPARE(insertPedo(db, "PATB01", zoeB.userId, {walk}), 1);
        // A multi-test of hers under the same medical ID.
        const User zoeTest = user("PATA01", "", "", "MID-7");
        // The multi-test's report user is ensured before the multi-test that refers to it is
        // inserted.
        QVERIFY(db->ensureMultiTestReportUser("PATA01", zoeTest));
        MultiTestRecord test;
        test.time = at("20200115080000");
        QCOMPARE(db->insertMultiTests("PATA01", zoeTest, {test}), 1);

        // These times give samA 01-02, samB 01-03, kimA 01-04 and kimB 01-05. The search rows and
        // the link tests rely on this order, and userId.left(6) recovers the serial from each user
        // ID.
        const char *const times[] = {"20200102080000", "20200103080000", "20200104080000", "20200105080000"};
        int i = 0;
        for (const User &other : {samA, samB, kimA, kimB}) {
            daily.time = at(times[i++]);
            QCOMPARE(insertDailyCheck(db, other.userId.left(6), other.userId, {daily}), 1);
        }
        // Records of no user stay out of every patient.
        EcgRecord ecg;
        // This ECG of 2020-01-10 belongs to no user and is never counted in any patient, which the
        // date-range searches check.
        ecg.time = at("20200110080000");
        QCOMPARE(db->insertEcg("PATA01", {ecg}), 1);
    }

    void matching_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<int>("records");

        // Five patients come out of six users. Medical IDs give "M:" entries, so the two Sam Lees
        // stay apart by S1 and S2, and users without an ID get "U:" plus their user ID, so the two
        // Kims stay apart by monitor.
        QTest::newRow("one medical ID on two monitors, one patient")
            << "M:MID-7"
            << "Zoe Aberg" << QStringList{"PATA01", "PATB01"} << 4;
        QTest::newRow("one name, two medical IDs: first") << "M:S1"
                                                          << "Sam Lee" << QStringList{"PATA01"} << 1;
        QTest::newRow("one name, two medical IDs: second") << "M:S2"
                                                           << "Sam Lee" << QStringList{"PATB01"} << 1;
        QTest::newRow("no medical ID, kept apart: first") << "U:PATA01kim"
                                                          << "Kim" << QStringList{"PATA01"} << 1;
        QTest::newRow("no medical ID, kept apart: second") << "U:PATB01kim"
                                                           << "Kim" << QStringList{"PATB01"} << 1;
    }

    void matching()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QStringList, serials);
        QFETCH(int, records);
        PatientDirectory directory(*DbSingleton());
        QVERIFY(directory.reload());
        // Five patients, with the ECG of no user in none of them.
        QCOMPARE(directory.patients().size(), 5);
        const PatientRow *row = directory.patient(id);
        QVERIFY(row);
        QCOMPARE(row->id, id);
        QCOMPARE(row->name, name);
        QCOMPARE(row->serialNumbers, serials);
        QCOMPARE(row->recordCount, records);
        QCOMPARE(directory.records(id).size(), records);
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("found");

        // Text matches name, medical ID or serial regardless of case. An invalid QDate leaves that
        // end of the range open.
        QTest::newRow("part of a name, any case") << "ABER" << QDate() << QDate() << QStringList{"M:MID-7"};
        QTest::newRow("accents typed") << QString::fromUtf8("\u00e5berg") << QDate() << QDate()
                                       << QStringList{"M:MID-7"};
        QTest::newRow("two people of one name, newest first")
            << "sam l" << QDate() << QDate() << QStringList{"M:S2", "M:S1"};
        QTest::newRow("medical ID") << "mid-" << QDate() << QDate() << QStringList{"M:MID-7"};
        // Results are ordered by each patient's newest record: MID-7 (2020-03-01), PATB01kim
        // (01-05), S2 (01-03).
        QTest::newRow("serial number") << "patb01" << QDate() << QDate()
                                       << QStringList{"M:MID-7", "U:PATB01kim", "M:S2"};
        // Both ends are inclusive. 01-03 catches samB, 01-04 catches kimA, and kimA comes first
        // because its record is newer.
        QTest::newRow("date range") << "" << QDate(2020, 1, 3) << QDate(2020, 1, 4)
                                    << QStringList{"U:PATA01kim", "M:S2"};
        QTest::newRow("date range and text") << "kim" << QDate(2020, 1, 5) << QDate() << QStringList{"U:PATB01kim"};
        // A multi-test's time counts for the date range like any other record.
        QTest::newRow("a multi-test in range")
            << "" << QDate(2020, 1, 15) << QDate(2020, 1, 15) << QStringList{"M:MID-7"};
        QTest::newRow("nothing") << "nobody" << QDate() << QDate() << QStringList();
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, found);
        PatientDirectory directory(*DbSingleton());
        QVERIFY(directory.reload());
        QCOMPARE(ids(directory.search(text, from, to)), found);
    }

    void recordsOfTwoMonitorsNewestFirst()
    {
        PatientDirectory directory(*DbSingleton());
        QVERIFY(directory.reload());
        const QVector<StoredRecord> list = directory.records(QStringLiteral("M:MID-7"));
        QStringList seen;
        for (const StoredRecord &rec : list)
            seen << rec.time.toText() + QLatin1Char(' ') + rec.serialNumber + QLatin1Char(' ') +
                        QString::number(rec.checkType);
        // The numbers are the records' checkType values. The four records of two monitors are
        // merged into one list ordered by time, newest first.
        QCOMPARE(seen, (QStringList{
                           QStringLiteral("20200301080000 PATB01 8"), QStringLiteral("20200201080000 PATB01 16"),
                           QStringLiteral("20200115080000 PATA01 16384"), QStringLiteral("20200101080000 PATA01 16")}));
        // An unknown patient ID yields an empty list.
        QVERIFY(directory.records(QStringLiteral("M:nobody")).isEmpty());
    }

    void cliListsAndSearches()
    {
        DbSingleton()->closeDatabase();
        QByteArray out;
        QCOMPARE(runCli({"patients", "--search", "zoe", "--json"}, &out), 0);
        const QJsonArray list = QJsonDocument::fromJson(out).array();
        QCOMPARE(list.size(), 1);
        const QJsonObject zoe = list.first().toObject();
        QCOMPARE(zoe["id"].toString(), QStringLiteral("M:MID-7"));
        QCOMPARE(zoe["recordCount"].toInt(), 4);
        // The JSON form writes the last record's time with dashes and colons, not in the stored
        // 14-digit form.
        QCOMPARE(zoe["lastRecord"].toString(), QStringLiteral("2020-03-01 08:00:00"));
        QCOMPARE(zoe["serials"].toArray(), (QJsonArray{"PATA01", "PATB01"}));

        QCOMPARE(runCli({"patients", "--from", "2020-01-03", "--to", "2020-01-03"}, &out), 0);
        // Without --json a patient is one line of key=value fields separated by two spaces.
        QCOMPARE(out, QByteArray("M:S2  name=Sam Lee  medicalId=S2  monitors=PATB01  records=1  "
                                 "last=2020-01-03 08:00:00\n"));
        // The patient's records of both monitors in the listing's JSON form, newest first.
        QCOMPARE(runCli({"records", "--patient", "M:MID-7", "--json"}, &out), 0);
        QStringList flowids;
        for (const QJsonValue &rec : QJsonDocument::fromJson(out).array())
            flowids << rec.toObject()["flowid"].toString();
        QCOMPARE(flowids, (QStringList{"20200301080000PATB01", "20200201080000PATB01", "20200115080000PATA01",
                                       "20200101080000PATA01"}));
        // The expected exit codes are 1 for an unknown patient and 2 for usage errors. The usage
        // errors here are --serial together with --patient, a date that does not parse, and --link
        // with a single ID.
        QCOMPARE(runCli({"records", "--patient", "M:nobody"}), 1);
        QCOMPARE(runCli({"records", "--patient", "M:MID-7", "--serial", "PATA01"}), 2);
        QCOMPARE(runCli({"patients", "--from", "3 Jan"}), 2);
        QCOMPARE(runCli({"patients", "--link", "M:S1"}), 2);
        QCOMPARE(runCli({"patients", "--link", "M:S1", "M:nobody"}), 1);
    }

    // Links are kept in the store: a new directory (as after a restart) groups them again, and
    // taking an entry out, the head included, leaves the others together.
    void linkAndUnlinkPersist()
    {
        QByteArray out;
        // The first ID of a link becomes the group's head. The second call adds M:S1 to the group
        // headed by U:PATA01kim, so five patients become three.
        QCOMPARE(runCli({"patients", "--link", "U:PATA01kim", "U:PATB01kim"}), 0);
        QCOMPARE(runCli({"patients", "--link", "U:PATA01kim", "M:S1"}), 0);
        DbSingleton()->closeDatabase();
        {
            PatientDirectory directory(*DbSingleton());
            QVERIFY(directory.reload());
            QCOMPARE(directory.patients().size(), 3);
            // Looking up any entry of a group returns the group's row, which carries the head's
            // ID.
            const PatientRow *row = directory.patient(QStringLiteral("U:PATB01kim"));
            QVERIFY(row);
            QCOMPARE(row->id, QStringLiteral("U:PATA01kim"));
            QCOMPARE(row->entries, (QStringList{"M:S1", "U:PATA01kim", "U:PATB01kim"}));
            // 3 is S1's 01-02, kimA's 01-04 and kimB's 01-05 records added up.
            QCOMPARE(row->recordCount, 3);
            QCOMPARE(directory.records(QStringLiteral("U:PATA01kim")).size(), 3);
            // Unlinking the head leaves M:S1 and U:PATB01kim still grouped, as the CLI search
            // below shows.
            QVERIFY(DbSingleton()->unlinkPatient(QStringLiteral("U:PATA01kim")));
        }
        DbSingleton()->closeDatabase();
        QCOMPARE(runCli({"patients", "--search", "PATA01", "--json"}, &out), 0);
        QStringList found;
        for (const QJsonValue &row : QJsonDocument::fromJson(out).array())
            found << row.toObject()["entries"].toVariant().toStringList().join(QLatin1Char('+'));
        // The order is by newest record: MID-7 (03-01), the remaining group through kimB (01-05),
        // then kimA (01-04).
        QCOMPARE(found, (QStringList{"M:MID-7", "M:S1+U:PATB01kim", "U:PATA01kim"}));
        // Taking M:S1 out leaves U:PATB01kim alone, so all five patients are separate again. The
        // report tests after this expect no links.
        QCOMPARE(runCli({"patients", "--unlink", "M:S1"}), 0);
        PatientDirectory directory(*DbSingleton());
        QVERIFY(directory.reload());
        QCOMPARE(directory.patients().size(), 5);
    }

    // A record with typed details is the patient's its report names, and only theirs.
    void reportPatients_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<QStringList>("flowids");

        // An "R:" entry is a record's flowid. It is used when the typed details match neither a
        // medical ID nor the record's owner.
        QTest::newRow("typed without medical ID and owner: its own entry")
            << "R:20200120080000PATC01"
            << "Rex Typed" << QStringList{"PATC01"} << QStringList{"20200120080000PATC01"};
        // The typed " MID-7" joins the stored user's patient despite its space, bringing in a
        // third monitor and a fifth record.
        QTest::newRow("typed with a stored user's medical ID on another monitor")
            << "M:MID-7"
            << "Zoe Aberg" << QStringList{"PATA01", "PATB01", "PATC01"}
            << QStringList{"20200301080000PATB01", "20200201080000PATB01", "20200121080000PATC01",
                           "20200115080000PATA01", "20200101080000PATA01"};
        QTest::newRow("someone else typed for a user's record")
            << "M:V-9"
            << "Vi Guest" << QStringList{"PATA01"} << QStringList{"20200106080000PATA01"};
        QTest::newRow("that user no longer lists it")
            << "M:S1"
            << "Sam Lee" << QStringList{"PATA01"} << QStringList{"20200102080000PATA01"};
        QTest::newRow("the owner's own details typed: still the owner's")
            << "U:PATA01kim"
            << "Kim" << QStringList{"PATA01"} << QStringList{"20200107080000PATA01", "20200104080000PATA01"};
        QTest::newRow("another name without ID on a user's record: kept apart")
            << "R:20200108080000PATA01"
            << "Lu Guest" << QStringList{"PATA01"} << QStringList{"20200108080000PATA01"};
    }

    void reportPatients()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QStringList, serials);
        QFETCH(QStringList, flowids);
        addTypedPatients();
        PatientDirectory directory(*DbSingleton());
        QVERIFY(directory.reload());
        const PatientRow *row = directory.patient(id);
        QVERIFY(row);
        QCOMPARE(row->id, id);
        QCOMPARE(row->name, name);
        QCOMPARE(row->serialNumbers, serials);
        QCOMPARE(row->recordCount, flowids.size());
        // A flowid starts with its 14-digit time, so the first flowid's prefix is the time of the
        // patient's newest record.
        QCOMPARE(row->lastTime, flowids.first().left(14));
        QCOMPARE(flowidsOf(directory.records(id)), flowids);
    }

    // No record is listed under two patients, and none with a patient is lost.
    void everyRecordOnce()
    {
        addTypedPatients();
        PatientDirectory directory(*DbSingleton());
        QVERIFY(directory.reload());
        QStringList all;
        for (const PatientRow &row : directory.patients()) {
            const QStringList listed = flowidsOf(directory.records(row.id));
            QCOMPARE(listed.size(), row.recordCount);
            all += listed;
        }
        // Eight patients are the five earlier ones plus R: Rex, M:V-9 and R: Lu Guest.
        QCOMPARE(directory.patients().size(), 8);
        // 13 records are 8 of stored users, 2 PATC01 ECGs and 3 typed Daily Checks. The ECG of
        // 01-10 makes 14 in the store.
        QCOMPARE(all.size(), 13); // every record but the ECG of no one
        // The set being as large as the list shows no flowid is listed under two patients.
        QCOMPARE(QSet<QString>(all.cbegin(), all.cend()).size(), all.size());
    }

    void reportPatientSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("found");

        QTest::newRow("typed name") << "rex" << QDate() << QDate() << QStringList{"R:20200120080000PATC01"};
        QTest::newRow("typed medical ID") << "v-9" << QDate() << QDate() << QStringList{"M:V-9"};
        // Sam's other record lies outside: the typed record is not his.
        QTest::newRow("a day of typed records only") << "" << QDate(2020, 1, 6) << QDate(2020, 1, 8)
                                                     << QStringList{"R:20200108080000PATA01", "U:PATA01kim", "M:V-9"};
        // Rex's record of 01-20 falls just before the range, so only Zoe's 01-21 and later records
        // match.
        QTest::newRow("from a day on") << "" << QDate(2020, 1, 21) << QDate() << QStringList{"M:MID-7"};
        // MID-7 comes before S1 although its record in range (01-01) is older than S1's (01-02).
        // The order follows each patient's newest record of all, 03-01 for MID-7.
        QTest::newRow("up to a day") << "" << QDate() << QDate(2020, 1, 2) << QStringList{"M:MID-7", "M:S1"};
        // The ECG of 01-10 lies in this range but belongs to no patient, so nothing is found.
        QTest::newRow("a day without records") << "" << QDate(2020, 1, 9) << QDate(2020, 1, 14) << QStringList();
    }

    void reportPatientSearch()
    {
        QFETCH(QString, text);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, found);
        addTypedPatients();
        PatientDirectory directory(*DbSingleton());
        QVERIFY(directory.reload());
        QCOMPARE(ids(directory.search(text, from, to)), found);
    }

    // A typed patient is linked with a stored user and unlinked again through kelvo-cli; the
    // typed record is listed under the group and then under its own entry again.
    void linkReportPatient()
    {
        addTypedPatients();
        DbSingleton()->closeDatabase();
        QByteArray out;
        QCOMPARE(runCli({"patients", "--search", "guest", "--json"}, &out), 0);
        QStringList found;
        for (const QJsonValue &row : QJsonDocument::fromJson(out).array())
            found << row.toObject()["id"].toString();
        // Lu Guest (01-08) comes before Vi Guest (01-06), newest record first.
        QCOMPARE(found, (QStringList{"R:20200108080000PATA01", "M:V-9"}));
        // The ECG of no user, listed with its typed patient.
        QCOMPARE(runCli({"records", "--patient", "R:20200120080000PATC01", "--json"}, &out), 0);
        const QJsonArray ecgs = QJsonDocument::fromJson(out).array();
        QCOMPARE(ecgs.size(), 1);
        QCOMPARE(ecgs.first().toObject()["flowid"].toString(), QStringLiteral("20200120080000PATC01"));
        // U:PATB01kim is named first, so it becomes the head, and looking up the R: entry returns
        // a row with that ID.
        QCOMPARE(runCli({"patients", "--link", "U:PATB01kim", "R:20200108080000PATA01"}), 0);
        {
            PatientDirectory directory(*DbSingleton());
            QVERIFY(directory.reload());
            const PatientRow *row = directory.patient(QStringLiteral("R:20200108080000PATA01"));
            QVERIFY(row);
            QCOMPARE(row->id, QStringLiteral("U:PATB01kim"));
            QCOMPARE(row->serialNumbers, (QStringList{"PATA01", "PATB01"}));
            QCOMPARE(flowidsOf(directory.records(row->id)),
                     (QStringList{"20200108080000PATA01", "20200105080000PATB01"}));
            // kimA is not part of this link and keeps its 01-04 and 01-07 records.
            QCOMPARE(directory.records(QStringLiteral("U:PATA01kim")).size(), 2);
        }
        DbSingleton()->closeDatabase();
        QCOMPARE(runCli({"patients", "--unlink", "R:20200108080000PATA01"}), 0);
        PatientDirectory directory(*DbSingleton());
        QVERIFY(directory.reload());
        QCOMPARE(directory.patient(QStringLiteral("R:20200108080000PATA01"))->entries,
                 QStringList{"R:20200108080000PATA01"});
        // After the unlink, kimB is back to its single record of 01-05.
        QCOMPARE(directory.records(QStringLiteral("U:PATB01kim")).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPatientDirectory)
#include "tst_patientdirectory.moc"
