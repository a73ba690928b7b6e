/*
 * Checks that with the HID library absent, every layer above it just reports failure: opens,
 * identification, enumeration, path opening and raw writes.
 */
#include "DeviceTestSupport.h"

#include "device/HidClass.h"
#include "device/XDumper2.h"
#include "device/hid/HidApi.h"

#include <QtTest>

// Started with KELVO_HID_LIBRARY naming a library that does not exist.
class TestHidLibraryMissing : public QObject
{
    Q_OBJECT
private slots:
    void noLibraryMeansNoDevice();
};

void TestHidLibraryMissing::noLibraryMeansNoDevice()
{
    LogWatch log;
    QVERIFY(!HidApi::instance().isLoaded());
    HidClass hid;
    QVERIFY(!hid.open());
    QVERIFY(!hid.open());
    XDumper2 dumper;
    DEVINFO info = DevInfo::zeroed();
    QVERIFY(!dumper.identify(info));
    QVERIFY(HidApi::instance().enumeratePaths(0xC25A, 0x330E).isEmpty());
    QVERIFY(!HidApi::instance().openPath("/dev/hidraw0"));
    QCOMPARE(HidApi::instance().write(nullptr, nullptr, 0), -1);
    // The missing library must be named in exactly one log line, however many calls ran into it.
    int mentions = 0;
    for (const QString &line : log.lines())
        mentions += line.contains(QStringLiteral("/nonexistent/libkelvo-nothing.so")) ? 1 : 0;
    QCOMPARE(mentions, 1);
}

QTEST_GUILESS_MAIN(TestHidLibraryMissing)
#include "tst_hidlibrarymissing.moc"
