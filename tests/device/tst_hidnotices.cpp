/*
 * Tests the process-wide parts of the HID layer directly, without a device. It covers classifying
 * open-failure texts as permission problems, logging a notice at most once per key, and claiming
 * and releasing device paths. The singletons keep their state for the whole process, so each case
 * uses keys and paths that no other case touches.
 */
#include "DeviceTestSupport.h"

#include "device/hid/HidApi.h"
#include "device/hid/HidNoticeLog.h"
#include "device/hid/HidPathRegistry.h"

#include <QtTest>

// Process-wide bookkeeping of the HID layer: which paths are held, which notices were given.
class TestHidNotices : public QObject
{
    Q_OBJECT
private slots:
    void permissionFailure_data();
    void permissionFailure();
    void noticeWrittenOncePerKey();
    void pathRegistry();
};

void TestHidNotices::permissionFailure_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("denied");
    // Denials are recognised from the wording used by hidraw, Windows and libusb; a missing device
    // or an empty reason is not a permission failure.
    QTest::newRow("hidraw text") << "Failed to open a device with path '/dev/hidraw3': Permission denied"
                                 << QByteArray("/dev/hidraw3") << true;
    QTest::newRow("Windows text") << "Access is denied." << QByteArray("\\\\?\\hid#vid_c25a") << true;
    QTest::newRow("libusb text") << "LIBUSB_ERROR_ACCESS: Access denied (insufficient permissions)"
                                 << QByteArray("1-2:1.0") << true;
    QTest::newRow("device gone") << "No such device" << QByteArray("/dev/hidraw9") << false;
    QTest::newRow("no reason at all") << "" << QByteArray("1-2:1.0") << false;
}

void TestHidNotices::permissionFailure()
{
    QFETCH(QString, reason);
    QFETCH(QByteArray, path);
    QFETCH(bool, denied);
    QCOMPARE(HidApi::isPermissionFailure(reason, path), denied);
}

void TestHidNotices::noticeWrittenOncePerKey()
{
    LogWatch log;
    HidNoticeLog &notices = HidNoticeLog::instance();
    QVERIFY(!notices.wasWritten("access:/dev/hidraw1"));
    QVERIFY(notices.writeOnce("access:/dev/hidraw1", "first notice"));
    // The repeat returns false, and its text never reaches the log.
    QVERIFY(!notices.writeOnce("access:/dev/hidraw1", "first notice again"));
    QVERIFY(notices.writeOnce("access:/dev/hidraw2", "second notice"));
    QVERIFY(notices.wasWritten("access:/dev/hidraw1"));
    QCOMPARE(log.lines(), (QStringList{"first notice", "second notice"}));
}

void TestHidNotices::pathRegistry()
{
    HidPathRegistry &registry = HidPathRegistry::instance();
    QVERIFY(registry.claim("/dev/hidraw4"));
    // The RD70 transport keeps its paths with the C terminator; both name one device.
    QVERIFY(!registry.claim(QByteArray("/dev/hidraw4\0", 13)));
    QVERIFY(registry.isHeld(QByteArray("/dev/hidraw4\0", 13)));
    // An empty path is refused rather than claimed.
    QVERIFY(!registry.claim(QByteArray()));
    // Releasing by the terminated form frees the claim made under the plain form.
    registry.release(QByteArray("/dev/hidraw4\0", 13));
    QVERIFY(!registry.isHeld("/dev/hidraw4"));
    QCOMPARE(registry.heldCount(), 0);
}

QTEST_GUILESS_MAIN(TestHidNotices)
#include "tst_hidnotices.moc"
