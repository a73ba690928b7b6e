// The fault options of faults.json.
#include "SimHostLink.h"
#include "support/SimEnv.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using namespace simtest;

class TestSimFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void stopAfterReportsFallsSilent();
    void unplugAfterReportsFailsEveryCall();
    void refusedFileLooksMissing();
    void nackAnswersTheCode_data();
    void nackAnswersTheCode();
    void shortReplyCutsTheNthReply();
    void slowReplyArrivesLater();
    void unknownFaultKeyKeepsTheMonitorAway_data();
    void unknownFaultKeyKeepsTheMonitorAway();

private:
    // QVERIFY returns only from this helper, so after a failed write the calling test goes on.
    void setFaults(const QJsonObject &faults) { QVERIFY(SimEnv::writeFaults(imageFolder(), faults)); }
    QString imageFolder() const { return m_dir->path() + "/monitor"; }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSimFaults::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(SimEnv::writeDeviceJson(imageFolder(), 2, "FAULT1"));
    // 2000 bytes of 'e' give file transfers a payload the tests can recognise in a reply.
    QVERIFY(SimEnv::writeFile(imageFolder(), "ecg.dat", QByteArray(2000, 'e')));
    SimEnv::useSimulator({imageFolder()});
}

void TestSimFaults::stopAfterReportsFallsSilent()
{
    setFaults({{"stopAfterReports", 13}});
    HostLink link;
    QVERIFY(link.open());
    // The budget of 13 reports covers the first 640-byte reply (10 reports) and 3 of the second;
    // after that reads give nothing while writes still succeed.
    QCOMPARE(link.exchange(frame(0x06)).size(), ReplySize);
    QCOMPARE(link.exchange(frame(0x06)).size(), 3 * 64);
    QCOMPARE(link.exchange(frame(0x06)).size(), 0);
    unsigned char report[65] = {};
    QCOMPARE(hid_write(link.device(), report, 65), 65);
}

void TestSimFaults::unplugAfterReportsFailsEveryCall()
{
    setFaults({{"unplugAfterReports", 3}});
    HostLink link;
    QVERIFY(link.open());
    // Only 3 reports of the first reply arrive before the device goes away; then reads and writes
    // both fail, with "cable" in the error.
    QCOMPARE(link.exchange(frame(0x06)).size(), 3 * 64);
    unsigned char report[65] = {};
    QCOMPARE(hid_read_timeout(link.device(), report, 64, 0), -1);
    QVERIFY(QString::fromWCharArray(hid_error(link.device())).contains("cable"));
    QCOMPARE(hid_write(link.device(), report, 65), -1);
}

void TestSimFaults::refusedFileLooksMissing()
{
    setFaults({{"refuseFiles", QJsonArray{"ecg.dat"}}});
    HostLink link;
    QVERIFY(link.open());
    const QByteArray start = link.exchange(frame(0x0B, QByteArray("ecg.dat", 8)));
    // A refused file starts with a nonzero ack and size 0, yet still counts in the file count.
    QVERIFY(start.at(1) != 0);
    QCOMPARE(u32At(start, 4), quint32(0));
    QCOMPARE(u32At(link.exchange(frame(0x1B)), 4), quint32(1));
}

void TestSimFaults::nackAnswersTheCode_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QJsonValue>("command");
    QTest::newRow("file count refused") << frame(0x1B) << QJsonValue("0x1B");
    // The command can be given as a hex string or a number; the identify block is matched by its
    // fill byte.
    QTest::newRow("identify block refused by its fill byte") << QByteArray(640, 0x43) << QJsonValue(0x43);
}

void TestSimFaults::nackAnswersTheCode()
{
    QFETCH(QByteArray, request);
    QFETCH(QJsonValue, command);
    setFaults({{"nack", QJsonArray{QJsonObject{{"command", command}, {"ack", 7}}}}});
    HostLink link;
    QVERIFY(link.open());
    const QByteArray refused = link.exchange(request);
    QCOMPARE(refused.size(), ReplySize);
    QCOMPARE(int(refused.at(1)), 7);
    // A refusal is a full-size reply with the code at byte 1 and zeros from byte 4 on; the next
    // request is answered normally.
    QCOMPARE(refused.mid(4), QByteArray(ReplySize - 4, '\0'));
    QCOMPARE(int(link.exchange(frame(0x06)).at(1)), 0);
}

void TestSimFaults::shortReplyCutsTheNthReply()
{
    setFaults({{"shortReply", QJsonObject{{"command", "0x0C"}, {"nth", 2}, {"reports", 3}}}});
    HostLink link;
    QVERIFY(link.open());
    QCOMPARE(int(link.exchange(frame(0x0B, QByteArray("ecg.dat", 8))).at(1)), 0);
    QCOMPARE(link.exchange(frame(0x0C)).size(), ReplySize);
    // Only the second 0x0C reply is cut, to 3 reports whose payload from byte 4 is file data.
    const QByteArray cut = link.exchange(frame(0x0C));
    QCOMPARE(cut.size(), 3 * 64);
    QCOMPARE(cut.mid(4), QByteArray(3 * 64 - 4, 'e'));
    // The device sent the chunk as far as it knows: the cursor moved on.
    const QByteArray third = link.exchange(frame(0x0C));
    QCOMPARE(third.size(), ReplySize);
    QCOMPARE(third.mid(4, 635), QByteArray(635, 'e'));
}

void TestSimFaults::slowReplyArrivesLater()
{
    setFaults({{"replyDelayMs", 1000}});
    HostLink link;
    QVERIFY(link.open());
    // A 1152-byte frame goes out as 18 reports; the delayed reply is not there at once, but a read
    // with a 10 s time-out gets all 640 bytes.
    QCOMPARE(link.send(frame(0x06)), 18);
    unsigned char report[64];
    QCOMPARE(hid_read_timeout(link.device(), report, 64, 0), 0);
    QCOMPARE(link.receive(ReplySize, 10000).size(), ReplySize);
}

void TestSimFaults::unknownFaultKeyKeepsTheMonitorAway_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QString>("named");
    QTest::newRow("misspelt monitor fault") << QJsonObject{{"stopAfterReport", 3}} << "stopAfterReport";
    QTest::newRow("misspelt RD70 fault") << QJsonObject{{"rd70", QJsonObject{{"wrongSequenceNth", 2}}}}
                                         << "wrongSequenceNth";
    QTest::newRow("nack without its code") << QJsonObject{{"nack", QJsonArray{QJsonObject{{"command", 6}}}}} << "nack";
}

void TestSimFaults::unknownFaultKeyKeepsTheMonitorAway()
{
    QFETCH(QJsonObject, faults);
    QFETCH(QString, named);
    setFaults(faults);
    HostLink link;
    // An unknown key, or a nack entry without its ack, keeps the monitor from opening, and
    // hid_error names the offending key.
    QVERIFY(!link.open());
    QVERIFY(QString::fromWCharArray(hid_error(nullptr)).contains(named));
}

QTEST_GUILESS_MAIN(TestSimFaults)
#include "tst_simfaults.moc"
