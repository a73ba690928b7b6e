/*
 * Exercises the monitor link against the simulator in three layers: the HID transport
 * (enumeration, holding a path, report framing, read limits), the RD70Dev protocol walk that
 * downloads records while faults.json injects errors, and the RD70KelvoDevice adapter that
 * connects, downloads and shuts down on a worker thread of its own. init gives every case a new
 * temporary folder holding a three-record image, points the simulator at it and clears the trace
 * path, so a fault or trace set by one case does not reach the next. Results are checked by
 * comparing downloaded files with the image's own, by reading the trace for one monitor identity
 * and by counting log lines.
 */
#include "Rd70Image.h"
#include "common/config/Config.h"
#include "support/LogWatch.h"

#include "device/DeviceManager.h"
#include "device/RD70KelvoDevice.h"
#include "device/hid/HIDComm.h"
#include "device/hid/HidPathRegistry.h"
#include "device/rd70/HIDCommDamrik.h"
#include "device/rd70/RD70Dev.h"

#include <QPointer>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <numeric>

// The RD70 link against the simulated monitor, through the HID library loaded at run time.
class TestRd70Link : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Both paths follow dir, which init replaces before every case.
    QString image() const { return dir->path() + "/rd70"; }
    QString trace() const { return dir->path() + "/trace.txt"; }

    // Opens the first enumerated entry for the adapter's vendor and product ids; an empty pointer
    // comes back when nothing is found or the open fails, as it does while the path is held.
    QSharedPointer<HIDCommDamrik> openTransport()
    {
        const HidDeviceEntryList found = HIDComm::enumerate(RD70KelvoDevice::VendorId, RD70KelvoDevice::ProductId);
        if (found.isEmpty())
            return {};
        auto comm =
            QSharedPointer<HIDCommDamrik>::create(found.first().vendorId, found.first().productId, found.first().path);
        return comm->open() ? comm : QSharedPointer<HIDCommDamrik>();
    }

    // Downloads every record of the image into a folder; the number saved.
    int downloadAll(const QString &into, QStringList *errors = nullptr)
    {
        // -1 tells a failed open or storage query apart from a download that saved nothing.
        auto comm = openTransport();
        if (!comm)
            return -1;
        RD70Dev dev(comm);
        int count = 0, other = 0;
        // The record count from the storage query is what the walk below is asked to fetch.
        if (!dev.readStorage(count, other))
            return -1;
        int saved = 0;
        dev.downloadEcgRecords(into, count, {},
                               [&](bool ok, const QDateTime &, int, const QString &error) {
                                   saved += ok ? 1 : 0;
                                   if (!ok && errors)
                                       errors->append(error);
                               },
                               {});
        // The transport is closed before returning, so the next case can open the same path.
        dev.lockedClose();
        return saved;
    }

    // Two record files match only when both read back and agree on samples, heart rate and codes;
    // a file that fails to read makes them differ.
    static bool sameRecord(const QString &a, const QString &b)
    {
        QVector<qint16> sa, sb;
        int ha = 0, hb = 0;
        QList<int> ca, cb;
        return readEcgRecordFile(a, sa, ha, ca) && readEcgRecordFile(b, sb, hb, cb) && sa == sb && ha == hb && ca == cb;
    }

private slots:
    void init()
    {
        // A fresh folder for every case, so a faults.json or device.json rewritten by one case is
        // gone for the next.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(rd70image::write(image(), 3));
        SimEnv::useSimulator({image()});
        SimEnv::setTrace(QString());
    }

    void madeImageDownloads()
    {
        const QString made = dir->path() + "/made";
        QProcess devsim;
        devsim.start(SimEnv::devsimPath(), {"make-rd70", "--out", made, "--records", "4", "--seed", "7"});
        QVERIFY(devsim.waitForFinished(60000));
        QCOMPARE(devsim.exitCode(), 0);
        SimEnv::useSimulator({made});
        const QString into = dir->path() + "/out";
        QDir().mkpath(into);
        QCOMPARE(downloadAll(into), 4);
        const QStringList names = QDir(made).entryList({"record_ecg_*"}, QDir::Files);
        QCOMPARE(names.size(), 4);
        for (const QString &name : names) {
            QVERIFY(sameRecord(made + "/" + name, into + "/" + name));
            QVector<qint16> samples;
            int heartRate = 0;
            QList<int> codes;
            QVERIFY(readEcgRecordFile(made + "/" + name, samples, heartRate, codes));
            QCOMPARE(samples.size(), 7500);
            // 7500 samples are 30 seconds at the image's 250 per second; the baseline is 16384, so
            // the mean may stray from it by under 300 and the highest sample must rise 800 to 2500
            // above it.
            const double mean = std::accumulate(samples.cbegin(), samples.cend(), 0.0) / samples.size();
            QVERIFY2(qAbs(mean - 16384) < 300, "the zero line is 16384");
            const auto peak = *std::max_element(samples.cbegin(), samples.cend());
            QVERIFY2(peak > 16384 + 800 && peak < 16384 + 2500, "R waves of about 1 to 2 mV");
        }
    }

    void enumerateAndHeldPath()
    {
        // One entry for this id pair and none when the product id differs by one; the path keeps
        // its terminating zero byte.
        const HidDeviceEntryList found = HIDComm::enumerate(0x4444, 0x5555);
        QCOMPARE(found.size(), 1);
        QVERIFY(found.first().path.endsWith('\0'));
        QVERIFY(HIDComm::enumerate(0x4444, 0x5556).isEmpty());

        HIDComm first(0x4444, 0x5555, found.first().path);
        HIDComm second(0x4444, 0x5555, found.first().path);
        // Closing what was never opened fails, and so does a second open, whether through the same
        // object or another one on the held path; once the first closes, the second may open.
        QVERIFY(!first.close());
        QVERIFY(first.open());
        QVERIFY(!first.open());
        QVERIFY(!second.open()); // already held by this program
        QVERIFY(first.isSameDevice(second));
        QVERIFY(first.close());
        QVERIFY(second.open());
        QVERIFY(second.close());
    }

    // An owner that forgets to close: the destructor closes and gives the path back.
    void destroyedOpenReleasesPath()
    {
        const HidDeviceEntryList found = HIDComm::enumerate(0x4444, 0x5555);
        QCOMPARE(found.size(), 1);
        {
            // Leaves scope while still open.
            HIDComm forgotten(0x4444, 0x5555, found.first().path);
            QVERIFY(forgotten.open());
        }
        // The registry no longer lists the path, so a new object on it opens.
        QVERIFY(!HidPathRegistry::instance().isHeld(found.first().path));
        HIDComm again(0x4444, 0x5555, found.first().path);
        QVERIFY(again.open());
        QVERIFY(again.close());
    }

    void reportFraming()
    {
        // The trace is set before opening, so every report of this case is recorded.
        SimEnv::setTrace(trace());
        auto comm = openTransport();
        QVERIFY(comm);
        // 130 bytes go out as three reports, each traced as one leading byte plus 64 data bytes:
        // 64, 64 and 2, the last padded with zeros from index 3.
        QCOMPARE(comm->write(QByteArray(130, '\x01')), 130);
        const QList<SimEnv::TraceLine> lines = SimEnv::readTrace(trace(), QStringLiteral("RD70T001"));
        QCOMPARE(lines.size(), 3);
        for (const SimEnv::TraceLine &line : lines)
            QCOMPARE(line.bytes.size(), 65);
        QCOMPARE(lines.at(2).bytes.mid(3), QByteArray(62, '\0'));

        QCOMPARE(comm->write(QByteArray::fromHex("8000")), 2); // ping
        qint64 before = comm->reportReads();
        // A reply shorter than the asked size is returned after a single report read.
        QCOMPARE(comm->read(17, 1000).left(2), QByteArray::fromHex("f070"));
        QCOMPARE(comm->reportReads() - before, qint64(1));
        QVERIFY(comm->write(QByteArray::fromHex("950318")) == 3); // first record header
        QCOMPARE(comm->read(17, 1000).left(1), QByteArray::fromHex("e5"));
        QVERIFY(comm->write(QByteArray::fromHex("960016")) == 3); // first wave block: three reports
        before = comm->reportReads();
        // 65 bytes need more than one 64-byte report, so two are read and all 128 bytes come back.
        QCOMPARE(comm->read(65, 1000).size(), 128);
        QCOMPARE(comm->reportReads() - before, qint64(2));
        before = comm->reportReads();
        QCOMPARE(comm->read(65, 1000).size(), 64); // the first silent report ends the read
        QCOMPARE(comm->reportReads() - before, qint64(2));
        QVERIFY(comm->close());
    }

    void overallLimitDropsGathered()
    {
        auto comm = openTransport();
        QVERIFY(comm);
        qint64 fakeNow = 0;
        // The clock moves 600 ms every time it is read, so the 1000 ms limit is passed on the
        // second look.
        comm->setClock([&fakeNow] { return fakeNow += 600; }); // each look at the clock costs 600 ms
        QCOMPARE(comm->write(QByteArray::fromHex("8000") + QByteArray::fromHex("8000")), 4);
        // Two pings were written, yet the read returns nothing: what was gathered before the
        // overall limit ran out is dropped, not returned in part.
        QVERIFY(comm->read(128, 1000).isEmpty());
        QVERIFY(comm->close());
    }

    void downloadMatchesImage_data()
    {
        // Each row writes one fault under the "rd70" key; checksumLines is how often the checksum
        // notice must reach the log.
        QTest::addColumn<QByteArray>("faults");
        QTest::addColumn<int>("checksumLines");
        QTest::newRow("healthy") << QByteArray() << 0;
        QTest::newRow("corrupted checksum") << QByteArray(R"({"corruptChecksum": {"reply": "0xE6", "nth": 25}})") << 0;
        QTest::newRow("header byte for checksum")
            << QByteArray(R"({"headerForChecksum": {"reply": "0xE6", "nth": 135}})") << 1;
        QTest::newRow("wrong sequence number") << QByteArray(R"({"wrongSequence": {"nth": 7}})") << 0;
        // Four failures of one wave block are still recovered from, so this row also delivers all
        // three records.
        QTest::newRow("block fails four times")
            << QByteArray(R"({"failWaveBlock": {"record": 1, "block": 3, "times": 4}})") << 0;
    }
    void downloadMatchesImage()
    {
        QFETCH(QByteArray, faults);
        QFETCH(int, checksumLines);
        if (!faults.isEmpty())
            QVERIFY(SimEnv::writeFile(image(), "faults.json", "{\"rd70\": " + faults + "}"));
        // The log watch starts before the download, so every notice of this run is counted.
        LogWatch log;
        const QString into = dir->path() + "/out";
        QDir().mkpath(into);
        // Every row, faulty or not, must deliver all three records equal to the image's.
        QCOMPARE(downloadAll(into), 3);
        for (int i = 0; i < 3; ++i) {
            const QString name = ecgRecordFileName(rd70image::recordTime(i));
            QVERIFY2(sameRecord(image() + "/" + name, into + "/" + name), qPrintable(name));
        }
        // Only the fault that puts a header byte in the checksum place is logged; a plain
        // corrupted checksum is recovered from silently.
        QCOMPARE(log.occurrences(QStringLiteral("found check sum exception")), checksumLines);
    }

    void blockFailingFiveTimesStopsTheWalk()
    {
        // A fifth failure of one block stops the walk: one record is saved, and only its file is
        // left in the folder.
        QVERIFY(SimEnv::writeFile(image(), "faults.json",
                                  R"({"rd70": {"failWaveBlock": {"record": 1, "block": 0, "times": 5}}})"));
        const QString into = dir->path() + "/out";
        QDir().mkpath(into);
        QCOMPARE(downloadAll(into), 1);
        QCOMPARE(QDir(into).entryList(QDir::Files).size(), 1);
    }

    void traceNamesTheMonitor()
    {
        SimEnv::setTrace(trace());
        auto comm = openTransport();
        QVERIFY(comm);
        RD70Dev dev(comm);
        QString identity;
        // The identity read from the monitor is the one in its device.json, and it keys the trace
        // lines.
        QVERIFY(dev.readIdentity(identity));
        QCOMPARE(identity, QStringLiteral("RD70T001"));
        const QList<SimEnv::TraceLine> lines = SimEnv::readTrace(trace(), identity);
        QVERIFY(lines.size() >= 2);
        // The first frame the host writes is 0x81 with checksum 0x01, built as buildFrame builds
        // it.
        QCOMPARE(SimEnv::hostWritten(lines).left(2), QByteArray::fromHex("8101"));
        QVERIFY(dev.lockedClose());
    }

    void adapterConnects()
    {
        RD70KelvoDevice device;
        QCOMPARE(device.connectDevice(), 1);
        QCOMPARE(device.state(), int(KelvoDevice::Connected));
        // The adapter reports a fixed serial rather than the image's identity, and the second of
        // the image's two versions with a V in front.
        QCOMPARE(device.serialNumber(), QStringLiteral("RD70_000000"));
        QCOMPARE(device.displayName(), QStringLiteral("RD70"));
        QCOMPARE(device.version(), QStringLiteral("V1.2.3"));
        // In the device info bytes the serial sits at offset 5 for 11 bytes; offsets 0 and 20 are
        // compared as raw values.
        const QByteArray info = DevInfo::toBytes(device.devInfo());
        QCOMPARE(int(uint8_t(info.at(0))), 0x31);
        QCOMPARE(info.mid(5, 11), QByteArray("RD70_000000"));
        QCOMPARE(info.mid(20, 4), QByteArray::fromHex("03020100"));
        QCOMPARE(device.ping(), 1);

        RD70KelvoDevice second; // the same monitor is already held
        // While the first adapter holds the monitor, a second one cannot connect and stays
        // disconnected.
        QCOMPARE(second.connectDevice(), 0);
        QCOMPARE(second.state(), int(KelvoDevice::Disconnected));

        QCOMPARE(device.disconnectDevice(), 0);
        // Once disconnected, ping fails.
        QCOMPARE(device.ping(), 0);
    }

    void onlyTheFirstMonitorUsed()
    {
        const QString other = dir->path() + "/rd70b";
        // A second image with its own identity, listed after the first.
        QVERIFY(rd70image::write(other, 1, 7500, QStringLiteral("RD70T002")));
        SimEnv::useSimulator({image(), other});
        SimEnv::setTrace(trace());
        RD70KelvoDevice first;
        QCOMPARE(first.connectDevice(), 1);
        RD70KelvoDevice second; // the first entry is held, and the second is never tried
        QCOMPARE(second.connectDevice(), 0);
        // Traffic reached the first identity only, so the held first entry makes the second
        // adapter fail rather than move on to the next one.
        QVERIFY(!SimEnv::readTrace(trace(), QStringLiteral("RD70T001")).isEmpty());
        QVERIFY(SimEnv::readTrace(trace(), QStringLiteral("RD70T002")).isEmpty());
        QCOMPARE(first.disconnectDevice(), 0);
    }

    void unpluggedMonitorLogged()
    {
        LogWatch log;
        {
            auto comm = openTransport();
            QVERIFY(comm);
            // Unplugged while the transport is open: reads come back empty and writes report zero
            // bytes.
            QVERIFY(SimEnv::unplug(image()));
            QVERIFY(comm->read(17, 1000).isEmpty());
            QCOMPARE(comm->write(QByteArray::fromHex("8000")), 0);
            // dropped while open: the owner missed its close
        }
        // Two log lines carry the hid prefix, one the figures " 0,65", and one says the transport
        // was destroyed without a close.
        QCOMPARE(log.occurrences(QStringLiteral("hid,")), 2);
        QCOMPARE(log.occurrences(QStringLiteral(" 0,65")), 1);
        QCOMPARE(log.occurrences(QStringLiteral("not closed")), 1);
        // Closed all the same: the monitor is free for the next open.
        QCOMPARE(HidPathRegistry::instance().heldCount(), 0);
    }

    void silentMonitorAskedOncePerRefresh()
    {
        // realTimeouts is set and the fault file stops replies after zero reports, so the monitor
        // never answers.
        QVERIFY(SimEnv::writeFile(image(), "device.json",
                                  QJsonDocument(QJsonObject{{"kind", "rd70"},
                                                            {"identity", "RD70T001"},
                                                            {"versions", QJsonArray{"1.0.2", "1.2.3"}},
                                                            {"realTimeouts", true}})
                                      .toJson()));
        QVERIFY(SimEnv::writeFile(image(), "faults.json", R"({"stopAfterReports": 0})"));
        SimEnv::setTrace(trace());
        {
            // A manager whose only candidate is the adapter; one refresh finds nothing it can
            // adopt.
            DeviceManager manager({[] { return std::make_shared<RD70KelvoDevice>(); }}, false);
            manager.refreshNow();
            QVERIFY(manager.devices().isEmpty());
        }
        int pings = 0;
        // Host writes with 0x80 at index 1 are pings; exactly one shows the refresh asked once and
        // did not retry.
        for (const SimEnv::TraceLine &line : SimEnv::readTrace(trace(), "RD70T001"))
            pings += line.direction == 'W' && quint8(line.bytes.at(1)) == 0x80 ? 1 : 0;
        QCOMPARE(pings, 1);
        // Released with the refresh: the next one may open it again.
        const auto again = openTransport();
        QVERIFY(again);
        QVERIFY(again->close());
    }

    void downloadWithoutEngineEnds()
    {
        RD70KelvoDevice device;
        QSignalSpy ended(&device, &KelvoDevice::downloadEnd);
        // Never connected: the call still emits downloadEnd once with false, and the adapter stays
        // disconnected.
        device.downloadAllFile();
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QCOMPARE(device.state(), int(KelvoDevice::Disconnected));
    }

    // The program's end disconnects every device; a running walk must stop instead of holding
    // the close until every record is in.
    void disconnectEndsRunningDownload()
    {
        // A 5 ms delay on every reply keeps the walk running long enough for the disconnect to
        // land in the middle of it.
        QVERIFY(SimEnv::writeFile(image(), "faults.json", R"({"replyDelayMs": 5})"));
        RD70KelvoDevice device;
        QCOMPARE(device.connectDevice(), 1);
        QSignalSpy progress(&device, &KelvoDevice::singleFileDownloadProgress);
        QSignalSpy ended(&device, &KelvoDevice::downloadEnd);
        device.startDownloadAll(DownloadOptions{CfgSingleton()->getDataDir()});
        // Waits for the first record progress, so the walk is under way before the disconnect.
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 15000);
        QCOMPARE(device.disconnectDevice(), 0);
        // The download then ends once, with false, and fewer than all three files reach the
        // download folder.
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QCOMPARE(device.state(), int(KelvoDevice::Disconnected));
        QVERIFY(QDir(RD70KelvoDevice::downloadFolder(CfgSingleton()->getDataDir())).entryList(QDir::Files).size() < 3);
    }

    void lastReferenceDroppedOnWorker()
    {
        auto device = std::make_shared<RD70KelvoDevice>();
        // Connecting moves the adapter onto a worker thread of its own, as the check below shows.
        QCOMPARE(device->connectDevice(), 1);
        QPointer<QThread> worker = device->thread();
        QVERIFY(worker != QThread::currentThread());
        QSemaphore gone;
        KelvoDevice *target = device.get();
        // Direct, so the release runs on whatever thread destroys the adapter, without waiting on
        // an event loop.
        connect(
            target, &QObject::destroyed, target, [&gone] { gone.release(); }, Qt::DirectConnection);
        // The call, and with it the last reference, ends on the adapter's own thread.
        QMetaObject::invokeMethod(target, [holder = std::move(device)]() mutable { holder.reset(); });
        // Blocks this thread up to five seconds for the destruction.
        QVERIFY(gone.tryAcquire(1, 5000));
        // The worker thread goes away with the adapter.
        QTRY_VERIFY(worker.isNull());
        const auto again = openTransport(); // the monitor was let go
        QVERIFY(again);
        QVERIFY(again->close());
    }

    void failedStorageQueryLeavesConnected()
    {
        RD70KelvoDevice device;
        // Connected first against the healthy image.
        QCOMPARE(device.connectDevice(), 1);
        // From now on the storage reply never checks out; the receive limit runs out.
        QVERIFY(SimEnv::writeFile(image(), "device.json",
                                  QJsonDocument(QJsonObject{{"kind", "rd70"},
                                                            {"identity", "RD70T001"},
                                                            {"versions", QJsonArray{"1.0.2", "1.2.3"}},
                                                            {"realTimeouts", true}})
                                      .toJson()));
        QVERIFY(
            SimEnv::writeFile(image(), "faults.json", R"({"rd70": {"corruptChecksum": {"reply": "0xE0", "nth": 1}}})"));
        QCOMPARE(device.disconnectDevice(), 0);
        // After reconnecting, the storage query behind the download fails: downloadEnd carries
        // false, yet the adapter stays connected.
        QCOMPARE(device.connectDevice(), 1);
        QSignalSpy ended(&device, &KelvoDevice::downloadEnd);
        device.startDownloadAll(DownloadOptions{CfgSingleton()->getDataDir()});
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 15000);
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QCOMPARE(device.state(), int(KelvoDevice::Connected));
        QCOMPARE(device.disconnectDevice(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRd70Link)
#include "tst_rd70link.moc"
