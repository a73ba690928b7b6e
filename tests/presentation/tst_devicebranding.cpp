/*
 * Checks three lookups of DeviceBranding against tables of serials, branch codes and languages,
 * each row naming the exact resource path or address list expected. The logo rows set the order:
 * language 0 or 2 decides first, then the RD70_1 serial or branch code 15080002, and other rows
 * fall to a default logo. The picture rows give the serial precedence over the branch code. The
 * address rows give those same two cases one support address and the remaining row two addresses.
 * Each data function fills the columns its test function fetches by name.
 */
#include "presentation/DeviceBranding.h"

#include <QtTest>

class TestDeviceBranding : public QObject
{
    Q_OBJECT
private slots:
    void logo_data();
    void logo();
    void devicePicture_data();
    void devicePicture();
    void webAddresses_data();
    void webAddresses();
};

void TestDeviceBranding::logo_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("branchCode");
    QTest::addColumn<QString>("logo");
    // Language 0 gives a different logo from the one RD70_1 gets in row "RD70", so language is
    // checked before the serial.
    QTest::newRow("language 0 wins over RD70") << 0 << "RD70_1"
                                               << "15080002"
                                               << ":/lettle_quillon_logo";
    // Under language 1 this branch code gives the default-brand logo, as in the branch row below;
    // language 2 overrides it.
    QTest::newRow("language 2 wins over Travix") << 2 << "SN01"
                                                 << "15080002"
                                                 << "://res/logo_sorvan.png";
    // The branch code is empty here, so the serial alone selects this logo.
    QTest::newRow("RD70") << 1 << "RD70_1"
                          << ""
                          << "://res/logo/kelvo_logo_simple.png";
    // The same logo as the RD70_1 row, reached through the branch code instead.
    QTest::newRow("Travix branch") << 1 << "SN01"
                                   << "15080002"
                                   << "://res/logo/kelvo_logo_simple.png";
    QTest::newRow("other") << 1 << "SN01"
                           << "13050001"
                           << "://res/logo/nostrel_logo2.png";
    // Language 3 selects no logo of its own, and with no matching serial or branch code the
    // default remains.
    QTest::newRow("other language value") << 3 << "SN01"
                                          << ""
                                          << "://res/logo/nostrel_logo2.png";
}

void TestDeviceBranding::logo()
{
    QFETCH(int, language);
    QFETCH(QString, serial);
    QFETCH(QString, branchCode);
    QFETCH(QString, logo);
    // Compared as exact strings, so a "://" prefix and a ":/" prefix count as different paths.
    QCOMPARE(DeviceBranding::logo(serial, branchCode, language), logo);
}

void TestDeviceBranding::devicePicture_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("branchCode");
    QTest::addColumn<QString>("picture");
    // Both the serial and the branch code match here, and the serial's picture is the one
    // expected.
    QTest::newRow("RD70 wins over Travix") << "RD70_1"
                                           << "15080002"
                                           << "://res/rd70.png";
    QTest::newRow("Travix") << "SN01"
                            << "15080002"
                            << "://res/travix_ex.png";
    QTest::newRow("other") << "SN01"
                           << ""
                           << "://kelvo";
}

void TestDeviceBranding::devicePicture()
{
    QFETCH(QString, serial);
    QFETCH(QString, branchCode);
    QFETCH(QString, picture);
    QCOMPARE(DeviceBranding::devicePicture(serial, branchCode), picture);
}

void TestDeviceBranding::webAddresses_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("branchCode");
    QTest::addColumn<QStringList>("addresses");
    // Both single-address rows expect exactly this string.
    const QString support = QStringLiteral("https://support.kelvo.example/travix-vanta");
    const QStringList brand = {QStringLiteral("https://shop.kelvo.example/"),
                               QStringLiteral("https://www.kelvo.example/")};
    QTest::newRow("RD70: product support only") << "RD70_1"
                                                << "" << QStringList{support};
    QTest::newRow("Travix: product support only") << "SN01"
                                                  << "15080002" << QStringList{support};
    // QStringList comparison goes element by element, so the shop address must come before the
    // maker's.
    QTest::newRow("other: shop, then maker") << "SN01"
                                             << "13050001" << brand;
}

void TestDeviceBranding::webAddresses()
{
    QFETCH(QString, serial);
    QFETCH(QString, branchCode);
    QFETCH(QStringList, addresses);
    QCOMPARE(DeviceBranding::webAddresses(serial, branchCode), addresses);
}

QTEST_GUILESS_MAIN(TestDeviceBranding)
#include "tst_devicebranding.moc"
