/*
 * Drives kelvo-cli as child processes against a PostgreSQL store given with --store, next to runs
 * on the local data directory that provide the expected records. SimEnv supplies the monitors:
 * makeImage writes device image folders, and the library at SimEnv::libraryPath plays them back
 * through KELVO_SIM_DEVICES. start launches a process without waiting, so two syncs can overlap;
 * finish collects it; records turns "records --json" into a map by flowid that the tests compare
 * between stores. ownServer runs the script named by KZ_PG_SERVER_SCRIPT to start, kill and
 * restart a private server, so that a sync loses its server while it writes.
 */
#include "records/DeviceInfo.h"
#include "support/PgTestDatabase.h"
#include "support/SimEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

// kelvo-cli --store: workstations keeping their records on one PostgreSQL server, run as child
// processes against the test server (KZ_TEST_PG_URL) and against a server of the test's own that
// it stops in the middle of a sync.
class TestCliServer : public QObject
{
    Q_OBJECT

private slots:
    // Skips the whole class when no test server URL is configured. dir must be valid, since every
    // test puts its data directories in it.
    void initTestCase();
    void cleanupTestCase();
    void downloadOnServer();
    void overlappingSyncsAtOnce();
    void serverStoppedMidSync();
    void fileCommandsRefused_data();
    void fileCommandsRefused();
    void unreachableServerSaidInOneLine_data();
    void unreachableServerSaidInOneLine();

private:
    // exitCode stays -1 after a timeout or a crash. err keeps only the non-empty lines of standard
    // error, so the last one can be compared whole.
    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QStringList err;
    };
    // kelvo-cli with the simulated monitors of image folders attached.
    std::unique_ptr<QProcess> start(const QString &dataDir, const QString &store, const QStringList &args,
                                    const QStringList &monitors = {});
    static Run finish(QProcess &process);
    Run cli(const QString &dataDir, const QString &store, const QStringList &args, const QStringList &monitors = {});
    // A download folder of monitor serial: a generated image and its dev.dat.
    QString folder(const QString &name, const QString &serial, int seed, int records, int holterMinutes);
    // Every record of the monitor as "records --json" lists it, by flowid. Without the shown
    // texts where the record's files may be in another workstation's data directory.
    QMap<QString, QJsonObject> records(const QString &dataDir, const QString &store, const QString &serial,
                                       bool withShown = true);
    // The test's own server (scripts/pg-test-server.sh ACTION), its folder directly in the
    // temporary folder so that the server's user reaches it.
    bool ownServer(const QString &action, QString *url = nullptr);

    // Shared by all tests of the class; each test uses subfolder names of its own in it.
    QTemporaryDir dir;
    // Empty until the first ownServer call, which fills it; its folder name carries this process's
    // id.
    QString ownServerDir;
};

void TestCliServer::initTestCase()
{
    QVERIFY(dir.isValid());
    if (PgTestDatabase::serverUrl().isEmpty())
        QSKIP("no PostgreSQL test server (KZ_TEST_PG_URL is not set; scripts/test.sh starts one)");
}

void TestCliServer::cleanupTestCase()
{
    // Stops the private server only if ownServer was ever called.
    if (!ownServerDir.isEmpty())
        ownServer(QStringLiteral("stop"));
}

// --data-dir is always passed and --store only for a non-empty store, so an empty store runs on
// the data directory's own database. Monitors are joined with ':' into KELVO_SIM_DEVICES; with
// none, the variable is set empty.
std::unique_ptr<QProcess> TestCliServer::start(const QString &dataDir, const QString &store, const QStringList &args,
                                               const QStringList &monitors)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KELVO_HID_LIBRARY", SimEnv::libraryPath());
    env.insert("KELVO_SIM_DEVICES", monitors.join(':'));
    process->setProcessEnvironment(env);
    QStringList global{QStringLiteral("--data-dir"), dataDir};
    if (!store.isEmpty())
        global << QStringLiteral("--store") << store;
    process->start(QString::fromLocal8Bit(qgetenv("KZ_BIN_DIR")) + "/kelvo-cli", global + args);
    return process;
}

// Waits up to 300 s. A timeout or a crash returns the default Run, with exitCode -1 and no output.
TestCliServer::Run TestCliServer::finish(QProcess &process)
{
    Run run;
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return run;
}

TestCliServer::Run TestCliServer::cli(const QString &dataDir, const QString &store, const QStringList &args,
                                      const QStringList &monitors)
{
    const auto process = start(dataDir, store, args, monitors);
    return finish(*process);
}

// Returns the folder path, or an empty string when the image could not be made or dev.dat could
// not be written, so callers check for empty. The device.json that makeImage wrote is removed, and
// a dev.dat for the serial takes its place; different seeds give different contents.
QString TestCliServer::folder(const QString &name, const QString &serial, int seed, int records, int holterMinutes)
{
    const QString path = dir.filePath(name);
    if (!SimEnv::makeImage({"--model", "0", "--serial", serial, "--out", path, "--users", "2", "--records",
                            QString::number(records), "--holter-minutes", QString::number(holterMinutes), "--seed",
                            QString::number(seed)}))
        return QString();
    QFile::remove(path + "/device.json");
    DeviceInfo info;
    info.sn = serial.toLatin1();
    return SimEnv::writeFile(path, "dev.dat", DeviceInfo::deviceFileBytes(info, "13050001")) ? path : QString();
}

// Returns an empty map when the command fails or when a flowid appears twice, so a comparison
// against a non-empty expected map fails in either case.
QMap<QString, QJsonObject> TestCliServer::records(const QString &dataDir, const QString &store, const QString &serial,
                                                  bool withShown)
{
    QMap<QString, QJsonObject> byKey;
    const Run run = cli(dataDir, store, {"records", "--serial", serial, "--json"});
    if (run.exitCode != 0)
        return byKey;
    // Output that is not a JSON array yields an empty array, and so an empty map.
    const QJsonArray list = QJsonDocument::fromJson(run.out).array();
    for (const QJsonValue &value : list) {
        const QString key = value.toObject().value("flowid").toString();
        // A record listed twice would be a record stored twice.
        if (byKey.contains(key))
            return {};
        QJsonObject record = value.toObject();
        if (!withShown)
            record.remove("shown");
        byKey.insert(key, record);
    }
    return byKey;
}

// Runs "bash <script> ACTION <folder>". A script that fails or takes over 120 s has its stderr
// logged and makes this return false. On success, the trimmed stdout is taken as the server URL
// when url is given.
bool TestCliServer::ownServer(const QString &action, QString *url)
{
    if (ownServerDir.isEmpty())
        ownServerDir = QDir::temp().filePath(QStringLiteral("kz-pgstop-%1").arg(QCoreApplication::applicationPid()));
    QProcess script;
    script.start("bash", {qEnvironmentVariable("KZ_PG_SERVER_SCRIPT"), action, ownServerDir});
    if (!script.waitForFinished(120000) || script.exitCode() != 0) {
        qWarning() << script.readAllStandardError();
        return false;
    }
    if (url)
        *url = QString::fromUtf8(script.readAllStandardOutput()).trimmed();
    return true;
}

void TestCliServer::downloadOnServer()
{
    const QString monitor = dir.filePath("monitor");
    QVERIFY(SimEnv::makeImage({"--model", "0", "--serial", "KZDL0001", "--out", monitor, "--users", "2", "--records",
                               "5", "--holter-minutes", "1"}));
    // Downloading the same monitor to a local data directory first gives the reference set of more
    // than 50 records. The server store must match that set exactly, shown texts included.
    const QString local = dir.filePath("download-local");
    QCOMPARE(cli(local, QString(), {"download"}, {monitor}).exitCode, 0);
    const QMap<QString, QJsonObject> expected = records(local, QString(), "KZDL0001");
    QVERIFY(expected.size() > 50);

    PgTestDatabase server;
    QVERIFY(server.isValid());
    const QString station = dir.filePath("download-server");
    const Run run = cli(station, server.url(), {"download"}, {monitor});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err.join('\n')));
    QVERIFY(records(station, server.url(), "KZDL0001") == expected);
    // The device list read through the server store must name the monitor's serial.
    const Run devices = cli(station, server.url(), {"devices"}, {monitor});
    QCOMPARE(devices.exitCode, 0);
    QVERIFY2(devices.out.contains("sn=KZDL0001"), devices.out.constData());
    // Another workstation reads the records from the server (their files stay with the first).
    QCOMPARE(records(dir.filePath("download-other"), server.url(), "KZDL0001", false),
             records(local, QString(), "KZDL0001", false));
}

void TestCliServer::overlappingSyncsAtOnce()
{
    // Two workstations' downloads of one monitor: lists of their own and the same ECG list,
    // detail files and Holter recording in both.
    const QString first = folder("first", "KZSHARE1", 1, 40, 1);
    const QString second = folder("second", "KZSHARE1", 2, 40, 0);
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    const QStringList ownLists{"oxi.dat",  "tmp.dat",   "slm.dat",   "1dlc.dat", "2dlc.dat", "1glu.dat",
                               "2glu.dat", "1nibp.dat", "2nibp.dat", "1ped.dat", "2ped.dat", "dev.dat"};
    for (const QFileInfo &file : QDir(first).entryInfoList(QDir::Files)) {
        if (ownLists.contains(file.fileName()))
            continue;
        // Each file is removed first because QFile::copy does not overwrite an existing file. Only
        // files outside ownLists are copied over.
        QFile::remove(second + "/" + file.fileName());
        QVERIFY(QFile::copy(file.filePath(), second + "/" + file.fileName()));
    }

    // The union, stored one after the other in an SQLite file.
    const QString single = dir.filePath("single");
    // Locally the two folders are synced one after the other; on the server, both processes are
    // started before either is waited on, so their syncs overlap.
    QCOMPARE(cli(single, QString(), {"sync", first}).exitCode, 0);
    QCOMPARE(cli(single, QString(), {"sync", second}).exitCode, 0);
    const QMap<QString, QJsonObject> expected = records(single, QString(), "KZSHARE1", false);
    QVERIFY(expected.size() > 200);

    PgTestDatabase server;
    QVERIFY(server.isValid());
    const auto one = start(dir.filePath("station1"), server.url(), {"sync", first});
    const auto two = start(dir.filePath("station2"), server.url(), {"sync", second});
    // Both processes are collected before any check, so a failure of one still waits for the other
    // to end.
    const Run ran[] = {finish(*one), finish(*two)};
    for (const Run &run : ran)
        QVERIFY2(run.exitCode == 0, qPrintable(run.err.join('\n')));
    // Every record once, as the single store holds it, whichever station reads it.
    const QMap<QString, QJsonObject> stored = records(dir.filePath("station1"), server.url(), "KZSHARE1", false);
    QCOMPARE(stored.keys(), expected.keys());
    QVERIFY(stored == expected);
    QVERIFY(records(dir.filePath("station2"), server.url(), "KZSHARE1", false) == expected);
}

void TestCliServer::serverStoppedMidSync()
{
    // 400 records and 10 Holter minutes give the sync enough to write for it to be caught in the
    // middle.
    const QString download = folder("long", "KZSTOP01", 3, 400, 10);
    QVERIFY(!download.isEmpty());
    const QString single = dir.filePath("uninterrupted");
    QCOMPARE(cli(single, QString(), {"sync", download}).exitCode, 0);
    const QMap<QString, QJsonObject> expected = records(single, QString(), "KZSTOP01");
    QVERIFY(!expected.isEmpty());

    QString url;
    QVERIFY(ownServer("start", &url));
    const QString station = dir.filePath("stopped");
    QCOMPARE(cli(station, url, {"devices"}).exitCode, 0); // the schema in place before the sync starts
    const auto sync = start(station, url, {"sync", download});
    // Stopped once the sync writes records: its connection holds a transaction id.
    bool writing = false;
    {
        // A separate connection polls pg_stat_activity for any other backend holding a transaction
        // id. Polling stops when one is seen, when the sync ends (each pass waits 2 ms for it), or
        // after 30000 passes.
        QSqlDatabase watch = QSqlDatabase::addDatabase("QPSQL", "watch");
        QString why;
        QVERIFY2(ServerUrl::configure(watch, url, &why) && watch.open(), qPrintable(why));
        for (int i = 0; i < 30000 && !writing && !sync->waitForFinished(2); ++i) {
            QSqlQuery query("select count(*) from pg_stat_activity where backend_xid is not null "
                            "and pid <> pg_backend_pid()",
                            watch);
            writing = query.next() && query.value(0).toInt() > 0;
        }
        watch.close();
    }
    // removeDatabase runs only after the QSqlDatabase object has left its scope; Qt warns while a
    // handle to the connection still exists.
    QSqlDatabase::removeDatabase("watch");
    QVERIFY2(writing, "the sync ended before it could be stopped");
    // Kills the server while the sync's transaction is open; the sync must then exit 1 with this
    // exact last line of stderr.
    QVERIFY(ownServer("kill"));
    const Run stopped = finish(*sync);
    QCOMPARE(stopped.exitCode, 1);
    QVERIFY(!stopped.err.isEmpty());
    QCOMPARE(stopped.err.last(), QStringLiteral("kelvo-cli sync: The record server cannot be reached"));

    QVERIFY(ownServer("restart"));
    // Nothing half stored: what the stopped sync left is whole records of the uninterrupted one.
    const QMap<QString, QJsonObject> left = records(station, url, "KZSTOP01");
    for (auto it = left.cbegin(); it != left.cend(); ++it)
        QCOMPARE(it.value(), expected.value(it.key()));
    // Syncing the same folder again must then complete the set exactly.
    const Run rerun = cli(station, url, {"sync", download});
    QVERIFY2(rerun.exitCode == 0, qPrintable(rerun.err.join('\n')));
    QVERIFY(records(station, url, "KZSTOP01") == expected);
}

// Each command works on the database file of the data directory, so every one must be refused when
// a server store is given.
void TestCliServer::fileCommandsRefused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("backup") << QStringList{"backup", "copy.db"};
    QTest::newRow("restore") << QStringList{"restore", "copy.db"};
    QTest::newRow("support bundle") << QStringList{"support-bundle", "bundle.zip"};
    QTest::newRow("data-dir move") << QStringList{"data-dir", "--move", "elsewhere"};
    QTest::newRow("maintain") << QStringList{"maintain"};
    QTest::newRow("rebuild") << QStringList{"rebuild", "--into", "rebuilt"};
}

void TestCliServer::fileCommandsRefused()
{
    QFETCH(QStringList, args);
    const QString dataDir = dir.filePath("refusing");
    // Uses the shared test server URL directly. The refusal must come before any database file
    // appears in the fresh data directory.
    const Run run = cli(dataDir, PgTestDatabase::serverUrl(), args);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringList{"kelvo-cli " + args.first() +
                                  ": works on the database file of the data directory, not on a server store"});
    QVERIFY(!QFileInfo::exists(dataDir + "/db_kelvo.db"));
}

void TestCliServer::unreachableServerSaidInOneLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("records") << QStringList{"records", "--serial", "KZSHARE1"};
    QTest::newRow("devices") << QStringList{"devices"};
}

void TestCliServer::unreachableServerSaidInOneLine()
{
    QFETCH(QStringList, args);
    // A socket folder where no server listens.
    const QString url = "postgresql://nobody@/kz?host=" + dir.filePath("no-server") + "&port=5999";
    const Run run = cli(dir.filePath("unreachable"), url, args);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!run.err.isEmpty());
    // Only the last stderr line is compared, so earlier lines may add detail; both records and
    // devices must exit 1.
    QCOMPARE(run.err.last(), "kelvo-cli " + args.first() + ": The record server cannot be reached");
}

QTEST_GUILESS_MAIN(TestCliServer)
#include "tst_cliserver.moc"
