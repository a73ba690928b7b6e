/*
 * Runs the monitor panel against simulated monitors. Each test builds a device image, makes it the
 * only connected device and shows a panel. It waits for the monitor's row, clicks Download, then
 * checks the result label, both progress bars, the button and the record store. initTestCase must
 * run first: it names the simulator, moves the data directory into a temporary folder and installs
 * the download strategies. cleanup clears the simulated devices after every test.
 */
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "records/CheckType.h"
#include "support/SimEnv.h"
#include "sync/StrategyFactory.h"
#include "ui/MonitorPanel.h"

#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Limit for the monitor's row to appear; a whole download gets the longer limit below.
constexpr int AppearTimeoutMs = 15000;
constexpr int DownloadTimeoutMs = 120000;

// Every record the record store holds for one monitor, all types together.
int storedRecords(const QString &serial)
{
    int total = 0;
    for (const CheckTypeInfo &info : checkTypeTable())
        total += qMax(0, DbSingleton()->recordCount(serial, info.code));
    return total;
}

bool makeRd70Image(const QString &folder, int records)
{
    QProcess devsim;
    devsim.setProcessChannelMode(QProcess::MergedChannels);
    // Asks the simulator tool to write an RD70 image holding the given number of records into
    // folder.
    devsim.start(SimEnv::devsimPath(), {"make-rd70", "--out", folder, "--records", QString::number(records)});
    // Waits up to five minutes for the tool to end.
    const bool finished = devsim.waitForFinished(300000);
    // Channels are merged, so the warning carries both output streams.
    if (!finished || devsim.exitCode() != 0)
        qWarning().noquote() << "kelvo-devsim failed:" << devsim.readAll();
    // Success needs all three: the process ended, did not crash, and returned 0. A crash that
    // leaves exit code 0 still fails.
    return finished && devsim.exitStatus() == QProcess::NormalExit && devsim.exitCode() == 0;
}

// The panel's widgets, found as a user would see them.
struct PanelView
{
    // Looks each widget up by object name. A missing one stays null, and complete() reports it.
    explicit PanelView(MonitorPanel &panel)
        : list(panel.findChild<QTreeWidget *>("monitorList")), stack(panel.findChild<QStackedWidget *>("monitorStack")),
          download(panel.findChild<QPushButton *>("btnDownload")),
          files(panel.findChild<QProgressBar *>("progressFiles")),
          bytes(panel.findChild<QProgressBar *>("progressBytes")), result(panel.findChild<QLabel *>("labelResult"))
    {
    }
    bool complete() const { return list && stack && download && files && bytes && result; }

    QTreeWidget *list;
    QStackedWidget *stack;
    QPushButton *download;
    QProgressBar *files;
    QProgressBar *bytes;
    QLabel *result;
};

} // namespace

// The panel of the plain main window on simulated monitors: the monitor shows, Download fetches
// and stores its records, a failed download says so and stores nothing.
class TestMonitorPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void downloadStoresRecords_data();
    void downloadStoresRecords();
    void failedDownloadStoresNothing();

private:
    // Holds the device images and the data folder, all removed when the test object is destroyed.
    QTemporaryDir root;
    QString dataDir;
};

void TestMonitorPanel::initTestCase()
{
    QVERIFY(root.isValid());
    // The device layer loads the HID library on first use: the simulator is named before that.
    SimEnv::useSimulator({});
    dataDir = root.path() + "/data";
    overrideDataDir(dataDir);
    DbSingleton()->setDataDirectory(CfgSingleton()->getDataDir());
    installDownloadStrategies();
}

void TestMonitorPanel::cleanup()
{
    // No simulated device carries over, so the next panel starts with an empty list.
    SimEnv::setDevices({});
}

void TestMonitorPanel::downloadStoresRecords_data()
{
    QTest::addColumn<bool>("rd70");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("shownSerial");
    QTest::addColumn<QString>("shownName");

    // For the Daily Check monitor, the stored serial, the shown serial and the shown name are all
    // the same. The RD70's store serial "RD70_000000" shows as serial "000000" under name "RD70".
    QTest::newRow("Daily Check monitor, model 2") << false << "KD200002"
                                                  << "KD200002"
                                                  << "KD200002";
    QTest::newRow("RD70 monitor") << true << "RD70_000000"
                                  << "000000"
                                  << "RD70";
}

void TestMonitorPanel::downloadStoresRecords()
{
    QFETCH(bool, rd70);
    QFETCH(QString, serial);
    QFETCH(QString, shownSerial);
    QFETCH(QString, shownName);

    // One image folder per serial, e.g. root/img_KD200002.
    const QString image = root.path() + "/img_" + serial;
    if (rd70)
        QVERIFY(makeRd70Image(image, 3));
    else
        QVERIFY(
            SimEnv::makeImage({"--model", "2", "--serial", serial, "--out", image, "--users", "2", "--records", "3"}));
    SimEnv::setDevices({image});
    // Nothing is stored for this serial yet, so every record counted later comes from this
    // download.
    QCOMPARE(storedRecords(serial), 0);

    MonitorPanel panel(DownloadOptions{dataDir});
    panel.show();
    const PanelView view(panel);
    QVERIFY(view.complete());

    QTRY_COMPARE_WITH_TIMEOUT(view.list->topLevelItemCount(), 1, AppearTimeoutMs);
    // The stack shows the monitor list rather than another page.
    QCOMPARE(view.stack->currentWidget(), static_cast<QWidget *>(view.list));
    QTreeWidgetItem *row = view.list->topLevelItem(0);
    // Columns: 0 holds the name, 1 the serial, 2 something non-empty, 3 text starting with 'V'.
    QCOMPARE(row->text(1), shownSerial);
    QVERIFY(row->text(0).contains(shownName));
    QVERIFY(!row->text(2).isEmpty());
    QVERIFY(row->text(3).startsWith('V'));
    // The only monitor is selected without a click, which is what enables Download.
    QVERIFY(row->isSelected());
    QVERIFY(view.download->isEnabled());

    QTest::mouseClick(view.download, Qt::LeftButton);
    // One download at a time: the button is off until this one has ended.
    QVERIFY(!view.download->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(view.result->text().contains("records stored"), DownloadTimeoutMs);

    const int stored = storedRecords(serial);
    QVERIFY(stored > 0);
    // The label starts with the row's name and the store's own count. With N records stored for
    // serial KD200002, it reads "<row name>: records stored: N…".
    QVERIFY2(view.result->text().startsWith(row->text(0) + ": records stored: " + QString::number(stored)),
             qPrintable(view.result->text()));
    QVERIFY2(!view.result->text().contains("failed"), qPrintable(view.result->text()));
    // More than one file was counted, and both bars ended at their maximum.
    QVERIFY(view.files->maximum() > 1);
    QCOMPARE(view.files->value(), view.files->maximum());
    QCOMPARE(view.bytes->value(), view.bytes->maximum());
    QVERIFY(view.download->isEnabled());
    // The download folder went once its content was stored.
    QVERIFY(!QDir(dataDir + "/temp_" + serial).exists());
}

void TestMonitorPanel::failedDownloadStoresNothing()
{
    const QString serial = "KD200003";
    const QString image = root.path() + "/img_" + serial;
    QVERIFY(SimEnv::makeImage({"--model", "2", "--serial", serial, "--out", image, "--users", "2", "--records", "3"}));
    // Enough for the monitor to be found, not for a whole download.
    QVERIFY(SimEnv::writeFaults(image, QJsonObject{{"unplugAfterReports", 60}}));
    SimEnv::setDevices({image});

    MonitorPanel panel(DownloadOptions{dataDir});
    panel.show();
    const PanelView view(panel);
    QVERIFY(view.complete());
    QTRY_COMPARE_WITH_TIMEOUT(view.list->topLevelItemCount(), 1, AppearTimeoutMs);

    QTest::mouseClick(view.download, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(view.result->text().contains("failed"), DownloadTimeoutMs);
    QVERIFY2(view.result->text().contains("nothing was stored"), qPrintable(view.result->text()));
    // The label also carries a "failure" property set to true.
    QVERIFY(view.result->property("failure").toBool());
    QCOMPARE(storedRecords(serial), 0);
    // The download folder is removed on failure too.
    QVERIFY(!QDir(dataDir + "/temp_" + serial).exists());
}

QTEST_MAIN(TestMonitorPanel)
#include "tst_monitorpanel.moc"
