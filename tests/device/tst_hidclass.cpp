/*
 * Exercises the HID transport against a simulated monitor library. Each case writes one or more
 * monitor folders, points the simulator at them and drives a HidClass. It then checks either the
 * return values or the per-case trace of raw reports the simulator saw. caseNumber keeps folder
 * and trace names unique inside the one temporary directory. Every case must end with no HID path
 * claimed in the process-wide registry.
 */
#include "DeviceTestSupport.h"
#include "support/LogWatch.h"

#include "device/HidClass.h"
#include "device/RequestFrame.h"
#include "device/hid/HidApi.h"
#include "device/hid/HidPathRegistry.h"

#include <QTemporaryDir>
#include <QtTest>

#include <array>

using namespace DeviceProtocol;

class TestHidClass : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reportSplitting_data();
    void reportSplitting();
    void readDefaultsToReplySize();
    void readShortReply();
    void readNothingPending();
    void unpluggedSaysWhy();
    void closedAndEmptyCalls();
    void openTwiceKeepsOneHandle();
    void twoMonitorsOpenedOnceEach();

private:
    QString addMonitor(const QString &serial);

    QTemporaryDir dir;
    QStringList folders;
    QString trace;
    int caseNumber = 0;
};

void TestHidClass::initTestCase()
{
    QVERIFY(dir.isValid());
    SimEnv::useSimulator({});
    QVERIFY2(HidApi::instance().isLoaded(), qPrintable(SimEnv::libraryPath()));
}

void TestHidClass::init()
{
    ++caseNumber;
    folders.clear();
    // A fresh trace file per case keeps reports written by earlier cases out of this case's
    // readTrace results.
    trace = dir.filePath(QStringLiteral("trace%1.txt").arg(caseNumber));
    SimEnv::setTrace(trace);
}

void TestHidClass::cleanup()
{
    // openTwiceKeepsOneHandle ends with its HidClass still open, so this check also relies on
    // destruction giving the claim back.
    QCOMPARE(HidPathRegistry::instance().heldCount(), 0);
}

QString TestHidClass::addMonitor(const QString &serial)
{
    // Folders accumulate within a case, so a second call adds a monitor beside the first instead
    // of replacing it; init clears the list, and every monitor is written as model 2.
    const QString folder = dir.filePath(QStringLiteral("case%1-%2").arg(caseNumber).arg(serial));
    SimEnv::writeDeviceJson(folder, 2, serial);
    folders << folder;
    SimEnv::setDevices(folders);
    return folder;
}

void TestHidClass::reportSplitting_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("reports");
    // A request frame must fill more than 17 and at most 18 reports of 64 bytes; the check in
    // reportSplitting pads it with zeros up to 18 × 64 = 1152.
    QTest::newRow("request frame: 18 reports") << RequestFrame(CMD_PING).toByteArray() << 18;
    // 640 bytes split into exactly ten reports with no padding.
    QTest::newRow("identify block: 10 reports") << QByteArray(640, 'C') << 10;
    // Values 1..70 are all nonzero, so any zero can only be padding: 64 bytes go in the first
    // report and 6 in the second, followed by 58 zeros.
    QByteArray odd(70, '\0');
    for (int i = 0; i < odd.size(); ++i)
        odd[i] = char(i + 1);
    QTest::newRow("short last piece zero-padded") << odd << 2;
}

void TestHidClass::reportSplitting()
{
    QFETCH(QByteArray, data);
    QFETCH(int, reports);
    addMonitor(QStringLiteral("SPLIT"));
    HidClass hid;
    QVERIFY(hid.open());
    QVERIFY(hid.write(reinterpret_cast<const unsigned char *>(data.constData()), data.size()));
    hid.close();

    QList<SimEnv::TraceLine> written;
    // Only host-to-device lines ('W') for this monitor count; reads in the same trace are ignored.
    for (const SimEnv::TraceLine &line : SimEnv::readTrace(trace, QStringLiteral("SPLIT"))) {
        if (line.direction == 'W')
            written << line;
    }
    QCOMPARE(written.size(), reports);
    QByteArray payload;
    for (const SimEnv::TraceLine &line : written) {
        // Each report is 65 bytes: a leading report ID of zero, then 64 payload bytes that are
        // stripped off and concatenated.
        QCOMPARE(line.bytes.size(), 65);
        QCOMPARE(line.bytes.at(0), '\0');
        payload += line.bytes.mid(1);
    }
    // For the 70-byte row: 2 × 64 − 70 = 58 zero bytes are expected after the data.
    QCOMPARE(payload, data + QByteArray(reports * 64 - data.size(), '\0'));
}

void TestHidClass::readDefaultsToReplySize()
{
    addMonitor(QStringLiteral("READ"));
    HidClass hid;
    QVERIFY(hid.open());
    const QByteArray identify(640, 'C');
    QVERIFY(hid.write(reinterpret_cast<const unsigned char *>(identify.constData()), identify.size()));
    // Larger than the 640-byte reply and filled with 0xEE, so any write past what was read shows
    // up.
    std::array<unsigned char, 700> buffer;
    buffer.fill(0xEE);
    // A length of 0 asks for the reply's own size, which here is 640 bytes.
    QVERIFY(hid.read(buffer.data(), 0));
    QCOMPARE(hid.lastReadCount(), 640);
    QCOMPARE(int(buffer[1]), 0);
    // Index 640 is the first byte past the reply and must be untouched.
    QCOMPARE(int(buffer[640]), 0xEE);
}

void TestHidClass::readShortReply()
{
    const QString folder = addMonitor(QStringLiteral("SHORT"));
    // The fault cuts the simulator's reply to the listed command to 3 reports, i.e. 3 × 64 = 192
    // bytes.
    SimEnv::writeFaults(folder, QJsonObject{{"shortReply", QJsonObject{{"command", 0x06}, {"reports", 3}}}});
    HidClass hid;
    QVERIFY(hid.open());
    const RequestFrame ping(CMD_PING);
    QVERIFY(hid.write(ping.data(), ping.size()));
    std::array<unsigned char, 640> buffer;
    buffer.fill(0xEE);
    // Part of a reply counts as received; the caller sees how much came.
    QVERIFY(hid.read(buffer.data(), 640));
    QCOMPARE(hid.lastReadCount(), 192);
    // 191 is the last received byte; 192 and 639 lie past it and keep the fill value.
    QCOMPARE(int(buffer[191]), 0);
    QCOMPARE(int(buffer[192]), 0xEE);
    QCOMPARE(int(buffer[639]), 0xEE);
}

void TestHidClass::readNothingPending()
{
    addMonitor(QStringLiteral("IDLE"));
    HidClass hid;
    // A 10 ms timeout keeps the read, which has nothing to wait for, from stalling the test.
    hid.setTimeout(10);
    QCOMPARE(hid.timeout(), 10);
    QVERIFY(hid.open());
    std::array<unsigned char, 640> buffer{};
    // Nothing was written, so no reply is pending and the read fails with zero bytes counted.
    QVERIFY(!hid.read(buffer.data(), 640));
    QCOMPARE(hid.lastReadCount(), 0);
}

// A monitor pulled out: the write and the read fail, and the log says what the library said.
void TestHidClass::unpluggedSaysWhy()
{
    const QString folder = addMonitor(QStringLiteral("GONE"));
    HidClass hid;
    hid.setTimeout(10);
    QVERIFY(hid.open());
    QVERIFY(SimEnv::unplug(folder));
    // Created after the unplug so that only messages from the write and read below are counted.
    LogWatch log;
    const RequestFrame ping(CMD_PING);
    QVERIFY(!hid.write(ping.data(), ping.size()));
    std::array<unsigned char, 640> buffer{};
    QVERIFY(!hid.read(buffer.data(), 640));
    QCOMPARE(log.count(QStringLiteral("USB write failed: The monitor was unplugged.")), 1);
    QCOMPARE(log.count(QStringLiteral("USB read failed: The monitor was unplugged.")), 1);
}

void TestHidClass::closedAndEmptyCalls()
{
    addMonitor(QStringLiteral("CLOSED"));
    HidClass hid;
    std::array<unsigned char, 640> buffer{};
    // Before open, both calls fail.
    QVERIFY(!hid.write(buffer.data(), 640));
    QVERIFY(!hid.read(buffer.data(), 640));
    QVERIFY(hid.open());
    // A zero-length write on an open handle succeeds without sending anything.
    QVERIFY(hid.write(buffer.data(), 0));
    hid.close();
    // A second close is harmless.
    hid.close();
    QVERIFY(!hid.isOpen());
    // No host bytes at all in the trace shows that neither the refused calls nor the empty write
    // reached the simulator.
    QVERIFY(SimEnv::hostWritten(SimEnv::readTrace(trace)).isEmpty());
}

void TestHidClass::openTwiceKeepsOneHandle()
{
    addMonitor(QStringLiteral("TWICE"));
    HidClass hid;
    QVERIFY(hid.open());
    const QByteArray path = hid.path();
    // Reopening an open HidClass keeps its handle and path instead of claiming another monitor.
    QVERIFY(hid.open());
    QCOMPARE(hid.path(), path);
    QCOMPARE(HidPathRegistry::instance().heldCount(), 1);
}

void TestHidClass::twoMonitorsOpenedOnceEach()
{
    const QString first = addMonitor(QStringLiteral("FIRST"));
    const QString second = addMonitor(QStringLiteral("SECOND"));
    HidClass a;
    HidClass b;
    HidClass c;
    // a and b claim the two monitors in turn.
    QVERIFY(a.open());
    QVERIFY(b.open());
    // hidraw would hand out the first monitor again; the program must not.
    QVERIFY(!c.open());
    QVERIFY(a.path() != b.path());
    // Simulated paths carry the monitor's folder name, which shows which monitor each object got.
    QVERIFY(a.path().contains(QFileInfo(first).fileName().toLocal8Bit()));
    QVERIFY(b.path().contains(QFileInfo(second).fileName().toLocal8Bit()));
    // Closing a releases its claim, so c can now take the first monitor.
    a.close();
    QVERIFY(c.open());
    QVERIFY(c.path().contains(QFileInfo(first).fileName().toLocal8Bit()));
}

QTEST_GUILESS_MAIN(TestHidClass)
#include "tst_hidclass.moc"
