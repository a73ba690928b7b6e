// The record tree as the window and `kelvo-cli tree` show it, on a record store filled in code.
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/RecordTreeBuilder.h"
#include "records/CheckType.h"
#include "records/ListRecords.h"
#include "support/TypedRecords.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every record falls on 6 May 2026 at 07:mm, so the minute alone orders records, and the seconds
// keep their default.
DeviceDateTime at(int minute)
{
    DeviceDateTime time;
    time.year = 2026;
    time.month = 5;
    time.day = 6;
    time.hour = 7;
    time.minute = quint8(minute);
    return time;
}

// The id is the serial followed by the name, or by the medical id for X users;
// `user("T0","Ann","M7")` gives "T0Ann", and `user("T19","Pat P1","P1",1)` gives "T19P1".
User user(const QString &serial, const QString &name, const QString &medicalId = QString(), int isXUser = 0)
{
    User u;
    u.name = name;
    u.medicalId = medicalId;
    u.isXUser = isXUser;
    u.userId = serial + (isXUser ? medicalId : name);
    return u;
}

// The model number is stored as `hwMajor`, which the tree later shows as the model.
void storeDevice(const QString &serial, int model)
{
    DeviceInfo info;
    info.sn = serial.toLatin1();
    info.hwMajor = quint8(model);
    QVERIFY(DbSingleton()->insertDevice(info, QStringLiteral("13050001")));
}

// This holds one entry per tree node, with `lines` and `kinds` kept parallel at the same index.
struct Flat
{
    QStringList lines; // "label" with two blanks of indent per level
    // The expected data uses 1 for devices, 4 for users, and 2 or 3 for types, with 3 for types
    // that list user children.
    QList<int> kinds;
};

// Walks the tree depth first, taking each device, then each of its types, then each type's users,
// indented by 0, 2 and 4 blanks.
Flat flatten(const RecordTree &tree)
{
    Flat flat;
    for (const RecordTree::Device &device : tree.devices) {
        flat.lines << device.displayName;
        flat.kinds << RecordTree::DeviceNode;
        for (const RecordTree::Type &type : device.types) {
            flat.lines << "  " + type.label;
            flat.kinds << type.kind;
            for (const RecordTree::User &u : type.users) {
                flat.lines << "    " + u.label;
                flat.kinds << RecordTree::UserNode;
            }
        }
    }
    return flat;
}

} // namespace

class TestRecordTree : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase();
    void shape_data();
    void shape();
    void commandLinePrintsTheSameTree();
};

// Four devices, stored oldest first: model 0 with two users, model 49, model 53 and model 19
// with three multi-test patients, one of them hidden.
void TestRecordTree::initTestCase()
{
    QVERIFY(dir.isValid());
    // The data directory has to be set before `openDatabase`, so the store is created inside the
    // temporary directory.
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    DbOperator *db = DbSingleton();

    storeDevice("T0", 0);
    const User ann = user("T0", "Ann", "M7");
    const User bob = user("T0", "Bob");
    QCOMPARE(db->insertUsers("T0", {ann, bob}), 2);
    DailyCheckRecord daily;
    daily.time = at(1);
    DailyCheckRecord daily2 = daily;
    daily2.time = at(2);
    QCOMPARE(insertDailyCheck(db, "T0", ann.userId, {daily, daily2}), 2);
    PedoRecord steps;
    steps.time = at(3);
    QCOMPARE(insertPedo(db, "T0", bob.userId, {steps}), 1);
    EcgRecord ecg;
    ecg.time = at(4);
    QCOMPARE(db->insertEcg("T0", {ecg}), 1);
    QVERIFY(db->insertHolter("T0", at(5).toText(), ann, 3600));

    storeDevice("T49", 49);
    storeDevice("T53", 53);
    // This user's name is a single blank, so its id is "T53 ", which is passed verbatim on the
    // next line.
    QCOMPARE(db->insertUsers("T53", {user("T53", " ")}), 1);
    QCOMPARE(insertDailyCheck(db, "T53", "T53 ", {daily}), 1);

    storeDevice("T19", 19);
    int minute = 10;
    for (const QString &id : {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")}) {
        const User patient = user("T19", "Pat " + id, id, 1);
        QVERIFY(db->ensureMultiTestReportUser("T19", patient));
        MultiTestRecord test;
        test.time = at(minute++);
        QCOMPARE(db->insertMultiTests("T19", patient, {test}), 1);
    }
    // P2 is hidden, so language 2 lists only P1 and P3 under Multi Test, while the count there
    // stays at 3.
    QVERIFY(db->setMultiTestUserHidden("T19", "P2", true));
}

void TestRecordTree::shape_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("kinds");

    // The devices appear newest-stored first, in the order T19, T53, T49, T0, which is the reverse
    // of the order `initTestCase` stores them.
    const QStringList t19{"Kelvo Tarn - T19",   "  ECG Recorder  (0)",   "  Pulse Oximeter  (0)",
                          "  Thermometer  (0)", "  Blood Pressure  (0)", "  Blood Glucose  (0)"};
    // A label is the text, two blanks, then the count in brackets; a user with a medical id shows
    // as `medicalId_name`, as in M7_Ann, and Bob shows by name only.
    const QStringList rest{
        "Travix Vanta - T53",    "  ZoravAdure  (1)",    "Kelvo Cardis - T49",    "  ECG Recorder  (0)",
        "Kelvo Tarn - T0",       "  ECG Recorder  (1)",  "  Pulse Oximeter  (0)", "  Thermometer  (0)",
        "  Sleep Monitor  (0)",  "  Pedometer  (1)",     "    M7_Ann  (0)",       "    Bob  (1)",
        "  Blood Pressure  (0)", "    M7_Ann  (0)",      "    Bob  (0)",          "  Daily Check  (2)",
        "    M7_Ann  (2)",       "    Bob  (0)",         "  ECG Holter  (1)",     "    M7_Ann  (1)",
        "    Bob  (0)",          "  Blood Glucose  (0)", "    M7_Ann  (0)",       "    Bob  (0)"};
    const QList<int> t19Kinds{1, 2, 2, 2, 2, 2};
    const QList<int> restKinds{1, 2, 1, 2, 1, 2, 2, 2, 2, 3, 4, 4, 3, 4, 4, 3, 4, 4, 3, 4, 4, 3, 4, 4};
    // Language 1 drops the Multi Test node, while language 2 adds it after T19's other types, with
    // kind 3 and its shown patients as children.
    QTest::newRow("language 1: no Multi Test node") << 1 << t19 + rest << t19Kinds + restKinds;
    QTest::newRow("language 2: Multi Test with its shown patients")
        << 2 << t19 + QStringList{"  Multi Test  (3)", "    P1_Pat P1  (1)", "    P3_Pat P3  (1)"} + rest
        << t19Kinds + QList<int>{3, 4, 4} + restKinds;
}

void TestRecordTree::shape()
{
    QFETCH(int, language);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, kinds);
    const Flat flat = flatten(RecordTreeBuilder(*DbSingleton(), language).build());
    QCOMPARE(flat.lines, lines);
    QCOMPARE(flat.kinds, kinds);
    // One device rebuilt alone, as after its download.
    const RecordTree::Device t0 = RecordTreeBuilder(*DbSingleton(), language).buildDevice("T0");
    // The device is rebuilt alone with nine types, and index 6 is Daily Check, which matches the
    // order of the full tree.
    QCOMPARE(t0.types.size(), 9);
    QCOMPARE(t0.types.at(6).icon, QString(":/treeDaily"));
    // An unknown serial gives back a device whose `serialNumber` is empty.
    QVERIFY(RecordTreeBuilder(*DbSingleton(), language).buildDevice("NOPE").serialNumber.isEmpty());
}

void TestRecordTree::commandLinePrintsTheSameTree()
{
    // The database is closed so that the command-line process can open the same directory itself.
    DbSingleton()->closeDatabase();
    QProcess cli;
    // `KZ_BIN_DIR` gives the directory of the command-line binary, and each run gets 30 seconds to
    // finish.
    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli", {"--data-dir", dir.path(), "tree"});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QStringList printed = QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // There are 30 lines because the 6 lines for T19 plus the 24 in `rest` make up the language 1
    // tree.
    QCOMPARE(printed.size(), 30);
    QCOMPARE(printed.first(), QString("Kelvo Tarn - T19"));
    QVERIFY(printed.contains("  Daily Check  (2)"));
    QVERIFY(printed.contains("    M7_Ann  (2)"));
    QVERIFY(!printed.contains("  Multi Test  (3)")); // a fresh config.ini: language 1

    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli", {"--data-dir", dir.path(), "tree", "--json"});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QJsonArray devices = QJsonDocument::fromJson(cli.readAllStandardOutput()).array();
    QCOMPARE(devices.size(), 4);
    // The JSON keeps the same device order as the tree, so index 1 is T53.
    const QJsonObject t53 = devices.at(1).toObject();
    QCOMPARE(t53.value("serial").toString(), QString("T53"));
    QCOMPARE(t53.value("model").toInt(), 53);
    // T53's only type is its daily check, which has no user children, so it has kind 2 and the
    // same label as the printed tree.
    const QJsonObject daily = t53.value("types").toArray().first().toObject();
    QCOMPARE(daily.value("checkType").toInt(), int(CheckType::DailyCheck));
    QCOMPARE(daily.value("kind").toInt(), 2);
    QCOMPARE(daily.value("label").toString(), QString("ZoravAdure  (1)"));
}

QTEST_GUILESS_MAIN(TestRecordTree)
#include "tst_recordtree.moc"
