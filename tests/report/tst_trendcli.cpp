// kelvo-cli trend: the series of a user's records (or of a patient's on two monitors) as JSON,
// CSV and PDF, computed as the window does.
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "records/ListRecords.h"
#include "support/RecordFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Fixture day d: 09:30 on the d-th day after the first day of the series, so day 0 and day 10 are
// ten days apart.
DeviceDateTime day(int d)
{
    return DeviceDateTime::fromDateTime(QDateTime(QDate(2024, 5, 1).addDays(d), QTime(9, 30)));
}

// Builds one cuff reading for day d and serialises it. Diastolic and pulse pass through quint8
// first, so values up to 255 keep their bit pattern in the signed 8-bit fields.
QByteArray cuff(int d, int sys, int dia, int pr)
{
    NibpRecord rec;
    rec.time = day(d);
    rec.sys = qint16(sys);
    rec.dia = qint8(quint8(dia));
    rec.pr = qint8(quint8(pr));
    return records::toBytes(rec);
}

} // namespace

// Runs the tool only as a child process. initTestCase fills the database in-process and closes it
// before any slot runs the tool on the same data directory.
class TestTrendCli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void json_data();
    void json();
    void csv();
    void patientOfTwoMonitors();
    void usage_data();
    void usage();

private:
    int run(const QStringList &args, QByteArray *out, QByteArray *err = nullptr) const;
    QTemporaryDir dir;
};

// Prefixes every call with --data-dir and the test's folder. Returns -1 when the tool does not
// finish within 60 s, leaving out and err untouched; otherwise it returns the exit code.
int TestTrendCli::run(const QStringList &args, QByteArray *out, QByteArray *err) const
{
    QProcess cli;
    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli", QStringList{"--data-dir", dir.path()} + args);
    if (!cli.waitForFinished(60000))
        return -1;
    *out = cli.readAllStandardOutput();
    if (err)
        *err = cli.readAllStandardError();
    return cli.exitCode();
}

// Device T1, user Ann: cuff readings on days 0, 1, 2 and 10; device T2, Ann again by her medical
// ID (patient "M:M7"): days 3 and 4.
void TestTrendCli::initTestCase()
{
    QVERIFY(dir.isValid());
    CfgSingleton()->setDataDir(dir.path());
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    DbOperator *db = DbSingleton();
    QVERIFY(RecordFixture::storeDevice("T1", 0));
    const User ann = RecordFixture::user("T1", "Ann Lee", "M7", 1, QDate(1950, 2, 3));
    QCOMPARE(db->insertUsers("T1", {ann}), 1);
    QCOMPARE(
        db->insertRecords(CheckType::NibpUser, "T1",
                          {cuff(0, 120, 80, 60), cuff(1, 150, 85, 70), cuff(2, 130, 95, 80), cuff(10, 100, 60, 90)},
                          ann.userId, ann.name),
        4);
    QVERIFY(RecordFixture::storeDevice("T2", 0));
    // Same name and medical ID as the user on T1. patientOfTwoMonitors expects the six readings of
    // both devices together under patient M:M7.
    const User ann2 = RecordFixture::user("T2", "Ann Lee", "M7", 1, QDate(1950, 2, 3));
    QCOMPARE(db->insertUsers("T2", {ann2}), 1);
    QCOMPARE(db->insertRecords(CheckType::NibpUser, "T2", {cuff(3, 160, 100, 75), cuff(4, 110, 70, 65)}, ann2.userId,
                               ann2.name),
             2);
    DbSingleton()->closeDatabase();
}

// count, mean, min, max, share at or above 140/90 worked out by hand.
void TestTrendCli::json_data()
{
    QTest::addColumn<QStringList>("period");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("share");
    // Systolics 120, 150, 130 and 100 give a mean of 125. 150/85 and 130/95 are at or above
    // 140/90, so the share is 2 of 4 = 0.5.
    QTest::newRow("all") << QStringList() << 4 << 125.0 << 100.0 << 150.0 << 0.5;
    // Days 1 and 2, --to included: 150 and 130, mean 140, both high.
    QTest::newRow("days 1-2") << QStringList{"--from", "2024-05-02", "--to", "2024-05-03"} << 2 << 140.0 << 130.0
                              << 150.0 << 1.0;
    // Days 2 and 10: 130 and 100, mean 115. Only 130/95 is high, 1 of 2.
    QTest::newRow("from day 2") << QStringList{"--from", "2024-05-03"} << 2 << 115.0 << 100.0 << 130.0 << 0.5;
}

void TestTrendCli::json()
{
    QFETCH(QStringList, period);
    QByteArray out;
    QCOMPARE(
        run(QStringList{"trend", "--serial", "T1", "--user", "T1Ann Lee", "--quantity", "bp", "--json"} + period, &out),
        0);
    const QJsonObject root = QJsonDocument::fromJson(out).object();
    const QJsonArray series = root.value("series").toArray();
    QCOMPARE(series.size(), 1);
    const QJsonObject bp = series.first().toObject();
    QCOMPARE(bp.value("quantity").toString(), QString("bp"));
    QCOMPARE(bp.value("normal").toObject().value("high").toDouble(), 140.0);
    const QJsonObject figures = bp.value("figures").toObject();
    QTEST(figures.value("count").toInt(), "count");
    QTEST(figures.value("mean").toDouble(), "mean");
    QTEST(figures.value("min").toDouble(), "min");
    QTEST(figures.value("max").toDouble(), "max");
    QTEST(figures.value("shareHigh").toDouble(), "share");
    const QJsonObject first = bp.value("points").toArray().first().toObject();
    QVERIFY(!first.value("flowid").toString().isEmpty());
    QCOMPARE(first.value("type").toInt(), int(CheckType::NibpUser));
}

void TestTrendCli::csv()
{
    const QString path = dir.filePath("trend.csv");
    QByteArray out;
    QCOMPARE(run({"trend", "--serial", "T1", "--type", "128", "--csv", path}, &out), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The header, four pressures and four pulses (the cuff's pulse is a series of its own), CRLF ends.
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines[0], QByteArray("quantity,time,value,second,unit,flowid,type,outsideNormal\r"));
    QVERIFY2(lines[2].startsWith("bp,2024-05-02T09:30:00,150,85,mmHg,"), lines[2]);
    QVERIFY2(lines[2].endsWith(",128,1\r"), lines[2]);
    QVERIFY2(lines[5].startsWith("pulse,2024-05-01T09:30:00,60,,/min,"), lines[5]);
}

// The patient's pressures of both monitors: 120, 150, 130, 100 (T1) and 160, 110 (T2); three of
// six at or above 140/90 (150/85, 130/95, 160/100).
void TestTrendCli::patientOfTwoMonitors()
{
    QByteArray out;
    QByteArray err;
    QCOMPARE(run({"trend", "--patient", "M:M7", "--quantity", "bp", "--json"}, &out, &err), 0);
    const QJsonObject root = QJsonDocument::fromJson(out).object();
    QCOMPARE(root.value("patient").toString(), QString("M:M7"));
    const QJsonObject bp = root.value("series").toArray().first().toObject();
    const QJsonObject figures = bp.value("figures").toObject();
    QCOMPARE(figures.value("count").toInt(), 6);
    QCOMPARE(figures.value("min").toDouble(), 100.0);
    QCOMPARE(figures.value("max").toDouble(), 160.0);
    QCOMPARE(figures.value("shareHigh").toDouble(), 0.5);
    // Oldest first across the monitors: day 2 (T1) before day 3 (T2).
    const QJsonArray points = bp.value("points").toArray();
    // Index 2 is day 2 from T1 and index 3 is day 3 from T2, whose 160 follows.
    QCOMPARE(points.at(2).toObject().value("time").toString(), QString("2024-05-03T09:30:00"));
    QCOMPARE(points.at(3).toObject().value("value").toDouble(), 160.0);
    // --type keeps the patient's records of one type; the report has a page per series.
    const QString pdf = dir.filePath("patient.pdf");
    // From day 3 this keeps T2's days 3 and 4 and T1's day 10. Type 128 yields a bp and a pulse
    // series, so the PDF has two pages.
    QCOMPARE(run({"trend", "--patient", "M:M7", "--type", "128", "--from", "2024-05-04", "--pdf", pdf}, &out, &err), 0);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // Counts page objects by "/Type /Page" followed by LF, CR or a space; the three endings also
    // keep "/Type /Pages" from being counted.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
}

void TestTrendCli::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    // Exit code 2 marks rejected options or values. Code 1 marks a well-formed request naming a
    // device or patient that is not in the database.
    QTest::newRow("no output") << QStringList{"trend", "--serial", "T1"} << 2;
    QTest::newRow("two outputs") << QStringList{"trend", "--serial", "T1", "--json", "--csv", "x.csv"} << 2;
    QTest::newRow("bad date") << QStringList{"trend", "--serial", "T1", "--from", "2024-13-01", "--json"} << 2;
    QTest::newRow("bad quantity") << QStringList{"trend", "--serial", "T1", "--quantity", "weight", "--json"} << 2;
    QTest::newRow("unknown device") << QStringList{"trend", "--serial", "NOPE", "--json"} << 1;
    QTest::newRow("serial and patient") << QStringList{"trend", "--serial", "T1", "--patient", "M:M7", "--json"} << 2;
    QTest::newRow("user with patient") << QStringList{"trend", "--patient", "M:M7", "--user", "T1Ann Lee", "--json"}
                                       << 2;
    QTest::newRow("unknown patient") << QStringList{"trend", "--patient", "M:NOPE", "--json"} << 1;
}

void TestTrendCli::usage()
{
    QFETCH(QStringList, args);
    QByteArray out;
    QByteArray err;
    QTEST(run(args, &out, &err), "code");
    // Every failure, whatever its code, must start its message with this prefix.
    QVERIFY2(err.startsWith("kelvo-cli trend: "), err);
}

QTEST_GUILESS_MAIN(TestTrendCli)
#include "tst_trendcli.moc"
