// Frames, checksums, the identify block and the report rules on the monitor's side.
#include "SimHostLink.h"
#include "support/SimEnv.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace simtest;

class TestSimFrames : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void checksumOfBareRequest_data();
    void checksumOfBareRequest();
    void badRequestRefused_data();
    void badRequestRefused();
    void identifyAnswersDevinfo_data();
    void identifyAnswersDevinfo();
    void branchCodeIsJson();
    void reportRules();
    void traceShowsTheWire();

private:
    QString imageFolder() const { return m_dir->path() + "/monitor"; }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSimFrames::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Every test here uses this description: "KZ20240001" comes back in the identify block and at
    // the start of each trace line, and "15080002" comes back as the branch code.
    QVERIFY(SimEnv::writeDeviceJson(imageFolder(), 2, "KZ20240001", "15080002",
                                    QJsonObject{{"swMajor", 1}, {"swMinor", 3}}));
    SimEnv::useSimulator({imageFolder()});
    // Each test starts with tracing off; only traceShowsTheWire turns it on.
    SimEnv::setTrace(QString());
}

void TestSimFrames::cleanup()
{
    // Also turned off here, so that if traceShowsTheWire stops early on a failed check, tracing
    // does not carry on into the next test.
    SimEnv::setTrace(QString());
}

void TestSimFrames::checksumOfBareRequest_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("checksum");
    // Checksums of bare frames, which hold only the start byte and the command; each value is crc8
    // over all but the last byte of such a frame.
    QTest::newRow("disconnect 0x04") << 0x04 << 0x70;
    QTest::newRow("ping 0x06") << 0x06 << 0xC9;
    QTest::newRow("file count 0x1B") << 0x1B << 0x5A;
    QTest::newRow("file end 0x0D") << 0x0D << 0x45;
    QTest::newRow("large end 0x20") << 0x20 << 0xA4;
    QTest::newRow("branch code 0x21") << 0x21 << 0x7B;
}

void TestSimFrames::checksumOfBareRequest()
{
    QFETCH(int, command);
    QFETCH(int, checksum);
    // Pins the crc8 variant against the usual check string before any frame depends on it.
    QCOMPARE(crc8("123456789"), quint8(0xF4));

    // The bare frame built by hand: start byte 0xAC, the command, zeros, and the checksum in the
    // last byte; frame() must give exactly these bytes.
    QByteArray request(FrameSize, '\0');
    request[0] = static_cast<char>(0xAC);
    request[1] = static_cast<char>(command);
    request[FrameSize - 1] = static_cast<char>(checksum);
    QCOMPARE(frame(command), request);

    HostLink link;
    QVERIFY(link.open());
    // Both requests go over one connection, and the refusal after a good request still comes back
    // as a full-size reply.
    const QByteArray accepted = link.exchange(request);
    QCOMPARE(accepted.size(), ReplySize);
    QCOMPARE(int(accepted.at(1)), 0);

    // Any checksum other than the right one is refused; the right value plus one is enough.
    request[FrameSize - 1] = static_cast<char>(checksum + 1);
    const QByteArray refused = link.exchange(request);
    QCOMPARE(refused.size(), ReplySize);
    QVERIFY(refused.at(1) != 0);
}

void TestSimFrames::badRequestRefused_data()
{
    QTest::addColumn<QByteArray>("request");
    QByteArray badCrc = frame(0x06);
    // Flips only the lowest bit of the checksum.
    badCrc[FrameSize - 1] = static_cast<char>(badCrc.at(FrameSize - 1) ^ 0x01);
    QByteArray badStart = frame(0x06);
    badStart[0] = 0x55;
    // Recomputed after the start byte is changed, so the start byte is the only difference from a
    // good frame.
    badStart[FrameSize - 1] = static_cast<char>(crc8(badStart.left(FrameSize - 1)));
    // Matches the 640 bytes of 0x43 that identifyAnswersDevinfo sends as its identify block,
    // except for one byte, and that one byte is enough to get it refused.
    QByteArray strayIdentify(640, 0x43);
    strayIdentify[300] = 0x44;
    QByteArray corruptPayload = frame(0x1B);
    // Changed after frame() computed the checksum, so the checksum no longer matches the payload.
    corruptPayload[500] = 1;
    QTest::newRow("crc mismatch refused") << badCrc;
    QTest::newRow("wrong start byte refused") << badStart;
    QTest::newRow("payload changed after the checksum refused") << corruptPayload;
    QTest::newRow("identify block with a stray byte refused") << strayIdentify;
}

void TestSimFrames::badRequestRefused()
{
    QFETCH(QByteArray, request);
    HostLink link;
    QVERIFY(link.open());
    const QByteArray refused = link.exchange(request);
    QCOMPARE(refused.size(), ReplySize);
    // A refusal has status 2 and only zeros after the 4-byte head.
    QCOMPARE(int(refused.at(1)), 2);
    QCOMPARE(refused.mid(4), QByteArray(ReplySize - 4, '\0'));

    // The refusal leaves the monitor in step: the next good request is answered normally.
    const QByteArray count = link.exchange(frame(0x1B));
    QCOMPARE(int(count.at(1)), 0);
    // The count is 0 because init writes only the device description.
    QCOMPARE(u32At(count, 4), quint32(0));
}

void TestSimFrames::identifyAnswersDevinfo_data()
{
    QTest::addColumn<QString>("rawDevinfo");
    QTest::addColumn<QByteArray>("expected");
    QByteArray built(30, '\0');
    built[0] = 2;
    built[1] = 1;
    built[2] = 1;
    built[3] = 1;
    built.replace(5, 10, "KZ20240001");
    built[21] = 3;
    built[22] = 1;
    built[24] = 1;
    built[28] = 1;
    QTest::newRow("identity keys") << QString() << built;
    QByteArray raw;
    // Thirty bytes from 0xA0 to 0xBD, stored as hex text under "devinfo"; when present, they are
    // answered as they stand in place of the block built from the identity keys.
    for (int i = 0; i < 30; ++i)
        raw.append(static_cast<char>(0xA0 + i));
    QTest::newRow("raw devinfo wins") << QString::fromLatin1(raw.toHex()) << raw;
}

void TestSimFrames::identifyAnswersDevinfo()
{
    QFETCH(QString, rawDevinfo);
    QFETCH(QByteArray, expected);
    // Only the raw row rewrites the description; the other row keeps the one init wrote.
    if (!rawDevinfo.isEmpty()) {
        QVERIFY(
            SimEnv::writeDeviceJson(imageFolder(), 2, "KZ20240001", "15080002", QJsonObject{{"devinfo", rawDevinfo}}));
    }
    HostLink link;
    QVERIFY(link.open());
    // The identify block is 640 bytes of 0x43 with no frame around it; it goes out as ten 64-byte
    // reports, and that count is what send returns.
    QCOMPARE(link.send(QByteArray(640, 0x43)), 10);
    const QByteArray reply = link.receive();
    QCOMPARE(reply.size(), ReplySize);
    QCOMPARE(int(reply.at(1)), 0);
    // The 30 identity bytes follow right after the 4-byte head.
    QCOMPARE(reply.mid(4, 30), expected);
}

void TestSimFrames::branchCodeIsJson()
{
    HostLink link;
    QVERIFY(link.open());
    const QByteArray reply = link.exchange(frame(0x21));
    QCOMPARE(int(reply.at(1)), 0);
    // The JSON text runs from byte 4 up to the first zero byte after it.
    const QByteArray text = reply.mid(4, reply.indexOf('\0', 4) - 4);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(text, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The key includes the colon: "BranchCode:".
    QCOMPARE(json.object().value("BranchCode:").toString(), QString("15080002"));
}

void TestSimFrames::reportRules()
{
    HostLink link;
    QVERIFY(link.open());
    unsigned char report[66] = {};
    report[0] = 1;
    // A write must use report id 0 and be at most 65 bytes, the id byte plus 64. A write with id 1
    // fails with an error naming the report id, and 66 bytes fail as well.
    QCOMPARE(hid_write(link.device(), report, 65), -1);
    QVERIFY(QString::fromWCharArray(hid_error(link.device())).contains("report id"));
    report[0] = 0;
    QCOMPARE(hid_write(link.device(), report, 66), -1);

    // The ping frame goes out as 18 reports, and its reply comes back as ten 64-byte reports; the
    // loop stops at the first read that returns anything other than 64.
    QCOMPARE(link.send(frame(0x06)), 18);
    int reports = 0;
    unsigned char in[64];
    while (hid_read_timeout(link.device(), in, sizeof in, 1000) == 64)
        ++reports;
    QCOMPARE(reports, 10);
    // Nothing pending: the read gives 0 at once.
    QCOMPARE(hid_read_timeout(link.device(), in, sizeof in, 1000), 0);
}

void TestSimFrames::traceShowsTheWire()
{
    const QString tracePath = m_dir->path() + "/trace.txt";
    SimEnv::setTrace(tracePath);
    HostLink link;
    QVERIFY(link.open());
    const QByteArray reply = link.exchange(frame(0x06));
    // Tracing is switched off before the trace file is read back.
    SimEnv::setTrace(QString());

    const QList<SimEnv::TraceLine> lines = SimEnv::readTrace(tracePath, "KZ20240001");
    // 28 lines: the 18 reports written and the 10 read. Written reports are 65 bytes including the
    // report id; read ones are 64.
    QCOMPARE(lines.size(), 28);
    QCOMPARE(lines.first().direction, 'W');
    QCOMPARE(lines.first().bytes.size(), 65);
    QCOMPARE(lines.last().direction, 'R');
    QCOMPARE(lines.last().bytes.size(), 64);
    // hostWritten and hostRead join the traced reports back into the frame that was sent and the
    // reply that was received.
    QCOMPARE(SimEnv::hostWritten(lines), frame(0x06));
    QCOMPARE(SimEnv::hostRead(lines), reply);

    QFile file(tracePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray first = file.readLine();
    // Each line holds the identity, the direction and then the bytes in hex: report id 00, start
    // byte ac, command 06.
    QVERIFY(first.startsWith("KZ20240001 W 00ac06000000"));
}

QTEST_GUILESS_MAIN(TestSimFrames)
#include "tst_simframes.moc"
