// The sync dialog and the main window on simulated monitors, as a user drives them: Connect
// lists the monitor, Download fetches and stores its records with both progress bars, the tree
// shows them with their counts; one download at a time; an unplugged monitor ends its download
// and goes offline; a failed download stores nothing. A card is chosen by a click anywhere on it
// or by the arrows and downloaded with Enter; Download all takes every monitor in turn; a moved
// data directory keeps the attached monitors online.
//
// KZ_SCREENSHOT_DIR=dir saves pictures of the dialog there: in the middle of a download, and
// with a chosen card.
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "records/CheckType.h"
#include "res/ResourceInit.h"
#include "support/RecordFixture.h"
#include "support/SimEnv.h"
#include "ui/DialogSeam.h"
#include "ui/DownloadDeviceWidget.h"
#include "ui/MainWindow.h"
#include "ui/ScreenFit.h"
#include "ui/SettingDlg.h"
#include "ui/SyncDlg.h"
#include "ui/records/RecordTreeModel.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int AppearTimeoutMs = 15000;
constexpr int DownloadTimeoutMs = 120000;

using Role = RecordTreeModel::Role;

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
    devsim.start(SimEnv::devsimPath(), {"make-rd70", "--out", folder, "--records", QString::number(records)});
    const bool finished = devsim.waitForFinished(300000);
    if (!finished || devsim.exitCode() != 0)
        qWarning().noquote() << "kelvo-devsim failed:" << devsim.readAll();
    return finished && devsim.exitStatus() == QProcess::NormalExit && devsim.exitCode() == 0;
}

QString labelText(QWidget *parent, const char *name)
{
    auto *label = parent ? parent->findChild<QLabel *>(name) : nullptr;
    return label ? label->text() : QString();
}

QProgressBar *bar(QWidget *card, const char *name)
{
    return card->findChild<QProgressBar *>(name);
}

// The colour a card shows just inside its frame, left of its picture: the mark of the chosen one.
QRgb cardShade(QListWidget *list, int row)
{
    const QImage shot = list->viewport()->grab().toImage();
    const QRect item = list->visualItemRect(list->item(row));
    const qreal ratio = shot.devicePixelRatio();
    return shot.pixel(QPoint(item.left() + 9, item.center().y()) * ratio);
}

// A card's row as measured before a download: the card's width (the row's, less the frame the
// list draws around a card) and the width of the list's inside, less its frame and scroll bar.
struct Row
{
    Row(QListWidget *list, QWidget *card) : cardWidth(card->width()), inside(list->viewport()->width()) {}
    int cardWidth;
    int inside;
};

// The card is placed by the list: as wide as before it showed its bars, less what a scroll bar
// (which the taller card may bring on a small screen) takes from the list's inside; and the bars
// as wide as its name line.
void verifyCardKeepsItsWidth(QListWidget *list, DownloadDeviceWidget *card, const Row &before)
{
    QCOMPARE(card->width(), before.cardWidth - (before.inside - list->viewport()->width()));
    QCOMPARE(bar(card, "progressBar")->width(), card->findChild<QLabel *>("labelDeviceName")->width());
    QCOMPARE(bar(card, "progressBarSingleFile")->width(), bar(card, "progressBar")->width());
}

// What a user does before clicking a part of a card the screen does not show: scroll the list to
// the card, and the dialog (when its content scrolls) to the part.
void scrollIntoView(QWidget *dialog, QListWidget *list, int row, QWidget *part)
{
    list->scrollToItem(list->item(row));
    if (QScrollArea *scroll = ScreenFit::scrollArea(dialog))
        scroll->ensureWidgetVisible(part, 0, 0);
}

} // namespace

class TestSyncDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void downloadFillsTheTree_data();
    void downloadFillsTheTree();
    void secondDownloadIgnored();
    void unplugDuringDownload();
    void failedDownloadStoresNothing_data();
    void failedDownloadStoresNothing();
    void clickAnywhereChoosesTheCard_data();
    void clickAnywhereChoosesTheCard();
    void keysChooseAndEnterDownloads();
    void downloadAllTakesEachInTurn();
    void movedDataKeepsOnlineMarks();

private:
    QString makeImage(const QString &serial, const QStringList &extra = {});
    void openWindow();
    QPushButton *button(const char *name) const { return window->syncDialog()->findChild<QPushButton *>(name); }
    QListWidget *cards() const { return window->syncDialog()->findChild<QListWidget *>("listWidget"); }
    QLabel *result() const { return window->syncDialog()->findChild<QLabel *>("labelResult"); }
    void selectCard(const QString &serial);
    DownloadDeviceWidget *cardAt(int row) const
    {
        return qobject_cast<DownloadDeviceWidget *>(cards()->itemWidget(cards()->item(row)));
    }

    QTemporaryDir root;
    QString dataDir;
    std::unique_ptr<MainWindow> window;
};

void TestSyncDlg::initTestCase()
{
    QVERIFY(root.isValid());
    initKzResources();
    // The device layer loads the HID library on first use: the simulator is named before that.
    SimEnv::useSimulator({});
    dataDir = root.path() + "/data";
    overrideDataDir(dataDir);
    DbSingleton()->setDataDirectory(CfgSingleton()->getDataDir());
    QVERIFY(DbSingleton()->openDatabase());
    // Pictures show the program's own look.
    QFile style(":/res/qss/qsstest.qss");
    if (!qEnvironmentVariableIsEmpty("KZ_SCREENSHOT_DIR") && style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
}

void TestSyncDlg::init()
{
    DialogSeam::reset();
}

void TestSyncDlg::cleanup()
{
    window.reset();
    SimEnv::setDevices({});
}

QString TestSyncDlg::makeImage(const QString &serial, const QStringList &extra)
{
    const QString image = root.path() + "/img_" + serial;
    // Made once per test run: the rows of a table share their monitors.
    if (QFileInfo::exists(image))
        return image;
    if (!SimEnv::makeImage(
            QStringList{"--model", "2", "--serial", serial, "--out", image, "--users", "2", "--records", "3"} + extra))
        return QString();
    return image;
}

void TestSyncDlg::openWindow()
{
    window = std::make_unique<MainWindow>(DownloadOptions{dataDir});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(window->findChild<QPushButton *>("btnConn"), Qt::LeftButton);
    QVERIFY(window->syncDialog()->isVisible());
    QVERIFY(window->syncDialog()->isModal());
}

void TestSyncDlg::selectCard(const QString &serial)
{
    for (int row = 0; row < cards()->count(); ++row) {
        auto *card = qobject_cast<DownloadDeviceWidget *>(cards()->itemWidget(cards()->item(row)));
        if (card && card->serialNumber() == serial)
            cards()->setCurrentRow(row);
    }
}

void TestSyncDlg::downloadFillsTheTree_data()
{
    QTest::addColumn<bool>("rd70");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("shownSerial");

    QTest::newRow("Daily Check monitor, model 2") << false << "KD200002"
                                                  << "KD200002";
    QTest::newRow("RD70 monitor") << true << "RD70_000000"
                                  << "000000";
}

void TestSyncDlg::downloadFillsTheTree()
{
    QFETCH(bool, rd70);
    QFETCH(QString, serial);
    QFETCH(QString, shownSerial);

    QString image = root.path() + "/img_" + serial;
    if (rd70)
        QVERIFY(makeRd70Image(image, 3));
    else
        image = makeImage(serial);
    QVERIFY(!image.isEmpty());
    SimEnv::setDevices({image});
    QCOMPARE(storedRecords(serial), 0);

    openWindow();
    SyncDlg *dialog = window->syncDialog();
    QTRY_COMPARE_WITH_TIMEOUT(cards()->count(), 1, AppearTimeoutMs);
    QVERIFY(!window->findChild<QLabel *>("labelNoMonitor")->isVisible());
    DownloadDeviceWidget *card = dialog->deviceWidget(serial);
    QVERIFY(card);
    const QString name = labelText(card, "labelDeviceName");
    QVERIFY(!name.isEmpty());
    QCOMPARE(labelText(card, "labelSN"), "Serial Number: " + shownSerial);
    QVERIFY(labelText(card, "labelVersion").startsWith("Software Version: V"));
    QVERIFY(!labelText(card, "labelDevString").isEmpty());
    QVERIFY(!card->isDownloadLayout());
    QVERIFY(cards()->item(0)->isSelected());
    QVERIFY(button("btnDownload")->isEnabled());

    const Row row(cards(), card);
    QSignalSpy ended(dialog, &SyncDlg::downloadEnd);
    QTest::mouseClick(button("btnDownload"), Qt::LeftButton);
    // One download at a time: the button is off until this one has ended.
    QVERIFY(!button("btnDownload")->isEnabled());
    QVERIFY(dialog->isDownloading());
    QVERIFY(card->isDownloadLayout());
    verifyCardKeepsItsWidth(cards(), card, row);
    QTRY_VERIFY_WITH_TIMEOUT(result()->text().contains("files kept"), DownloadTimeoutMs);
    verifyCardKeepsItsWidth(cards(), card, row);

    // The dialog says what kelvo-cli says: the records new, changed and unchanged.
    const int stored = storedRecords(serial);
    QVERIFY(stored > 0);
    QVERIFY2(
        result()->text().startsWith(name + ": records new " + QString::number(stored) + ", changed 0, unchanged 0"),
        qPrintable(result()->text()));
    QVERIFY2(!result()->text().contains("failed"), qPrintable(result()->text()));
    QCOMPARE(labelText(card, "labelProgress"), QString("Download completed"));
    QVERIFY(bar(card, "progressBar")->maximum() > 1);
    QCOMPARE(bar(card, "progressBar")->value(), bar(card, "progressBar")->maximum());
    QCOMPARE(bar(card, "progressBarSingleFile")->value(), bar(card, "progressBarSingleFile")->maximum());
    QVERIFY(button("btnDownload")->isEnabled());
    QVERIFY(!dialog->isDownloading());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().at(0).toString(), serial);
    // The download folder went once its content was stored.
    QVERIFY(!QDir(dataDir + "/temp_" + serial).exists());

    // The tree holds the new device, online, with the stored counts on its type nodes.
    QStandardItem *device = window->treeModel()->deviceItem(serial);
    QVERIFY(device);
    QVERIFY(device->data(Role::OnlineRole).toBool());
    int shown = 0;
    for (int row = 0; row < device->rowCount(); ++row) {
        QStandardItem *type = device->child(row);
        const int count = DbSingleton()->recordCount(serial, type->data(Role::CheckTypeRole).toInt());
        QVERIFY2(type->text().endsWith(QString("  (%1)").arg(count)), qPrintable(type->text()));
        shown += count;
    }
    QCOMPARE(shown, stored);

    // The same monitor downloaded again (a handheld one keeps its files; an RD70 gives only what
    // it did not give yet): nothing new is stored, no file is kept again.
    result()->clear();
    QTest::mouseClick(button("btnDownload"), Qt::LeftButton);
    // A card that already shows its bars keeps its width for the next download.
    verifyCardKeepsItsWidth(cards(), card, row);
    QTRY_VERIFY_WITH_TIMEOUT(result()->text().contains("files kept"), DownloadTimeoutMs);
    const int unchanged = rd70 ? 0 : stored;
    QVERIFY2(result()->text().startsWith(name + ": records new 0, changed 0, unchanged " + QString::number(unchanged)),
             qPrintable(result()->text()));
    QVERIFY2(result()->text().endsWith("files kept: 0"), qPrintable(result()->text()));
    QCOMPARE(storedRecords(serial), stored);

    QTest::mouseClick(button("btnOK"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
}

void TestSyncDlg::secondDownloadIgnored()
{
    const QString first = makeImage("KD200011", {"--holter-minutes", "0"});
    const QString second = makeImage("KD200012");
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY(SimEnv::writeFaults(first, QJsonObject{{"replyDelayMs", 5}}));
    SimEnv::setDevices({first, second});
    openWindow();
    SyncDlg *dialog = window->syncDialog();
    QTRY_COMPARE_WITH_TIMEOUT(cards()->count(), 2, AppearTimeoutMs);

    selectCard("KD200011");
    QTest::mouseClick(button("btnDownload"), Qt::LeftButton);
    QCOMPARE(dialog->downloadingSerialNumber(), QString("KD200011"));
    // Another monitor chosen and Download pressed (or the card double-clicked) meanwhile:
    // nothing starts.
    selectCard("KD200012");
    QVERIFY(!button("btnDownload")->isEnabled());
    dialog->on_btnDownload_clicked();
    dialog->onItemDoubleClicked(cards()->currentItem());
    QCOMPARE(dialog->downloadingSerialNumber(), QString("KD200011"));
    QVERIFY(!dialog->deviceWidget("KD200012")->isDownloadLayout());

    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isDownloading(), DownloadTimeoutMs);
    QVERIFY(storedRecords("KD200011") > 0);
    QCOMPARE(storedRecords("KD200012"), 0);
    // Now the other one may go.
    QVERIFY(button("btnDownload")->isEnabled());
    dialog->onItemDoubleClicked(cards()->currentItem());
    QCOMPARE(dialog->downloadingSerialNumber(), QString("KD200012"));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isDownloading(), DownloadTimeoutMs);
    QVERIFY(storedRecords("KD200012") > 0);
}

void TestSyncDlg::unplugDuringDownload()
{
    const QString serial = "KD200021";
    const QString image = makeImage(serial, {"--holter-minutes", "10"});
    QVERIFY(!image.isEmpty());
    // Slow enough to be caught in the middle.
    QVERIFY(SimEnv::writeFaults(image, QJsonObject{{"replyDelayMs", 20}}));
    // Known from an earlier download, so the tree has its node.
    QVERIFY(RecordFixture::storeDevice(serial, 2));
    SimEnv::setDevices({image});
    openWindow();
    SyncDlg *dialog = window->syncDialog();
    QTRY_COMPARE_WITH_TIMEOUT(cards()->count(), 1, AppearTimeoutMs);
    QStandardItem *device = window->treeModel()->deviceItem(serial);
    QVERIFY(device);
    QVERIFY(device->data(Role::OnlineRole).toBool());

    QTest::mouseClick(button("btnDownload"), Qt::LeftButton);
    DownloadDeviceWidget *card = dialog->deviceWidget(serial);
    QTRY_VERIFY_WITH_TIMEOUT(bar(card, "progressBar")->value() >= 2, DownloadTimeoutMs);
    QCOMPARE(labelText(card, "labelProgress"), QString("Downloading..."));
    QVERIFY(bar(card, "progressBar")->value() < bar(card, "progressBar")->maximum());
    const QString folder = qEnvironmentVariable("KZ_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        dialog->resize(620, 420);
        QVERIFY(dialog->grab().save(folder + "/sync-dialog.png"));
    }

    QVERIFY(SimEnv::unplug(image));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->deviceWidget(serial), AppearTimeoutMs);
    QVERIFY(!dialog->isDownloading());
    QVERIFY(!device->data(Role::OnlineRole).toBool());
    QTRY_VERIFY_WITH_TIMEOUT(result()->text().contains("failed"), DownloadTimeoutMs);
    QVERIFY(result()->property("failure").toBool());
    QCOMPARE(storedRecords(serial), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(dataDir + "/temp_" + serial).exists(), DownloadTimeoutMs);

    // Plugged in again it is online and can be downloaded.
    QVERIFY(SimEnv::plug(image));
    QVERIFY(SimEnv::writeFaults(image, QJsonObject()));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->deviceWidget(serial), AppearTimeoutMs);
    QVERIFY(window->treeModel()->deviceItem(serial)->data(Role::OnlineRole).toBool());
    QTRY_VERIFY(button("btnDownload")->isEnabled());
}

void TestSyncDlg::failedDownloadStoresNothing_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<bool>("folderTaken"); // a file holds the name of the download folder
    QTest::addColumn<QString>("reason");

    // Enough for the monitor to be found, not for a whole download.
    QTest::newRow("cable pulled") << "KD200003" << QJsonObject{{"unplugAfterReports", 60}} << false
                                  << "the cable was pulled while reading ";
    QTest::newRow("download folder's name taken by a file")
        << "KD200077" << QJsonObject() << true << "could not be made: file exists";
}

void TestSyncDlg::failedDownloadStoresNothing()
{
    QFETCH(QString, serial);
    QFETCH(QJsonObject, faults);
    QFETCH(bool, folderTaken);
    QFETCH(QString, reason);

    const QString image = makeImage(serial);
    QVERIFY(!image.isEmpty());
    if (!faults.isEmpty())
        QVERIFY(SimEnv::writeFaults(image, faults));
    if (folderTaken)
        QVERIFY(SimEnv::writeFile(dataDir, "temp_" + serial, "not the program's"));
    SimEnv::setDevices({image});
    openWindow();
    QTRY_COMPARE_WITH_TIMEOUT(cards()->count(), 1, AppearTimeoutMs);

    QTest::mouseClick(button("btnDownload"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(result()->text().contains("failed"), DownloadTimeoutMs);
    QVERIFY2(result()->text().contains("nothing was stored") || result()->text().contains("disconnected"),
             qPrintable(result()->text()));
    // Why it failed, in the dialog.
    QVERIFY2(result()->text().contains(reason), qPrintable(result()->text()));
    QVERIFY(result()->property("failure").toBool());
    QCOMPARE(storedRecords(serial), 0);
    QVERIFY(!QDir(dataDir + "/temp_" + serial).exists());
    // A file the program did not make stays.
    QCOMPARE(QFileInfo(dataDir + "/temp_" + serial).isFile(), folderTaken);
    QVERIFY(!window->treeModel()->deviceItem(serial));
    if (folderTaken)
        QVERIFY(QFile::remove(dataDir + "/temp_" + serial));
}

void TestSyncDlg::clickAnywhereChoosesTheCard_data()
{
    QTest::addColumn<QString>("part");

    QTest::newRow("serial-number line") << "labelSN";
    QTest::newRow("name") << "labelDeviceName";
    QTest::newRow("picture") << "labelDevImage";
    QTest::newRow("version line") << "labelVersion";
}

void TestSyncDlg::clickAnywhereChoosesTheCard()
{
    QFETCH(QString, part);

    const QString first = makeImage("KD200031");
    const QString second = makeImage("KD200032");
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    SimEnv::setDevices({first, second});
    openWindow();
    SyncDlg *dialog = window->syncDialog();
    QTRY_COMPARE_WITH_TIMEOUT(cards()->count(), 2, AppearTimeoutMs);
    cards()->setCurrentRow(0);
    const QRgb unchosen = cardShade(cards(), 1);
    QVERIFY(cardShade(cards(), 0) != unchosen);

    // Clicked as a user clicks: through the window, to whatever lies under the pointer, scrolled
    // into view first on a small screen.
    auto *target = cardAt(1)->findChild<QWidget *>(part);
    QVERIFY(target && target->isVisible());
    scrollIntoView(dialog, cards(), 1, target);
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      target->mapTo(dialog, target->rect().center()));
    QCOMPARE(cards()->selectedItems(), QList<QListWidgetItem *>{cards()->item(1)});
    QCOMPARE(cards()->currentRow(), 1);
    // The chosen card is marked, the other no longer.
    QCOMPARE(cardShade(cards(), 0), unchosen);
    QVERIFY(cardShade(cards(), 1) != unchosen);

    const QString chosen = cardAt(1)->serialNumber();
    QTest::mouseClick(button("btnDownload"), Qt::LeftButton);
    QCOMPARE(dialog->downloadingSerialNumber(), chosen);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isDownloading(), DownloadTimeoutMs);

    // A double click anywhere on the other card downloads that one.
    target = cardAt(0)->findChild<QWidget *>(part);
    scrollIntoView(dialog, cards(), 0, target);
    QTest::mouseDClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       target->mapTo(dialog, target->rect().center()));
    QCOMPARE(dialog->downloadingSerialNumber(), cardAt(0)->serialNumber());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isDownloading(), DownloadTimeoutMs);
}

void TestSyncDlg::keysChooseAndEnterDownloads()
{
    const QString first = makeImage("KD200041");
    const QString second = makeImage("KD200042");
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    SimEnv::setDevices({first, second});
    openWindow();
    SyncDlg *dialog = window->syncDialog();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTRY_COMPARE_WITH_TIMEOUT(cards()->count(), 2, AppearTimeoutMs);
    // The monitors take the keys as they appear, the first one chosen and current.
    QTRY_VERIFY(cards()->hasFocus());
    QCOMPARE(cards()->currentRow(), 0);
    QVERIFY(cards()->item(0)->isSelected());
    const QRgb chosenShade = cardShade(cards(), 0);
    const QRgb otherShade = cardShade(cards(), 1);
    QVERIFY(chosenShade != otherShade);

    QTest::keyClick(cards(), Qt::Key_Down);
    QCOMPARE(cards()->currentRow(), 1);
    QCOMPARE(cards()->selectedItems(), QList<QListWidgetItem *>{cards()->item(1)});
    QCOMPARE(cardShade(cards(), 1), chosenShade);
    QCOMPARE(cardShade(cards(), 0), otherShade);
    QTest::keyClick(cards(), Qt::Key_Up);
    QCOMPARE(cards()->currentRow(), 0);
    QTest::keyClick(cards(), Qt::Key_Down);
    const QString folder = qEnvironmentVariable("KZ_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        dialog->resize(620, 460);
        QCoreApplication::processEvents();
        QVERIFY(dialog->grab().save(folder + "/sync-dialog-selected.png"));
    }

    const QString chosen = cardAt(1)->serialNumber();
    QTest::keyClick(cards(), Qt::Key_Return);
    QCOMPARE(dialog->downloadingSerialNumber(), chosen);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isDownloading(), DownloadTimeoutMs);
    QVERIFY(storedRecords(chosen) > 0);
    QCOMPARE(storedRecords(cardAt(0)->serialNumber()), 0);
}

void TestSyncDlg::downloadAllTakesEachInTurn()
{
    const QString slow = makeImage("KD200051", {"--holter-minutes", "0"});
    const QString next = makeImage("KD200052");
    const QString leaving = makeImage("KD200053");
    QVERIFY(!slow.isEmpty() && !next.isEmpty() && !leaving.isEmpty());
    QVERIFY(SimEnv::writeFaults(slow, QJsonObject{{"replyDelayMs", 20}}));
    SimEnv::setDevices({slow, next, leaving});
    openWindow();
    SyncDlg *dialog = window->syncDialog();
    QTRY_COMPARE_WITH_TIMEOUT(cards()->count(), 3, AppearTimeoutMs);
    QStringList order;
    QStringList names;
    for (int row = 0; row < cards()->count(); ++row) {
        order << cardAt(row)->serialNumber();
        names << labelText(cardAt(row), "labelDeviceName");
    }
    QVERIFY(order.first() != "KD200053");

    QSignalSpy ended(dialog, &SyncDlg::downloadEnd);
    const Row row(cards(), cardAt(0));
    QTest::mouseClick(button("btnDownloadAll"), Qt::LeftButton);
    QCOMPARE(dialog->downloadingSerialNumber(), order.first());
    QVERIFY(!button("btnDownload")->isEnabled());
    QVERIFY(!button("btnDownloadAll")->isEnabled());
    DownloadDeviceWidget *first = dialog->deviceWidget(order.first());
    QTRY_VERIFY_WITH_TIMEOUT(bar(first, "progressBar")->value() >= 1, DownloadTimeoutMs);
    // As wide as a card that waits for its turn.
    verifyCardKeepsItsWidth(cards(), first, row);
    QCOMPARE(first->width(), cardAt(cards()->count() - 1)->width());
    // One of them is unplugged while it waits for its turn.
    QVERIFY(SimEnv::unplug(leaving));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->deviceWidget("KD200053"), AppearTimeoutMs);
    QVERIFY(dialog->isDownloading());

    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isDownloading(), 2 * DownloadTimeoutMs);
    QCOMPARE(ended.count(), 2);
    QStringList downloaded;
    for (const QList<QVariant> &signal : qAsConst(ended))
        downloaded << signal.at(0).toString();
    QStringList expected = order;
    expected.removeAll("KD200053");
    QCOMPARE(downloaded, expected);
    QVERIFY(button("btnDownloadAll")->isEnabled());

    // One line per monitor, in the order they were taken.
    const QStringList lines = result()->text().split('\n');
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < order.size(); ++i) {
        if (order.at(i) == "KD200053") {
            QCOMPARE(lines.at(i), QString("KD200053 was disconnected; it was not downloaded."));
            QCOMPARE(storedRecords(order.at(i)), 0);
            continue;
        }
        QVERIFY2(lines.at(i).startsWith(names.at(i) + ": records new " + QString::number(storedRecords(order.at(i)))),
                 qPrintable(lines.at(i)));
        QVERIFY(storedRecords(order.at(i)) > 0);
        QCOMPARE(labelText(dialog->deviceWidget(order.at(i)), "labelProgress"), QString("Download completed"));
    }
    QVERIFY(result()->property("failure").toBool());
}

void TestSyncDlg::movedDataKeepsOnlineMarks()
{
    const QString serial = "KD200061";
    const QString image = makeImage(serial);
    QVERIFY(!image.isEmpty());
    QVERIFY(RecordFixture::storeDevice(serial, 2));
    QVERIFY(RecordFixture::storeDevice("KD200069", 2)); // known, not attached
    SimEnv::setDevices({image});
    openWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window->syncDialog()->deviceWidget(serial), AppearTimeoutMs);
    QVERIFY(window->treeModel()->deviceItem(serial)->data(Role::OnlineRole).toBool());
    QTest::mouseClick(button("btnOK"), Qt::LeftButton);

    const QString moved = root.path() + "/moved";
    QTest::mouseClick(window->findChild<QPushButton *>("btnSetting"), Qt::LeftButton);
    auto *settings = window->findChild<SettingDlg *>();
    QVERIFY(settings);
    settings->findChild<QLineEdit *>("editDataDir")->setText(moved);
    settings->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<SettingDlg *>(), 30000);
    QCOMPARE(CfgSingleton()->getDataDir(), moved);
    dataDir = moved;

    // The tree is read again from the new place; the attached monitor is online at once.
    QStandardItem *device = window->treeModel()->deviceItem(serial);
    QVERIFY(device);
    QVERIFY(device->data(Role::OnlineRole).toBool());
    QVERIFY(!window->treeModel()->deviceItem("KD200069")->data(Role::OnlineRole).toBool());
}

QTEST_MAIN(TestSyncDlg)
#include "tst_syncdlg.moc"
