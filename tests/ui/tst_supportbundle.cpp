/*
 * Builds a data folder with one device, one patient, a program log and two wire logs, and a config
 * holding a database password and a path that contains the patient's name. A support bundle is
 * then made twice through the command-line tool from KZ_BIN_DIR and twice through the About
 * dialog, once without and once with patient data. entries splits each tar file into named
 * contents, and checkContent compares the entry list, the wire-log lines and the text reports,
 * then scans the raw bytes for the password, the name, the medical id and the hex form of the
 * name. Both routes must therefore give the same bundle content.
 */
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "support/RecordFixture.h"
#include "ui/Aboutme.h"
#include "ui/DialogSeam.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The support bundle of kelvo-cli and of About: what it holds, and patient details only when
// asked for.
class TestSupportBundle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls init before each test row, so DialogSeam::shown() holds only that row's
    // messages.
    void init() { DialogSeam::reset(); }
    void cliBundle_data();
    void cliBundle();
    void aboutSavesTheBundle_data();
    void aboutSavesTheBundle();

private:
    // The entries of a ustar file by name, with their content.
    static QMap<QString, QByteArray> entries(const QByteArray &tar);
    static QByteArray read(const QString &path);
    static void checkContent(const QByteArray &tar, bool patientData);

    // Holds the data folder and every bundle file for the whole run.
    QTemporaryDir dir;
};

namespace {
// A patient whose name and medical id appear nowhere else.
const char *const PatientName = "Zephyrine Quillborough";
const char *const MedicalId = "MX-5521907";
// Written into the config; checkContent requires that its bytes never appear in a bundle.
const char *const Password = "hunter2-not-for-support";
} // namespace

void TestSupportBundle::initTestCase()
{
    // The same config.ini as kelvo-cli's.
    QCoreApplication::setApplicationName("KelvoZevuvuz");
    QVERIFY(dir.isValid());
    {
        QSettings config(Config::settingsFile(), QSettings::IniFormat);
        config.setValue("dbPassword", Password);
        // The saved-folder path contains the patient's name, so config.txt would carry the name
        // unless patient data is left out.
        config.setValue("lastSaveDir", QString("/home/clinic/%1").arg(PatientName));
        config.setValue("language", 1);
    }
    const QString data = dir.filePath("DATA");
    QVERIFY(QDir().mkpath(data));
    overrideDataDir(data);
    DbSingleton()->setDataDirectory(data);
    QVERIFY(RecordFixture::storeDevice("SB0001", 2));
    const User patient = RecordFixture::user("SB0001", PatientName, MedicalId, 1, QDate(1950, 3, 4));
    QCOMPARE(DbSingleton()->insertUsers("SB0001", {patient}), 1);
    DbSingleton()->closeDatabase();
    QFile log(data + "/KelvoZevuvuz.log");
    QVERIFY(log.open(QIODevice::WriteOnly));
    // The log line carries both the name and the medical id.
    QVERIFY(log.write(QByteArray("stored 3 records of ") + PatientName + " (" + MedicalId + ")\n") > 0);
    // The older and the current wire log; a reply carries the patient's name.
    QFile older(data + "/wire.log.1");
    QVERIFY(older.open(QIODevice::WriteOnly) &&
            older.write("2026-03-04 10:00:00.000 open /dev/hidraw1\n2026-03-04 10:00:00.010 out 3 00a1b2\n") > 0);
    QFile wire(data + "/wire.log");
    QVERIFY(wire.open(QIODevice::WriteOnly) &&
            wire.write("2026-03-04 10:00:01.000 in 22 " + QByteArray(PatientName).toHex() + "\n") > 0);
}

QByteArray TestSupportBundle::read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Walks 512-byte ustar headers. The name is taken from the first 100 bytes, up to the first NUL.
// The size is 11 octal digits at offset 124, and the magic "ustar" is at offset 257. The content
// follows each header, padded to a multiple of 512: a size of 700 advances by 512 + 1024 = 1536.
// An all-zero block ends the walk. A bad size or magic returns a single "not a tar file" entry, so
// the later key comparison fails.
QMap<QString, QByteArray> TestSupportBundle::entries(const QByteArray &tar)
{
    QMap<QString, QByteArray> found;
    for (int at = 0; at + 512 <= tar.size();) {
        const QByteArray header = tar.mid(at, 512);
        if (header == QByteArray(512, '\0'))
            break;
        const QString name = QString::fromUtf8(header.left(100).constData());
        bool ok = false;
        const int size = header.mid(124, 11).toInt(&ok, 8);
        if (!ok || header.mid(257, 5) != "ustar")
            return {{"not a tar file", {}}};
        found.insert(name, tar.mid(at + 512, size));
        at += 512 + (size + 511) / 512 * 512;
    }
    return found;
}

void TestSupportBundle::checkContent(const QByteArray &tar, bool patientData)
{
    const QMap<QString, QByteArray> files = entries(tar);
    // QMap::keys() comes back sorted by name, so the expected names are listed in that order. The
    // database file is expected only with patient data.
    QStringList expected{"kelvo-support/KelvoZevuvuz.log", "kelvo-support/about.txt", "kelvo-support/config.txt",
                         "kelvo-support/database.txt"};
    if (patientData)
        expected << "kelvo-support/db_kelvo.db";
    expected << "kelvo-support/wire.log"
             << "kelvo-support/wire.log.1";
    QCOMPARE(files.keys(), expected);
    // The reports' bytes only with patient data; their times, directions and lengths always.
    QCOMPARE(files.value("kelvo-support/wire.log.1"),
             QByteArray("2026-03-04 10:00:00.000 open /dev/hidraw1\n2026-03-04 10:00:00.010 out 3") +
                 (patientData ? " 00a1b2\n" : "\n"));
    QCOMPARE(files.value("kelvo-support/wire.log"),
             "2026-03-04 10:00:01.000 in 22" + (patientData ? ' ' + QByteArray(PatientName).toHex() : QByteArray()) +
                 '\n');
    const QByteArray about = files.value("kelvo-support/about.txt");
    QVERIFY(about.contains("Qt: ") && about.contains("SQLite: 3.") && about.contains("system: "));
    const QByteArray database = files.value("kelvo-support/database.txt");
    QVERIFY2(database.contains("integrity check: ok\n"), database.constData());
    QVERIFY(database.contains("schema version: 3\n"));
    QVERIFY(database.contains("rows tb_user: 1\n") && database.contains("rows tb_device: 1\n"));
    const QByteArray config = files.value("kelvo-support/config.txt");
    QVERIFY2(config.contains("language=1"), config.constData());
    QVERIFY(files.value("kelvo-support/KelvoZevuvuz.log").startsWith("stored 3 records of "));
    // Never the credentials; the patient's name and id anywhere in the file's bytes only when asked.
    QVERIFY(!tar.contains(Password));
    QCOMPARE(tar.contains(PatientName), patientData);
    QCOMPARE(tar.contains(MedicalId), patientData);
    QCOMPARE(tar.contains(QByteArray(PatientName).toHex()), patientData);
}

void TestSupportBundle::cliBundle_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("patientData");
    QTest::newRow("without patient data") << QStringList() << false;
    QTest::newRow("with patient data") << QStringList{"--include-patient-data"} << true;
}

void TestSupportBundle::cliBundle()
{
    QFETCH(QStringList, options);
    QFETCH(bool, patientData);
    const QString file = dir.filePath("cli-bundle.tar");
    QProcess cli;
    // The tool gets the data folder explicitly. Its error output becomes the failure message when
    // it exits with a nonzero code.
    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli",
              QStringList{"--data-dir", dir.filePath("DATA"), "support-bundle", file} + options);
    QVERIFY(cli.waitForFinished(60000));
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    checkContent(read(file), patientData);
}

void TestSupportBundle::aboutSavesTheBundle_data()
{
    QTest::addColumn<bool>("patientData");
    QTest::newRow("box not ticked") << false;
    QTest::newRow("Include patient data ticked") << true;
}

void TestSupportBundle::aboutSavesTheBundle()
{
    QFETCH(bool, patientData);
    // Each row writes its own file, so the second row cannot read the first row's bundle.
    const QString file = dir.filePath(QString("about-bundle-%1.tar").arg(patientData));
    Aboutme about;
    about.show();
    auto *box = about.findChild<QCheckBox *>("checkIncludePatientData");
    auto *save = about.findChild<QPushButton *>("buttonSupportBundle");
    QVERIFY(box && save);
    box->setChecked(patientData);
    // The path is queued so that the save dialog returns it without a real file picker.
    DialogSeam::answerNextFile(file);
    save->click();
    // The bundle is read right after click() returns, so the save must have finished by then.
    checkContent(read(file), patientData);
    QVERIFY2(DialogSeam::shown().join('\n').contains("saved"), qPrintable(DialogSeam::shown().join('\n')));
}

QTEST_MAIN(TestSupportBundle)
#include "tst_supportbundle.moc"
