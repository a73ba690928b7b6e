/*
 * Drives XDumper2 against the simulated monitor and checks both its results and the exact sequence
 * of request commands that the simulator traced. init drops the previous dumper and gives each
 * case a fresh trace file. monitor() then writes a device description, files and injected faults,
 * plugs that device in alone and identifies a new dumper on it, so every trace starts with command
 * 0x43. Faults such as refused acknowledges, truncated replies, refused files and unplugging
 * exercise the failure paths. The tests assert what reaches the local file, which progress signals
 * fire, and that end requests still go out after failures.
 */
#include "DeviceTestSupport.h"

#include "device/HidClass.h"
#include "device/XDumper2.h"
#include "device/hid/HidApi.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Progress = QList<QPair<int, int>>;
// Registered so that Progress can serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(Progress)

class TestXDumper2 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void identify();
    void identifyFailureLeavesRecord_data();
    void identifyFailureLeavesRecord();
    void branchCode_data();
    void branchCode();
    void ping();
    void disconnectClosesLink();
    void fileCount_data();
    void fileCount();
    void readFile_data();
    void readFile();
    void readFileShortDataReplyFails();
    void readFileRefusedDataFails();
    void readFileUncreatableLocalFile();
    void readFileOverlongNameStillEnds();
    void readLargeFile_data();
    void readLargeFile();
    void readLargeFileRefusedStart();
    void readLargeFileUncreatableLocalFile();
    void readLargeFileShortDataReplyFails();

private:
    // A fresh monitor with these files; the dumper is identified on it.
    QString monitor(const QHash<QString, QByteArray> &files = {}, const QJsonObject &faults = {},
                    const QString &branchCode = QString());
    static QByteArray pattern(int size);
    static Progress progressOf(const QSignalSpy &spy);

    QTemporaryDir dir;
    // The per-case trace file written by the simulator; WireRequests and SimEnv read the requests
    // and replies back from it.
    QString trace;
    int caseNumber = 0;
    // Recreated by monitor() and reset in init, so a dumper never outlives its case's device.
    std::unique_ptr<XDumper2> dumper;
};

void TestXDumper2::initTestCase()
{
    QVERIFY(dir.isValid());
    SimEnv::useSimulator({});
    QVERIFY2(HidApi::instance().isLoaded(), qPrintable(SimEnv::libraryPath()));
}

void TestXDumper2::init()
{
    ++caseNumber;
    dumper.reset();
    trace = dir.filePath(QStringLiteral("trace%1.txt").arg(caseNumber));
    SimEnv::setTrace(trace);
}

QString TestXDumper2::monitor(const QHash<QString, QByteArray> &files, const QJsonObject &faults,
                              const QString &branchCode)
{
    const QString folder = dir.filePath(QStringLiteral("monitor%1").arg(caseNumber));
    // Describes device model 2 with serial DUMPn and software version 1.3; branchCode stays empty
    // unless a test asks for one.
    SimEnv::writeDeviceJson(folder, 2, QStringLiteral("DUMP%1").arg(caseNumber), branchCode,
                            QJsonObject{{"swMajor", 1}, {"swMinor", 3}});
    for (auto it = files.begin(); it != files.end(); ++it)
        SimEnv::writeFile(folder, it.key(), it.value());
    if (!faults.isEmpty())
        SimEnv::writeFaults(folder, faults);
    SimEnv::setDevices({folder});
    dumper = std::make_unique<XDumper2>();
    DEVINFO info = DevInfo::zeroed();
    // QVERIFY cannot be used in a function that returns a value, so a failed identify only warns
    // and the later checks fail instead.
    if (!dumper->identify(info))
        qWarning("monitor not identified");
    return folder;
}

QByteArray TestXDumper2::pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

Progress TestXDumper2::progressOf(const QSignalSpy &spy)
{
    Progress steps;
    for (const QList<QVariant> &args : spy)
        steps << qMakePair(args.at(0).toInt(), args.at(1).toInt());
    return steps;
}

void TestXDumper2::identify()
{
    const QString folder = dir.filePath(QStringLiteral("identify"));
    SimEnv::writeDeviceJson(folder, 49, QStringLiteral("ID12345"), QString(),
                            QJsonObject{{"swMajor", 2}, {"swMinor", 7}});
    SimEnv::setDevices({folder});
    XDumper2 link;
    DEVINFO info = DevInfo::zeroed();
    QVERIFY(link.identify(info));
    QCOMPARE(int(info.deviceType), 49);
    QCOMPARE(DevInfo::serialText(info), QStringLiteral("ID12345"));
    QCOMPARE(int(info.swMajor), 2);
    QCOMPARE(int(info.swMinor), 7);
    // Identification sends nothing but the 0x43 request.
    QCOMPARE(WireRequests::commands(trace), QList<int>{0x43});
    // The record is the reply's bytes 4..33, kept whole.
    const QByteArray reply = SimEnv::hostRead(SimEnv::readTrace(trace));
    QCOMPARE(DevInfo::toBytes(info), reply.mid(4, 30));
}

void TestXDumper2::identifyFailureLeavesRecord_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::newRow("no reply") << QJsonObject{{"shortReply", QJsonObject{{"command", 0x43}, {"reports", 0}}}};
    QTest::newRow("refused reply") << QJsonObject{{"nack", QJsonArray{QJsonObject{{"command", 0x43}, {"ack", 4}}}}};
}

void TestXDumper2::identifyFailureLeavesRecord()
{
    QFETCH(QJsonObject, faults);
    const QString folder = dir.filePath(QStringLiteral("silent%1").arg(caseNumber));
    SimEnv::writeDeviceJson(folder, 2, QStringLiteral("SILENT"));
    SimEnv::writeFaults(folder, faults);
    SimEnv::setDevices({folder});
    XDumper2 link;
    // A short wait keeps the no-reply row from stalling for the default timeout.
    link.hidClass()->setTimeout(10);
    DEVINFO info = DevInfo::zeroed();
    // A non-zero model marks the record, so an untouched record can be told apart from one that
    // was cleared.
    info.deviceType = 99;
    QVERIFY(!link.identify(info));
    QCOMPARE(int(info.deviceType), 99);
    // The serial stays empty, as DevInfo::zeroed left it.
    QCOMPARE(DevInfo::serialText(info), QString());

    // With no device plugged in, identify also fails and leaves the record alone.
    SimEnv::setDevices({});
    XDumper2 absent;
    QVERIFY(!absent.identify(info));
    QCOMPARE(int(info.deviceType), 99);
}

void TestXDumper2::branchCode_data()
{
    QTest::addColumn<QString>("deviceCode");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("code");
    // Each row gives the code the device holds, the injected faults, the expected result and the
    // text left in out; untouched means out keeps its sentinel.
    QTest::newRow("valid JSON") << "15080002" << QJsonObject() << true << "15080002";
    QTest::newRow("empty code") << "" << QJsonObject() << true << "";
    // The device cuts its answer at the end of the reply, which leaves no JSON object.
    QTest::newRow("JSON cut off is refused") << QString(700, QLatin1Char('7')) << QJsonObject() << false << "untouched";
    QTest::newRow("refused reply") << "15080002"
                                   << QJsonObject{{"nack", QJsonArray{QJsonObject{{"command", 0x21}, {"ack", 5}}}}}
                                   << false << "untouched";
}

void TestXDumper2::branchCode()
{
    QFETCH(QString, deviceCode);
    QFETCH(QJsonObject, faults);
    QFETCH(bool, ok);
    QFETCH(QString, code);
    monitor({}, faults, deviceCode);
    // The sentinel shows whether a failing call left out alone.
    QString out = QStringLiteral("untouched");
    QCOMPARE(dumper->getBranchCode(out), ok);
    QCOMPARE(out, code);
}

void TestXDumper2::ping()
{
    // The acknowledge code of a ping is not examined: an answer is an answer.
    monitor({}, QJsonObject{{"nack", QJsonArray{QJsonObject{{"command", 0x06}, {"ack", 3}}}}});
    QVERIFY(dumper->ping());
    // Unplugging removes the device, so the next ping gets no answer.
    SimEnv::unplug(dir.filePath(QStringLiteral("monitor%1").arg(caseNumber)));
    QVERIFY(!dumper->ping());
}

void TestXDumper2::disconnectClosesLink()
{
    monitor();
    QVERIFY(dumper->disconnectDevice());
    // The disconnect sends 0x04 after identification and closes the HID handle.
    QVERIFY(!dumper->hidClass()->isOpen());
    QCOMPARE(WireRequests::commands(trace), (QList<int>{0x43, 0x04}));
    // A failed exchange still closes the handle.
    DEVINFO info = DevInfo::zeroed();
    // identify reopens the link, so the failure path can be tried on an open handle.
    QVERIFY(dumper->identify(info));
    SimEnv::unplug(dir.filePath(QStringLiteral("monitor%1").arg(caseNumber)));
    QVERIFY(!dumper->disconnectDevice());
    QVERIFY(!dumper->hidClass()->isOpen());
}

void TestXDumper2::fileCount_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<int>("count");
    QTest::newRow("three files") << QJsonObject() << 3;
    // A refused acknowledge and a missing reply both give -1.
    QTest::newRow("refused reply") << QJsonObject{{"nack", QJsonArray{QJsonObject{{"command", 0x1B}, {"ack", 1}}}}}
                                   << -1;
    QTest::newRow("no reply") << QJsonObject{{"shortReply", QJsonObject{{"command", 0x1B}, {"reports", 0}}}} << -1;
}

void TestXDumper2::fileCount()
{
    QFETCH(QJsonObject, faults);
    QFETCH(int, count);
    monitor({{"usr.dat", pattern(27)}, {"ecg.dat", pattern(10)}, {"waveFile", pattern(5)}}, faults);
    // An unusual timeout value shows that the call leaves the caller's setting as it was.
    dumper->hidClass()->setTimeout(1234);
    QCOMPARE(dumper->getFileCount(), count);
    QCOMPARE(dumper->hidClass()->timeout(), 1234);
}

void TestXDumper2::readFile_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("dataRequests");
    QTest::addColumn<Progress>("progress");
    // The columns are the file size (-1 for no file), faults, the return value, the number of 0x0C
    // data requests and the expected progress pairs; absent, empty and refused files return 0 with
    // no data request, no progress and no local file.
    QTest::newRow("absent file") << -1 << QJsonObject() << 0 << 0 << Progress();
    QTest::newRow("empty file") << 0 << QJsonObject() << 0 << 0 << Progress();
    QTest::newRow("refused file") << 100 << QJsonObject{{"refuseFiles", "ecg.dat"}} << 0 << 0 << Progress();
    // Each data exchange carries up to 635 bytes, so 635 takes one request and 636 takes two with
    // 1 byte in the second; 2000 takes four, since 3 x 635 = 1905 leaves 95.
    QTest::newRow("635 bytes: one exchange") << 635 << QJsonObject() << 635 << 1 << Progress{{0, 635}, {635, 635}};
    QTest::newRow("636 bytes: second exchange stores 1 byte")
        << 636 << QJsonObject() << 636 << 2 << Progress{{0, 636}, {635, 636}, {636, 636}};
    QTest::newRow("2000 bytes") << 2000 << QJsonObject() << 2000 << 4
                                << Progress{{0, 2000}, {635, 2000}, {1270, 2000}, {1905, 2000}, {2000, 2000}};
}

void TestXDumper2::readFile()
{
    QFETCH(int, size);
    QFETCH(QJsonObject, faults);
    QFETCH(int, result);
    QFETCH(int, dataRequests);
    QFETCH(Progress, progress);
    // An absent file still needs an empty pattern for the content comparison.
    const QByteArray content = pattern(qMax(size, 0));
    QHash<QString, QByteArray> files;
    if (size >= 0)
        files.insert(QStringLiteral("ecg.dat"), content);
    monitor(files, faults);
    const QString local = dir.filePath(QStringLiteral("local%1.dat").arg(caseNumber));
    QSignalSpy spy(dumper.get(), &XDumper2::downloadProgress);

    QCOMPARE(dumper->readFile(local, QStringLiteral("ecg.dat")), result);
    QCOMPARE(progressOf(spy), progress);
    QFile file(local);
    // A local file is created only when something was read.
    if (result > 0) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    } else {
        QVERIFY(!file.exists());
    }
    // Expects identify, the start request, one 0x0C per chunk and then the end request.
    QList<int> expected{0x43, 0x0B};
    for (int i = 0; i < dataRequests; ++i)
        expected << 0x0C;
    expected << 0x0D;
    QCOMPARE(WireRequests::commands(trace), expected);
    const QList<QByteArray> requests = WireRequests::split(SimEnv::hostWritten(SimEnv::readTrace(trace)));
    // The start request carries the name and its terminator at byte 15, as RequestFrame lays it
    // out.
    QCOMPARE(requests.at(1).mid(15, 8), QByteArray("ecg.dat") + '\0');
    // The end request is rebuilt empty.
    QCOMPARE(requests.last().mid(2, 1149), QByteArray(1149, '\0'));
}

void TestXDumper2::readFileShortDataReplyFails()
{
    LogWatch log;
    monitor({{"ecg.dat", pattern(1300)}},
            QJsonObject{{"shortReply", QJsonObject{{"command", 0x0C}, {"nth", 2}, {"reports", 3}}}});
    // Keeps the wait for the missing reports short.
    dumper->hidClass()->setTimeout(10);
    const QString local = dir.filePath(QStringLiteral("short.dat"));
    QCOMPARE(dumper->readFile(local, QStringLiteral("ecg.dat")), -1);
    QVERIFY(log.contains(QStringLiteral("Get file data reply too short: 192 of 639 bytes.")));
    // The failure still sends the end request, and no third data request follows.
    QCOMPARE(WireRequests::commands(trace), (QList<int>{0x43, 0x0B, 0x0C, 0x0C, 0x0D}));
    // Only the complete first chunk reached the file.
    QCOMPARE(QFileInfo(local).size(), 635);
}

// A data request answered with a non-zero acknowledge carries no data: its zeros are not the file.
void TestXDumper2::readFileRefusedDataFails()
{
    LogWatch log;
    monitor({{"ecg.dat", pattern(1300)}},
            QJsonObject{{"nack", QJsonArray{QJsonObject{{"command", "0x0C"}, {"ack", 2}}}}});
    const QString local = dir.filePath(QStringLiteral("refused.dat"));
    QCOMPARE(dumper->readFile(local, QStringLiteral("ecg.dat")), -1);
    QVERIFY(log.contains(QStringLiteral("Get file data refused: acknowledge 2.")));
    // Nothing but the end request follows the refusal, and the local file was created yet stays
    // empty.
    QCOMPARE(WireRequests::commands(trace), (QList<int>{0x43, 0x0B, 0x0C, 0x0D}));
    QCOMPARE(QFileInfo(local).size(), 0);
}

void TestXDumper2::readFileUncreatableLocalFile()
{
    LogWatch log;
    monitor({{"ecg.dat", pattern(100)}});
    const QString local = dir.filePath(QStringLiteral("no/such/folder/ecg.dat"));
    QCOMPARE(dumper->readFile(local, QStringLiteral("ecg.dat")), -1);
    // Exactly one log line names the path; the start request has already gone out when creation
    // fails, and no data is requested.
    QCOMPARE(log.count(QStringLiteral("Create file ") + local + QStringLiteral(" failed.")), 1);
    QCOMPARE(WireRequests::commands(trace), (QList<int>{0x43, 0x0B, 0x0D}));
}

void TestXDumper2::readFileOverlongNameStillEnds()
{
    // No start goes out for a name that does not fit the frame, yet the end request does.
    monitor({{"ecg.dat", pattern(100)}});
    // 1136 characters is one more than RequestFrame accepts for a single name.
    QCOMPARE(dumper->readFile(dir.filePath(QStringLiteral("long.dat")), QString(1136, QLatin1Char('n'))), -1);
    QCOMPARE(WireRequests::commands(trace), (QList<int>{0x43, 0x0D}));
}

void TestXDumper2::readLargeFile_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("dataRequests");
    QTest::addColumn<Progress>("progress");
    // Large transfers move up to 6395 bytes per 0x1F exchange, so 6396 bytes needs a second one;
    // an empty recording reports only (0, 0) and asks for no data.
    QTest::newRow("6395 bytes: one exchange") << 6395 << 1 << Progress{{0, 6395}, {6395, 6395}};
    QTest::newRow("6396 bytes: two exchanges") << 6396 << 2 << Progress{{0, 6396}, {6395, 6396}, {6396, 6396}};
    QTest::newRow("empty recording") << 0 << 0 << Progress{{0, 0}};
}

void TestXDumper2::readLargeFile()
{
    QFETCH(int, size);
    QFETCH(int, dataRequests);
    QFETCH(Progress, progress);
    LogWatch log;
    const QByteArray content = pattern(size);
    monitor({{"waveFile", content}});
    const QString local = dir.filePath(QStringLiteral("wave%1").arg(caseNumber));
    QSignalSpy spy(dumper.get(), &XDumper2::downloadProgress);
    // The 10 is the block count placed in each request, and the result is the number of bytes
    // read.
    QCOMPARE(dumper->readLargeFile(local, QStringLiteral("waveFile"), 10), size);
    QCOMPARE(progressOf(spy), progress);
    QFile file(local);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    // The size is logged exactly once per transfer.
    QCOMPARE(log.count(QStringLiteral("Large file size:%1").arg(size)), 1);

    // Expects identify, the large start 0x1E, one 0x1F per chunk and then the large end 0x20.
    QList<int> expected{0x43, 0x1E};
    for (int i = 0; i < dataRequests; ++i)
        expected << 0x1F;
    expected << 0x20;
    QCOMPARE(WireRequests::commands(trace), expected);
    // Name and block count stay in every request of the transfer.
    for (const QByteArray &request : WireRequests::split(SimEnv::hostWritten(SimEnv::readTrace(trace))).mid(1)) {
        QCOMPARE(request.mid(15, 20), QByteArray("waveFile") + QByteArray(12, '\0'));
        // The block count 10 is little-endian, as setLargeFile stores it.
        QCOMPARE(request.mid(35, 4), QByteArray("\x0A\0\0\0", 4));
    }
}

void TestXDumper2::readLargeFileRefusedStart()
{
    LogWatch log;
    monitor({{"waveFile", pattern(100)}}, QJsonObject{{"refuseFiles", "waveFile"}});
    const QString local = dir.filePath(QStringLiteral("refused"));
    QSignalSpy spy(dumper.get(), &XDumper2::downloadProgress);
    QCOMPARE(dumper->readLargeFile(local, QStringLiteral("waveFile"), 10), -1);
    // A refused start emits no progress and creates no local file.
    QCOMPARE(spy.count(), 0);
    QVERIFY(!QFileInfo::exists(local));
    QCOMPARE(log.count(QStringLiteral("Get file large start ack code != ACKCMD_OK.")), 1);
    // The end request still follows the refused start.
    QCOMPARE(WireRequests::commands(trace), (QList<int>{0x43, 0x1E, 0x20}));
}

void TestXDumper2::readLargeFileUncreatableLocalFile()
{
    LogWatch log;
    monitor({{"waveFile", pattern(100)}});
    const QString local = dir.filePath(QStringLiteral("no/such/folder/waveFile"));
    QSignalSpy spy(dumper.get(), &XDumper2::downloadProgress);
    QCOMPARE(dumper->readLargeFile(local, QStringLiteral("waveFile"), 10), -1);
    // The size step still runs, with 0, and no data is asked for.
    QCOMPARE(progressOf(spy), (Progress{{0, 0}}));
    // The failed creation is logged before the size line, and the size is 0.
    QCOMPARE(log.lines(), (QStringList{"Create Holter file failed.", "Large file size:0"}));
    QCOMPARE(WireRequests::commands(trace), (QList<int>{0x43, 0x1E, 0x20}));
}

void TestXDumper2::readLargeFileShortDataReplyFails()
{
    LogWatch log;
    monitor({{"waveFile", pattern(20000)}},
            QJsonObject{{"shortReply", QJsonObject{{"command", 0x1F}, {"nth", 2}, {"reports", 50}}}});
    dumper->hidClass()->setTimeout(10);
    const QString local = dir.filePath(QStringLiteral("shortwave"));
    QCOMPARE(dumper->readLargeFile(local, QStringLiteral("waveFile"), 10), -1);
    QVERIFY(log.contains(QStringLiteral("get large data reply too short: 3200 of 6400 bytes.")));
    QCOMPARE(WireRequests::commands(trace), (QList<int>{0x43, 0x1E, 0x1F, 0x1F, 0x20}));
    // Only the first complete chunk of 6395 bytes is kept.
    QCOMPARE(QFileInfo(local).size(), 6395);
}

QTEST_GUILESS_MAIN(TestXDumper2)
#include "tst_xdumper2.moc"
