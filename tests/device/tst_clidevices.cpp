/*
 * Runs the command-line tool's devices command as a child process against two simulated monitors
 * described in a temporary folder. initTestCase writes both device descriptions once. runCli
 * passes the HID library and the two folders through environment variables, removes any inherited
 * trace setting, and gives the tool a data directory inside the same folder. The cases check the
 * plain listing, the JSON listing, and the failure when the library path names no file.
 */
#include "support/SimEnv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// kelvo-cli devices: one refresh of the device manager against the simulated monitors.
class TestCliDevices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listsAttachedMonitors();
    void json();
    void noHidLibrary();

private:
    int runCli(const QStringList &args, const QString &library, QString *out, QString *err = nullptr);

    QTemporaryDir dir;
    QStringList folders;
};

void TestCliDevices::initTestCase()
{
    QVERIFY(dir.isValid());
    // The folders are joined in this order, and both listing cases expect the devices in it.
    folders << dir.filePath("vanta") << dir.filePath("wisp");
    QVERIFY(
        SimEnv::writeDeviceJson(folders.at(0), 53, "CLI001", "15080002", QJsonObject{{"swMajor", 2}, {"swMinor", 1}}));
    // This monitor has an empty serial, which the tool lists as 0000000.
    QVERIFY(SimEnv::writeDeviceJson(folders.at(1), 1, "", "13050001"));
}

int TestCliDevices::runCli(const QStringList &args, const QString &library, QString *out, QString *err)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KELVO_HID_LIBRARY", library);
    env.insert("KELVO_SIM_DEVICES", folders.join(':'));
    // Removed so that a value set in the test's own environment cannot reach the child.
    env.remove("KELVO_SIM_TRACE");
    process.setProcessEnvironment(env);
    process.start(QString::fromLocal8Bit(qgetenv("KZ_BIN_DIR")) + "/kelvo-cli",
                  QStringList{"--data-dir", dir.filePath("data")} + args);
    // -1 on timeout, distinct from the exit codes 0 and 1 checked by the cases.
    if (!process.waitForFinished(60000))
        return -1;
    *out = QString::fromUtf8(process.readAllStandardOutput());
    // Stderr is read only when a caller asks for it.
    if (err)
        *err = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode();
}

void TestCliDevices::listsAttachedMonitors()
{
    QString out;
    QCOMPARE(runCli({"devices"}, SimEnv::libraryPath(), &out), 0);
    // V2.1 follows from swMajor 2 and swMinor 1 in the first description; the second gives none
    // and lists V1.0.
    QCOMPARE(
        out.split('\n', Qt::SkipEmptyParts),
        (QStringList{"Kelvo Vanta - CLI001  sn=CLI001  model=Kelvo Vanta  version=V2.1  branchcode=15080002",
                     "Kelvo Wisp HV - 0000000  sn=0000000  model=Kelvo Wisp HV  version=V1.0  branchcode=13050001"}));
}

void TestCliDevices::json()
{
    QString out;
    QCOMPARE(runCli({"devices", "--json"}, SimEnv::libraryPath(), &out), 0);
    const QJsonArray devices = QJsonDocument::fromJson(out.toUtf8()).array();
    QCOMPARE(devices.size(), 2);
    const QJsonObject first = devices.at(0).toObject();
    QCOMPARE(first.value("displayName").toString(), QStringLiteral("Kelvo Vanta - CLI001"));
    QCOMPARE(first.value("sn").toString(), QStringLiteral("CLI001"));
    QCOMPARE(first.value("model").toString(), QStringLiteral("Kelvo Vanta"));
    QCOMPARE(first.value("modelCode").toInt(), 53);
    QCOMPARE(first.value("version").toString(), QStringLiteral("V2.1"));
    QCOMPARE(first.value("branchcode").toString(), QStringLiteral("15080002"));
    QCOMPARE(devices.at(1).toObject().value("sn").toString(), QStringLiteral("0000000"));
}

void TestCliDevices::noHidLibrary()
{
    QString out;
    QString err;
    // A missing library means exit code 1 and nothing on stdout.
    QCOMPARE(runCli({"devices"}, dir.filePath("no-such-library.so"), &out, &err), 1);
    QVERIFY(out.isEmpty());
    QVERIFY(err.contains("kelvo-cli devices: no USB HID library could be loaded"));
}

QTEST_GUILESS_MAIN(TestCliDevices)
#include "tst_clidevices.moc"
