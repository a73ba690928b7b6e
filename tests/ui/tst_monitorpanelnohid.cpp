/*
 * Checks the plain main window when no HID library can be loaded. Past the first look and a
 * refresh, the monitor list stays empty and the stack shows the page holding the no-monitor label.
 * Download is disabled, and clicking it leaves the window open.
 */
#include "device/DeviceManager.h"
#include "ui/MonitorPanel.h"
#include "ui/PlainMainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

// Started with KELVO_HID_LIBRARY naming a library that does not exist.
class TestMonitorPanelNoHid : public QObject
{
    Q_OBJECT

private slots:
    void windowShowsNoMonitor();
};

void TestMonitorPanelNoHid::windowShowsNoMonitor()
{
    QTemporaryDir dataDir;
    // The window uses the temporary folder as its data directory; the folder goes when the test
    // returns.
    PlainMainWindow window(dataDir.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *panel = window.findChild<MonitorPanel *>("monitorPanel");
    QVERIFY(panel);
    auto *stack = panel->findChild<QStackedWidget *>("monitorStack");
    auto *list = panel->findChild<QTreeWidget *>("monitorList");
    auto *empty = panel->findChild<QLabel *>("labelNoMonitor");
    auto *download = panel->findChild<QPushButton *>("btnDownload");
    QVERIFY(stack && list && empty && download);

    // Past the first look and one round of the refresh timer.
    QTest::qWait(DeviceManager::RefreshIntervalMs + 500);
    QCOMPARE(list->topLevelItemCount(), 0);
    // The current page is the label's parent, not the list.
    QCOMPARE(stack->currentWidget(), empty->parentWidget());
    QVERIFY(empty->isVisible());
    QVERIFY(!download->isEnabled());
    QTest::mouseClick(download, Qt::LeftButton);
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TestMonitorPanelNoHid)
#include "tst_monitorpanelnohid.moc"
