// The RD70 monitor's side of the Damrik packets, checked byte by byte with a decoder of the
// test's own.
#include "SimHostLink.h"
#include "support/SimEnv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace simtest;

namespace {
// One reply package cut from the bytes read, with a flag for whether its last byte matched the
// checksum that damrik computes.
struct Package
{
    int command = 0;
    QByteArray payload;
    bool checksumOk = false;
};

// The packet is the command byte, then the payload, then (command + payload bytes) & 0x7F. So
// damrik(0x80) is 80 00, and the ping reply F0 ends in 0x70.
QByteArray damrik(int command, const QByteArray &payload = QByteArray())
{
    int sum = command;
    for (char byte : payload)
        sum += quint8(byte);
    return QByteArray(1, char(command)) + payload + char(sum & 0x7F);
}

// Reply packages in the bytes read; zero padding between them is skipped.
QList<Package> packages(const QByteArray &bytes)
{
    // Payload length for each reply command; a package takes that length plus its command byte and
    // checksum byte.
    static const QHash<int, int> lengths{{0xF0, 0}, {0xF1, 8}, {0xF2, 6}, {0xF3, 1}, {0xE0, 5}, {0xE5, 16}, {0xE6, 15}};
    QList<Package> found;
    int at = 0;
    while (at < bytes.size()) {
        const int command = quint8(bytes.at(at));
        // An unknown byte, such as zero padding, or a package that the end of the read cuts short,
        // is passed over one byte at a time.
        if (!lengths.contains(command) || at + lengths.value(command) + 2 > bytes.size()) {
            ++at;
            continue;
        }
        // The checksum byte follows the payload. A mismatch is recorded in checksumOk rather than
        // dropped, so a test can assert it.
        Package package;
        package.command = command;
        package.payload = bytes.mid(at + 1, lengths.value(command));
        package.checksumOk = damrik(command, package.payload).back() == bytes.at(at + 1 + lengths.value(command));
        found << package;
        at += lengths.value(command) + 2;
    }
    return found;
}

// Six samples from a 15-byte 0xE6 payload: byte 0 is the sequence, bytes 1 and 2 hold 12 high
// bits, and then come six pairs of a low 7-bit byte and a high byte.
QVector<int> waveSamples(const Package &package)
{
    const auto p = [&package](int i) { return int(quint8(package.payload.at(i))); };
    // Bit 2k of topBits becomes bit 7 of sample k, and the odd bits are not read. For example,
    // 0x4080 arrives as low byte 00, bit 2k set and high byte 40.
    const int topBits = p(1) | (p(2) & 0x1F) << 7;
    QVector<int> samples;
    for (int k = 0; k < 6; ++k)
        samples << ((p(3 + 2 * k) | ((topBits >> (2 * k)) & 1) << 7) | p(4 + 2 * k) << 8);
    return samples;
}

QByteArray recordFile(int heartRate, const QVector<int> &samples)
{
    // Each sample goes in as two bytes, low byte first, and the whole array becomes base64 text
    // under "pt_lst".
    QByteArray raw;
    for (int sample : samples)
        raw += char(sample & 0xFF) + QByteArray(1, char(sample >> 8));
    // The six "analyse_rst" codes come back in the recording header as 09 00 00 00 00 00.
    const QJsonObject record{{"file_ver", 1},
                             {"hr", heartRate},
                             {"analyse_rst", QJsonArray{9, 0, 0, 0, 0, 0}},
                             {"pt_lst", QString::fromLatin1(raw.toBase64())}};
    return QJsonDocument(record).toJson();
}
} // namespace

class TestSimRd70 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void answersEachRequest_data();
    void answersEachRequest();
    void requestWithBadChecksumGetsNoReply();
    void recordsOldestFirstAndWaveBlocks();

private:
    QByteArray exchange(const QByteArray &request, int replyBytes = 64);
    QString imageFolder() const { return m_dir->path() + "/rd70"; }
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HostLink> m_link;
    QVector<int> m_samples;
};

void TestSimRd70::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(SimEnv::writeFile(imageFolder(), "device.json",
                              R"({"kind": "rd70", "identity": "RD70T001", "versions": ["1.0.2", "1.2.3"]})"));
    // 65 samples: one full block of ten packets, then one packet that ends the recording.
    m_samples.clear();
    // Odd samples get 0x80 added, so bit 7, which travels among the high bits, is set on every
    // other sample; all values stay within 16084 to 16811.
    for (int i = 0; i < 65; ++i)
        m_samples << 16384 + (i * 397) % 600 - 300 + (i % 2 ? 0x80 : 0);
    QVERIFY(SimEnv::writeFile(imageFolder(), "record_ecg_20250304101500", recordFile(72, m_samples)));
    // An older recording of two samples at heart rate 51; notes.txt is not a recording and must
    // not be counted.
    QVERIFY(SimEnv::writeFile(imageFolder(), "record_ecg_20250303080000", recordFile(51, {16384, 16390})));
    QVERIFY(SimEnv::writeFile(imageFolder(), "notes.txt", "not a recording"));
    SimEnv::useSimulator({imageFolder()});
    // The device is opened by vendor and product id and handed to HostLink.
    m_link = std::make_unique<HostLink>(hid_open(0x4444, 0x5555, nullptr));
    QVERIFY(m_link->device());
}

QByteArray TestSimRd70::exchange(const QByteArray &request, int replyBytes)
{
    // A failed send gives an empty result, as does a request that gets no reply, and the no-reply
    // checks compare against that.
    if (m_link->send(request) < 0)
        return QByteArray();
    // replyBytes defaults to one 64-byte report; wave blocks ask for 10 * 17 bytes, enough for ten
    // 17-byte packets.
    return m_link->receive(replyBytes);
}

void TestSimRd70::answersEachRequest_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("ping") << damrik(0x80) << QByteArray::fromHex("f070");
    QTest::newRow("identity") << damrik(0x81) << damrik(0xF1, "RD70T001");
    // Each version goes out last part first: 1.0.2 as 02 00 01, and 1.2.3 as 03 02 01.
    QTest::newRow("versions, last part first") << damrik(0x82) << damrik(0xF2, QByteArray::fromHex("020001030201"));
    QTest::newRow("set time in range") << damrik(0x83, QByteArray::fromHex("1803050e07092c02"))
                                       << damrik(0xF3, QByteArray(1, 0));
    // The second time byte is the month; 0x0d, which is 13, makes the status 1 instead of 0.
    QTest::newRow("set time with month 13")
        << damrik(0x83, QByteArray::fromHex("180d050e07092c02")) << damrik(0xF3, QByteArray(1, 1));
    // The 02 in the reply counts the two record_ecg files; notes.txt is left out.
    QTest::newRow("storage counts the recordings")
        << damrik(0x90, QByteArray(1, 3)) << damrik(0xE0, QByteArray::fromHex("0302000000"));
}

void TestSimRd70::answersEachRequest()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    const QByteArray read = exchange(request);
    QCOMPARE(read.size(), 64);
    QCOMPARE(read.left(reply.size()), reply);
    // Everything after the package, up to 64 bytes, must be zero.
    QCOMPARE(read.mid(reply.size()), QByteArray(64 - reply.size(), '\0'));
}

void TestSimRd70::requestWithBadChecksumGetsNoReply()
{
    QByteArray ping = damrik(0x80);
    // Flips the lowest bit of the checksum, so 80 00 becomes 80 01.
    ping[1] = char(ping.at(1) ^ 0x01);
    QCOMPARE(exchange(ping), QByteArray());
    // A request split over two reports is still answered once it is whole.
    const QByteArray identity = damrik(0x81);
    // The 63 zeros and the first identity byte fill one report; the lone command byte then waits
    // for the rest to arrive.
    QCOMPARE(m_link->send(QByteArray(63, '\0') + identity.left(1)), 1);
    // The reply is command F1, the eight identity bytes and the checksum.
    QCOMPARE(exchange(identity.mid(1)).left(10), damrik(0xF1, "RD70T001"));
}

void TestSimRd70::recordsOldestFirstAndWaveBlocks()
{
    // The 0x95 request with 3 answers the older recording: 51 bpm and 2 samples.
    QList<Package> header = packages(exchange(damrik(0x95, QByteArray(1, 3))));
    // Only the 0xE5 header is found in the 64-byte read. 51 is 0x33 and 2 is 0x02, both below 128,
    // so each second 7-bit group is 0.
    QCOMPARE(header.size(), 1);
    // Time (year - 2000 first), heart rate in two 7-bit groups, six codes, sample count in two groups.
    QCOMPARE(header[0].payload, QByteArray::fromHex("190303080000"
                                                    "3300"
                                                    "090000000000"
                                                    "0200"));

    // With 1, the newer recording: 72 bpm is 0x48 and 65 samples is 0x41.
    header = packages(exchange(damrik(0x95, QByteArray(1, 1))));
    QCOMPARE(header[0].payload, QByteArray::fromHex("1903040a0f00"
                                                    "4800"
                                                    "090000000000"
                                                    "4100"));

    // First block: ten packets, sequence 0 to 9, none flagged last.
    QList<Package> block = packages(exchange(damrik(0x96, QByteArray(1, 0)), 10 * 17));
    // Each packet is 17 bytes: the command, a 15-byte payload and the checksum.
    QCOMPARE(block.size(), 10);
    QVector<int> received;
    for (int i = 0; i < block.size(); ++i) {
        QVERIFY(block[i].checksumOk);
        QCOMPARE(block[i].command, 0xE6);
        QCOMPARE(int(block[i].payload.at(0)), i);
        // Ten packets of six samples each give the first 60 samples.
        received += waveSamples(block[i]);
    }
    // The same block again gives the same bytes; the next one ends the recording.
    QCOMPARE(packages(exchange(damrik(0x96, QByteArray(1, 2)), 10 * 17)).size(), 10);
    block = packages(exchange(damrik(0x96, QByteArray(1, 1)), 10 * 17));
    // 65 samples leave 5 for this last packet, which a zero sample fills out to six.
    QCOMPARE(block.size(), 1);
    // The closing packet's sequence byte is 0x40, a value the first block's 0 to 9 never take.
    QCOMPARE(int(block[0].payload.at(0)), 0x40);
    received += waveSamples(block[0]);
    QCOMPARE(received.mid(0, 65), m_samples);
    // The sixth slot of the last packet holds the zero fill.
    QCOMPARE(received.mid(65), QVector<int>(1, 0));

    // End of transfer: no reply at all.
    QCOMPARE(exchange(damrik(0x96, QByteArray(1, 0x7E))), QByteArray());
    // Past the last recording the header is all zero.
    header = packages(exchange(damrik(0x95, QByteArray(1, 1))));
    // All 16 payload bytes of the 0xE5 header are zero.
    QCOMPARE(header[0].payload, QByteArray(16, '\0'));
}

QTEST_GUILESS_MAIN(TestSimRd70)
#include "tst_simrd70.moc"
