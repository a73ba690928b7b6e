/*
 * Tests the device object built on the HID transport. It covers connecting to a simulated monitor
 * and the identity read from it, refusal of serial numbers that cannot name a folder, ping and
 * disconnect, and downloads run on the device's worker thread. init empties the simulator's device
 * list, and addMonitor installs a single monitor folder. Downloads go through a strategy factory
 * that each test sets, so the strategies below decide what is fetched and when. Results arrive
 * through downloadEnd as success, identity, folder and outcome.
 */
#include "DeviceTestSupport.h"

#include "common/config/Config.h"
#include "device/DownloadStrategy.h"
#include "device/HidClass.h"
#include "device/NostrelKelvoDevice.h"
#include "device/XDumper2.h"
#include "device/hid/HidApi.h"
#include "device/hid/HidPathRegistry.h"
#include "records/DeviceInfo.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Fetches one named file, or waits for the test to let it go first.
class FetchOneStrategy : public DownloadStrategy
{
public:
    // When set, download blocks on this semaphore before fetching, which holds the device in its
    // Downloading state until the test releases it.
    QSemaphore *gate = nullptr;

    Outcome download(QString folder) override
    {
        if (gate)
            gate->acquire();
        totalCount = 1;
        // readFile gives a negative size on failure, and the transfer's own outcome is then
        // returned unchanged.
        const int size = transfer->readFile(folder + QStringLiteral("usr.dat"), QStringLiteral("usr.dat"));
        if (size < 0)
            return transfer->lastOutcome();
        ++doneCount;
        // One file of one; the device is expected to pass this on as fileDownloadProgress(1, 1).
        emit fileDownloadProgress(doneCount, totalCount);
        return Outcome::success();
    }
};

// Copies one file over and over until the link fails.
class EndlessStrategy : public DownloadStrategy
{
public:
    // Must be set: download releases it unconditionally so the test knows the loop has begun.
    QSemaphore *started = nullptr;

    Outcome download(QString folder) override
    {
        started->release();
        // Stops at the first read that returns zero or less; in disconnectDuringDownload, that is
        // the read interrupted by the disconnect.
        while (transfer->readFile(folder + QStringLiteral("usr.dat"), QStringLiteral("usr.dat")) > 0) {
        }
        // The outcome of the failed read, Cancelled in that case, becomes the download's result.
        return transfer->lastOutcome();
    }
};

class CountingDevice : public NostrelKelvoDevice
{
public:
    int prepared = 0;
    // Counts calls so the test can show that a second startDownloadAll during a running download
    // does not prepare again.
    void prepareDownload() override { ++prepared; }
};

} // namespace

class TestNostrelDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void connectDefaults_data();
    void connectDefaults();
    void connectWithoutMonitor();
    void unsafeSerialRefused_data();
    void unsafeSerialRefused();
    void serialReadAsStored_data();
    void serialReadAsStored();
    void pingAndDisconnect();
    void downloadWithoutStrategy();
    void downloadWithStrategy();
    void downloadFolderNotCreated();
    void startDownloadAllWhileDownloading();
    void disconnectDuringDownload();
    void lastReferenceDroppedOnWorker();

private:
    QString addMonitor(int model, const QString &serial, const QString &branchCode = QString());

    QTemporaryDir dir;
    // Shared by all cases; each download lands in its own temp_<serial> folder under it.
    QString dataDir;
    int caseNumber = 0;
};

void TestNostrelDevice::initTestCase()
{
    QVERIFY(dir.isValid());
    SimEnv::useSimulator({});
    QVERIFY2(HidApi::instance().isLoaded(), qPrintable(SimEnv::libraryPath()));
    dataDir = dir.filePath(QStringLiteral("data"));
    QDir().mkpath(dataDir);
}

void TestNostrelDevice::init()
{
    ++caseNumber;
    // Each case starts with no monitor, so connectWithoutMonitor finds nothing and a folder from
    // the previous case is not reused.
    SimEnv::setDevices({});
}

void TestNostrelDevice::cleanup()
{
    QCOMPARE(HidPathRegistry::instance().heldCount(), 0);
}

QString TestNostrelDevice::addMonitor(int model, const QString &serial, const QString &branchCode)
{
    // One folder per case, named after caseNumber; setDevices replaces the list instead of adding
    // to it.
    const QString folder = dir.filePath(QStringLiteral("monitor%1").arg(caseNumber));
    // Software version 1.3 is what connectDefaults expects back as "V1.3".
    SimEnv::writeDeviceJson(folder, model, serial, branchCode, QJsonObject{{"swMajor", 1}, {"swMinor", 3}});
    SimEnv::setDevices({folder});
    return folder;
}

void TestNostrelDevice::connectDefaults_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("deviceSerial");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("displayName");
    // An empty serial is replaced by zeros whose count depends on the model: seven for model 1,
    // six for 4, eight for 0.
    QTest::newRow("type 1 without serial: seven zeros") << 1 << ""
                                                        << "0000000"
                                                        << "Kelvo Wisp HV - 0000000";
    QTest::newRow("type 4 without serial: six zeros") << 4 << ""
                                                      << "000000"
                                                      << "Ardwin - 000000";
    QTest::newRow("type 0 without serial: eight zeros") << 0 << ""
                                                        << "00000000"
                                                        << "Kelvo Tarn - 00000000";
    // An allowed serial is kept as given, and the display name joins the model's name and the
    // serial with " - ".
    QTest::newRow("serial kept") << 2 << "SN-0001_a"
                                 << "SN-0001_a"
                                 << "Kelvo Cairn - SN-0001_a";
    // A model without a known name shows the serial alone.
    QTest::newRow("unknown model: serial alone") << 10 << "X1"
                                                 << "X1"
                                                 << "X1";
}

void TestNostrelDevice::connectDefaults()
{
    QFETCH(int, model);
    QFETCH(QString, deviceSerial);
    QFETCH(QString, serial);
    QFETCH(QString, displayName);
    addMonitor(model, deviceSerial, QStringLiteral("13050001"));
    NostrelKelvoDevice device;
    QCOMPARE(device.state(), int(KelvoDevice::Disconnected));
    // connectDevice answers 1 on success and 0 on failure.
    QCOMPARE(device.connectDevice(), 1);
    QCOMPARE(device.state(), int(KelvoDevice::Connected));
    QCOMPARE(device.serialNumber(), serial);
    QCOMPARE(DevInfo::serialText(device.devInfo()), serial);
    QCOMPARE(int(device.devInfo().deviceType), model);
    QCOMPARE(device.displayName(), displayName);
    QCOMPARE(device.version(), QStringLiteral("V1.3"));
    QCOMPARE(device.branchCode(), QStringLiteral("13050001"));
    // After a successful connect the device lives on its own worker thread; when connecting fails
    // it stays on the caller's thread, as connectWithoutMonitor shows.
    QVERIFY(device.thread() != QThread::currentThread());
    QVERIFY(device.disconnectDevice() == 0);
}

void TestNostrelDevice::connectWithoutMonitor()
{
    NostrelKelvoDevice device;
    QCOMPARE(device.connectDevice(), 0);
    QCOMPARE(device.state(), int(KelvoDevice::Disconnected));
    QCOMPARE(device.thread(), QThread::currentThread());
}

void TestNostrelDevice::unsafeSerialRefused_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("reason");
    const QString characters = "only letters, digits, \"_\" and \"-\" are allowed.";
    const QString reserved = "the data directory keeps that name for its own folders.";
    QTest::newRow("parent folder") << "../x" << characters;
    QTest::newRow("slash") << "a/b" << characters;
    QTest::newRow("blank") << "a b" << characters;
    QTest::newRow("quote") << "a'b" << characters;
    QTest::newRow("control character") << "a\nb" << characters;
    // Its folder would pass for a staging folder, a download folder of another monitor, or one
    // the program keeps.
    QTest::newRow("staging folder name") << "sync_ABC123" << reserved;
    // The temp_ rows differ only in case, so the reserved-prefix check ignores case.
    QTest::newRow("download folder of another serial") << "temp_SN0001" << reserved;
    QTest::newRow("download folder, other case") << "TEMP_SN0001" << reserved;
    QTest::newRow("archive folder") << "archive" << reserved;
    QTest::newRow("backups folder") << "Backups" << reserved;
}

void TestNostrelDevice::unsafeSerialRefused()
{
    QFETCH(QString, serial);
    QFETCH(QString, reason);
    LogWatch log;
    addMonitor(2, serial);
    // Two separate device objects connect in turn, and both must refuse.
    for (int attempt = 0; attempt < 2; ++attempt) {
        NostrelKelvoDevice device;
        QCOMPARE(device.connectDevice(), 0);
        QCOMPARE(device.state(), int(KelvoDevice::Disconnected));
        QCOMPARE(device.serialNumber(), QString());
    }
    // Refused again on every refresh, but said once.
    const QStringList lines = log.lines();
    // One line for two refusals, so the memory of a given notice outlives each device object;
    // every row uses a different serial, so no row's notice hides another's.
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().startsWith(QStringLiteral("Device serial number \"")));
    QVERIFY2(lines.first().endsWith(QStringLiteral("refused: ") + reason), qPrintable(lines.first()));
}

void TestNostrelDevice::serialReadAsStored_data()
{
    QTest::addColumn<QByteArray>("serialField"); // bytes 5..17 of the identity record
    QTest::addColumn<bool>("accepted");
    // Twelve characters leave room for the terminating zero byte inside the 13-byte field.
    QTest::newRow("12 characters and the zero byte") << QByteArray("ABCDEFGHIJ12") << true;
    QTest::newRow("13 characters: no end within the field") << QByteArray("ABCDEFGHIJ123") << false;
}

// The identity record keeps 13 bytes for the serial number, then the hardware version: the
// download folder and the stored rows must name the monitor alike, and a serial that fills its
// field has no end to read, so the monitor is refused (and said once).
void TestNostrelDevice::serialReadAsStored()
{
    QFETCH(QByteArray, serialField);
    QFETCH(bool, accepted);
    DeviceInfo stored;
    stored.hwMajor = 2;
    stored.sn = serialField;
    stored.hardwareVer = 0x3231; // "12" right after a full serial field
    // The record is stored as hex in device.json, so the simulator serves these exact bytes rather
    // than a record built by writeDeviceJson.
    QByteArray identity = stored.toBytes();
    const QString folder = dir.filePath(QStringLiteral("monitor%1").arg(caseNumber));
    QVERIFY(SimEnv::writeFile(folder, "device.json",
                              QJsonDocument(QJsonObject{{"devinfo", QString::fromLatin1(identity.toHex())}}).toJson()));
    SimEnv::setDevices({folder});
    LogWatch log;
    for (int attempt = 0; attempt < 2; ++attempt) {
        NostrelKelvoDevice device;
        // Both attempts must give the same answer.
        QCOMPARE(device.connectDevice(), accepted ? 1 : 0);
        if (accepted) {
            DeviceInfo read;
            // Turning the connected identity into bytes and reading it back as stored rows are
            // read must give the same serial the device reports.
            QVERIFY(DeviceInfo::fromBytes(DevInfo::toBytes(device.devInfo()), &read));
            QCOMPARE(device.serialNumber(), read.serialNumber());
            QCOMPARE(device.serialNumber(), QString::fromLatin1(serialField));
            device.disconnectDevice();
        }
    }
    // The refusal is logged once across both attempts; an accepted serial logs nothing.
    QCOMPARE(log.lines().size(), accepted ? 0 : 1);
    if (!accepted)
        QVERIFY(log.lines().first().contains(QStringLiteral("refused: longer than the 12 characters a record keeps.")));
}

void TestNostrelDevice::pingAndDisconnect()
{
    const QString folder = addMonitor(2, QStringLiteral("PING1"));
    NostrelKelvoDevice device;
    QCOMPARE(device.connectDevice(), 1);
    // ping answers 1 while the monitor replies.
    QCOMPARE(device.ping(), 1);
    QCOMPARE(device.state(), int(KelvoDevice::Connected));
    SimEnv::unplug(folder);
    // A failed ping drops the state to Disconnected by itself.
    QCOMPARE(device.ping(), 0);
    QCOMPARE(device.state(), int(KelvoDevice::Disconnected));
    // The failed goodbye leaves the state as it was but closes the handle.
    QCOMPARE(device.disconnectDevice(), 0);
    // No handle stays open, which cleanup's registry check also needs.
    QVERIFY(!device.transfer()->hidClass()->isOpen());
}

void TestNostrelDevice::downloadWithoutStrategy()
{
    LogWatch log;
    addMonitor(53, QStringLiteral("TRAVIX1"), QStringLiteral("15080002"));
    NostrelKelvoDevice device;
    // A factory returning nullptr means the model has no download strategy.
    device.setStrategyFactory([](int) { return nullptr; });
    QCOMPARE(device.connectDevice(), 1);
    QSignalSpy ended(&device, &KelvoDevice::downloadEnd);
    device.startDownloadAll(DownloadOptions{dataDir});
    // The download runs on the worker thread, so downloadEnd is awaited for up to five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 5000);
    const QString folder = dataDir + QStringLiteral("/temp_TRAVIX1/");
    QCOMPARE(ended.first().at(0).toBool(), false);
    QCOMPARE(DevInfo::serialText(ended.first().at(1).value<DEVINFO>()), QStringLiteral("TRAVIX1"));
    QCOMPARE(ended.first().at(2).toString(), folder);
    // The outcome is Refused rather than an I/O failure, and the device stays Connected.
    QCOMPARE(ended.first().at(3).value<Outcome>().status(), Outcome::Status::Refused);
    QCOMPARE(ended.first().at(3).value<Outcome>().text(),
             QStringLiteral("the monitor's model 53 cannot be downloaded"));
    QCOMPARE(device.state(), int(KelvoDevice::Connected));
    // 30 bytes of identity, the branch code, a zero byte.
    QFile info(folder + QStringLiteral("dev.dat"));
    QVERIFY(info.open(QIODevice::ReadOnly));
    const QByteArray bytes = info.readAll();
    // 39 = 30 identity bytes + 8 branch-code characters + 1 zero byte; the file is written even
    // though no strategy exists.
    QCOMPARE(bytes.size(), 39);
    QCOMPARE(bytes.left(30), DevInfo::toBytes(device.devInfo()));
    QCOMPARE(bytes.mid(30), QByteArray("15080002") + '\0');
    // In order: the start, the missing strategy, the numeric result 0 and the reason.
    QCOMPARE(
        log.lines(),
        (QStringList{QStringLiteral("TRAVIX1 start download."),
                     QStringLiteral("No download strategy for device type 53."), QStringLiteral("Download result:0"),
                     QStringLiteral("Download failed: the monitor's model 53 cannot be downloaded")}));
    device.disconnectDevice();
}

void TestNostrelDevice::downloadWithStrategy()
{
    const QString monitor = addMonitor(2, QStringLiteral("FULL1"));
    SimEnv::writeFile(monitor, QStringLiteral("usr.dat"), QByteArray(1000, 'u'));
    int askedModel = -1;
    NostrelKelvoDevice device;
    // The factory is called with the connected monitor's model, here 2.
    device.setStrategyFactory([&askedModel](int model) {
        askedModel = model;
        return std::make_shared<FetchOneStrategy>();
    });
    QCOMPARE(device.connectDevice(), 1);
    QSignalSpy ended(&device, &KelvoDevice::downloadEnd);
    QSignalSpy files(&device, &KelvoDevice::fileDownloadProgress);
    QSignalSpy bytes(&device, &KelvoDevice::singleFileDownloadProgress);
    device.startDownloadAll(DownloadOptions{dataDir});
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 5000);
    QCOMPARE(askedModel, 2);
    QCOMPARE(ended.first().at(0).toBool(), true);
    // The folder is taken from downloadEnd's third argument instead of being built by hand.
    const QString folder = ended.first().at(2).toString();
    QCOMPARE(QFileInfo(folder + QStringLiteral("usr.dat")).size(), 1000);
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first(), (QList<QVariant>{1, 1}));
    // Waited for rather than compared at once; three reports arrive for the 1000-byte file, the
    // last being 1000 of 1000.
    QTRY_COMPARE(bytes.size(), 3);
    QCOMPARE(bytes.last(), (QList<QVariant>{1000, 1000}));
    QCOMPARE(device.state(), int(KelvoDevice::Connected));
    device.disconnectDevice();
}

void TestNostrelDevice::downloadFolderNotCreated()
{
    LogWatch log;
    addMonitor(2, QStringLiteral("NOFOLDER"));
    NostrelKelvoDevice device;
    QCOMPARE(device.connectDevice(), 1);
    // A data directory below a plain file cannot hold folders.
    const QString blocker = dir.filePath(QStringLiteral("plainfile"));
    // The plain file is the data directory itself, so the temp_ folder under it cannot be made.
    SimEnv::writeFile(dir.path(), QStringLiteral("plainfile"), "x");
    QSignalSpy ended(&device, &KelvoDevice::downloadEnd);
    device.startDownloadAll(DownloadOptions{blocker});
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 5000);
    const QString folder = blocker + QStringLiteral("/temp_NOFOLDER/");
    QCOMPARE(ended.first().at(0).toBool(), false);
    QCOMPARE(ended.first().at(2).toString(), folder);
    // The outcome names the folder with native separators and says why it failed.
    QCOMPARE(ended.first().at(3).value<Outcome>().text(),
             QStringLiteral("the folder %1 could not be made: a part of the path is not a folder")
                 .arg(QDir::toNativeSeparators(folder)));
    // A folder failure leaves the connection in place.
    QCOMPARE(device.state(), int(KelvoDevice::Connected));
    QVERIFY(log.lines().contains(folder + QStringLiteral(" created failed.")));
    device.disconnectDevice();
}

void TestNostrelDevice::startDownloadAllWhileDownloading()
{
    const QString monitor = addMonitor(2, QStringLiteral("BUSY1"));
    SimEnv::writeFile(monitor, QStringLiteral("usr.dat"), QByteArray(10, 'u'));
    QSemaphore gate;
    CountingDevice device;
    // Every strategy from this factory waits on the same gate.
    device.setStrategyFactory([&gate](int) {
        auto strategy = std::make_shared<FetchOneStrategy>();
        strategy->gate = &gate;
        return strategy;
    });
    QCOMPARE(device.connectDevice(), 1);
    QSignalSpy asked(&device, &KelvoDevice::signalDownloadAllFile);
    QSignalSpy ended(&device, &KelvoDevice::downloadEnd);
    device.startDownloadAll(DownloadOptions{dataDir});
    // Waits until the worker has entered the strategy and is blocked on the gate.
    QTRY_COMPARE(device.state(), int(KelvoDevice::Downloading));
    // Ignored while downloading: prepareDownload and signalDownloadAllFile stay at one call each.
    device.startDownloadAll(DownloadOptions{dataDir});
    QCOMPARE(device.prepared, 1);
    QCOMPARE(asked.size(), 1);
    // Lets the held download finish; exactly one downloadEnd follows, for the first request.
    gate.release();
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 5000);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(device.state(), int(KelvoDevice::Connected));
    device.disconnectDevice();
}

void TestNostrelDevice::disconnectDuringDownload()
{
    // The program closing while a download runs: the link is ended after the transfer stopped.
    const QString monitor = addMonitor(2, QStringLiteral("CLOSING"));
    // Any nonzero size keeps EndlessStrategy reading the same file again and again until the link
    // fails.
    SimEnv::writeFile(monitor, QStringLiteral("usr.dat"), QByteArray(3000, 'u'));
    QSemaphore started;
    const QString trace = dir.filePath(QStringLiteral("closing.txt"));
    // A trace of its own, started before connecting, records every host write of this case.
    SimEnv::setTrace(trace);
    NostrelKelvoDevice device;
    device.setStrategyFactory([&started](int) {
        auto strategy = std::make_shared<EndlessStrategy>();
        strategy->started = &started;
        return strategy;
    });
    QCOMPARE(device.connectDevice(), 1);
    QSignalSpy ended(&device, &KelvoDevice::downloadEnd);
    device.startDownloadAll(DownloadOptions{dataDir});
    // Disconnects only once the strategy is really running.
    QVERIFY(started.tryAcquire(1, 5000));
    // Called from the test thread while the worker is inside the read loop.
    QCOMPARE(device.disconnectDevice(), int(KelvoDevice::Disconnected));
    // Tracing stops here, so the checks below cover only traffic up to the return of
    // disconnectDevice.
    SimEnv::setTrace(QString());
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(ended.first().at(0).toBool(), false);
    QCOMPARE(ended.first().at(3).value<Outcome>().status(), Outcome::Status::Cancelled);
    QVERIFY(!device.transfer()->hidClass()->isOpen());
    // The transfer stopped between whole requests, and the goodbye went out last.
    const QByteArray written = SimEnv::hostWritten(SimEnv::readTrace(trace));
    // Each request takes 1152 host bytes (18 reports of 64); the remainder must be exactly 640,
    // which a request cut partway through would change.
    QCOMPARE(written.size() % 1152, 640);
    QCOMPARE(WireRequests::commands(trace).last(), 0x04);
}

void TestNostrelDevice::lastReferenceDroppedOnWorker()
{
    addMonitor(2, QStringLiteral("SELF1"));
    // The device is held only through this shared_ptr, which is moved into the call below.
    auto device = std::make_shared<NostrelKelvoDevice>();
    QCOMPARE(device->connectDevice(), 1);
    // QPointer turns null when the thread object is deleted.
    QPointer<QThread> worker = device->thread();
    QVERIFY(worker != QThread::currentThread());
    QSemaphore gone;
    KelvoDevice *target = device.get();
    // A direct connection releases the semaphore on whichever thread runs the destructor, without
    // needing an event loop.
    connect(
        target, &QObject::destroyed, target, [&gone] { gone.release(); }, Qt::DirectConnection);
    // The call, and with it the last reference, ends on the device's own thread.
    QMetaObject::invokeMethod(target, [holder = std::move(device)]() mutable { holder.reset(); });
    QVERIFY(gone.tryAcquire(1, 5000));
    // The thread object is deleted once the thread has finished, without blocking or aborting.
    QTRY_VERIFY(worker.isNull());
    // The destroyed device must also have given its HID path back.
    QTRY_COMPARE(HidPathRegistry::instance().heldCount(), 0);
}

QTEST_GUILESS_MAIN(TestNostrelDevice)
#include "tst_nostreldevice.moc"
