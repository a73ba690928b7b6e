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
    QTemporaryDir dir;

    static DeviceDateTime at(const char *digits) { return DeviceDateTime::fromText(QString::fromLatin1(digits)); }

    static User user(const QString &sn, const QString &key, const QString &name, const QString &medicalId)
    {
        User u;
        u.userId = sn + key;
        u.name = name;
        u.medicalId = medicalId;
        return u;
    }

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

    static QStringList ids(const QVector<PatientRow> &rows)
    {
        QStringList list;
        for (const PatientRow &row : rows)
            list << row.id;
        return list;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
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
        QCOMPARE(insertDailyCheck(db, "PATA01", zoeA.userId, {daily}), 1);
        daily.time = at("20200201080000");
        QCOMPARE(insertDailyCheck(db, "PATB01", zoeB.userId, {daily}), 1);
        PedoRecord walk;
        walk.time = at("20200301080000");
        QCOMPARE(insertPedo(db, "PATB01", zoeB.userId, {walk}), 1);
        // A multi-test of hers under the same medical ID.
        const User zoeTest = user("PATA01", "", "", "MID-7");
        QVERIFY(db->ensureMultiTestReportUser("PATA01", zoeTest));
        MultiTestRecord test;
        test.time = at("20200115080000");
        QCOMPARE(db->insertMultiTests("PATA01", zoeTest, {test}), 1);

        const char *const times[] = {"20200102080000", "20200103080000", "20200104080000", "20200105080000"};
        int i = 0;
        for (const User &other : {samA, samB, kimA, kimB}) {
            daily.time = at(times[i++]);
            QCOMPARE(insertDailyCheck(db, other.userId.left(6), other.userId, {daily}), 1);
        }
        // Records of no user stay out of every patient.
        EcgRecord ecg;
        ecg.time = at("20200110080000");
        QCOMPARE(db->insertEcg("PATA01", {ecg}), 1);
    }

    void matching_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<int>("records");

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

        QTest::newRow("part of a name, any case") << "ABER" << QDate() << QDate() << QStringList{"M:MID-7"};
        QTest::newRow("accents typed") << QString::fromUtf8("\u00e5berg") << QDate() << QDate()
                                       << QStringList{"M:MID-7"};
        QTest::newRow("two people of one name, newest first")
            << "sam l" << QDate() << QDate() << QStringList{"M:S2", "M:S1"};
        QTest::newRow("medical ID") << "mid-" << QDate() << QDate() << QStringList{"M:MID-7"};
        QTest::newRow("serial number") << "patb01" << QDate() << QDate()
                                       << QStringList{"M:MID-7", "U:PATB01kim", "M:S2"};
        QTest::newRow("date range") << "" << QDate(2020, 1, 3) << QDate(2020, 1, 4)
                                    << QStringList{"U:PATA01kim", "M:S2"};
        QTest::newRow("date range and text") << "kim" << QDate(2020, 1, 5) << QDate() << QStringList{"U:PATB01kim"};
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
        QCOMPARE(seen, (QStringList{
                           QStringLiteral("20200301080000 PATB01 8"), QStringLiteral("20200201080000 PATB01 16"),
                           QStringLiteral("20200115080000 PATA01 16384"), QStringLiteral("20200101080000 PATA01 16")}));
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
        QCOMPARE(zoe["lastRecord"].toString(), QStringLiteral("2020-03-01 08:00:00"));
        QCOMPARE(zoe["serials"].toArray(), (QJsonArray{"PATA01", "PATB01"}));

        QCOMPARE(runCli({"patients", "--from", "2020-01-03", "--to", "2020-01-03"}, &out), 0);
        QCOMPARE(out, QByteArray("M:S2  name=Sam Lee  medicalId=S2  monitors=PATB01  records=1  "
                                 "last=2020-01-03 08:00:00\n"));
        // The patient's records of both monitors in the listing's JSON form, newest first.
        QCOMPARE(runCli({"records", "--patient", "M:MID-7", "--json"}, &out), 0);
        QStringList flowids;
        for (const QJsonValue &rec : QJsonDocument::fromJson(out).array())
            flowids << rec.toObject()["flowid"].toString();
        QCOMPARE(flowids, (QStringList{"20200301080000PATB01", "20200201080000PATB01", "20200115080000PATA01",
                                       "20200101080000PATA01"}));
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
        QCOMPARE(runCli({"patients", "--link", "U:PATA01kim", "U:PATB01kim"}), 0);
        QCOMPARE(runCli({"patients", "--link", "U:PATA01kim", "M:S1"}), 0);
        DbSingleton()->closeDatabase();
        {
            PatientDirectory directory(*DbSingleton());
            QVERIFY(directory.reload());
            QCOMPARE(directory.patients().size(), 3);
            const PatientRow *row = directory.patient(QStringLiteral("U:PATB01kim"));
            QVERIFY(row);
            QCOMPARE(row->id, QStringLiteral("U:PATA01kim"));
            QCOMPARE(row->entries, (QStringList{"M:S1", "U:PATA01kim", "U:PATB01kim"}));
            QCOMPARE(row->recordCount, 3);
            QCOMPARE(directory.records(QStringLiteral("U:PATA01kim")).size(), 3);
            QVERIFY(DbSingleton()->unlinkPatient(QStringLiteral("U:PATA01kim")));
        }
        DbSingleton()->closeDatabase();
        QCOMPARE(runCli({"patients", "--search", "PATA01", "--json"}, &out), 0);
        QStringList found;
        for (const QJsonValue &row : QJsonDocument::fromJson(out).array())
            found << row.toObject()["entries"].toVariant().toStringList().join(QLatin1Char('+'));
        QCOMPARE(found, (QStringList{"M:MID-7", "M:S1+U:PATB01kim", "U:PATA01kim"}));
        QCOMPARE(runCli({"patients", "--unlink", "M:S1"}), 0);
        PatientDirectory directory(*DbSingleton());
        QVERIFY(directory.reload());
        QCOMPARE(directory.patients().size(), 5);
    }
};

QTEST_GUILESS_MAIN(TestPatientDirectory)
#include "tst_patientdirectory.moc"
