// The main window as a user meets it, on a record store made in the test: what the tree's nodes
// show, when Print and PDF may be pressed, the deletion menus with their questions, the model-53
// filters, the online marks and the device panel, unit changes and the remembered geometry.
//
// KZ_SCREENSHOT_DIR=dir saves pictures of the window and the device panel there.
#include "common/config/Config.h"
#include "presentation/FontSubstitutes.h"
#include "records/CheckType.h"
#include "res/ResourceInit.h"
#include "support/FileJobs.h"
#include "support/RecordFixture.h"
#include "support/TypedRecords.h"
#include "ui/DeviceWidget.h"
#include "ui/DialogSeam.h"
#include "ui/MainWindow.h"
#include "ui/records/MyListWidget.h"
#include "ui/records/RecordListController.h"
#include "ui/records/RecordTreeModel.h"
#include "ui/records/TreeViewST.h"

#include "ui/report/ReportViewer.h"
#include "ui/report/TrendDialog.h"
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>
#include <QtTest>

#include <memory>

using Role = RecordTreeModel::Role;

// Each test gets a fresh MainWindow from init and loses it in cleanup, but the record store built
// in initTestCase is shared. QtTest runs the slots in declaration order, so
// deleteQuestionsNameWhatAndDefaultToNo still sees KTYPE's four records before
// deleteAllOfATypeAndSelected removes them, and deletingAMultiTestUserStoresItHidden leaves M7
// hidden for any later test.
class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Starts with an empty path; initTestCase replaces it once the temporary folder exists.
    RecordFixture fixture{QString()};
    // Held by unique_ptr so a test can destroy the window and build a new one, which shows what is
    // rebuilt from the config and the store.
    std::unique_ptr<MainWindow> window;

    void openWindow();
    // checkType 0 asks for the device node itself; with a type and no userId it returns the type
    // node, and with both, that type's user node.
    QModelIndex node(const QString &serial, int checkType = 0, const QString &userId = QString()) const;
    void select(const QModelIndex &index);
    // Both helpers look widgets up by object name, so a renamed widget gives null and the test
    // crashes rather than fails.
    MyListWidget *list() const { return window->findChild<MyListWidget *>("listWidget"); }
    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(name); }
    // Returns false both when the node's menu has no action with that object name and when the
    // action is disabled, so QVERIFY(triggerMenu(...)) also fails on a greyed-out entry.
    bool triggerMenu(const QModelIndex &index, const char *action);
    static QStringList labelTexts(QWidget *widget);
    static void saveScreenshot(QWidget *widget, const QString &name);
    // Refuses, inside the record store, the deletion of the record with this key.
    bool refuseDeletion(const QString &flowid, bool refuse);

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsOnTheFirstDevice();
    void trendsOfAUser();
    void trendPointOpensItsRecord_data();
    void trendPointOpensItsRecord();
    void printEnableRule_data();
    void printEnableRule();
    void printAsksForAPrinterAndPdfIsWritten();
    void mixedSelectionIsNamedAfterItsFirstReport();
    void deleteQuestionsNameWhatAndDefaultToNo_data();
    void deleteQuestionsNameWhatAndDefaultToNo();
    void deleteAllOfADevice();
    void deleteAllOfATypeAndSelected();
    void deletingAMultiTestUserStoresItHidden();
    void model53Filters();
    void connectionMarksAndDevicePanel();
    void unitChangeRendersAgain_data();
    void unitChangeRendersAgain();
    void geometryRestored_data();
    void geometryRestored();
    void savedGeometryIsFittedToTheScreen_data();
    void savedGeometryIsFittedToTheScreen();
    void listHeaderSaysWhoseRecords();
    void screenshots();
};

// K0 (model 0): two ECGs, an oximeter, a thermometer, a pedometer and a Daily Check of Ann,
// KM (model 19): multi tests of M7 and M8. K53 and KTYPE (model 53): Daily Checks of users A
// and B; KSLOW (model 53): two slow-pulse Daily Checks of user A. KDEL (model 0): records to
// delete with their files.
void TestMainWindow::initTestCase()
{
    initKzResources();
    FontSubstitutes::install();
    QVERIFY(dir.isValid());
    // Rebuilt with the real folder so that detail files land under the same data directory the
    // database is given.
    fixture = RecordFixture(dir.path());
    CfgSingleton()->setDataDir(dir.path());
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    DbOperator *db = DbSingleton();
    // Devices are stored oldest first; the tree lists the newest first, so K0, stored last,
    // becomes row 0 and the first device shown.
    QVERIFY(RecordFixture::storeDevice("KSLOW", 53)); // the oldest: the tree's last device
    QVERIFY(RecordFixture::storeDevice("KTYPE", 53));
    QVERIFY(RecordFixture::storeDevice("K53", 53));
    QVERIFY(RecordFixture::storeDevice("KDEL", 0));
    QVERIFY(RecordFixture::storeDevice("KM", 19));
    QVERIFY(RecordFixture::storeDevice("K0", 0));
    const User ann = RecordFixture::user("K0", "Ann Lee", "M6", 1, QDate(1950, 2, 3));
    QCOMPARE(db->insertUsers("K0", {ann}), 1);
    // One set of 7500 samples is reused for every detail file written below.
    const QVector<qint16> wave = RecordFixture::ecgSamples(7500);

    EcgRecord ecg;
    ecg.time = RecordFixture::at(2);
    ecg.way = 1;
    // Copied from ecg so only the time differs; at(2) is the newer ECG and at(1) the older, which
    // the mixed-selection test relies on.
    EcgRecord ecg2 = ecg;
    ecg2.time = RecordFixture::at(1);
    QCOMPARE(db->insertEcg("K0", {ecg, ecg2}), 2);
    QVERIFY(fixture.writeDetailFile("K0", ecg.time, RecordFixture::header(72, 96, 380, 410, 5, 0), wave));
    QVERIFY(fixture.writeDetailFile("K0", ecg2.time, RecordFixture::header(64, 92, 370, 400, 0, 0), wave));
    OxiRecord oxi;
    oxi.time = RecordFixture::at(3);
    oxi.spo2 = 97;
    oxi.pr = 72;
    QCOMPARE(insertOxi(db, "K0", {oxi}), 1);
    TempRecord temp;
    temp.time = RecordFixture::at(4);
    temp.temp = 365;
    QCOMPARE(insertTemp(db, "K0", {temp}), 1);
    PedoRecord pedo;
    pedo.time = RecordFixture::at(5);
    pedo.steps = 4358;
    pedo.distance = 322;
    // 4358 steps is the only pedometer value, so the trend dialog's highest steps must be 4358.
    QCOMPARE(insertPedo(db, "K0", ann.userId, {pedo}), 1);
    DailyCheckRecord daily;
    daily.time = RecordFixture::at(6);
    daily.spo2 = 96;
    // SpO2 96 at at(6) is the point the trend test clicks to open this Daily Check's report.
    QCOMPARE(insertDailyCheck(db, "K0", ann.userId, {daily}), 1);
    QVERIFY(fixture.writeDetailFile("K0", daily.time, RecordFixture::header(75, 90, 370, 400, 0, 0), wave));
    // i = 0 stores M7 (Ann) at at(16) and at(17); i = 1 stores M8 (Bo) at at(18) and at(19). That
    // gives two records per user and four under the type node, and deleting M7 leaves two.
    for (int i = 0; i < 2; ++i) {
        const User patient =
            RecordFixture::user("KM", i ? "Bo Park" : "Ann Lee", i ? "M8" : "M7", 1, QDate(1950, 2, 3), 1);
        MultiTestRecord multi;
        multi.time = RecordFixture::at(16 + 2 * i);
        multi.oxi_spo2 = 97;
        multi.bp_sys = 120;
        multi.bp_dia = 80;
        MultiTestRecord second = multi;
        second.time = RecordFixture::at(17 + 2 * i);
        QVERIFY(db->ensureMultiTestReportUser("KM", patient));
        QCOMPARE(db->insertMultiTests("KM", patient, {multi, second}), 2);
    }

    const User a53 = RecordFixture::user("K53", " ", QString(), 0, QDate(1980, 1, 1));
    QCOMPARE(db->insertUsers("K53", {a53}), 1);
    QVector<DailyCheckRecord> dailies;
    for (int i = 0; i < 4; ++i) {
        DailyCheckRecord d;
        d.time = RecordFixture::at(20 + i);
        // Flags run 1, 2, 1, 2 and results 0, 0, 4, 4, so user A has one regular record (i = 0)
        // and one irregular record (i = 2). Filtering by A gives 2 rows, and A with irregular
        // gives 1.
        d.bpFlag = quint8(1 + i % 2); // users A and B
        dailies << d;
        // Results: regular (0) for the first two, irregular (4) for the others.
        QVERIFY(fixture.writeDetailFile("K53", d.time, RecordFixture::header(70, 90, 370, 400, 0, i < 2 ? 0 : 4, 2),
                                        wave, true));
    }
    QCOMPARE(insertDailyCheck(db, "K53", a53.userId, dailies), 4);
    const User slow = RecordFixture::user("KSLOW", " ", QString(), 0, QDate(1980, 1, 1));
    QCOMPARE(db->insertUsers("KSLOW", {slow}), 1);
    // Both records belong to user A with result 2, so KSLOW's boxes can offer only "A" and "Slow
    // heart rate".
    QVector<DailyCheckRecord> slowDailies(2);
    for (int i = 0; i < slowDailies.size(); ++i) {
        slowDailies[i].time = RecordFixture::at(30 + i);
        slowDailies[i].bpFlag = 1; // user A; result 2: slow heart rate
        QVERIFY(fixture.writeDetailFile("KSLOW", slowDailies[i].time, RecordFixture::header(50, 90, 370, 400, 0, 2, 2),
                                        wave, true));
    }
    QCOMPARE(insertDailyCheck(db, "KSLOW", slow.userId, slowDailies), 2);
    const User t53 = RecordFixture::user("KTYPE", " ", QString(), 0, QDate(1980, 1, 1));
    QCOMPARE(db->insertUsers("KTYPE", {t53}), 1);
    // Reuses K53's times and flags, but no detail files are written for KTYPE; its four records
    // serve the deletion tests.
    QCOMPARE(insertDailyCheck(db, "KTYPE", t53.userId, dailies), 4);

    QVector<EcgRecord> ecgs;
    // Each KDEL ECG gets its detail file plus a ".wav" of 16 zero bytes. With the oximeter and
    // thermometer records below that makes the 5 records the device question counts.
    for (int i = 0; i < 3; ++i) {
        EcgRecord e;
        e.time = RecordFixture::at(40 + i);
        ecgs << e;
        QVERIFY(fixture.writeDetailFile("KDEL", e.time, RecordFixture::header(70, 90, 370, 400, 0, 0), wave));
        QVERIFY(fixture.writeFile("KDEL", e.time.toText() + ".wav", QByteArray(16, '\0')));
    }
    QCOMPARE(db->insertEcg("KDEL", ecgs), 3);
    OxiRecord delOxi;
    // at(50) matters: deleteAllOfADevice builds this record's key from it to make the store refuse
    // its deletion.
    delOxi.time = RecordFixture::at(50);
    TempRecord delTemp;
    delTemp.time = RecordFixture::at(51);
    QCOMPARE(insertOxi(db, "KDEL", {delOxi}), 1);
    QCOMPARE(insertTemp(db, "KDEL", {delTemp}), 1);
}

void TestMainWindow::init()
{
    DialogSeam::reset();
    // Every window opens in the same state: language 1 (one test switches to 2), temperature
    // setting on (the unit test turns it off) and no saved size or splitter, so geometry saved by
    // an earlier test does not carry over.
    CfgSingleton()->setLanguage(1);
    CfgSingleton()->setTemp(true);
    CfgSingleton()->setMaxSize(false);
    CfgSingleton()->setMainwindowSize(QSize());
    CfgSingleton()->setMainwindowSplitter(QByteArray());
    openWindow();
}

void TestMainWindow::cleanup()
{
    // Destroying the window here also destroys the dialogs it owns, such as TrendDialog and
    // ReportViewer.
    window.reset();
    DialogSeam::reset();
}

void TestMainWindow::openWindow()
{
    window = std::make_unique<MainWindow>(DownloadOptions{dir.path()});
    window->show();
    // Waits until the window is shown on screen, so later checks of visibility, current index and
    // geometry see a mapped window.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

QModelIndex TestMainWindow::node(const QString &serial, int checkType, const QString &userId) const
{
    QStandardItem *device = window->treeModel()->deviceItem(serial);
    // An unknown serial gives an invalid index whatever type or user is asked for.
    if (!device || checkType == 0)
        return device ? device->index() : QModelIndex();
    for (int row = 0; row < device->rowCount(); ++row) {
        QStandardItem *type = device->child(row);
        // Type nodes are matched by CheckTypeRole, not by row, so the order of types under a
        // device does not matter.
        if (type->data(Role::CheckTypeRole).toInt() != checkType)
            continue;
        if (userId.isEmpty())
            return type->index();
        for (int u = 0; u < type->rowCount(); ++u) {
            // User nodes are matched by UserIdRole, for example "K0Ann Lee" under K0 or "M7" under
            // KM.
            if (type->child(u)->data(Role::UserIdRole).toString() == userId)
                return type->child(u)->index();
        }
    }
    return QModelIndex();
}

void TestMainWindow::select(const QModelIndex &index)
{
    window->findChild<TreeViewST *>("treeView")->setCurrentIndex(index);
    // Handles pending events once after the change, whereas model53Filters calls setCurrentIndex
    // directly to look at the window before any event is handled.
    QCoreApplication::processEvents();
}

bool TestMainWindow::triggerMenu(const QModelIndex &index, const char *action)
{
    // The menu is deleted when this returns; the triggered action runs first, and processEvents
    // then lets queued work from it finish.
    std::unique_ptr<QMenu> menu(window->contextMenuFor(index));
    QAction *chosen = menu ? menu->findChild<QAction *>(action) : nullptr;
    if (!chosen || !chosen->isEnabled())
        return false;
    chosen->trigger();
    QCoreApplication::processEvents();
    return true;
}

QStringList TestMainWindow::labelTexts(QWidget *widget)
{
    QStringList texts;
    // findChildren searches recursively, so labels nested inside the row widget are included.
    for (const QLabel *label : widget->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

void TestMainWindow::saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("KZ_SCREENSHOT_DIR");
    // Does nothing unless KZ_SCREENSHOT_DIR is set, so pictures are taken only on request.
    if (!folder.isEmpty())
        QVERIFY(widget->grab().save(folder + "/" + name));
}

// Opens a second SQLite connection named "refuser" on the same database file. With refuse it adds
// a BEFORE DELETE trigger on tb_devCheck that aborts for that flowid; otherwise it drops the
// trigger. The trigger name is fixed, so only one refusal can be in place: a second call with
// refuse fails because the trigger exists.
bool TestMainWindow::refuseDeletion(const QString &flowid, bool refuse)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "refuser");
    db.setDatabaseName(DbSingleton()->databasePath());
    bool ok = db.open();
    {
        QSqlQuery query(db);
        ok = ok && (refuse ? query.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON tb_devCheck WHEN "
                                                       "OLD.flowid = '%1' BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                            .arg(flowid))
                           : query.exec(QStringLiteral("DROP TRIGGER refuse")));
        if (!ok)
            qWarning() << query.lastError().text();
    }
    db.close();
    // The handle is emptied before removeDatabase, which expects no QSqlDatabase object still
    // using the connection.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("refuser");
    return ok;
}

void TestMainWindow::startsOnTheFirstDevice()
{
    // The newest stored device comes first and is shown at once, with its panel.
    QStandardItemModel *model = window->treeModel();
    // Six devices were stored, one top-level node each.
    QCOMPARE(model->rowCount(), 6);
    QCOMPARE(model->item(0)->data(Role::SerialRole).toString(), QString("K0"));
    QCOMPARE(window->findChild<TreeViewST *>("treeView")->currentIndex(), model->index(0, 0));
    QVERIFY(window->recordList()->deviceWidget());
    QCOMPARE(window->recordList()->deviceWidget()->serialNumber(), QString("K0"));
    // Nothing is selected on a device node, so Print and PDF start disabled.
    QVERIFY(!button("btnPrint")->isEnabled());
    QVERIFY(!button("btnPDF")->isEnabled());
    QCOMPARE(window->windowTitle(), QString("Kelvo Zevuvuz Pro"));
    QVERIFY(window->findChild<QComboBox *>("comboBox_user")->isHidden());
}

void TestMainWindow::printEnableRule_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<bool>("selectFirst");
    QTest::addColumn<bool>("printable");

    // A device node never allows printing, even when selectFirst asks for a row.
    QTest::newRow("device node: never") << "K0" << 0 << QString() << true << false;
    QTest::newRow("ECG type, a record selected") << "K0" << int(CheckType::Ecg) << QString() << true << true;
    QTest::newRow("ECG type, nothing selected") << "K0" << int(CheckType::Ecg) << QString() << false << false;
    QTest::newRow("oximeter type: no report") << "K0" << int(CheckType::Oximeter) << QString() << true << false;
    QTest::newRow("thermometer type: no report") << "K0" << int(CheckType::Thermometer) << QString() << true << false;
    QTest::newRow("Daily Check type with users") << "K0" << int(CheckType::DailyCheck) << QString() << true << true;
    QTest::newRow("Daily Check user node") << "K0" << int(CheckType::DailyCheck) << "K0Ann Lee" << true << true;
    QTest::newRow("pedometer user node: no report")
        << "K0" << int(CheckType::Pedometer) << "K0Ann Lee" << true << false;
    QTest::newRow("sleep monitor type without records")
        << "K0" << int(CheckType::SleepMonitor) << QString() << true << false;
    QTest::newRow("model-53 Daily Check (plain type)")
        << "K53" << int(CheckType::DailyCheck) << QString() << true << true;
}

void TestMainWindow::printEnableRule()
{
    QFETCH(QString, serial);
    QFETCH(int, checkType);
    QFETCH(QString, userId);
    QFETCH(bool, selectFirst);
    QFETCH(bool, printable);

    // From a printable selection, so that a disabled result is the node's doing.
    select(node("K0", CheckType::Ecg));
    // Selects row 0 under K0's ECG type to reach an enabled state first.
    list()->item(0)->setSelected(true);
    QVERIFY(button("btnPrint")->isEnabled());

    const QModelIndex index = node(serial, checkType, userId);
    QVERIFY(index.isValid());
    select(index);
    // Clears what the last node left selected, so only the row chosen below counts.
    list()->clearSelection();
    // Only a selectable first row is selected; otherwise the node is tested with nothing selected.
    if (selectFirst && list()->count() > 0 && (list()->item(0)->flags() & Qt::ItemIsSelectable))
        list()->item(0)->setSelected(true);
    // canPrint and both buttons must agree for every row of the table.
    QCOMPARE(window->canPrint(), printable);
    QCOMPARE(button("btnPrint")->isEnabled(), printable);
    QCOMPARE(button("btnPDF")->isEnabled(), printable);
}

void TestMainWindow::printAsksForAPrinterAndPdfIsWritten()
{
    select(node("K0", CheckType::Ecg));
    list()->item(1)->setSelected(true);
    // Print asks for the printer first (here: cancelled).
    DialogSeam::answerNext(QMessageBox::Cancel);
    QTest::mouseClick(button("btnPrint"), Qt::LeftButton);
    // The cancelled printer question is the only text: nothing printed and no box.
    QCOMPARE(DialogSeam::shown().size(), 1);
    QVERIFY2(DialogSeam::shown().first().startsWith("Print"), qPrintable(DialogSeam::shown().first()));

    // The PDF of the selection: both records, in row order, one page each.
    list()->item(0)->setSelected(true);
    QTemporaryDir out;
    const QString pdf = out.path() + "/selection.pdf";
    DialogSeam::answerNextFile(pdf);
    QTest::mouseClick(button("btnPDF"), Qt::LeftButton);
    QVERIFY(fileJobsEnded());
    QCOMPARE(DialogSeam::shown().size(), 2);
    QVERIFY2(DialogSeam::shown().last().startsWith("Save As: "), qPrintable(DialogSeam::shown().last()));
    // The suggested name starts with the serial and "_Report_"; the mixed-selection test shows it
    // ends with the first report's time and ".pdf".
    QVERIFY2(DialogSeam::shown().last().contains("/K0_Report_"), qPrintable(DialogSeam::shown().last()));
    QProcess info;
    info.start("pdfinfo", {pdf});
    QVERIFY(info.waitForFinished(30000));
    // One page per ECG, so two selected records give "Pages: 2".
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2\\n")));
    // The folder of the saved PDF becomes the remembered save folder.
    QCOMPARE(CfgSingleton()->getLastSaveDir(), out.path());
    // Ctrl+P and Ctrl+S are the buttons' shortcuts, live while the buttons are.
    QCOMPARE(button("btnPrint")->shortcut(), QKeySequence("Ctrl+P"));
    QCOMPARE(button("btnPDF")->shortcut(), QKeySequence("Ctrl+S"));
}

void TestMainWindow::mixedSelectionIsNamedAfterItsFirstReport()
{
    // The newer ECG's waveform file is gone: of the two selected rows only the older one has a
    // report. The PDF is named after it, and it alone is printed.
    const QString newer = fixture.path("K0", RecordFixture::at(2).toText());
    // Moves the detail file of the newer ECG at(2) aside; it is put back before the shown-text
    // checks, so later tests find it.
    QVERIFY(QFile::rename(newer, newer + ".away"));
    select(node("K0", CheckType::Ecg));
    list()->item(0)->setSelected(true);
    list()->item(1)->setSelected(true);
    QTemporaryDir out;
    DialogSeam::answerNextFile(out.path() + "/mixed.pdf");
    QTest::mouseClick(button("btnPDF"), Qt::LeftButton);
    QVERIFY(fileJobsEnded());
    DialogSeam::answerNextPrint(out.path() + "/printed.pdf");
    QTest::mouseClick(button("btnPrint"), Qt::LeftButton);
    QVERIFY(QFile::rename(newer + ".away", newer));
    // Two texts, the Save As dialog and the print dialog, and no error box for the record without
    // a report.
    QCOMPARE(DialogSeam::shown().size(), 2);
    // The name comes from at(1), the older ECG and the only selected record with a report.
    QVERIFY2(DialogSeam::shown().first().endsWith("/K0_Report_" + RecordFixture::at(1).toText() + ".pdf"),
             qPrintable(DialogSeam::shown().first()));
    for (const QString name : {"mixed.pdf", "printed.pdf"}) {
        QProcess info;
        info.start("pdfinfo", {out.path() + "/" + name});
        QVERIFY(info.waitForFinished(30000));
        QVERIFY2(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")),
                 qPrintable(name));
    }
}

// Each question names the device (and type) and the number of records; unanswered (Enter on
// the box) it keeps them all.
void TestMainWindow::deleteQuestionsNameWhatAndDefaultToNo_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("action");   // a menu entry of the node, or "Delete" the key
    QTest::addColumn<int>("selected");     // list rows selected first
    QTest::addColumn<QString>("question"); // after the device's name
    // Selected rows 0, 0, 2, 1 give "all N records", "all N records", "the 2 selected records" and
    // "the selected record".
    QTest::newRow("device") << "KDEL" << 0 << "actionDeleteAll" << 0 << "?\nThis cannot be undone.";
    QTest::newRow("type") << "KTYPE" << int(CheckType::DailyCheck) << "actionDeleteAll" << 0
                          << " \u203a ZoravAdure?\nThis cannot be undone.";
    QTest::newRow("selected") << "KTYPE" << int(CheckType::DailyCheck) << "actionDeleteSelected" << 2
                              << " \u203a ZoravAdure?\nThis cannot be undone.";
    QTest::newRow("one selected, key") << "KTYPE" << int(CheckType::DailyCheck) << "Delete" << 1
                                       << " \u203a ZoravAdure?\nThis cannot be undone.";
}

void TestMainWindow::deleteQuestionsNameWhatAndDefaultToNo()
{
    QFETCH(QString, serial);
    QFETCH(int, checkType);
    QFETCH(QString, action);
    QFETCH(int, selected);
    QFETCH(QString, question);
    // Counts the four record types seeded for KDEL and KTYPE; the count taken before the question
    // must equal the one after.
    const auto stored = [serial] {
        int count = 0;
        for (int type :
             {int(CheckType::Ecg), int(CheckType::Oximeter), int(CheckType::Thermometer), int(CheckType::DailyCheck)})
            count += DbSingleton()->recordCount(serial, type);
        return count;
    };
    const int before = stored();
    select(node(serial, checkType));
    for (int row = 0; row < selected; ++row)
        list()->item(row)->setSelected(true);
    // The key is pressed on the list itself; its question is recorded as "Message:", while a menu
    // entry's question is recorded as "Delete:".
    if (action == "Delete")
        QTest::keyClick(list(), Qt::Key_Delete);
    else
        QVERIFY(triggerMenu(node(serial, checkType), qPrintable(action)));

    const QString device = window->treeModel()->itemFromIndex(node(serial))->text();
    const QString what = selected == 1  ? QString("the selected record")
                         : selected > 1 ? QString("the %1 selected records").arg(selected)
                                        : QString("all %1 records").arg(before);
    const QString of = checkType == 0 ? "of the device " : "of ";
    // For the device row of KDEL this reads "Delete: Delete all 5 records of the device
    // <name>?\nThis cannot be undone.". No answer was queued, so the box's default is taken.
    QCOMPARE(DialogSeam::shown(), QStringList((action == "Delete" ? "Message: Delete " : "Delete: Delete ") + what +
                                              " " + of + device + question));
    QCOMPARE(stored(), before);
}

void TestMainWindow::deleteAllOfADevice()
{
    // The key is the record's time text followed by the serial, which is what the trigger compares
    // with flowid.
    const QString oxiKey = RecordFixture::at(50).toText() + "KDEL";
    const QString firstEcgFile = fixture.path("KDEL", RecordFixture::at(40).toText());
    QVERIFY(QFile::exists(firstEcgFile));

    // The store refuses the oximeter record: the ECGs before it are gone, it and the
    // thermometer record after it stay, and the error box says so.
    QVERIFY(refuseDeletion(oxiKey, true));
    DialogSeam::answerNext(QMessageBox::Yes);
    QVERIFY(triggerMenu(node("KDEL"), "actionDeleteAll"));
    // Two texts: the question, then the error box for the refused record.
    QCOMPARE(DialogSeam::shown().size(), 2);
    QCOMPARE(DialogSeam::shown().at(0), "Delete: Delete all 5 records of the device " +
                                            window->treeModel()->itemFromIndex(node("KDEL"))->text() +
                                            "?\nThis cannot be undone.");
    QVERIFY2(DialogSeam::shown().at(1).startsWith("Error: Fail to delete: "), qPrintable(DialogSeam::shown().at(1)));
    QCOMPARE(DbSingleton()->recordCount("KDEL", CheckType::Ecg), 0);
    QCOMPARE(DbSingleton()->recordCount("KDEL", CheckType::Oximeter), 1);
    QCOMPARE(DbSingleton()->recordCount("KDEL", CheckType::Thermometer), 1);
    // Deleting an ECG also removes its detail file and its ".wav" file.
    QVERIFY(!QFile::exists(firstEcgFile));
    QVERIFY(!QFile::exists(firstEcgFile + ".wav"));
    // The type node's text shows the new count in the form "ECG Recorder  (0)", with two spaces.
    QCOMPARE(window->treeModel()->itemFromIndex(node("KDEL", CheckType::Ecg))->text(), QString("ECG Recorder  (0)"));
    QCOMPARE(window->treeModel()->itemFromIndex(node("KDEL", CheckType::Oximeter))->text(),
             QString("Pulse Oximeter  (1)"));

    // Answered No: nothing happens.
    QVERIFY(refuseDeletion(oxiKey, false));
    // Counted from here: the No question adds one text and the Yes question one more, giving the 2
    // checked below with no error box.
    DialogSeam::reset();
    DialogSeam::answerNext(QMessageBox::No);
    QVERIFY(triggerMenu(node("KDEL"), "actionDeleteAll"));
    QCOMPARE(DbSingleton()->recordCount("KDEL", CheckType::Oximeter), 1);

    DialogSeam::answerNext(QMessageBox::Yes);
    QVERIFY(triggerMenu(node("KDEL"), "actionDeleteAll"));
    QCOMPARE(DialogSeam::shown().size(), 2);
    QCOMPARE(DbSingleton()->recordCount("KDEL", CheckType::Oximeter), 0);
    QCOMPARE(DbSingleton()->recordCount("KDEL", CheckType::Thermometer), 0);
    QCOMPARE(window->treeModel()->itemFromIndex(node("KDEL", CheckType::Thermometer))->text(),
             QString("Thermometer  (0)"));
    // The device stays, now current with its panel.
    QCOMPARE(window->findChild<TreeViewST *>("treeView")->currentIndex(), node("KDEL"));
    QVERIFY(window->recordList()->deviceWidget());
}

void TestMainWindow::deleteAllOfATypeAndSelected()
{
    // "Delete selected items" without a selection says so; with one it asks and deletes it.
    select(node("KTYPE", CheckType::DailyCheck));
    // KTYPE starts with its four seeded Daily Checks.
    QCOMPARE(list()->count(), 4);
    QVERIFY(triggerMenu(node("KTYPE", CheckType::DailyCheck), "actionDeleteSelected"));
    // With nothing selected the entry shows a message instead of a question and deletes nothing.
    QCOMPARE(DialogSeam::shown(), QStringList("Message: No items are selected."));
    list()->item(3)->setSelected(true);
    // Queued before the action so the question it opens is answered Yes.
    DialogSeam::answerNext(QMessageBox::Yes);
    QVERIFY(triggerMenu(node("KTYPE", CheckType::DailyCheck), "actionDeleteSelected"));
    QCOMPARE(DialogSeam::shown().last(), "Delete: Delete the selected record of " +
                                             window->treeModel()->itemFromIndex(node("KTYPE"))->text() +
                                             " \u203a ZoravAdure?\nThis cannot be undone.");
    // The list, the store and the node's count each drop from 4 to 3.
    QCOMPARE(list()->count(), 3);
    QCOMPARE(DbSingleton()->recordCount("KTYPE", CheckType::DailyCheck), 3);
    QVERIFY(window->treeModel()->itemFromIndex(node("KTYPE", CheckType::DailyCheck))->text().endsWith("  (3)"));

    // Delete also asks, and takes the list's selection.
    list()->item(0)->setSelected(true);
    DialogSeam::answerNext(QMessageBox::Yes);
    // Yes to the key's question takes the store from 3 to 2.
    QTest::keyClick(list(), Qt::Key_Delete);
    QCOMPARE(DbSingleton()->recordCount("KTYPE", CheckType::DailyCheck), 2);

    DialogSeam::answerNext(QMessageBox::Yes);
    QVERIFY(triggerMenu(node("KTYPE", CheckType::DailyCheck), "actionDeleteAll"));
    QCOMPARE(DbSingleton()->recordCount("KTYPE", CheckType::DailyCheck), 0);
    QVERIFY(window->treeModel()->itemFromIndex(node("KTYPE", CheckType::DailyCheck))->text().endsWith("  (0)"));
    // An empty type shows the list's "nodataWidget".
    QVERIFY(list()->findChild<QWidget *>("nodataWidget"));
    // Nothing left to select: the entry is off.
    std::unique_ptr<QMenu> menu(window->contextMenuFor(node("KTYPE", CheckType::DailyCheck)));
    QVERIFY(!menu->findChild<QAction *>("actionDeleteSelected")->isEnabled());
    // A pedometer user offers no deletion, only the user's trends.
    std::unique_ptr<QMenu> userMenu(window->contextMenuFor(node("K0", CheckType::Pedometer, "K0Ann Lee")));
    QVERIFY(userMenu);
    // Exactly one entry: Trends.
    QCOMPARE(userMenu->actions().size(), 1);
    QVERIFY(userMenu->findChild<QAction *>("actionTrends"));
}

// "Trends..." of a user node: the dialog over that user's records of every type.
void TestMainWindow::trendsOfAUser()
{
    QVERIFY(triggerMenu(node("K0", CheckType::Pedometer, "K0Ann Lee"), "actionTrends"));
    TrendDialog *dialog = window->findChild<TrendDialog *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QStringList keys;
    // Each series' quantity maps to a key such as "steps" or "spo2" through TrendBuilder::key.
    for (const TrendSeries &series : dialog->shownSeries())
        keys << TrendBuilder::key(series.quantity);
    QVERIFY2(keys.contains("steps") && keys.contains("spo2"), qPrintable(keys.join(' ')));
    // 4358 is the only pedometer value stored, so it is also the highest.
    QVERIFY(dialog->findChild<QLabel *>("figures_steps")->text().contains("Highest: 4358 steps"));
    dialog->close();
}

// A point clicked in the trends opens its record as a double click in the list does: Ann's Daily
// Check (SpO2 96 %) its report; a pedometer's day has none, and the dialog says so.
void TestMainWindow::trendPointOpensItsRecord_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<int>("minute");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("report");
    // minute and value match what initTestCase stored: the Daily Check at at(6) with SpO2 96, and
    // the pedometer at at(5) with 4358 steps.
    QTest::newRow("Daily Check SpO2") << "spo2" << 6 << 96.0 << true;
    QTest::newRow("pedometer steps") << "steps" << 5 << 4358.0 << false;
}

void TestMainWindow::trendPointOpensItsRecord()
{
    QFETCH(QString, quantity);
    QFETCH(int, minute);
    QFETCH(double, value);
    QFETCH(bool, report);
    QVERIFY(triggerMenu(node("K0", CheckType::Pedometer, "K0Ann Lee"), "actionTrends"));
    TrendDialog *dialog = window->findChild<TrendDialog *>();
    QVERIFY(dialog);
    // Each quantity's chart is found by the name "chart_" plus its key.
    auto *chart = dialog->findChild<QtCharts::QChartView *>("chart_" + quantity);
    QVERIFY(chart);
    QtCharts::QScatterSeries *dots = nullptr;
    // If a chart holds several scatter series, the last one is used.
    for (QtCharts::QAbstractSeries *series : chart->chart()->series()) {
        if (auto *scatter = qobject_cast<QtCharts::QScatterSeries *>(series))
            dots = scatter;
    }
    QVERIFY(dots);
    // No viewer exists yet, so a viewer found after the click came from the click.
    QVERIFY(!window->findChild<ReportViewer *>());
    // The point is given as the chart holds it: x is the record's time in milliseconds since the
    // epoch, y the value.
    emit dots->clicked(QPointF(RecordFixture::at(minute).toDateTime().toMSecsSinceEpoch(), value));
    auto *viewer = window->findChild<ReportViewer *>();
    QCOMPARE(viewer != nullptr, report);
    if (viewer) {
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->record().record.checkType, int(CheckType::DailyCheck));
        QCOMPARE(viewer->record().record.time.toText(), RecordFixture::at(minute).toText());
        viewer->close();
    } else {
        QVERIFY(dialog->findChild<QLabel *>("labelChosen")->text().contains("no report"));
    }
    // Neither case opens a message box; the pedometer case reports only in the dialog's label.
    QVERIFY(DialogSeam::shown().isEmpty());
    dialog->close();
}

void TestMainWindow::deletingAMultiTestUserStoresItHidden()
{
    // Multi Test shows in the edition with language code 2.
    window.reset();
    CfgSingleton()->setLanguage(2);
    openWindow();
    const QModelIndex type = node("KM", CheckType::MultiTest);
    QVERIFY(type.isValid());
    // One user node each for M7 and M8, and "(4)" for their two records each.
    QCOMPARE(window->treeModel()->rowCount(type), 2);
    QVERIFY(window->treeModel()->itemFromIndex(type)->text().endsWith("  (4)"));
    const QModelIndex user = node("KM", CheckType::MultiTest, "M7");
    const QString userName = window->treeModel()->itemFromIndex(user)->data(Role::NameRole).toString();

    DialogSeam::answerNext(QMessageBox::Yes);
    QVERIFY(triggerMenu(user, "actionDeleteUser"));
    QCOMPARE(DialogSeam::shown(),
             QStringList("Delete: Delete the patient " + userName + " and their 2 records on " +
                         window->treeModel()->itemFromIndex(node("KM"))->text() + "?\nThis cannot be undone."));
    // M7 is kept in the store, marked hidden; only its records are gone, and M8 keeps its two.
    QVERIFY(DbSingleton()->isMultiTestUserHidden("KM", "M7"));
    QVERIFY(!DbSingleton()->isMultiTestUserHidden("KM", "M8"));
    QVERIFY(DbSingleton()->queryRecords(CheckType::MultiTest, "KM", "M7").isEmpty());
    QCOMPARE(DbSingleton()->queryRecords(CheckType::MultiTest, "KM", "M8").size(), 2);
    QCOMPARE(window->treeModel()->rowCount(type), 1);
    QVERIFY(!node("KM", CheckType::MultiTest, "M7").isValid());
    QVERIFY(window->treeModel()->itemFromIndex(type)->text().endsWith("  (2)"));

    // A tree built afresh leaves the hidden user out, and counts only the records it shows.
    window.reset();
    // A new window: init is not run again, so it opens in language 2 as well.
    openWindow();
    QCOMPARE(window->treeModel()->rowCount(node("KM", CheckType::MultiTest)), 1);
    const QString typeText = window->treeModel()->itemFromIndex(node("KM", CheckType::MultiTest))->text();
    QVERIFY2(typeText.endsWith("  (2)"), qPrintable(typeText));
}

void TestMainWindow::model53Filters()
{
    auto *users = window->findChild<QComboBox *>("comboBox_user");
    auto *results = window->findChild<QComboBox *>("comboBox_result");
    // Another model's Daily Check has no filters.
    select(node("K0", CheckType::DailyCheck));
    // K0 is model 0; its Daily Check node keeps both boxes hidden.
    QVERIFY(users->isHidden() && results->isHidden());

    const auto texts = [](const QComboBox *box) {
        QStringList all;
        for (int i = 0; i < box->count(); ++i)
            all << box->itemText(i);
        return all;
    };
    auto *tree = window->findChild<TreeViewST *>("treeView");

    // The click shows the list at once; the boxes offer "All" alone and take no choice until
    // the values have come (no event has been handled yet, so none can have come).
    tree->setCurrentIndex(node("K53", CheckType::DailyCheck));
    // The list shows K53's four rows before any event, while the boxes wait for their values.
    QCOMPARE(list()->count(), 4);
    QVERIFY(users->isVisible() && results->isVisible());
    QVERIFY(!users->isEnabled() && !results->isEnabled());
    QCOMPARE(texts(users), QStringList({"All Users"}));
    QCOMPARE(texts(results), QStringList({"All Results"}));
    // QTRY_VERIFY handles events while waiting, which lets the filter values arrive.
    QTRY_VERIFY(users->isEnabled() && results->isEnabled());
    QCOMPARE(texts(users), QStringList({"All Users", "B", "A"}));
    QCOMPARE(texts(results), QStringList({"All Results", "Irregular heart beat", "Regular heart beat"}));
    QCOMPARE(list()->count(), 4);

    users->setCurrentText("A");
    // User A keeps 2 rows (i = 0 and i = 2); adding "Irregular" keeps 1 (i = 2); "All Users" then
    // keeps the 2 irregular rows (i = 2 and i = 3); both at "All" give 4.
    QCOMPARE(list()->count(), 2);
    results->setCurrentText("Irregular heart beat");
    QCOMPARE(list()->count(), 1);
    users->setCurrentIndex(0);
    QCOMPARE(list()->count(), 2);
    results->setCurrentIndex(0);
    QCOMPARE(list()->count(), 4);

    // Leaving the node hides them again.
    select(node("K53"));
    QVERIFY(users->isHidden() && results->isHidden());

    // A second node clicked before the first one's values came: the boxes get the second's
    // values, never the first's (its worker ends too, and its values are dropped).
    QSignalSpy ready(window->recordList(), &RecordListController::filterValuesReady);
    tree->setCurrentIndex(node("K53", CheckType::DailyCheck));
    // No event runs between the two calls, so K53's worker cannot deliver before KSLOW is current.
    tree->setCurrentIndex(node("KSLOW", CheckType::DailyCheck));
    QCOMPARE(list()->count(), 2);
    QTRY_VERIFY(!window->recordList()->filterWorkersRunning());
    // One emission in all, the one for KSLOW.
    QCOMPARE(ready.count(), 1);
    QVERIFY(users->isEnabled() && results->isEnabled());
    QCOMPARE(texts(users), QStringList({"All Users", "A"}));
    QCOMPARE(texts(results), QStringList({"All Results", "Slow heart rate"}));

    // The same with a node without filter boxes second: they stay hidden and empty of values.
    tree->setCurrentIndex(node("K53", CheckType::DailyCheck));
    tree->setCurrentIndex(node("K53"));
    QTRY_VERIFY(!window->recordList()->filterWorkersRunning());
    // Still one: the second run emits nothing, because the device node needs no values.
    QCOMPARE(ready.count(), 1);
    QVERIFY(users->isHidden() && results->isHidden());
    // No result texts are kept for a node without boxes.
    QVERIFY(window->recordList()->filterKeys().resultTexts().isEmpty());
}

void TestMainWindow::connectionMarksAndDevicePanel()
{
    select(node("K0"));
    DeviceWidget *panel = window->recordList()->deviceWidget();
    QVERIFY(panel);
    QCOMPARE(panel->objectName(), QString("devInfoWidget"));
    auto *state = panel->findChild<QLabel *>("labelState");
    QCOMPARE(state->text(), QString("State: Offline"));
    QCOMPARE(panel->findChild<QLabel *>("labelSN")->text(), QString("Serial Number: K0"));
    QCOMPARE(panel->findChild<QLabel *>("labelVersion")->text(), QString("Software Version: V0.0"));
    // The device picture is loaded, not empty.
    QVERIFY(!panel->findChild<QLabel *>("labelDeviceImage")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(panel->findChild<QLabel *>("lblSite1")->text().startsWith("<a href=\"https://"));
    QVERIFY(panel->findChild<QLabel *>("lblSite2")->text().startsWith("<a href=\"https://"));

    QStandardItem *device = window->treeModel()->itemFromIndex(node("K0"));
    // The offline icon at 24 × 24, kept to compare with after each change.
    const QImage offline = device->icon().pixmap(24, 24).toImage();
    // A serial in the second list marks that device online and one in the first list offline;
    // "NOT-STORED" has no node, and other devices such as K53 stay offline.
    window->onConnectChanged({}, {"K0", "NOT-STORED"});
    QCOMPARE(device->data(Role::OnlineRole).toBool(), true);
    QVERIFY(device->icon().pixmap(24, 24).toImage() != offline);
    QCOMPARE(state->text(), QString("State: Connected"));
    QCOMPARE(window->treeModel()->itemFromIndex(node("K53"))->data(Role::OnlineRole).toBool(), false);

    window->onConnectChanged({"K0"}, {});
    QCOMPARE(device->data(Role::OnlineRole).toBool(), false);
    // Back offline, the icon is the same image as before.
    QCOMPARE(device->icon().pixmap(24, 24).toImage(), offline);
    QCOMPARE(state->text(), QString("State: Offline"));
}

void TestMainWindow::unitChangeRendersAgain_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<bool>("changes");
    QTest::newRow("thermometer: Celsius to Fahrenheit") << int(CheckType::Thermometer) << true;
    QTest::newRow("ECG: nothing depends on units") << int(CheckType::Ecg) << false;
}

void TestMainWindow::unitChangeRendersAgain()
{
    QFETCH(int, checkType);
    QFETCH(bool, changes);
    select(node("K0", checkType));
    // The widget of the first row; its labels are read before and after the change.
    QWidget *item = list()->itemWidget(list()->item(0));
    QVERIFY(item);
    const QStringList before = labelTexts(item);
    CfgSingleton()->setTemp(false);
    // The same widget is read again, so a change is expected in place.
    window->onConfigChanged();
    QCOMPARE(labelTexts(item) != before, changes);
}

void TestMainWindow::geometryRestored_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("normal window") << false;
    QTest::newRow("maximised window") << true;
}

void TestMainWindow::geometryRestored()
{
    QFETCH(bool, maximised);
    // A geometry that fits the screen (800 x 600 offscreen) comes back as it was.
    window->resize(700, 500);
    window->move(40, 50);
    auto *splitter = window->findChild<QSplitter *>("splitter");
    splitter->setSizes({310, 590});
    // The sizes as the splitter applied them, which need not be exactly 310 and 590.
    const QList<int> sizes = splitter->sizes();
    if (maximised)
        window->showMaximized();
    QCoreApplication::processEvents();
    // Closing saves the state: the maximised flag and the normal size, 700 × 500, even for a
    // maximised window.
    window->close();
    QCOMPARE(CfgSingleton()->isMaxSize(), maximised);
    QCOMPARE(CfgSingleton()->getMainwindowSize(), QSize(700, 500));

    window.reset();
    openWindow();
    QCOMPARE(window->isMaximized(), maximised);
    // A maximised window lays its splitter out anew for the larger size.
    if (!maximised) {
        QCOMPARE(window->size(), QSize(700, 500));
        QCOMPARE(window->pos(), QPoint(40, 50));
        QCOMPARE(window->findChild<QSplitter *>("splitter")->sizes(), sizes);
    }
}

void TestMainWindow::savedGeometryIsFittedToTheScreen_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");
    // The offscreen screen's available area is 800 x 600; its windows have a frame of 2 pixels
    // on every side. The window cannot be narrower than its tool bar (about 580).
    QTest::newRow("saved at twice the scale") << QPoint(0, 0) << QSize(2400, 1600) << QRect(0, 0, 800, 600);
    // 1741 wide is cut to a frame 800 wide at x = 0; y = 20 is kept and the frame is 400 + 4 high.
    QTest::newRow("wider only, placed right") << QPoint(300, 20) << QSize(1741, 400) << QRect(0, 20, 800, 404);
    // A frame of 704 × 404 at (300, 400) would end at (1004, 804), so it moves to (800 − 704, 600
    // − 404) = (96, 196).
    QTest::newRow("off the bottom right") << QPoint(300, 400) << QSize(700, 400) << QRect(96, 196, 704, 404);
    // A negative position is moved to (0, 0); the size stays 700 × 400 plus the frame.
    QTest::newRow("off the top left") << QPoint(-200, -50) << QSize(700, 400) << QRect(0, 0, 704, 404);
}

void TestMainWindow::savedGeometryIsFittedToTheScreen()
{
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(QRect, expected);
    window.reset();
    CfgSingleton()->setMainwindowPos(pos);
    CfgSingleton()->setMainwindowSize(size);
    openWindow();
    // frameGeometry includes the 2-pixel frame, hence 704 × 404 for a 700 × 400 window.
    QCOMPARE(window->frameGeometry(), expected);
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
}

void TestMainWindow::listHeaderSaysWhoseRecords()
{
    auto *header = window->findChild<QLabel *>("labelListHeader");
    QVERIFY(header);
    const auto deviceName = [this](const QString &serial) {
        return window->treeModel()->itemFromIndex(node(serial))->text();
    };
    select(node("K0", CheckType::Ecg));
    QVERIFY(header->isVisible());
    // The header text is the device's node text, " › ", the type's name, and the count with
    // "record" or "records".
    QCOMPARE(header->text(), deviceName("K0") + QString::fromUtf8(" \u203a ECG Recorder: 2 records"));

    const QModelIndex daily = node("K0", CheckType::DailyCheck);
    // The first child of K0's Daily Check type is Ann's user node, which adds her node text to the
    // path.
    select(daily.model()->index(0, 0, daily));
    QCOMPARE(header->text(), deviceName("K0") + QString::fromUtf8(" \u203a Daily Check \u203a M6_Ann Lee: 1 record"));

    // The model-53 filter: how many of how many.
    select(node("K53", CheckType::DailyCheck));
    QCOMPARE(header->text(), deviceName("K53") + QString::fromUtf8(" \u203a ZoravAdure: 4 records"));
    // The user box takes a choice only once its values have come.
    QTRY_VERIFY(window->findChild<QComboBox *>("comboBox_user")->isEnabled());
    window->findChild<QComboBox *>("comboBox_user")->setCurrentText("A");
    // With user A chosen the header counts 2 of the 4 rows.
    QCOMPARE(header->text(), deviceName("K53") + QString::fromUtf8(" \u203a ZoravAdure: 2 of 4 records"));

    // The device panel says whose device it is itself.
    select(node("K0"));
    // On a device node the panel replaces the list, and the header is hidden.
    QVERIFY(header->isHidden());
}

void TestMainWindow::screenshots()
{
    if (qEnvironmentVariableIsEmpty("KZ_SCREENSHOT_DIR"))
        QSKIP("KZ_SCREENSHOT_DIR not set");
    window->resize(1100, 700);
    // Pictures show the program's own look.
    QFile style(":/res/qss/qsstest.qss");
    if (!qEnvironmentVariableIsEmpty("KZ_SCREENSHOT_DIR") && style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    // K0 is shown as connected in the pictures.
    window->onConnectChanged({}, {"K0"});
    QTreeView *tree = window->findChild<TreeViewST *>("treeView");
    tree->expandAll();
    select(node("K0", CheckType::Ecg));
    list()->item(0)->setSelected(true);
    // A short wait lets the window paint before it is grabbed.
    QTest::qWait(50);
    saveScreenshot(window.get(), "main-window.png");
    select(node("K0"));
    QTest::qWait(50);
    saveScreenshot(window->recordList()->deviceWidget(), "device-panel.png");
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
