/*
 * Checks how RequestFrame lays out its fixed 1152-byte request and seals it with Crc8. A frame
 * starts with 0xAC and the command byte. From byte 15 it carries a file name, or for large files a
 * 20-byte name followed by a four-byte little-endian block count at byte 35. Every other byte
 * stays zero, and the last byte holds the checksum of all the bytes before it. Setters that refuse
 * their input leave the frame unchanged, and changing the command reseals it.
 */
#include "device/Crc8.h"
#include "device/RequestFrame.h"

#include <QtTest>

using namespace DeviceProtocol;

class TestRequestFrame : public QObject
{
    Q_OBJECT
private slots:
    void checkValue();
    void commandChecksum_data();
    void commandChecksum();
    void layoutOfEmptyRequest();
    void singleFileName();
    void largeFileNameAndBlockCount();
    void overlongNames_data();
    void overlongNames();
    void reusedFrameIsResealed();
};

void TestRequestFrame::checkValue()
{
    const QByteArray digits("123456789");
    // The nine ASCII digits are the customary CRC check input, and 0xF4 is the value expected from
    // them; a null pointer with length 0 must give 0.
    QCOMPARE(Crc8::compute(reinterpret_cast<const unsigned char *>(digits.constData()), digits.size()), quint8(0xF4));
    QCOMPARE(Crc8::compute(nullptr, 0), quint8(0));
}

void TestRequestFrame::commandChecksum_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("checksum");
    // Each row gives the expected checksum of a frame holding only the command, with the command's
    // value in the row name.
    QTest::newRow("disconnect 0x04") << int(CMD_DISCONNECT) << 0x70;
    QTest::newRow("ping 0x06") << int(CMD_PING) << 0xC9;
    QTest::newRow("file count 0x1B") << int(CMD_FILE_COUNT) << 0x5A;
    QTest::newRow("file end 0x0D") << int(CMD_FILE_END) << 0x45;
    QTest::newRow("large end 0x20") << int(CMD_LARGE_END) << 0xA4;
    QTest::newRow("branch code 0x21") << int(CMD_BRANCH_CODE) << 0x7B;
}

void TestRequestFrame::commandChecksum()
{
    QFETCH(int, command);
    QFETCH(int, checksum);
    const RequestFrame frame{Command(command)};
    // The stored checksum must match both the table and a fresh CRC over every byte before
    // CrcOffset, so the seal covers the whole frame up to itself.
    QCOMPARE(int(frame.data()[CrcOffset]), checksum);
    QCOMPARE(int(Crc8::compute(frame.data(), CrcOffset)), checksum);
}

void TestRequestFrame::layoutOfEmptyRequest()
{
    const QByteArray bytes = RequestFrame(CMD_PING).toByteArray();
    // The 1152 bytes are 0xAC, the ping command 0x06, 1149 zero bytes at offsets 2 to 1150, and
    // then the checksum at 1151, which commandChecksum covers.
    QCOMPARE(bytes.size(), 1152);
    QCOMPARE(quint8(bytes.at(0)), quint8(0xAC));
    QCOMPARE(quint8(bytes.at(1)), quint8(0x06));
    QCOMPARE(bytes.mid(2, 1149), QByteArray(1149, '\0'));
}

void TestRequestFrame::singleFileName()
{
    RequestFrame frame(CMD_FILE_START);
    QVERIFY(frame.setFileName(QStringLiteral("20240305080706.wav")));
    const QByteArray bytes = frame.toByteArray();
    // The 18-character name plus its terminator fills offsets 15 to 33; offsets 34 to 1150 stay
    // zero, as do offsets 2 to 14 before the name.
    QCOMPARE(bytes.mid(15, 19), QByteArray("20240305080706.wav") + '\0');
    QCOMPARE(bytes.mid(34, 1117), QByteArray(1117, '\0'));
    QCOMPARE(bytes.left(15), QByteArray("\xAC\x0B", 2) + QByteArray(13, '\0'));
    QCOMPARE(quint8(bytes.at(1151)), Crc8::compute(frame.data(), 1151));
}

void TestRequestFrame::largeFileNameAndBlockCount()
{
    RequestFrame frame(CMD_LARGE_START);
    QVERIFY(frame.setLargeFile(QStringLiteral("waveFile"), 10));
    const QByteArray bytes = frame.toByteArray();
    // The large name field is fixed at 20 zero-padded bytes (offsets 15 to 34), and the block
    // count 10 follows at offset 35.
    QCOMPARE(bytes.mid(15, 20), QByteArray("waveFile") + QByteArray(12, '\0'));
    QCOMPARE(bytes.mid(35, 4), QByteArray("\x0A\x00\x00\x00", 4));
    QCOMPARE(bytes.mid(39, 1112), QByteArray(1112, '\0'));

    // A name of exactly 20 bytes runs up to the block count without a terminator.
    QVERIFY(frame.setLargeFile(QStringLiteral("ABCDEFGHIJKLMNOPQRST"), 0x01020304));
    // 0x01020304 is stored low byte first, giving 04 03 02 01 straight after the name.
    QCOMPARE(frame.toByteArray().mid(15, 24), QByteArray("ABCDEFGHIJKLMNOPQRST\x04\x03\x02\x01"));
}

void TestRequestFrame::overlongNames_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accepted");
    // A single name fits while 15 + length + 1 terminator stays within offset 1150: 1135 does, but
    // 1136 would put the terminator on the checksum byte.
    QTest::newRow("large name of 21 bytes refused") << true << 21 << false;
    QTest::newRow("single name up to the checksum accepted") << false << 1135 << true;
    QTest::newRow("single name over the checksum refused") << false << 1136 << false;
}

void TestRequestFrame::overlongNames()
{
    QFETCH(bool, large);
    QFETCH(int, length);
    QFETCH(bool, accepted);
    RequestFrame frame(large ? CMD_LARGE_START : CMD_FILE_START);
    const QByteArray before = frame.toByteArray();
    const QString name(length, QLatin1Char('n'));
    QCOMPARE(large ? frame.setLargeFile(name, 10) : frame.setFileName(name), accepted);
    // A refused name must not change a single byte, checksum included.
    if (!accepted)
        QCOMPARE(frame.toByteArray(), before);
}

void TestRequestFrame::reusedFrameIsResealed()
{
    RequestFrame frame(CMD_FILE_START);
    frame.setFileName(QStringLiteral("usr.dat"));
    const quint8 startCrc = frame.data()[CrcOffset];
    // The new command must keep the name and recompute the checksum, which differs because the
    // command byte changed.
    frame.setCommand(CMD_FILE_DATA);
    QCOMPARE(frame.command(), CMD_FILE_DATA);
    QCOMPARE(frame.toByteArray().mid(15, 8), QByteArray("usr.dat") + '\0');
    QVERIFY(frame.data()[CrcOffset] != startCrc);
    QCOMPARE(frame.data()[CrcOffset], Crc8::compute(frame.data(), CrcOffset));
}

QTEST_GUILESS_MAIN(TestRequestFrame)
#include "tst_requestframe.moc"
