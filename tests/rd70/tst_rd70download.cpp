// An RD70 beside a handheld monitor, both simulated: adopted together, downloaded through the
// device manager, imported as the sync dialog and kelvo-cli import, and downloaded again.
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "device/DeviceManager.h"
#include "device/KelvoDevice.h"
#include "device/RD70KelvoDevice.h"
#include "records/CheckType.h"
#include "records/EcgRecordFile.h"
#include "support/SimEnv.h"
#include "sync/DownloadSession.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

// Serial the adapter reports for the ECG monitor, not the identity its trace lines are keyed by;
// records are stored and queried under it, and it names the monitor's folder in the data
// directory.
const QString Rd70Serial = QStringLiteral("RD70_000000");
const QString HandheldSerial = QStringLiteral("SN0002");

// What one run produced; the defaults stay when the session fails to start or does not finish in
// time, so a false ended flags that case.
struct Downloaded
{
    bool ended = false;
    QString path;
    DownloadImportResult result;
};

// The wave blocks the host asked for: requests 0x96 in the trace, the end-of-transfer one left out.
int waveBlockRequests(const QString &tracePath, const QString &identity)
{
    // Each traced write keeps one byte ahead of the data sent, so the command sits at index 1 and
    // its first argument at index 2; the size check keeps index 2 in range.
    int blocks = 0;
    for (const SimEnv::TraceLine &line : SimEnv::readTrace(tracePath, identity)) {
        if (line.direction == 'W' && line.bytes.size() > 2 && quint8(line.bytes.at(1)) == 0x96 &&
            quint8(line.bytes.at(2)) != 0x7E)
            ++blocks;
    }
    return blocks;
}

} // namespace

// The slots run in declared order and share one root folder, database and manager, so each builds
// on the records stored before it: six, then seven, then nine, while the command line counts seven
// of its own.
class TestRd70Download : public QObject
{
    Q_OBJECT

    QTemporaryDir root;
    QString dataDir;
    QString rd70Image;
    QString handheldImage;
    // Trace of the latest download, read by waveBlockRequests right after that download returns.
    QString trace;
    std::unique_ptr<DeviceManager> manager;
    // Numbers the trace files, so one run's traffic never mixes with an earlier run's.
    int downloads = 0;

    // Position of the device with that serial in the manager's list, or -1; download passes it to
    // value(), which gives an empty pointer for -1 instead of reading out of range.
    int indexOf(const QString &serial)
    {
        const auto devices = manager->devices();
        for (int i = 0; i < devices.size(); ++i) {
            if (devices.at(i)->serialNumber() == serial)
                return i;
        }
        return -1;
    }

    // A download and its import as the program runs them; each gets a trace file of its own.
    Downloaded download(const QString &serial)
    {
        // Switched before the session opens anything, so every report of this run, and only this
        // run, lands in its own file.
        trace = root.path() + QStringLiteral("/trace%1.txt").arg(++downloads);
        SimEnv::setTrace(trace);
        Downloaded run;
        DownloadOptions options;
        options.dataDirectory = dataDir;
        DownloadSession session(manager.get(), *DbSingleton(), options);
        // The lambda holds run by reference; the connection ends with session, which is destroyed
        // before run is returned.
        connect(&session, &DownloadSession::downloadEnded, [&run](const DEVINFO &, const QString &path) {
            run.ended = true;
            run.path = path;
        });
        // The spy exists before start(), so a finished signal sent during start() is still caught.
        QSignalSpy finished(&session, &DownloadSession::finished);
        // Two minutes bound download and import together; on a refused start or a timeout the run
        // comes back with its defaults.
        if (!session.start(manager->devices().value(indexOf(serial))) || !finished.wait(120000))
            return run;
        run.result = finished.first().at(0).value<DownloadImportResult>();
        return run;
    }

    // The face each record of the image should get: 1 when any of its diagnosis codes is set.
    QMap<QDateTime, int> expectedFaces() const
    {
        QMap<QDateTime, int> faces;
        // Reads the image with the program's own record reader, keyed by the time in each file
        // name; unreadable files are left out. Codes {0, 0, 0, 0, 0, 0} give face 0, codes {4, 0,
        // 0, 0, 0, 0} give 1.
        for (const QString &name : QDir(rd70Image).entryList({"record_ecg_*"}, QDir::Files)) {
            QVector<qint16> samples;
            int heartRate = 0;
            QList<int> codes;
            if (readEcgRecordFile(rd70Image + "/" + name, samples, heartRate, codes))
                faces.insert(ecgRecordTime(name), std::any_of(codes.cbegin(), codes.cend(), [](int c) { return c; }));
        }
        return faces;
    }

    // One entry per stored record time; rows sharing a time would collapse into one key, so the
    // size counts distinct times.
    QMap<QDateTime, int> storedFaces() const
    {
        QMap<QDateTime, int> faces;
        for (const StoredRecord &record : DbSingleton()->queryRecords(CheckType::Ecg, Rd70Serial))
            faces.insert(record.time.toDateTime(), record.as<EcgRecord>().face);
        return faces;
    }

private slots:
    void initTestCase()
    {
        // The data directory is set in both the configuration and the database before any manager
        // exists, so every download and import below writes beneath the temporary root.
        dataDir = root.path() + "/data";
        overrideDataDir(dataDir);
        DbSingleton()->setDataDirectory(dataDir);
        rd70Image = root.path() + "/rd70";
        handheldImage = root.path() + "/handheld";
        QString output;
        QVERIFY2(SimEnv::makeImage({"--model", "2", "--serial", HandheldSerial, "--out", handheldImage, "--users", "1",
                                    "--records", "2", "--holter-minutes", "0"},
                                   &output),
                 qPrintable(output));
        QProcess devsim;
        // A fixed seed makes the six records and their codes the same on every run.
        devsim.start(SimEnv::devsimPath(), {"make-rd70", "--out", rd70Image, "--records", "6", "--seed", "11"});
        QVERIFY(devsim.waitForFinished(60000));
        QCOMPARE(devsim.exitCode(), 0);
        const QList<int> faces = expectedFaces().values();
        // Without both faces in the image, the face comparison could pass even if every record got
        // the same face.
        QVERIFY2(faces.contains(0) && faces.contains(1), "the image should hold normal and abnormal records");

        // Both images are given to the simulator before the manager is made, so its first refresh
        // can find them.
        SimEnv::useSimulator({handheldImage, rd70Image});
        manager = std::make_unique<DeviceManager>(DeviceManager::defaultCandidates(), false);
    }

    void cleanupTestCase()
    {
        manager.reset();
        SimEnv::setDevices({});
    }

    void bothKindsAdoptedOnce()
    {
        manager->refreshNow();
        manager->refreshNow(); // a later refresh must not adopt the same RD70 again
        // Exactly two devices after two refreshes: the handheld and the monitor, neither adopted
        // twice.
        QCOMPARE(manager->devices().size(), 2);
        QVERIFY(indexOf(HandheldSerial) >= 0);
        QVERIFY(indexOf(Rd70Serial) >= 0);
        QCOMPARE(manager->devices().at(indexOf(Rd70Serial))->displayName(), QStringLiteral("RD70"));
    }

    void rd70StoredAsEcgRecords()
    {
        QObject context;
        QPair<int, int> files{-1, -1};
        // The context object ends this connection when the case returns; the last progress seen
        // must be 6 of 6.
        connect(manager->devices().at(indexOf(Rd70Serial)).get(), &KelvoDevice::fileDownloadProgress, &context,
                [&files](int done, int total) {
                    files = {done, total};
                });
        const Downloaded run = download(Rd70Serial);
        QCOMPARE(files, qMakePair(6, 6));
        QVERIFY(run.ended);
        QCOMPARE(run.path, RD70KelvoDevice::downloadFolder(dataDir));
        const DownloadImportResult &result = run.result;
        QVERIFY2(result.ok(), qPrintable(result.error()));
        QCOMPARE(storedFaces(), expectedFaces());
        // Records of 7500 samples in blocks of 60 need 125 requests each, 750 for six.
        QCOMPARE(waveBlockRequests(trace, "RD70S011"), 6 * 125);
        // Each record becomes one file in the ecg folder under the monitor's serial.
        QCOMPARE(QDir(dataDir + "/" + Rd70Serial + "/ecg").entryList(QDir::Files).size(), 6);
        // The download folder is gone once its records have been imported.
        QVERIFY(!QFileInfo::exists(run.path));
    }

    void secondDownloadFetchesNothingNew()
    {
        // A second run still ends and names a folder, but asks for no wave block, places no file
        // and leaves six records stored.
        const Downloaded run = download(Rd70Serial);
        QVERIFY(run.ended);
        QVERIFY(!run.path.isEmpty());
        QCOMPARE(waveBlockRequests(trace, "RD70S011"), 0);
        const DownloadImportResult &result = run.result;
        QVERIFY(result.ok());
        QCOMPARE(result.filesPlaced, 0);
        QCOMPARE(storedFaces().size(), 6);
    }

    void onlyTheNewRecordFetched()
    {
        const QDateTime newest(QDate(2026, 1, 2), QTime(7, 30, 0));
        // A flat record at the zero line with no code set is added to the image between downloads.
        QVERIFY(writeEcgRecordFile(rd70Image + "/" + ecgRecordFileName(newest), 66, {0, 0, 0, 0, 0, 0},
                                   QVector<qint16>(2500, 16384)));
        const Downloaded run = download(Rd70Serial);
        QVERIFY(run.ended);
        QCOMPARE(waveBlockRequests(trace, "RD70S011"), 42); // 2500 samples in blocks of 60
        const DownloadImportResult &result = run.result;
        QVERIFY(result.ok());
        // Only the new record is placed, and with no code set it gets face 0; -1 would mean its
        // time was not stored.
        QCOMPARE(result.filesPlaced, 1);
        QCOMPARE(storedFaces().value(newest, -1), 0);
        QCOMPARE(storedFaces().size(), 7);
    }

    void handheldBesideIt()
    {
        // The handheld downloads through the same manager, and both devices are still listed once
        // each afterwards.
        const Downloaded run = download(HandheldSerial);
        QVERIFY(run.ended);
        QVERIFY(!run.path.isEmpty());
        const DownloadImportResult &result = run.result;
        QVERIFY2(result.ok(), qPrintable(result.error()));
        QCOMPARE(manager->devices().size(), 2);
    }

    // A cable pulled in the middle of the walk: the records that came are stored, and the
    // download fails saying how many were left and why; plugged in again, the rest comes.
    void cablePulledMidWalk()
    {
        // Two more records bring the image to nine.
        const QStringList added = {ecgRecordFileName(QDateTime(QDate(2026, 1, 3), QTime(8, 0, 0))),
                                   ecgRecordFileName(QDateTime(QDate(2026, 1, 4), QTime(8, 0, 0)))};
        for (const QString &name : added)
            QVERIFY(writeEcgRecordFile(rd70Image + "/" + name, 70, {0, 0, 0, 0, 0, 0}, QVector<qint16>(2500, 16384)));
        QObject context;
        // Direct, so the unplug runs in the thread reporting progress, at the first report past
        // zero, while a record is being read; the context object ends the connection with this
        // case.
        connect(
            manager->devices().at(indexOf(Rd70Serial)).get(), &KelvoDevice::singleFileDownloadProgress, &context,
            [this](int current, int) {
                if (current > 0)
                    SimEnv::unplug(rd70Image);
            },
            Qt::DirectConnection);
        const Downloaded cut = download(Rd70Serial);
        QVERIFY(cut.ended);
        QVERIFY(!cut.path.isEmpty());
        // downloaded is set, since the records read before the pull were stored, yet ok() is false
        // with an input-output status, and the error gives the cause and how many records were
        // left.
        QVERIFY(cut.result.downloaded);
        QVERIFY(!cut.result.ok());
        QCOMPARE(cut.result.failure(), Outcome::Status::Io);
        QVERIFY2(cut.result.error().startsWith("the cable was pulled; "), qPrintable(cut.result.error()));
        QVERIFY2(cut.result.error().endsWith(" records on the RD70 were not read"), qPrintable(cut.result.error()));
        QVERIFY(storedFaces().size() < 9);

        // After plugging back in, two refreshes find the monitor again before the rest is fetched.
        QVERIFY(SimEnv::plug(rd70Image));
        manager->refreshNow();
        manager->refreshNow();
        QVERIFY(indexOf(Rd70Serial) >= 0);
        const Downloaded rest = download(Rd70Serial);
        QVERIFY2(rest.result.ok(), qPrintable(rest.result.error()));
        // All nine record times are stored.
        QCOMPARE(storedFaces().size(), 9);
        // The command-line case below counts the image as it was.
        for (const QString &name : added)
            QVERIFY(QFile::remove(rd70Image + "/" + name));
    }

    void commandLineDownloadsEither()
    {
        manager.reset(); // kelvo-cli must find both monitors free
        // A separate data folder, so the command line starts with nothing stored.
        const QString cliData = root.path() + "/clidata";
        for (const QString &serial : {Rd70Serial, HandheldSerial}) {
            QProcess cli;
            cli.setProcessChannelMode(QProcess::MergedChannels);
            // The binary is looked up in the folder named by KZ_BIN_DIR; merged output becomes the
            // failure message.
            cli.start(QString::fromLocal8Bit(qgetenv("KZ_BIN_DIR")) + "/kelvo-cli",
                      {"--data-dir", cliData, "download", "--serial", serial});
            QVERIFY(cli.waitForFinished(120000));
            QVERIFY2(cli.exitCode() == 0, cli.readAll().constData());
        }
        // Seven files: the six of the first image and the one added later, the two from the cable
        // case having been removed.
        QCOMPARE(QDir(cliData + "/" + Rd70Serial + "/ecg").entryList(QDir::Files).size(), 7);
        // A manager is made again so cleanupTestCase has one to release.
        manager = std::make_unique<DeviceManager>(DeviceManager::defaultCandidates(), false);
    }
};

QTEST_GUILESS_MAIN(TestRd70Download)
#include "tst_rd70download.moc"
