/*
 * Runs real downloads through the simulated HID monitor and compares WireLog's file with the trace
 * that the simulator's side writes. init gives each case its own folder, trace file and case
 * number, and cleanup stops the singleton log so that logging never carries into the next case.
 * download() drives either an XDumper2 file read on a handheld image or an RD70Dev record
 * download. The tests then check the log's line format, that nothing is written while logging is
 * off, the CLI's two ways of switching logging on, size-bounded rotation into two files, and the
 * stripping of hex payloads.
 */
#include "DeviceTestSupport.h"
#include "rd70/Rd70Image.h"

#include "device/DevInfo.h"
#include "device/RD70KelvoDevice.h"
#include "device/XDumper2.h"
#include "device/hid/HIDComm.h"
#include "device/hid/HidApi.h"
#include "device/hid/WireLog.h"
#include "device/rd70/HIDCommDamrik.h"
#include "device/rd70/RD70Dev.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The wire log at the HID seam: each report of a handheld monitor's and of an RD70's download as
// the monitor saw it, nothing while off, and a bounded file.
class TestWireLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Stopping here also covers a case that failed before reaching its own stop.
    void cleanup() { WireLog::instance().stop(); }
    void downloadLogged_data();
    void downloadLogged();
    void offWritesNothing();
    void commandLineSwitch_data();
    void commandLineSwitch();
    void rotationKeepsTwoBoundedFiles();
    void payloadLeftOut_data();
    void payloadLeftOut();

private:
    // Stored as an int column in downloadLogged_data and cast back in downloadLogged.
    enum Monitor
    {
        Handheld,
        Rd70,
    };
    // Downloads a file of a handheld monitor or the records of an RD70 through the simulator.
    bool download(Monitor monitor);
    // Returns a log's lines without the empty piece after the final newline; an unreadable file
    // gives an empty list.
    static QList<QByteArray> lines(const QString &path);

    // One temporary tree serves the whole run, and each case writes under its own caseN folder
    // inside it.
    QTemporaryDir dir;
    QString folder;
    QString trace;
    // Numbers the case folders and the handheld's serial, so that no two cases share files.
    int caseNumber = 0;
};

Q_DECLARE_METATYPE(QList<QByteArray>)

void TestWireLog::initTestCase()
{
    QVERIFY(dir.isValid());
    // Points the HID layer at the simulator; if the library failed to load, the check reports its
    // path.
    SimEnv::useSimulator({});
    QVERIFY2(HidApi::instance().isLoaded(), qPrintable(SimEnv::libraryPath()));
}

void TestWireLog::init()
{
    ++caseNumber;
    folder = dir.filePath(QStringLiteral("case%1").arg(caseNumber));
    // The data subfolder is where WireLog::fileIn places the log, so offWritesNothing can demand
    // that it stays empty.
    QVERIFY(QDir().mkpath(folder + "/data"));
    trace = folder + "/trace.txt";
    // The simulator records every report it receives and sends in this file, which downloadLogged
    // uses as the reference.
    SimEnv::setTrace(trace);
}

bool TestWireLog::download(Monitor monitor)
{
    const QString image = folder + "/monitor";
    if (monitor == Handheld) {
        // The 3000 bytes are i*13 cut to a byte, so the content is not uniform, and readFile must
        // report all 3000 as read.
        QByteArray content(3000, '\0');
        for (int i = 0; i < content.size(); ++i)
            content[i] = char(i * 13);
        SimEnv::writeDeviceJson(image, 2, QStringLiteral("WIRE%1").arg(caseNumber));
        SimEnv::writeFile(image, "ecg.dat", content);
        SimEnv::setDevices({image});
        XDumper2 link;
        DEVINFO info = DevInfo::zeroed();
        // Success needs identification, the full file and an acknowledged disconnect, so the log
        // holds a complete session from open to close.
        return link.identify(info) && link.readFile(folder + "/ecg.dat", QStringLiteral("ecg.dat")) == 3000 &&
               link.disconnectDevice();
    }
    if (!rd70image::write(image, 2))
        return false;
    SimEnv::setDevices({image});
    // The RD70 path opens its own HID handle from the enumerated entry instead of going through
    // XDumper2.
    const HidDeviceEntryList found = HIDComm::enumerate(RD70KelvoDevice::VendorId, RD70KelvoDevice::ProductId);
    if (found.isEmpty())
        return false;
    auto comm =
        QSharedPointer<HIDCommDamrik>::create(found.first().vendorId, found.first().productId, found.first().path);
    if (!comm->open())
        return false;
    RD70Dev dev(comm);
    int count = 0, other = 0;
    if (!dev.readStorage(count, other))
        return false;
    int saved = 0;
    // The callback adds 1 for each record it reports as saved and 0 for a failed one.
    dev.downloadEcgRecords(folder, count, {}, [&](bool ok, const QDateTime &, int, const QString &) { saved += ok; },
                           {});
    // Closing before the return is what makes the log write its close line, which downloadLogged
    // expects last.
    dev.lockedClose();
    // The image written with 2 must yield exactly two saved records.
    return saved == 2;
}

QList<QByteArray> TestWireLog::lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> found = file.readAll().split('\n');
    if (!found.isEmpty() && found.last().isEmpty())
        found.removeLast();
    return found;
}

void TestWireLog::downloadLogged_data()
{
    QTest::addColumn<int>("monitor");
    QTest::newRow("handheld monitor") << int(Handheld);
    QTest::newRow("RD70") << int(Rd70);
}

void TestWireLog::downloadLogged()
{
    QFETCH(int, monitor);
    const QString log = WireLog::fileIn(folder + "/data");
    WireLog::instance().start(log);
    QVERIFY(download(Monitor(monitor)));
    // Flushing makes buffered lines reach the file before it is read below.
    WireLog::instance().flush();

    // Every report, in order and byte for byte, as the monitor's side recorded it.
    const QList<SimEnv::TraceLine> seen = SimEnv::readTrace(trace);
    QVERIFY(seen.size() > 4);
    const QList<QByteArray> logged = lines(log);
    // The log holds one line per traced report, plus an open line before them and a close line
    // after them.
    QCOMPARE(logged.size(), seen.size() + 2);
    // Each line begins with a 23-character timestamp to the millisecond and a space, so the text
    // compared below starts at offset 24.
    const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"));
    for (const QByteArray &line : logged)
        QVERIFY2(stamp.match(QString::fromLatin1(line.left(23))).hasMatch(), line.constData());
    QVERIFY2(logged.first().mid(24).startsWith("open "), logged.first().constData());
    QCOMPARE(logged.last().mid(24), QByteArray("close"));
    for (int i = 0; i < seen.size(); ++i) {
        const QByteArray &bytes = seen.at(i).bytes;
        // Host writes (trace direction 'W') appear as out and everything else as in, followed by
        // the byte count and lowercase hex; for example, a 3-byte write 00 a1 b2 logs as out 3
        // 00a1b2.
        const QByteArray expected = QByteArray(seen.at(i).direction == 'W' ? "out " : "in ") +
                                    QByteArray::number(bytes.size()) + ' ' + bytes.toHex();
        QCOMPARE(logged.at(i + 1).mid(24), expected);
    }
}

void TestWireLog::offWritesNothing()
{
    const QString log = WireLog::fileIn(folder + "/data");
    WireLog::instance().start(log);
    // Starting and then stopping must leave no file behind, not even an empty one.
    WireLog::instance().stop();
    QVERIFY(!WireLog::instance().isOn());
    QVERIFY(download(Handheld));
    QVERIFY(download(Rd70));
    WireLog::instance().flush();
    // A non-empty trace proves that reports did pass while the log was off.
    QVERIFY(!SimEnv::readTrace(trace).isEmpty());
    QVERIFY(!QFileInfo::exists(log));
    QCOMPARE(QDir(folder + "/data").entryList(QDir::Files), QStringList());
}

void TestWireLog::commandLineSwitch_data()
{
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<bool>("logged");
    QTest::newRow("neither: off") << false << false << false;
    QTest::newRow("--wire-log") << true << false << true;
    QTest::newRow("config.ini wireLog=true") << false << true << true;
}

void TestWireLog::commandLineSwitch()
{
    QFETCH(bool, option);
    QFETCH(bool, configured);
    QFETCH(bool, logged);
    const QString image = folder + "/monitor";
    QString output;
    // Builds an image with one user, two records and no Holter minutes using the simulator's image
    // tool, and shows the tool's output on failure.
    QVERIFY2(SimEnv::makeImage({"--model", "2", "--serial", "WLCLI1", "--out", image, "--users", "1", "--records", "2",
                                "--holter-minutes", "0"},
                               &output),
             qPrintable(output));
    SimEnv::setDevices({image});
    // kelvo-cli's config.ini in this test's home.
    const QString config = qEnvironmentVariable("XDG_DATA_HOME") + "/KelvoZevuvuz/config.ini";
    {
        // The scope makes the settings object write config.ini before the CLI starts.
        QSettings settings(config, QSettings::IniFormat);
        settings.setValue("wireLog", configured);
    }
    const QString data = folder + "/data";
    QProcess cli;
    cli.setProcessChannelMode(QProcess::MergedChannels);
    // The optional switch goes before --data-dir and the download subcommand, and the log lands in
    // that data folder.
    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli",
              (option ? QStringList{"--wire-log"} : QStringList()) +
                  QStringList{"--data-dir", data, "download", "--serial", "WLCLI1"});
    // Allows the whole CLI download two minutes.
    QVERIFY(cli.waitForFinished(120000));
    QVERIFY2(cli.exitCode() == 0, cli.readAll().constData());
    // Removing the config keeps this row's wireLog value out of later rows, and the check also
    // shows that the file was written.
    QVERIFY(QFile::remove(config));
    QCOMPARE(QFileInfo::exists(WireLog::fileIn(data)), logged);
    if (logged) {
        const QList<QByteArray> written = lines(WireLog::fileIn(data));
        QVERIFY(written.size() > 10);
        QVERIFY2(written.first().mid(24).startsWith("open "), written.first().constData());
        // The first report after the open line is the host's request, so it is logged as out.
        QVERIFY(written.at(1).mid(24).startsWith("out "));
    }
}

void TestWireLog::rotationKeepsTwoBoundedFiles()
{
    const QString data = folder + "/data";
    // Each log file may hold at most 8 KiB.
    const qint64 limit = 8192;
    WireLog::instance().start(WireLog::fileIn(data), limit);
    QByteArray report(64, '\0');
    const int reports = 1000; // about 25 times the limit
    for (int i = 0; i < reports; ++i) {
        // Stamps the report's first four bytes with its zero-padded index, so each logged line can
        // be matched to its number; for example, report 7 starts with ASCII 0007, which is hex
        // 30303037.
        report.replace(0, 4, QByteArray::number(i).rightJustified(4, '0'));
        // Even indices are logged as out and odd ones as in.
        WireLog::instance().record(i % 2 ? WireLog::Direction::In : WireLog::Direction::Out,
                                   reinterpret_cast<const unsigned char *>(report.constData()), report.size());
    }
    WireLog::instance().flush();
    // filesIn lists the rotated .1 file first and the current file second, and no other file may
    // remain after many rotations.
    QCOMPARE(WireLog::filesIn(data), (QStringList{WireLog::fileIn(data) + ".1", WireLog::fileIn(data)}));
    QCOMPARE(QDir(data).entryList(QDir::Files).size(), 2);
    QList<QByteArray> kept;
    for (const QString &file : WireLog::filesIn(data)) {
        QVERIFY2(QFileInfo(file).size() <= limit, qPrintable(file));
        kept += lines(file);
    }
    // Rotation happens only when the next line would not fit, so the older file is filled to
    // within 200 bytes of the limit, which is more than one line here (about 160 bytes).
    QVERIFY(QFileInfo(WireLog::fileIn(data) + ".1").size() > limit - 200);
    // The newest reports, none lost between the two files.
    QVERIFY(kept.size() > 40);
    for (int i = 0; i < kept.size(); ++i) {
        const int number = reports - kept.size() + i;
        QVERIFY2(kept.at(i).contains(' ' + QByteArray::number(64) + ' ' +
                                     QByteArray::number(number).rightJustified(4, '0').toHex()),
                 kept.at(i).constData());
    }
}

void TestWireLog::payloadLeftOut_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("kept");
    // Open lines, close lines and a line without a hex field pass unchanged, while out and in
    // lines keep their direction and size but lose the hex.
    QTest::newRow("reports") << QByteArray("2026-01-02 03:04:05.006 open /dev/hidraw1\n"
                                           "2026-01-02 03:04:05.010 out 3 00a1b2\n"
                                           "2026-01-02 03:04:05.020 in 2 c3d4\n"
                                           "2026-01-02 03:04:05.030 in -1\n"
                                           "2026-01-02 03:04:05.040 close\n")
                             << QByteArray("2026-01-02 03:04:05.006 open /dev/hidraw1\n"
                                           "2026-01-02 03:04:05.010 out 3\n"
                                           "2026-01-02 03:04:05.020 in 2\n"
                                           "2026-01-02 03:04:05.030 in -1\n"
                                           "2026-01-02 03:04:05.040 close\n");
    // Empty input must give empty output.
    QTest::newRow("nothing") << QByteArray() << QByteArray();
}

void TestWireLog::payloadLeftOut()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, kept);
    QCOMPARE(WireLog::withoutPayload(text), kept);
}

QTEST_GUILESS_MAIN(TestWireLog)
#include "tst_wirelog.moc"
