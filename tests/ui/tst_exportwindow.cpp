/*
 * Drives a MainWindow through its export paths against one temporary data directory. initTestCase
 * fills that directory once with device K0, which has two ECG records with detail files, one
 * oximeter record and a 120-second Holter recording. Each test gets a freshly built, shown window,
 * picks a type node in the record tree with selectType, selects list rows and builds the list's
 * context menu, whose Export actions are found by object name. DialogSeam is given the save
 * dialog's answer before an action fires, and afterwards lists every dialog shown, in order, as
 * text. Exports end on another thread, so tests wait for the written file or the next dialog
 * before reading the result back.
 */
#include "export/EdfFileReader.h"
#include "holter/HolterFileBuilder.h"
#include "support/FileJobs.h"
#include "support/LocalZone.h"
#include "support/RecordFixture.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "holter/HolterReport.h"
#include "holter/HolterReportDocument.h"
#include "report/ReportRecord.h"
#include "res/ResourceInit.h"
#include "support/TypedRecords.h"
#include "ui/DialogSeam.h"
#include "ui/MainWindow.h"
#include "ui/RecordExport.h"
#include "ui/holter/HolterReportViewer.h"
#include "ui/records/MyListWidget.h"
#include "ui/records/RecordTreeModel.h"
#include "ui/records/TreeViewST.h"
#include "ui/report/ReportViewer.h"

#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The window's exports: the record list's Export menu (EDF+ of the chosen recording, CSV of the
// list, FHIR of the selection) and the EDF+ buttons of the report viewers, written off the
// interface thread through the save dialog.
class TestExportWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menuFollowsTheSelection();
    void edfAndCsvFromTheList();
    void failureIsShownAndCancelWritesNothing();
    void cancelledExportLeavesNoFile_data();
    void cancelledExportLeavesNoFile();
    void reportViewersExportEdf();
    void screenshot();

private:
    void selectType(int checkType);
    QAction *action(QMenu *menu, const char *name) const;
    // Triggers the action with the save dialog answered by path; true once the export finished.
    bool exportTo(QAction *action, const QString &path);
    StoredRecord stored(int checkType) const;

    // Holds the data directory for the whole run, so the database and the files written in
    // initTestCase serve every test.
    QTemporaryDir dir;
    // Built in init and destroyed in cleanup, so no test sees another test's window.
    std::unique_ptr<MainWindow> window;
};

// Time key of the Holter recording, used both for its database row and for its file name.
static const char HolterTime[] = "20240307140509";

// Runs once before all tests: points the config and the database at dir, then stores the device,
// its user and every record that later tests select by check type.
void TestExportWindow::initTestCase()
{
    initKzResources();
    QVERIFY(dir.isValid());
    CfgSingleton()->setDataDir(dir.path());
    CfgSingleton()->setLanguage(1);
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    DbOperator *db = DbSingleton();
    const RecordFixture fixture(dir.path());
    QVERIFY(RecordFixture::storeDevice("K0", 0));
    const User ann = RecordFixture::user("K0", "Ann Lee", "M7", 1, QDate(1950, 2, 3));
    QCOMPARE(db->insertUsers("K0", {ann}), 1);

    // The two ECG records sit at RecordFixture::at(0) and at(1). Each gets a detail file of 2500
    // samples, the count edfAndCsvFromTheList expects back from the EDF.
    QVector<EcgRecord> ecgs;
    for (int i = 0; i < 2; ++i) {
        EcgRecord e;
        e.time = RecordFixture::at(i);
        e.way = 2;
        ecgs << e;
        QVERIFY(fixture.writeDetailFile("K0", e.time, RecordFixture::header(70, 90, 370, 400, 0, 0),
                                        RecordFixture::ecgSamples(2500)));
    }
    QCOMPARE(db->insertEcg("K0", ecgs), 2);
    // No detail file is written for the oximeter record; it is the case in which the menu keeps
    // EDF disabled.
    OxiRecord oxi;
    oxi.time = RecordFixture::at(5);
    oxi.spo2 = 97;
    QCOMPARE(insertOxi(db, "K0", {oxi}), 1);

    // 120 seconds of wave: reportViewersExportEdf expects 15000 values back, which is 120 × 125 at
    // the 125 samples per data record it checks.
    HolterFileBuilder holter;
    holter.lengthSeconds = 120;
    holter.wave = HolterFileBuilder::packedBeats(2);
    // The database row and the Holter file are stored separately under the same time key;
    // recordingPath later finds the file from the row.
    QVERIFY(db->insertHolter("K0", HolterTime, ann, 120));
    QVERIFY(fixture.writeFile("K0", HolterTime, holter.build()));
}

// Clears the queued answers and recorded dialogs of the previous test, then waits until the new
// window is exposed, so tests work on a laid-out, visible window.
void TestExportWindow::init()
{
    DialogSeam::reset();
    window = std::make_unique<MainWindow>(DownloadOptions{dir.path()});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestExportWindow::cleanup()
{
    window.reset();
    DialogSeam::reset();
}

// Makes K0's child node whose CheckTypeRole equals checkType the tree's current index; the list
// rows the tests then select belong to that type. processEvents lets the change be handled before
// the caller touches those rows.
void TestExportWindow::selectType(int checkType)
{
    QStandardItem *device = window->treeModel()->deviceItem("K0");
    QVERIFY(device);
    for (int row = 0; row < device->rowCount(); ++row) {
        if (device->child(row)->data(RecordTreeModel::CheckTypeRole).toInt() == checkType) {
            window->findChild<TreeViewST *>("treeView")->setCurrentIndex(device->child(row)->index());
            QCoreApplication::processEvents();
            return;
        }
    }
    // Reached only when K0 has no node of that type.
    QFAIL("no such type node");
}

// findChild searches all descendants, so actions of the Export submenu are found from the top
// menu. A null menu gives null.
QAction *TestExportWindow::action(QMenu *menu, const char *name) const
{
    return menu ? menu->findChild<QAction *>(name) : nullptr;
}

bool TestExportWindow::exportTo(QAction *chosen, const QString &path)
{
    // A missing or disabled action is never triggered and counts as no export.
    if (!chosen || !chosen->isEnabled())
        return false;
    DialogSeam::answerNextFile(path);
    chosen->trigger();
    // The export runs on its own thread; its file appears once it is complete.
    return QTest::qWaitFor([&] { return QFile::exists(path) || DialogSeam::shown().size() > 1; }, 20000);
}

// An unreadable file gives an empty array, so the contains checks on it fail.
static QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first K0 record of checkType from the database, or a default StoredRecord when there is
// none.
StoredRecord TestExportWindow::stored(int checkType) const
{
    const QVector<StoredRecord> records = DbSingleton()->queryRecords(checkType, "K0");
    return records.isEmpty() ? StoredRecord() : records.first();
}

// Rebuilds the menu after each selection change. With nothing selected, only CSV of the three
// exports is enabled; EDF needs exactly one selected record with a waveform, and FHIR needs a
// selection.
void TestExportWindow::menuFollowsTheSelection()
{
    selectType(CheckType::Ecg);
    MyListWidget *list = window->findChild<MyListWidget *>("listWidget");
    list->clearSelection();
    std::unique_ptr<QMenu> none(window->listContextMenu());
    QVERIFY(!action(none.get(), "actionExportEdf")->isEnabled());
    QVERIFY(action(none.get(), "actionExportCsv")->isEnabled());
    QVERIFY(!action(none.get(), "actionExportFhir")->isEnabled());

    list->item(0)->setSelected(true);
    std::unique_ptr<QMenu> one(window->listContextMenu());
    QVERIFY(action(one.get(), "actionExportEdf")->isEnabled());
    QVERIFY(action(one.get(), "actionExportFhir")->isEnabled());

    // item(1) joins item(0), giving two selected records.
    list->item(1)->setSelected(true);
    std::unique_ptr<QMenu> two(window->listContextMenu());
    QVERIFY(!action(two.get(), "actionExportEdf")->isEnabled()); // one recording a file
    QVERIFY(action(two.get(), "actionExportFhir")->isEnabled());

    selectType(CheckType::Oximeter);
    list->item(0)->setSelected(true);
    std::unique_ptr<QMenu> oximeter(window->listContextMenu());
    QVERIFY(!action(oximeter.get(), "actionExportEdf")->isEnabled()); // no waveform
    QVERIFY(action(oximeter.get(), "actionExportCsv")->isEnabled());
}

// Exports the selected ECG record as EDF+ and FHIR, and the whole list as CSV, all from the one
// menu built here.
void TestExportWindow::edfAndCsvFromTheList()
{
    selectType(CheckType::Ecg);
    MyListWidget *list = window->findChild<MyListWidget *>("listWidget");
    list->item(0)->setSelected(true);
    QTemporaryDir out;

    std::unique_ptr<QMenu> menu(window->listContextMenu());
    const QString edfPath = out.filePath("list.edf");
    QVERIFY(exportTo(action(menu.get(), "actionExportEdf"), edfPath));
    QCOMPARE(DialogSeam::shown().size(), 1); // the save dialog, no box
    // The suggested file name carries the time of RecordFixture::at(1), so list row 0 is that
    // record, the newest first as in the CSV.
    QVERIFY(DialogSeam::shown().first().endsWith("/K0_" + RecordFixture::at(1).toText() + ".edf"));
    const EdfFileReader edf(edfPath);
    QVERIFY(edf.ok);
    QCOMPARE(edf.label(), QString("ECG II"));
    QCOMPARE(edf.millivolts.size(), 2500);
    // A successful export remembers the chosen folder as the last save directory.
    QCOMPARE(CfgSingleton()->getLastSaveDir(), out.path());

    // Cleared between exports, so shown() counts again from the next save dialog.
    DialogSeam::reset();
    const QString csvPath = out.filePath("list.csv");
    {
        // The zone holds only within this block, that is, for the CSV export, whose ISO times
        // carry its offset.
        const LocalZone berlin(LocalZone::berlin());
        QVERIFY(exportTo(action(menu.get(), "actionExportCsv"), csvPath));
    }
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.size(), 4); // header, two records, the empty rest after the last line end
    QVERIFY(lines[0].startsWith("flowid,checktime,checkType,typeName,userId,Time,isoTime,Duration,HR"));
    // The newest first, its time also as ISO 8601 with the offset of the zone it was written in.
    QVERIFY2(lines[1].contains(",2026-03-04T10:01:00+01:00,"), lines[1].constData());

    // The selection only: the chosen record's heart rate, not the other's.
    DialogSeam::reset();
    const QString fhirPath = out.filePath("selection.json");
    QVERIFY(exportTo(action(menu.get(), "actionExportFhir"), fhirPath));
    const QByteArray bundle = readAll(fhirPath);
    // The heart-rate entry's id joins the record's time text with "K0-hr"; only the selected
    // record's id may appear.
    QVERIFY(bundle.contains("\"" + RecordFixture::at(1).toText().toLatin1() + "K0-hr\""));
    QVERIFY(!bundle.contains(RecordFixture::at(0).toText().toLatin1() + "K0-hr"));
    // Checks the bundle with the program named by KZ_NODE, given the script in KZ_FHIR_PROFILE and
    // the file. The merged output becomes the failure message, and the run must end normally with
    // code 0 within 60 s.
    QProcess profile;
    profile.setProcessChannelMode(QProcess::MergedChannels);
    profile.start(qEnvironmentVariable("KZ_NODE"), {qEnvironmentVariable("KZ_FHIR_PROFILE"), fhirPath});
    QVERIFY(profile.waitForFinished(60000));
    QVERIFY2(profile.exitStatus() == QProcess::NormalExit && profile.exitCode() == 0, profile.readAll().constData());
}

// An empty answer cancels the save dialog; the save dialog then stays the only dialog, so nothing
// else was shown. A path inside a folder that does not exist then ends with a failure box, which
// exportTo counts as finished.
void TestExportWindow::failureIsShownAndCancelWritesNothing()
{
    selectType(CheckType::Ecg);
    window->findChild<MyListWidget *>("listWidget")->item(0)->setSelected(true);
    std::unique_ptr<QMenu> menu(window->listContextMenu());

    DialogSeam::answerNextFile(QString()); // cancelled
    action(menu.get(), "actionExportCsv")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(DialogSeam::shown().size(), 1);

    DialogSeam::reset();
    QVERIFY(exportTo(action(menu.get(), "actionExportCsv"), dir.filePath("no/such/folder/list.csv")));
    QVERIFY(DialogSeam::shown().last().startsWith("Export: Export failed: "));
    QVERIFY(DialogSeam::shown().last().contains("could not be written"));
}

// Cancel in the export's progress dialog: no file under the name, none beside it, no box.
void TestExportWindow::cancelledExportLeavesNoFile_data()
{
    // One row per Export action, with the file name the save dialog returns.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::newRow("edf") << "actionExportEdf"
                         << "ecg.edf";
    QTest::newRow("csv") << "actionExportCsv"
                         << "list.csv";
    QTest::newRow("fhir") << "actionExportFhir"
                          << "bundle.json";
}

// The progress cancel is queued with the file answer before the trigger. fileJobsEnded waits for
// the background job, after which the directory listing, hidden and system files included, must be
// empty.
void TestExportWindow::cancelledExportLeavesNoFile()
{
    QFETCH(QString, action);
    QFETCH(QString, name);
    selectType(CheckType::Ecg);
    window->findChild<MyListWidget *>("listWidget")->item(0)->setSelected(true);
    std::unique_ptr<QMenu> menu(window->listContextMenu());
    QTemporaryDir out;
    DialogSeam::answerNextFile(out.filePath(name));
    DialogSeam::cancelNextProgress();
    // this-> is needed because the fetched QString named action hides the member function.
    this->action(menu.get(), qPrintable(action))->trigger();
    QVERIFY(fileJobsEnded());
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    QCOMPARE(DialogSeam::shown().size(), 1); // the save dialog
}

// Each viewer's EDF+ button writes through the save dialog off the interface thread, so the test
// polls up to 20 s for the file before reading it.
void TestExportWindow::reportViewersExportEdf()
{
    QTemporaryDir out;
    ReportViewer viewer;
    viewer.setData(ReportRecord::load(*DbSingleton(), stored(CheckType::Ecg),
                                      RecordItemViewBuilder::settingsFrom(*CfgSingleton())));
    QPushButton *button = viewer.findChild<QPushButton *>("btnExportEdf");
    QVERIFY(!button->isHidden());
    DialogSeam::answerNextFile(out.filePath("viewer.edf"));
    button->click();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out.filePath("viewer.edf")), 20000);
    QVERIFY(EdfFileReader(out.filePath("viewer.edf")).ok);

    // The Holter viewer takes the recording's file, loaded into a HolterReport, together with its
    // database record.
    const ReportRecord recording = ReportRecord::load(*DbSingleton(), stored(CheckType::Holter),
                                                      RecordItemViewBuilder::settingsFrom(*CfgSingleton()));
    HolterReport reviewed;
    QVERIFY(reviewed.loadFile(HolterReportDocument::recordingPath(recording.record, dir.path())));
    HolterReportViewer holterViewer(reviewed, recording);
    DialogSeam::answerNextFile(out.filePath("holter.edf"));
    holterViewer.findChild<QPushButton *>("btnExportEdf")->click();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out.filePath("holter.edf")), 20000);
    const EdfFileReader holter(out.filePath("holter.edf"));
    QVERIFY(holter.ok);
    QCOMPARE(holter.header.signalparam[0].smp_in_datarecord, 125);
    QCOMPARE(holter.millivolts.size(), 2 * 7500);
}

// KZ_SCREENSHOT_DIR=dir: the window with the list's menu open on Export (export-menu.png).
void TestExportWindow::screenshot()
{
    const QString folder = qEnvironmentVariable("KZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("KZ_SCREENSHOT_DIR not set");
    QFile style(":/res/qss/qsstest.qss");
    if (style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    window->resize(1100, 700);
    selectType(CheckType::Ecg);
    MyListWidget *list = window->findChild<MyListWidget *>("listWidget");
    list->item(0)->setSelected(true);
    QTest::qWait(50);
    std::unique_ptr<QMenu> menu(window->listContextMenu());
    QMenu *exports = menu->findChild<QMenu *>("menuExport");
    menu->adjustSize();
    exports->adjustSize();
    // Menus are windows of their own: painted onto the window's picture where they would open.
    QPixmap picture = window->grab();
    const QPoint at = list->mapTo(window.get(), QPoint(120, 60));
    QPainter painter(&picture);
    painter.drawPixmap(at, menu->grab());
    // The submenu is drawn at the menu's right edge, 2 pixels over it and level with its top.
    painter.drawPixmap(at + QPoint(menu->width() - 2, 0), exports->grab());
    painter.end();
    QVERIFY(picture.save(folder + "/export-menu.png"));
}

// QTEST_MAIN builds the application object and runs each private slot of the class as a test.
QTEST_MAIN(TestExportWindow)
#include "tst_exportwindow.moc"
