// The download session: one download and its import at a time, the import on a thread of its
// own, and the end of a download that failed.
#include "SyncTestRig.h"

#include "common/Constants.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace SyncTest;

class TestDownloadSession : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLog(); }
    void importRunsOffTheCallingThread();
    void failedDownloadImportsNothing();
};

// The record store is locked by another connection from the moment the device has finished
// until this thread's event loop has run for a while. An import on this thread would wait out
// the busy time-out here, with the lock never given back, and fail; on its own thread it waits
// for the lock and stores everything.
void TestDownloadSession::importRunsOffTheCallingThread()
{
    Rig rig;
    const QString serial = QStringLiteral("KZS001");
    const QString image = rig.makeImage(2, serial, 3, 0);
    QVERIFY(!image.isEmpty());
    const QList<std::shared_ptr<KelvoDevice>> devices = rig.attach({image});
    QCOMPARE(devices.size(), 1);
    QVERIFY(DbSingleton()->openDatabase());

    DownloadSession session(rig.manager.get(), *DbSingleton(), rig.options());
    QSignalSpy finished(&session, &DownloadSession::finished);
    QSqlDatabase side = QSqlDatabase::addDatabase("QSQLITE", "side");
    side.setDatabaseName(rig.dataDir + "/" + kz::DbFileName);
    QVERIFY(side.open());
    bool locked = false;
    int ticksWhileLocked = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ticksWhileLocked += locked ? 1 : 0; });
    ticker.start(10);
    connect(&session, &DownloadSession::downloadEnded, [&](const DEVINFO &, const QString &path) {
        QVERIFY(!path.isEmpty());
        locked = QSqlQuery(side).exec("BEGIN EXCLUSIVE");
        QTimer::singleShot(500, [&] {
            QSqlQuery(side).exec("COMMIT");
            locked = false;
        });
    });

    QVERIFY(session.start(devices.first()));
    QVERIFY(session.isBusy());
    QCOMPARE(session.serialNumber(), serial);
    QVERIFY2(!session.start(devices.first()), "a second download while one runs must be refused");
    QVERIFY(finished.wait(60000));
    QVERIFY(locked == false);
    QVERIFY2(ticksWhileLocked >= 20, "the calling thread was held while the record store was locked");
    const DownloadImportResult result = finished.first().at(0).value<DownloadImportResult>();
    QVERIFY(result.downloaded);
    QVERIFY2(result.ok(), qPrintable(result.error()));
    QCOMPARE(result.serialNumber, serial);
    QVERIFY(result.report.totalRecords() > 0);
    QVERIFY(!session.isBusy());
    QVERIFY(session.serialNumber().isEmpty());
    QVERIFY(DbSingleton()->isDeviceExist(serial));
    side.close();
    side = QSqlDatabase();
    QSqlDatabase::removeDatabase("side");
}

void TestDownloadSession::failedDownloadImportsNothing()
{
    Rig rig;
    const QString serial = QStringLiteral("KZS002");
    const QString image = rig.makeImage(2, serial, 3, 0);
    QVERIFY(!image.isEmpty());
    // The monitor refuses to say how many files it holds: the download fails.
    QVERIFY(
        SimEnv::writeFaults(image, QJsonObject{{"nack", QJsonArray{QJsonObject{{"command", "0x1B"}, {"ack", 7}}}}}));
    const QList<std::shared_ptr<KelvoDevice>> devices = rig.attach({image});
    QCOMPARE(devices.size(), 1);

    const DownloadRun run = rig.download();
    QVERIFY(run.ended);
    QVERIFY(run.path.isEmpty());
    QVERIFY(!run.result.downloaded);
    QVERIFY(!run.result.ok());
    QCOMPARE(run.result.serialNumber, serial);
    QVERIFY(!DbSingleton()->isDeviceExist(serial));
    QVERIFY(!QFileInfo::exists(rig.dataDir + "/temp_" + serial));
}

QTEST_GUILESS_MAIN(TestDownloadSession)
#include "tst_downloadsession.moc"
