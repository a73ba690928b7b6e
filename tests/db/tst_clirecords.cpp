/*
 * initTestCase fills a scratch database through the record store. It holds device CLI0001 with
 * branch code 13070001, user Ann, two ECG records of the device, a daily check and a walk for Ann,
 * and one glucose record: five records in all. Every test then runs the built kelvo-cli on the
 * same data folder and checks its JSON or text output and exit codes. The database is closed
 * before the first run.
 */
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "support/TypedRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

// Runs the built kelvo-cli against a database this test filled through the record store.
class TestCliRecords : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;

    // Returns the exit code, or -100 when the process has not finished within 60 s, so a hang
    // fails the compare instead of blocking. The binary folder comes from KZ_BIN_DIR.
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

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The data folder is overridden before the store takes it, so the store and the CLI use
        // the same files.
        overrideDataDir(dir.path());
        DbSingleton()->setDataDirectory(CfgSingleton()->getDataDir());
        DbOperator *db = DbSingleton();
        DeviceInfo info;
        info.sn = "CLI0001";
        info.hwMajor = 19;
        // The second argument is the branch code that storedDevices expects back.
        QVERIFY(db->insertDevice(info, QStringLiteral("13070001")));
        User ann;
        ann.name = QStringLiteral("Ann");
        ann.userId = QStringLiteral("CLI0001Ann");
        QCOMPARE(db->insertUsers(QStringLiteral("CLI0001"), {ann}), 1);
        EcgRecord older;
        older.time = DeviceDateTime::fromText(QStringLiteral("20200101080000"));
        older.face = -1;
        EcgRecord newer = older;
        // This record is one hour later on the same day. Its flowid is the time followed by the
        // serial: 20200101090000CLI0001.
        newer.time.hour = 9;
        newer.voice = 1;
        QCOMPARE(db->insertEcg(QStringLiteral("CLI0001"), {older, newer}), 2);
        DailyCheckRecord daily;
        daily.time = DeviceDateTime::fromText(QStringLiteral("20200102080000"));
        daily.hr = 72;
        QCOMPARE(insertDailyCheck(db, QStringLiteral("CLI0001"), ann.userId, {daily}), 1);
        // Values whose JSON forms are easy to get wrong: an integer a double would write as
        // "1e+06", a negative one, and a note with a quote, a backslash, a control character and
        // a Latin-1 letter.
        PedoRecord walk;
        walk.time = DeviceDateTime::fromText(QStringLiteral("20200103080000"));
        walk.distance = 1000000;
        walk.steps = -7;
        QCOMPARE(insertPedo(db, QStringLiteral("CLI0001"), ann.userId, {walk}), 1);
        GlucoseRecord sugar;
        sugar.time = DeviceDateTime::fromText(QStringLiteral("20200104080000"));
        sugar.glucose = 55;
        sugar.note = QByteArray("a\"b\\c\x01\xe9");
        QCOMPARE(insertGlucose(db, QStringLiteral("CLI0001"), {sugar}), 1);
        // Closed before any CLI run. The tests below only read the data through the CLI.
        db->closeDatabase();
    }

    void listsOneTypeNewestFirstAsJson()
    {
        QByteArray out;
        // Type code 1 selects the two ECG records.
        QCOMPARE(runCli({"records", "--serial", "CLI0001", "--type", "1", "--json"}, &out), 0);
        const QJsonArray list = QJsonDocument::fromJson(out).array();
        QCOMPARE(list.size(), 2);
        // Newest first: the 09:00 record comes before the 08:00 one, whose face value of -1 is
        // checked below.
        const QJsonObject first = list[0].toObject();
        QCOMPARE(first["flowid"].toString(), QStringLiteral("20200101090000CLI0001"));
        QCOMPARE(first["time"].toString(), QStringLiteral("2020-01-01 09:00:00"));
        QCOMPARE(first["checkType"].toInt(), 1);
        QCOMPARE(first["values"].toObject()["voice"].toInt(), 1);
        QCOMPARE(list[1].toObject()["values"].toObject()["face"].toInt(), -1);
    }

    void jsonListing_data()
    {
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<int>("count");

        // Five records: two ECG, one daily check, one walk and one glucose record.
        QTest::newRow("every type of the device") << QStringList() << 5;
        // Only the daily check and the walk carry Ann's user id.
        QTest::newRow("one user's records") << QStringList{"--user", "CLI0001Ann"} << 2;
        QTest::newRow("a user without records") << QStringList{"--user", "CLI0001Nobody"} << 0;
    }

    // Written record by record, the listing is still one JSON array, byte for byte what the
    // whole document written at once would be, each record with the same keys.
    void jsonListing()
    {
        QFETCH(QStringList, filter);
        QFETCH(int, count);
        QByteArray out;
        QCOMPARE(runCli(QStringList{"records", "--serial", "CLI0001", "--json"} + filter, &out), 0);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(document.isArray());
        QCOMPARE(document.array().size(), count);
        // The raw output must equal Qt's own indented form of the parsed document, byte for byte.
        QCOMPARE(out, document.toJson(QJsonDocument::Indented));
        // QJsonObject::keys() returns its keys sorted, so this list is in alphabetical order.
        const QStringList keys{"checkType", "checktime", "flowid", "shown", "time", "typeName", "userId", "values"};
        for (const QJsonValue &record : document.array())
            QCOMPARE(record.toObject().keys(), keys);
        // Parsed and written again, a number in another form would compare equal above.
        if (count > 1)
            QVERIFY(out.contains("\"Distance\": 1000000,\n"));
        if (count > 2)
            QVERIFY(out.contains("\"note\": \"a\\\"b\\\\c\\u0001\xc3\xa9\""));
    }

    void listsEveryTypeWithUserKey()
    {
        QByteArray out;
        QCOMPARE(runCli({"records", "--serial", "CLI0001"}, &out), 0);
        // Without --json, the CLI prints one line per record.
        QCOMPARE(out.trimmed().split('\n').size(), 5);
        // The ECG records belong to the device, not to Ann.
        QCOMPARE(runCli({"records", "--serial", "CLI0001", "--user", "CLI0001Ann"}, &out), 0);
        const QList<QByteArray> lines = out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        // Text lines carry key=value pairs, including the user id and the daily check's heart
        // rate.
        QVERIFY(out.contains("user=CLI0001Ann"));
        QVERIFY(out.contains("HR=72"));
    }

    void storedDevices()
    {
        QByteArray out;
        QCOMPARE(runCli({"devices", "--stored", "--json"}, &out), 0);
        const QJsonArray list = QJsonDocument::fromJson(out).array();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].toObject()["sn"].toString(), QStringLiteral("CLI0001"));
        QCOMPARE(list[0].toObject()["branchcode"].toString(), QStringLiteral("13070001"));
    }

    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        // Usage errors exit with 2, and a device that is not found exits with 1.
        QTest::newRow("missing serial is a usage error") << QStringList{"records"} << 2;
        QTest::newRow("unknown type code is a usage error")
            << QStringList{"records", "--serial", "CLI0001", "--type", "3"} << 2;
        QTest::newRow("unknown device fails") << QStringList{"records", "--serial", "NOPE"} << 1;
    }

    void exitCodes()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QCOMPARE(runCli(args), code);
    }
};

QTEST_GUILESS_MAIN(TestCliRecords)
#include "tst_clirecords.moc"
