/*
 * Checks the monitor's packet layer with no device: frames carry a command, its payload and a
 * 7-bit checksum, fixed tables give each reply's size and each request's reply, and
 * RDCommPkgParser rebuilds packages from bytes that arrive in pieces. The parser keeps unread
 * bytes between calls, so the order of parse, restart and reset decides what a later call returns.
 */
#include "DamrikBytes.h"
#include "support/LogWatch.h"

#include "device/rd70/DamrikFrame.h"
#include "device/rd70/RDCommPkgParser.h"

#include <QtTest>

using fixture::bytes;

class TestRd70Packets : public QObject
{
    Q_OBJECT
private slots:
    void frames()
    {
        // The checksum is command plus payload masked to 7 bits: 0x81 alone gives 0x01, and 0x96 +
        // 0x7E = 0x114 gives 0x14.
        QCOMPARE(buildFrame(0x81, {}), bytes({0x81, 0x01}));
        QCOMPARE(buildFrame(0x96, bytes({0x7E})), bytes({0x96, 0x7E, (0x96 + 0x7E) & 0x7F}));
        // For 0x83 with 24, 3 and 5 the sum is 163, which is 0x23 after the mask.
        const RDCommPkg package = buildPackage(0x83, bytes({24, 3, 5}));
        QCOMPARE(package.checksum, uint8_t((0x83 + 24 + 3 + 5) & 0x7F));
        QCOMPARE(package.payload, bytes({24, 3, 5}));
    }

    void replyTables_data()
    {
        // Sizes count the whole frame: the ping reply is command and checksum, 2, the storage
        // reply command, five payload bytes and checksum, 7; 0 marks a reply whose length comes in
        // its second byte, -1 a byte that is no reply.
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("size");
        QTest::newRow("ping reply") << 0xF0 << 2;
        QTest::newRow("storage reply") << 0xE0 << 7;
        QTest::newRow("wave reply") << 0xE6 << 17;
        QTest::newRow("record info reply") << 0xE5 << 18;
        QTest::newRow("variable reply") << 0xF8 << 0;
        QTest::newRow("gap 0xE1 not a reply") << 0xE1 << -1;
        QTest::newRow("request byte not a reply") << 0x80 << -1;
        QTest::newRow("above 0xFA not a reply") << 0xFB << -1;
    }
    void replyTables()
    {
        QFETCH(int, command);
        QFETCH(int, size);
        QCOMPARE(expectedReplySize(uint8_t(command)), size);
    }

    void replyPairs()
    {
        // Some pairs are 0x70 apart, others 0x50; 0x91 would pair with 0xE1, which has no size in
        // the table, so 0 comes back.
        QCOMPARE(replyCommandFor(0x80), uint8_t(0xF0));
        QCOMPARE(replyCommandFor(0x8A), uint8_t(0xFA));
        QCOMPARE(replyCommandFor(0x96), uint8_t(0xE6));
        QCOMPARE(replyCommandFor(0x99), uint8_t(0xE9));
        QCOMPARE(replyCommandFor(0x91), uint8_t(0));
    }

    // Each row feeds the parser in pieces; the result of the last piece is checked.
    void parse_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        // lastNull says whether the last call returned no package; a returned package may still be
        // incomplete.
        QTest::addColumn<bool>("lastNull");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("payload");

        const QByteArray storage = fixture::frame(0xE0, bytes({3, 5, 1, 0, 0}));
        QTest::newRow("ping reply") << QByteArrayList{bytes({0xF0, 0x70})} << false << true << 0xF0 << QByteArray();
        QTest::newRow("garbage skipped") << QByteArrayList{bytes({0x00, 0x12, 0x7F}) + bytes({0xF0, 0x70})} << false
                                         << true << 0xF0 << QByteArray();
        // With only the header buffered, an incomplete package already naming its command comes
        // back.
        QTest::newRow("header as last byte is incomplete")
            << QByteArrayList{bytes({0x00, 0xE0})} << false << false << 0xE0 << QByteArray();
        QTest::newRow("split header completes on next call")
            << QByteArrayList{storage.left(1), storage.mid(1)} << false << true << 0xE0 << bytes({3, 5, 1, 0, 0});
        // Three of the storage reply's seven bytes yield no package at all.
        QTest::newRow("split body waits") << QByteArrayList{storage.left(3)} << true << false << 0 << QByteArray();
        QTest::newRow("split body completes")
            << QByteArrayList{storage.left(3), storage.mid(3)} << false << true << 0xE0 << bytes({3, 5, 1, 0, 0});
        // The length byte stays out of the checksum: 0xF8 + 1 + 2 + 3 here, 0xF8 + 9 + 9 below.
        QTest::newRow("variable length reply") << QByteArrayList{bytes({0xF8, 3, 1, 2, 3, (0xF8 + 6) & 0x7F})} << false
                                               << true << 0xF8 << bytes({1, 2, 3});
        QTest::newRow("variable length split after length")
            << QByteArrayList{bytes({0xF8, 2}), bytes({9, 9, (0xF8 + 18) & 0x7F})} << false << true << 0xF8
            << bytes({9, 9});
        // 0x71 where 0x70 belongs.
        QTest::newRow("bad checksum dropped")
            << QByteArrayList{bytes({0xF0, 0x71})} << true << false << 0 << QByteArray();
    }
    void parse()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(bool, lastNull);
        QFETCH(bool, complete);
        QFETCH(int, command);
        QFETCH(QByteArray, payload);

        RDCommPkgParser parser;
        RDCommPkgPtr package;
        // Buffered bytes carry across calls, so only the last piece's result is compared.
        for (const QByteArray &piece : pieces)
            package = parser.parse(piece);
        QCOMPARE(package.isNull(), lastNull);
        if (package) {
            QCOMPARE(package->isComplete, complete);
            QCOMPARE(int(package->command), command);
            QCOMPARE(package->payload, payload);
        }
    }

    void checksumNotice_data()
    {
        QTest::addColumn<int>("checksum");
        QTest::addColumn<int>("lines");
        QTest::newRow("7-bit mismatch silent") << 0x11 << 0;
        QTest::newRow("header byte in checksum noticed") << 0xF0 << 1;
    }
    // The parser hands its notice to the caller, which logs it (RDDev); it writes no log itself.
    void checksumNotice()
    {
        QFETCH(int, checksum);
        QFETCH(int, lines);
        LogWatch log;
        RDCommPkgParser parser;
        // 0xF3 with payload 0 would check to 0x73; 0x11 is a plain mismatch, while 0xF0 has its
        // top bit set like a header byte and earns a notice.
        QVERIFY(parser.parse(bytes({0xF3, 0x00, checksum})).isNull());
        const QStringList notices = parser.takeNotices();
        QCOMPARE(notices.size(), lines);
        QCOMPARE(notices.count(QStringLiteral("found check sum exception")), lines);
        // takeNotices empties the list it returns.
        QVERIFY(parser.takeNotices().isEmpty());
        QCOMPARE(log.occurrences(QStringLiteral("found check sum exception")), 0);
    }

    void dropKeepsRestForNextCall()
    {
        RDCommPkgParser parser;
        // The bad ping is dropped, but the good one after it stays buffered and comes out of the
        // next call, even one with no new bytes.
        QVERIFY(parser.parse(bytes({0xF0, 0x71, 0xF0, 0x70})).isNull());
        const RDCommPkgPtr next = parser.parse({});
        QVERIFY(next && next->isComplete);
        QCOMPARE(int(next->command), 0xF0);
    }

    void restartKeepsBufferResetDrops()
    {
        RDCommPkgParser parser;
        // Two pings in one piece: the first comes back and the second stays buffered.
        const RDCommPkgPtr first = parser.parse(bytes({0xF0, 0x70, 0xF0, 0x70}));
        QVERIFY(first && first->isComplete);
        // restart keeps the buffer, so an empty call yields the second ping; reset discards
        // buffered bytes, so the ping fed before it never comes out.
        parser.restart();
        QVERIFY(parser.parse({}));
        parser.parse(bytes({0xF0, 0x70}));
        parser.reset();
        QVERIFY(parser.parse({}).isNull());
    }
};

QTEST_GUILESS_MAIN(TestRd70Packets)
#include "tst_rd70packets.moc"
