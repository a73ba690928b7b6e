#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "device/DeviceManager.h"
#include "ui/MainWindow.h"
#include "ui/SyncDlg.h"
#include "ui/records/RecordTreeModel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

// Started with KELVO_HID_LIBRARY naming a library that does not exist, on an empty record store.
class TestSyncDlgNoHid : public QObject
{
    Q_OBJECT

private slots:
    void windowShowsNoMonitor();
};

void TestSyncDlgNoHid::windowShowsNoMonitor()
{
    QTemporaryDir dataDir;
    overrideDataDir(dataDir.path());
    DbSingleton()->setDataDirectory(dataDir.path());
    MainWindow window(DownloadOptions{dataDir.path()});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // An empty store: an empty tree, nothing current, nothing to print.
    QCOMPARE(window.treeModel()->rowCount(), 0);
    QVERIFY(!window.findChild<QTreeView *>("treeView")->currentIndex().isValid());
    QVERIFY(!window.findChild<QPushButton *>("btnPrint")->isEnabled());
    QVERIFY(!window.findChild<QPushButton *>("btnPDF")->isEnabled());

    QTest::mouseClick(window.findChild<QPushButton *>("btnConn"), Qt::LeftButton);
    SyncDlg *dialog = window.syncDialog();
    QVERIFY(dialog->isVisible());
    auto *list = dialog->findChild<QListWidget *>("listWidget");
    auto *empty = dialog->findChild<QLabel *>("labelNoMonitor");
    auto *download = dialog->findChild<QPushButton *>("btnDownload");
    QVERIFY(list && empty && download);

    // Past the first look and one round of the refresh timer.
    QTest::qWait(DeviceManager::RefreshIntervalMs + 500);
    QCOMPARE(list->count(), 0);
    QVERIFY(empty->isVisible());
    QVERIFY(!list->isVisible());
    QVERIFY(!download->isEnabled());
    QTest::mouseClick(download, Qt::LeftButton);
    QTest::keyClick(dialog, Qt::Key_F5);
    QCOMPARE(list->count(), 0);
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TestSyncDlgNoHid)
#include "tst_syncdlgnohid.moc"
