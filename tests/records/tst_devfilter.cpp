/*
 * Checks DevFilter's lookups from a device type code and serial: the model name and its " - "
 * prefix, RD70 serial recognition and display, and the set of record kinds each type supports. A
 * serial starting with the case-sensitive "RD70_" overrides the type code in the name lookups, and
 * type 53's name also depends on a branch code. Every check is data-driven, one row per case.
 */
#include "records/DevFilter.h"

#include <QtTest>

class TestDevFilter : public QObject
{
    Q_OBJECT
private slots:
    void modelName_data();
    void modelName();
    void modelPrefix_data();
    void modelPrefix();
    void rd70Serials_data();
    void rd70Serials();
    void supportsKind_data();
    void supportsKind();
};

void TestDevFilter::modelName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("branchCode");
    QTest::addColumn<QString>("name");
    const QString sn = QStringLiteral("SN01");
    // Several codes share a name: 0 and 7 give Tarn, and 2 and 54 give Cairn.
    QTest::newRow("0 Tarn") << 0 << sn << QString() << "Kelvo Tarn";
    QTest::newRow("7 Tarn") << 7 << sn << QString() << "Kelvo Tarn";
    QTest::newRow("1 Wisp HV") << 1 << sn << QString() << "Kelvo Wisp HV";
    QTest::newRow("2 Cairn") << 2 << sn << QString() << "Kelvo Cairn";
    QTest::newRow("54 Cairn") << 54 << sn << QString() << "Kelvo Cairn";
    QTest::newRow("3 Fell") << 3 << sn << QString() << "Kelvo Fell";
    QTest::newRow("4 Ardwin") << 4 << sn << QString() << "Ardwin";
    QTest::newRow("5 Corvane") << 5 << sn << QString() << "Corvane";
    QTest::newRow("6 Wisp UB") << 6 << sn << QString() << "Kelvo Wisp UB";
    QTest::newRow("8 Tarn A") << 8 << sn << QString() << "Kelvo Tarn A";
    QTest::newRow("9 Petlyn") << 9 << sn << QString() << "Petlyn";
    // Type 17's name carries its own code in hex, 0X11 = 17.
    QTest::newRow("17 Regis") << 17 << sn << QString() << "Kelvo Regis(0X11)";
    QTest::newRow("18 Tarn X") << 18 << sn << QString() << "Kelvo Tarn X";
    QTest::newRow("19 Tarn, other translation context") << 19 << sn << QString() << "Kelvo Tarn";
    QTest::newRow("49 Cardis") << 49 << sn << QString() << "Kelvo Cardis";
    // Type 53 reads Kelvo only for branch code 15080002; any other branch, or none, gives Travix.
    QTest::newRow("53 with Travix branch") << 53 << sn << "15080002"
                                           << "Kelvo Vanta";
    QTest::newRow("53 with other branch") << 53 << sn << "13050001"
                                          << "Travix Vanta";
    QTest::newRow("53 without branch") << 53 << sn << QString() << "Travix Vanta";
    // Types with no entry give an empty name.
    QTest::newRow("10 unknown") << 10 << sn << QString() << "";
    QTest::newRow("255 unknown") << 255 << sn << QString() << "";
    // An RD70_ serial wins over any type, known or not; a lower-case rd70_ does not count.
    QTest::newRow("RD70 serial overrides type") << 2 << "RD70_000000" << QString() << "RD70";
    QTest::newRow("RD70 serial overrides unknown type") << 10 << "RD70_1" << QString() << "RD70";
    QTest::newRow("rd70 prefix is case sensitive") << 10 << "rd70_1" << QString() << "";
}

void TestDevFilter::modelName()
{
    QFETCH(int, type);
    QFETCH(QString, serial);
    QFETCH(QString, branchCode);
    QFETCH(QString, name);
    QCOMPARE(DevFilter::modelName(type, serial, branchCode), name);
}

void TestDevFilter::modelPrefix_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("prefix");
    // The prefix is the model name plus " - ", empty when there is no name, and a bare "RD70" for
    // RD70 serials.
    QTest::newRow("known model gets a dash") << 0 << "SN01"
                                             << "Kelvo Tarn - ";
    QTest::newRow("unknown model gives nothing") << 10 << "SN01"
                                                 << "";
    QTest::newRow("RD70 without dash") << 0 << "RD70_123"
                                       << "RD70";
}

void TestDevFilter::modelPrefix()
{
    QFETCH(int, type);
    QFETCH(QString, serial);
    QFETCH(QString, prefix);
    QCOMPARE(DevFilter::modelPrefix(type, serial, QString()), prefix);
}

void TestDevFilter::rd70Serials_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("rd70");
    QTest::addColumn<QString>("display");
    // Only the "RD70_" prefix marks an RD70. displaySerial strips exactly that prefix, leaving ""
    // for "RD70_" alone, and returns other serials unchanged.
    QTest::newRow("RD70_123") << "RD70_123" << true << "123";
    QTest::newRow("RD70_ alone") << "RD70_" << true << "";
    QTest::newRow("RD70 without underscore") << "RD70" << false << "RD70";
    QTest::newRow("handheld serial") << "0000000" << false << "0000000";
    QTest::newRow("empty") << "" << false << "";
}

void TestDevFilter::rd70Serials()
{
    QFETCH(QString, serial);
    QFETCH(bool, rd70);
    QFETCH(QString, display);
    QCOMPARE(DevFilter::isRD70(serial), rd70);
    QCOMPARE(DevFilter::displaySerial(serial), display);
}

void TestDevFilter::supportsKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("mask");
    // Each mask holds the kinds a type supports as bits 0..15. Types without an entry support
    // every kind, including 3, which does have a model name.
    QTest::newRow("0") << 0 << 0x14DFu;
    QTest::newRow("1") << 1 << 0x0013u;
    QTest::newRow("2") << 2 << 0x007Fu;
    QTest::newRow("5") << 5 << 0x0200u;
    QTest::newRow("6") << 6 << 0x0013u;
    QTest::newRow("7") << 7 << 0x007Fu;
    QTest::newRow("8") << 8 << 0x003Fu;
    QTest::newRow("9") << 9 << 0x007Fu;
    QTest::newRow("18") << 18 << 0x007Fu;
    QTest::newRow("19") << 19 << 0x6107u;
    QTest::newRow("49 ECG only") << 49 << 0x0001u;
    QTest::newRow("53") << 53 << 0x0010u;
    QTest::newRow("54 history only") << 54 << 0x0800u;
    QTest::newRow("100 not in the table: every kind") << 100 << 0xFFFFFFFFu;
    QTest::newRow("3 not in the table: every kind") << 3 << 0xFFFFFFFFu;
}

void TestDevFilter::supportsKind()
{
    QFETCH(int, type);
    QFETCH(uint, mask);
    // Checks all 16 single-bit kinds against the mask one at a time, and names the failing kind in
    // the message.
    for (int bit = 0; bit < 16; ++bit) {
        const unsigned kind = 1u << bit;
        QVERIFY2(DevFilter::supportsKind(type, kind) == ((mask & kind) != 0), qPrintable(QString::number(kind)));
    }
    // Kind 0 is never supported, not even by types that accept every kind.
    QVERIFY(!DevFilter::supportsKind(type, 0));
}

QTEST_GUILESS_MAIN(TestDevFilter)
#include "tst_devfilter.moc"
