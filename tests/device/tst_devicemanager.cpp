/*
 * Tests DeviceManager's refresh cycle: which candidates it adopts, when a failed ping drops a held
 * monitor, and how its list, downloads and teardown behave. Some cases run against simulated
 * monitors written into a per-case folder; others use ScriptedDevice objects from
 * ScriptedCandidates, whose connect and ping results the test sets and can hold at a semaphore
 * gate. The manager runs on its own thread, and the test calls refreshNow before reading the
 * outcome. LogWatch captures the log lines each step writes, and hasNewConnect is counted to see
 * when the list changed.
 */
#include "DeviceTestSupport.h"

#include "device/DeviceManager.h"
#include "device/KelvoDevice.h"
#include "device/hid/HidApi.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A device whose answers the test scripts: present or not, and the results of its pings.
class ScriptedDevice : public KelvoDevice
{
public:
    // With present false, connectDevice fails, which is how an absent candidate looks to the
    // manager.
    ScriptedDevice(const QString &serial, int type, bool present) : serial(serial), type(type), present(present) {}

    QList<int> pingResults; // consumed in order; the last one repeats; empty answers 1
    int pingCalls = 0;
    // A slow monitor: connect and ping say they have started, then wait for the gate.
    QSemaphore *entered = nullptr;
    QSemaphore *gate = nullptr;
    // Atomic because the manager's thread writes it while the test thread reads it.
    std::atomic<bool> gateTimedOut{false};
    int disconnects = 0;
    int prepared = 0;

    // Lets a test put the device into Downloading without a real transfer.
    void forceState(int value) { setState(value); }

    void downloadAllFile() override {}
    void prepareDownload() override { ++prepared; }
    // Adoption: fills zeroed device info with the scripted type and serial, then reports
    // Connected; an absent device returns 0 and leaves its state alone.
    int connectDevice() override
    {
        waitAtGate();
        if (!present)
            return 0;
        DEVINFO info = DevInfo::zeroed();
        info.deviceType = quint8(type);
        DevInfo::setSerialText(info, serial);
        setDevInfo(info);
        setSerialNumber(serial);
        setState(Connected);
        return 1;
    }
    int ping() override
    {
        waitAtGate();
        ++pingCalls;
        int result = 1;
        if (!pingResults.isEmpty())
            result = pingResults.size() > 1 ? pingResults.takeFirst() : pingResults.first();
        setState(result ? Connected : Disconnected);
        return result;
    }
    int disconnectDevice() override
    {
        // Counted so the teardown cases can check that each held device is disconnected exactly
        // once.
        ++disconnects;
        setState(Disconnected);
        return 0;
    }

private:
    void waitAtGate()
    {
        if (!gate)
            return;
        entered->release();
        // Waits at most three seconds, then records whether the gate ever opened, so a blocked
        // devices() call shows up as a flag rather than a hang.
        gateTimedOut = !gate->tryAcquire(1, 3000);
    }

    QString serial;
    int type;
    bool present;
};

// Hands out the prepared devices one per call, then absent ones; counts the calls.
struct ScriptedCandidates
{
    QList<std::shared_ptr<ScriptedDevice>> ready;
    int made = 0;

    DeviceCandidateList list()
    {
        // A single factory: each call yields the next prepared device, or an absent one once those
        // run out.
        return {[this]() -> std::shared_ptr<KelvoDevice> {
            ++made;
            if (!ready.isEmpty())
                return ready.takeFirst();
            return std::make_shared<ScriptedDevice>(QString(), 0, false);
        }};
    }
};

// Keeps list order, so the comparisons also check how the manager orders its devices.
QStringList serialsOf(const QList<std::shared_ptr<KelvoDevice>> &devices)
{
    QStringList serials;
    for (const auto &device : devices)
        serials << device->serialNumber();
    return serials;
}

} // namespace

class TestDeviceManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void adoptKeepAndDropSimulatedMonitors();
    void monitorPulledDuringTransfer();
    void secondPingAnswers();
    void directReceiverReadsList();
    void downloadingDeviceIsNotPinged();
    void atMostTenMonitors();
    void slowMonitorLeavesListFree_data();
    void slowMonitorLeavesListFree();
    void downloadDeviceIndex_data();
    void downloadDeviceIndex();
    void downloadEndRelay_data();
    void downloadEndRelay();
    void destructionDisconnectsDevices();
    void ownerEndsManager();

private:
    QString image(const QString &serial, int model = 2);

    QTemporaryDir dir;
    // Makes each case's simulator folders distinct inside the shared temporary directory.
    int caseNumber = 0;
};

void TestDeviceManager::initTestCase()
{
    QVERIFY(dir.isValid());
    SimEnv::useSimulator({});
    QVERIFY2(HidApi::instance().isLoaded(), qPrintable(SimEnv::libraryPath()));
}

void TestDeviceManager::init()
{
    ++caseNumber;
    // Every case starts with no simulated monitors attached.
    SimEnv::setDevices({});
}

QString TestDeviceManager::image(const QString &serial, int model)
{
    // Example: serial MONA in the third case gets the folder case3/MONA.
    const QString folder = dir.filePath(QStringLiteral("case%1/%2").arg(caseNumber).arg(serial));
    SimEnv::writeDeviceJson(folder, model, serial);
    return folder;
}

void TestDeviceManager::adoptKeepAndDropSimulatedMonitors()
{
    const QString first = image(QStringLiteral("MONA"));
    const QString second = image(QStringLiteral("MONB"), 7);
    SimEnv::setDevices({first, second});
    DeviceManager manager(DeviceManager::defaultCandidates(), false);
    QSignalSpy changed(&manager, &DeviceManager::hasNewConnect);

    LogWatch adoption;
    manager.refreshNow();
    QCOMPARE(serialsOf(manager.devices()), (QStringList{"MONA", "MONB"}));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(adoption.lines(),
             (QStringList{"new device connected: SN MONA, Type 2", "new device connected: SN MONB, Type 7"}));

    // A refresh with nothing changed must neither log nor emit.
    LogWatch quiet;
    manager.refreshNow();
    QCOMPARE(serialsOf(manager.devices()), (QStringList{"MONA", "MONB"}));
    QCOMPARE(changed.size(), 1);
    QVERIFY(quiet.lines().isEmpty());

    LogWatch drop;
    SimEnv::unplug(second);
    manager.refreshNow();
    QCOMPARE(serialsOf(manager.devices()), QStringList{"MONA"});
    QCOMPARE(changed.size(), 2);
    // The library's reason is logged once for the monitor, not for every ping.
    QCOMPARE(drop.lines(),
             (QStringList{"USB write failed: The monitor was unplugged.", "SN:MONB,type:7 ping failed.--first time",
                          "SN:MONB,type:7 ping failed. Device offline."}));

    SimEnv::plug(second);
    // Replugged, MONB is adopted again and appended behind MONA.
    manager.refreshNow();
    QCOMPARE(serialsOf(manager.devices()), (QStringList{"MONA", "MONB"}));
    QCOMPARE(changed.size(), 3);
}

void TestDeviceManager::monitorPulledDuringTransfer()
{
    // The cable goes after a few reports: the identify and branch-code answers arrive, the
    // pings of the next refresh do not.
    const QString pulled = image(QStringLiteral("PULLED"));
    // The simulator's fault file makes this monitor stop answering partway through.
    SimEnv::writeFaults(pulled, QJsonObject{{"unplugAfterReports", 20}});
    const QString steady = image(QStringLiteral("STEADY"));
    SimEnv::setDevices({pulled, steady});
    DeviceManager manager(DeviceManager::defaultCandidates(), false);
    manager.refreshNow();
    QCOMPARE(serialsOf(manager.devices()), (QStringList{"PULLED", "STEADY"}));
    LogWatch log;
    manager.refreshNow();
    // Dropped, and since its folder still lists it, found again as a freshly plugged monitor.
    QCOMPARE(log.lines(),
             (QStringList{"USB write failed: The monitor stopped responding: its cable was pulled (faults.json).",
                          "SN:PULLED,type:2 ping failed.--first time", "SN:PULLED,type:2 ping failed. Device offline.",
                          "new device connected: SN PULLED, Type 2"}));
    // The re-adopted monitor goes after STEADY: held devices keep their places and new ones are
    // appended.
    QCOMPARE(serialsOf(manager.devices()), (QStringList{"STEADY", "PULLED"}));
}

void TestDeviceManager::secondPingAnswers()
{
    ScriptedCandidates candidates;
    auto device = std::make_shared<ScriptedDevice>(QStringLiteral("K1"), 7, true);
    device->pingResults = {0, 1};
    candidates.ready << device;
    DeviceManager manager(candidates.list(), false);
    manager.refreshNow();
    QCOMPARE(manager.devices().size(), 1);

    LogWatch log;
    QSignalSpy changed(&manager, &DeviceManager::hasNewConnect);
    manager.refreshNow();
    QCOMPARE(manager.devices().size(), 1);
    // Both pings happen in one refresh: a single failure only logs "first time", and the second
    // answer keeps the device with no disconnect or signal.
    QCOMPARE(device->pingCalls, 2);
    QCOMPARE(device->disconnects, 0);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(log.lines(), QStringList{"SN:K1,type:7 ping failed.--first time"});
}

void TestDeviceManager::directReceiverReadsList()
{
    ScriptedCandidates candidates;
    candidates.ready << std::make_shared<ScriptedDevice>(QStringLiteral("D1"), 2, true);
    DeviceManager manager(candidates.list(), false);
    int seen = -1;
    // Runs on the manager's thread, right after the refresh.
    connect(
        &manager, &DeviceManager::hasNewConnect, &manager, [&] { seen = manager.devices().size(); },
        Qt::DirectConnection);
    manager.refreshNow();
    QCOMPARE(seen, 1);
}

void TestDeviceManager::downloadingDeviceIsNotPinged()
{
    ScriptedCandidates candidates;
    auto device = std::make_shared<ScriptedDevice>(QStringLiteral("DL1"), 2, true);
    device->pingResults = {0};
    candidates.ready << device;
    DeviceManager manager(candidates.list(), false);
    manager.refreshNow();
    // While downloading, refreshes skip the ping, so the scripted 0 never drops the device.
    device->forceState(KelvoDevice::Downloading);
    LogWatch log;
    manager.refreshNow();
    manager.refreshNow();
    QCOMPARE(manager.devices().size(), 1);
    QCOMPARE(device->pingCalls, 0);
    QVERIFY(log.lines().isEmpty());
}

void TestDeviceManager::atMostTenMonitors()
{
    QStringList folders;
    // Eleven folders, M00 to M10, one more than the manager accepts.
    for (int i = 0; i < 11; ++i)
        folders << image(QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')));
    SimEnv::setDevices(folders);
    int made = 0;
    DeviceCandidateList counted;
    for (const DeviceCandidateFactory &make : DeviceManager::defaultCandidates())
        counted.push_back([make, &made] {
            ++made;
            return make();
        });
    DeviceManager manager(counted, false);
    manager.refreshNow();
    const QStringList serials = serialsOf(manager.devices());
    QCOMPARE(serials.size(), 10);
    // The set has as many entries as the list, so no monitor was adopted twice.
    QCOMPARE(QSet<QString>(serials.begin(), serials.end()).size(), 10);
    QCOMPARE(serials.first(), QStringLiteral("M00"));
    QCOMPARE(serials.last(), QStringLiteral("M09"));
    // A full list makes no attempt at all.
    const int before = made;
    manager.refreshNow();
    QCOMPARE(made, before);
    QCOMPARE(manager.devices().size(), 10);
}

void TestDeviceManager::slowMonitorLeavesListFree_data()
{
    QTest::addColumn<bool>("slowPing");
    QTest::newRow("a candidate slow to connect") << false;
    QTest::newRow("a held monitor slow to answer its ping") << true;
}

// An RD70 candidate may take seconds per command; the window reads the list meanwhile and must
// get it at once, not when the probe is over.
void TestDeviceManager::slowMonitorLeavesListFree()
{
    QFETCH(bool, slowPing);
    ScriptedCandidates candidates;
    auto held = std::make_shared<ScriptedDevice>(QStringLiteral("HELD"), 2, true);
    candidates.ready << held;
    DeviceManager manager(candidates.list(), false);
    manager.refreshNow();
    QCOMPARE(manager.devices().size(), 1);

    QSemaphore entered;
    QSemaphore gate;
    auto slow = slowPing ? held : std::make_shared<ScriptedDevice>(QStringLiteral("SLOW"), 2, true);
    slow->entered = &entered;
    slow->gate = &gate;
    if (!slowPing)
        candidates.ready << slow;
    // Queued, so the refresh runs on the manager's thread while the test goes on; entered shows
    // that the slow call has begun.
    QMetaObject::invokeMethod(&manager, &DeviceManager::onRefreshDevice, Qt::QueuedConnection);
    QVERIFY(entered.tryAcquire(1, 5000));
    const QStringList listed = serialsOf(manager.devices());
    QVERIFY2(!slow->gateTimedOut, "devices() waited for the probe to end");
    // Two permits: one for the call held now, one for the same device's call in the refreshNow
    // that follows.
    gate.release(2);
    manager.refreshNow();
    QCOMPARE(listed, QStringList{"HELD"});
    slow->gate = nullptr;
    // A slow candidate is adopted once its gate opens, while a slow ping that answers 1 leaves
    // HELD alone.
    QCOMPARE(serialsOf(manager.devices()), slowPing ? QStringList{"HELD"} : QStringList({"HELD", "SLOW"}));
}

void TestDeviceManager::downloadDeviceIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("prepared");
    QTest::newRow("-1 does nothing") << -1 << 0;
    // With one device held, index 1 equals the list size and is out of range like -1.
    QTest::newRow("list size does nothing") << 1 << 0;
    QTest::newRow("0 starts the download") << 0 << 1;
}

void TestDeviceManager::downloadDeviceIndex()
{
    QFETCH(int, index);
    QFETCH(int, prepared);
    ScriptedCandidates candidates;
    auto device = std::make_shared<ScriptedDevice>(QStringLiteral("IDX"), 2, true);
    candidates.ready << device;
    DeviceManager manager(candidates.list(), false);
    manager.refreshNow();
    // Only prepareDownload's count is checked; the target folder is never written.
    manager.downloadDevice(index, DownloadOptions{QDir::tempPath() + QStringLiteral("/kz-unused")});
    QCOMPARE(device->prepared, prepared);
}

void TestDeviceManager::downloadEndRelay_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("withPath");
    QTest::newRow("complete: folder kept and relayed") << true << true;
    QTest::newRow("incomplete: folder removed, empty path relayed") << false << true;
    QTest::newRow("incomplete without folder: nothing removed") << false << false;
}

void TestDeviceManager::downloadEndRelay()
{
    QFETCH(bool, complete);
    QFETCH(bool, withPath);
    const QString folder = dir.filePath(QStringLiteral("case%1/temp_SN/").arg(caseNumber));
    SimEnv::writeFile(folder, QStringLiteral("dev.dat"), QByteArray(39, 'd'));
    // An empty path must never be taken for the working directory.
    const QString keep = dir.filePath(QStringLiteral("case%1/keep").arg(caseNumber));
    SimEnv::writeFile(keep, QStringLiteral("file"), "k");
    const QString savedCwd = QDir::currentPath();
    // With the working directory inside keep, an empty path taken as the current directory would
    // delete keep's file.
    QDir::setCurrent(keep);

    DeviceManager manager(DeviceCandidateList(), false);
    QSignalSpy relayed(&manager, &DeviceManager::deviceDownloadEnd);
    DEVINFO info = DevInfo::zeroed();
    DevInfo::setSerialText(info, QStringLiteral("SN"));
    const QString path = withPath ? folder : QString();
    const Outcome outcome = complete ? Outcome() : Outcome(Outcome::Status::Io, QStringLiteral("the cable was pulled"));
    // Blocking, so the slot has finished on the manager's thread before the working directory is
    // restored.
    QMetaObject::invokeMethod(&manager, "onDeviceDownloadEnd", Qt::BlockingQueuedConnection, Q_ARG(bool, complete),
                              Q_ARG(DEVINFO, info), Q_ARG(QString, path), Q_ARG(Outcome, outcome));
    QDir::setCurrent(savedCwd);
    // QTRY waits for a relay that may arrive after the call returns.
    QTRY_COMPARE(relayed.size(), 1);
    QCOMPARE(DevInfo::serialText(relayed.first().at(0).value<DEVINFO>()), QStringLiteral("SN"));
    QCOMPARE(relayed.first().at(1).toString(), complete ? folder : QString());
    // The reason travels with the end.
    QCOMPARE(relayed.first().at(2).value<Outcome>().text(), outcome.text());
    // Only an incomplete download with a path removes its folder.
    QCOMPARE(QFileInfo::exists(folder), complete || !withPath);
    QVERIFY(QFileInfo::exists(keep + QStringLiteral("/file")));
}

void TestDeviceManager::destructionDisconnectsDevices()
{
    ScriptedCandidates candidates;
    auto a = std::make_shared<ScriptedDevice>(QStringLiteral("A"), 2, true);
    auto b = std::make_shared<ScriptedDevice>(QStringLiteral("B"), 2, true);
    candidates.ready << a << b;
    {
        DeviceManager manager(candidates.list(), false);
        manager.refreshNow();
        QCOMPARE(manager.devices().size(), 2);
    }
    // Leaving the scope destroyed the manager, which disconnected each held device once.
    QCOMPARE(a->disconnects, 1);
    QCOMPARE(b->disconnects, 1);
}

void TestDeviceManager::ownerEndsManager()
{
    ScriptedCandidates candidates;
    auto device = std::make_shared<ScriptedDevice>(QStringLiteral("OWNED"), 2, true);
    candidates.ready << device;
    auto *owner = new QObject;
    // The owner lives on the test thread while the manager runs on another.
    QPointer<DeviceManager> manager = new DeviceManager(candidates.list(), false, owner);
    // It runs on its own thread all the same.
    QVERIFY(manager->thread() != QThread::currentThread());
    manager->refreshNow();
    // Deleting the owner destroys the manager too, which the QPointer shows by turning null.
    delete owner;
    QVERIFY(manager.isNull());
    QCOMPARE(device->disconnects, 1);
}

QTEST_GUILESS_MAIN(TestDeviceManager)
#include "tst_devicemanager.moc"
