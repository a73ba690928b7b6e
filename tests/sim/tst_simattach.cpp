// Enumeration, attach and detach, and opening a monitor twice.
#include "SimHostLink.h"
#include "support/SimEnv.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

using namespace simtest;

namespace {
// Lists the serial of each device hidapi enumerates for the ids; 0 for both matches any device, as
// the second query below shows.
QStringList enumeratedSerials(unsigned short vendorId = 0xC25A, unsigned short productId = 0x330E)
{
    QStringList serials;
    hid_device_info *devices = hid_enumerate(vendorId, productId);
    for (hid_device_info *info = devices; info; info = info->next)
        serials << QString::fromWCharArray(info->serial_number);
    hid_free_enumeration(devices);
    return serials;
}
} // namespace

class TestSimAttach : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void enumerationFollowsTheList();
    void openPathOfAnEnumeratedMonitor();
    void unplugFailsTheOpenHandle();
    void secondOpen_data();
    void secondOpen();
    void readWaitsOnlyWhenAsked_data();
    void readWaitsOnlyWhenAsked();

private:
    QString folder(const QString &name) const { return m_dir->path() + "/" + name; }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSimAttach::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Two images, model 2 as AAA001 and model 49 as BBB002, but only the first is listed, so each
    // test starts with one monitor attached.
    QVERIFY(SimEnv::writeDeviceJson(folder("a"), 2, "AAA001"));
    QVERIFY(SimEnv::writeDeviceJson(folder("b"), 49, "BBB002"));
    SimEnv::useSimulator({folder("a")});
}

void TestSimAttach::enumerationFollowsTheList()
{
    QVERIFY(SimEnv::writeDeviceJson(folder("c"), 0, "CCC003"));
    QVERIFY(SimEnv::unplug(folder("c")));
    QVERIFY(SimEnv::writeFile(folder("broken"), "device.json", "{ not json"));
    // dev.dat keeps 12 characters and a terminator: a longer serial would be stored cut short.
    QVERIFY(SimEnv::writeDeviceJson(folder("long"), 2, "KZ2024000001X"));
    // The list mixes an unplugged image, an unreadable device.json, a folder that does not exist
    // and a serial too long to store; only b and a enumerate, in list order.
    SimEnv::setDevices({folder("b"), folder("broken"), folder("c"), folder("missing"), folder("long"), folder("a")});

    QCOMPARE(enumeratedSerials(), QStringList({"BBB002", "AAA001"}));
    // The broken file is reported through hid_error with no device handle.
    QVERIFY(QString::fromWCharArray(hid_error(nullptr)).contains("device.json"));
    QCOMPARE(enumeratedSerials(0, 0), QStringList({"BBB002", "AAA001"}));
    QCOMPARE(enumeratedSerials(0x4444, 0x5555), QStringList());

    // hid_open takes the first in the list.
    HostLink link;
    QVERIFY(link.open());
    wchar_t serial[32];
    QCOMPARE(hid_get_serial_number_string(link.device(), serial, 32), 0);
    QCOMPARE(QString::fromWCharArray(serial), QString("BBB002"));

    QVERIFY(SimEnv::plug(folder("c")));
    // Plugging c back in puts it at its place in the list, between b and a.
    QCOMPARE(enumeratedSerials(), QStringList({"BBB002", "CCC003", "AAA001"}));
}

void TestSimAttach::openPathOfAnEnumeratedMonitor()
{
    SimEnv::setDevices({folder("a"), folder("b")});
    hid_device_info *devices = hid_enumerate(0xC25A, 0x330E);
    QVERIFY(devices && devices->next);
    // devices->next is the second entry, b, which answers the identify block with model 49 at byte
    // 4.
    HostLink link(hid_open_path(devices->next->path));
    hid_free_enumeration(devices);
    QVERIFY(link.device());
    QCOMPARE(link.send(QByteArray(640, 0x43)), 10);
    QCOMPARE(int(link.receive().at(4)), 49);

    // A folder the list does not name is no monitor, image or not.
    SimEnv::setDevices({folder("b")});
    QVERIFY(!hid_open_path(QFile::encodeName(folder("a")).constData()));
    QVERIFY(QString::fromWCharArray(hid_error(nullptr)).contains("No monitor"));
}

void TestSimAttach::unplugFailsTheOpenHandle()
{
    HostLink link;
    QVERIFY(link.open());
    QCOMPARE(int(link.exchange(frame(0x06)).at(1)), 0);

    QVERIFY(SimEnv::unplug(folder("a")));
    unsigned char report[65] = {};
    // After the unplug, writes and reads on the open handle fail with -1, enumeration is empty and
    // a new open fails.
    QCOMPARE(hid_write(link.device(), report, 65), -1);
    QVERIFY(QString::fromWCharArray(hid_error(link.device())).contains("unplugged"));
    QCOMPARE(hid_read_timeout(link.device(), report, 64, 0), -1);
    QCOMPARE(enumeratedSerials(), QStringList());
    QVERIFY(!hid_open(0xC25A, 0x330E, nullptr));

    QVERIFY(SimEnv::plug(folder("a")));
    QCOMPARE(enumeratedSerials(), QStringList({"AAA001"}));
    // A handle that saw the monitor go stays dead, as a hidraw file does; a new open works.
    QCOMPARE(hid_write(link.device(), report, 65), -1);
    HostLink again;
    QVERIFY(again.open());
    QCOMPARE(int(again.exchange(frame(0x06)).at(1)), 0);
}

void TestSimAttach::secondOpen_data()
{
    QTest::addColumn<bool>("lockOnOpen");
    QTest::newRow("hidraw opens twice") << false;
    QTest::newRow("locking image refuses the second open") << true;
}

void TestSimAttach::secondOpen()
{
    QFETCH(bool, lockOnOpen);
    QVERIFY(SimEnv::writeDeviceJson(folder("a"), 2, "AAA001", QString(), QJsonObject{{"lockOnOpen", lockOnOpen}}));
    HostLink first;
    QVERIFY(first.open());
    HostLink second(hid_open(0xC25A, 0x330E, nullptr));
    // Without lockOnOpen a second handle opens beside the first; with it the open fails until the
    // first handle is closed.
    QCOMPARE(second.device() != nullptr, !lockOnOpen);
    if (lockOnOpen) {
        QVERIFY(QString::fromWCharArray(hid_error(nullptr)).contains("already open"));
        first.close();
        HostLink afterClose;
        QVERIFY(afterClose.open());
    }
}

void TestSimAttach::readWaitsOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("realTimeouts");
    QTest::newRow("nothing pending answers at once") << false;
    QTest::newRow("image asks for the real time-out") << true;
}

void TestSimAttach::readWaitsOnlyWhenAsked()
{
    QFETCH(bool, realTimeouts);
    QVERIFY(SimEnv::writeDeviceJson(folder("a"), 2, "AAA001", QString(), QJsonObject{{"realTimeouts", realTimeouts}}));
    HostLink link;
    QVERIFY(link.open());
    unsigned char report[64];
    QElapsedTimer clock;
    clock.start();
    // With nothing queued the read returns 0; only an image with realTimeouts waits out the 300
    // ms, checked against 250 ms to leave room for timer coarseness.
    QCOMPARE(hid_read_timeout(link.device(), report, 64, 300), 0);
    if (realTimeouts)
        QVERIFY(clock.elapsed() >= 250);
    else
        QVERIFY(clock.elapsed() < 250);
}

QTEST_GUILESS_MAIN(TestSimAttach)
#include "tst_simattach.moc"
