// The monitor's file cursor: start, data chunks, end, large blocks, file count.
#include "SimHostLink.h"
#include "support/SimEnv.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace simtest;

namespace {
// Builds content whose byte i is (i*7 + i/251) & 0xFF, so byte 1 is 7 and byte 251 is 222. The
// i/251 term stops the bytes from repeating every 256, so a chunk served from 256 bytes too far on
// still differs from the expected bytes.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}
} // namespace

class TestSimFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cursorServesChunksInOrder_data();
    void cursorServesChunksInOrder();
    void missingFileRefused_data();
    void missingFileRefused();
    void largeFileInBlocks_data();
    void largeFileInBlocks();
    void fileCountLeavesOutImageFiles();

private:
    // The "monitor" subfolder of the temporary directory; the "../monitor/usr.dat" row in
    // missingFileRefused leads back into this same folder.
    QString imageFolder() const { return m_dir->path() + "/monitor"; }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before every test function and data row, so each one starts in a new temporary directory
// that holds only the device description; the file count of 3 depends on no files being left from
// earlier rows.
void TestSimFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(SimEnv::writeDeviceJson(imageFolder(), 0, "FILES01"));
    // Points the simulator at this one image folder, which each HostLink opened later talks to.
    SimEnv::useSimulator({imageFolder()});
}

void TestSimFiles::cursorServesChunksInOrder_data()
{
    // Sizes around the 635-byte chunk: 635 fills exactly one reply, 636 spills one byte into a
    // second, and 1500 needs three.
    QTest::addColumn<int>("size");
    QTest::newRow("one byte") << 1;
    QTest::newRow("exactly one chunk") << 635;
    QTest::newRow("one byte into a second chunk") << 636;
    QTest::newRow("three chunks") << 1500;
}

void TestSimFiles::cursorServesChunksInOrder()
{
    QFETCH(int, size);
    const QByteArray content = pattern(size);
    QVERIFY(SimEnv::writeFile(imageFolder(), "1dlc.dat", content));
    HostLink link;
    QVERIFY(link.open());

    // The name is sent as 9 bytes so that its terminating zero byte goes out with it. The start
    // reply has status 0 at byte 1 and the file size as a 32-bit value at byte 4.
    const QByteArray start = link.exchange(frame(0x0B, QByteArray("1dlc.dat", 9)));
    QCOMPARE(int(start.at(1)), 0);
    QCOMPARE(u32At(start, 4), quint32(size));

    // The same data request again and again: the device moves its cursor.
    QByteArray received;
    int exchanges = 0;
    while (received.size() < size) {
        const QByteArray chunk = link.exchange(frame(0x0C, QByteArray("1dlc.dat", 9)));
        QCOMPARE(chunk.size(), ReplySize);
        QCOMPARE(int(chunk.at(1)), 0);
        // Each data reply carries up to 635 file bytes from offset 4; the last one is cut to what
        // is still missing, so the bytes of the reply past the file's end are not compared.
        received += chunk.mid(4, qMin(635, size - received.size()));
        ++exchanges;
    }
    QCOMPARE(received, content);
    // The size divided by 635, rounded up: 636 gives (636+634)/635 = 2, and 1500 gives 2134/635 =
    // 3.
    QCOMPARE(exchanges, (size + 634) / 635);

    // A data request after the whole file has been served is refused with a nonzero status, and
    // the end command 0x0D still succeeds after it.
    const QByteArray pastEnd = link.exchange(frame(0x0C, QByteArray("1dlc.dat", 9)));
    QVERIFY(pastEnd.at(1) != 0);
    QCOMPARE(int(link.exchange(frame(0x0D)).at(1)), 0);
    // After the end command there is no cursor any more.
    QVERIFY(link.exchange(frame(0x0C, QByteArray("1dlc.dat", 9))).at(1) != 0);
}

void TestSimFiles::missingFileRefused_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("no such file") << QByteArray("oxi.dat");
    QTest::newRow("image description is not a device file") << QByteArray("device.json");
    QTest::newRow("path outside the image") << QByteArray("../monitor/usr.dat");
}

void TestSimFiles::missingFileRefused()
{
    QFETCH(QByteArray, name);
    // usr.dat exists, so the path row names a real file and is refused because of its path, not
    // because the file is absent.
    QVERIFY(SimEnv::writeFile(imageFolder(), "usr.dat", pattern(27)));
    HostLink link;
    QVERIFY(link.open());
    const QByteArray start = link.exchange(frame(0x0B, name));
    QCOMPARE(start.size(), ReplySize);
    QVERIFY(start.at(1) != 0);
    QCOMPARE(u32At(start, 4), quint32(0));
    // The same name is also refused by the large-file start with ten blocks.
    QVERIFY(link.exchange(frame(0x1E, name, 10)).at(1) != 0);
}

void TestSimFiles::largeFileInBlocks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("blockCount");
    // Rows at the edge of one exchange: ten blocks carry 6395 file bytes, so 6396 needs a second
    // exchange, and two-block exchanges take three turns for 3000 bytes.
    QTest::newRow("one exchange of ten blocks") << 6395 << 10;
    QTest::newRow("one byte more needs a second exchange") << 6396 << 10;
    QTest::newRow("two-block exchanges") << 3000 << 2;
}

void TestSimFiles::largeFileInBlocks()
{
    QFETCH(int, size);
    QFETCH(int, blockCount);
    const QByteArray content = pattern(size);
    QVERIFY(SimEnv::writeFile(imageFolder(), "waveFile", content));
    HostLink link;
    QVERIFY(link.open());

    // The large-file name has no terminator: the block count follows it.
    const QByteArray start = link.exchange(frame(0x1E, "waveFile", blockCount));
    QCOMPARE(int(start.at(1)), 0);
    QCOMPARE(u32At(start, 4), quint32(size));

    // A large-file reply is blockCount replies long, and file data starts at byte 5, so each
    // exchange carries replySize - 5 file bytes.
    const int replySize = blockCount * ReplySize;
    QByteArray received;
    int exchanges = 0;
    while (received.size() < size) {
        const QByteArray block = link.exchange(frame(0x1F, "waveFile", blockCount), replySize);
        QCOMPARE(block.size(), replySize);
        QCOMPARE(int(block.at(1)), 0);
        received += block.mid(5, qMin(replySize - 5, size - received.size()));
        ++exchanges;
    }
    QCOMPARE(received, content);
    // Rounded-up division: 6396 bytes with replySize 6400 give (6396+6394)/6395 = 2, and 3000
    // bytes with 1280 give (3000+1274)/1275 = 3.
    QCOMPARE(exchanges, (size + replySize - 6) / (replySize - 5));
    QCOMPARE(int(link.exchange(frame(0x20, "waveFile", blockCount)).at(1)), 0);
}

void TestSimFiles::fileCountLeavesOutImageFiles()
{
    QVERIFY(SimEnv::writeFile(imageFolder(), "usr.dat", pattern(27)));
    QVERIFY(SimEnv::writeFile(imageFolder(), "ecg.dat", pattern(20)));
    QVERIFY(SimEnv::writeFile(imageFolder(), "20240305080706", pattern(600)));
    QVERIFY(SimEnv::writeFaults(imageFolder(), QJsonObject()));
    HostLink link;
    QVERIFY(link.open());
    const QByteArray count = link.exchange(frame(0x1B));
    QCOMPARE(int(count.at(1)), 0);
    // Three data files are written besides the device description and the faults file, so a count
    // of 3 shows that both of those are left out.
    QCOMPARE(u32At(count, 4), quint32(3));
}

QTEST_GUILESS_MAIN(TestSimFiles)
#include "tst_simfiles.moc"
