// The patient search of the main window: typing lists the patients in the tree's place, picking
// one fills the record list with their records of every monitor, newest first, emptying the
// search brings the tree back; linking from the patient list's menu; a patient's trends.
//
// KZ_SCREENSHOT_DIR=dir saves a picture of the window with a search and its patient's records.
#include "common/config/Config.h"
#include "presentation/FontSubstitutes.h"
#include "records/CheckType.h"
#include "res/ResourceInit.h"
#include "support/RecordFixture.h"
#include "support/TypedRecords.h"
#include "ui/DialogSeam.h"
#include "ui/MainWindow.h"
#include "ui/records/CheckItemBase.h"
#include "ui/records/CheckItemSignal.h"
#include "ui/records/MyListWidget.h"
#include "ui/records/RecordListController.h"
#include "ui/records/TreeViewST.h"
#include "ui/report/TrendDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QtTest>

#include <memory>

class TestPatientSearch : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    QLineEdit *searchField() const { return window->findChild<QLineEdit *>("lineEditSearch"); }
    QListWidget *patients() const { return window->findChild<QListWidget *>("listPatients"); }
    MyListWidget *list() const { return window->findChild<MyListWidget *>("listWidget"); }

private slots:
    // The search field's clear button fades in and out; each fade frees itself when it ends.
    void cleanupTestCase()
    {
        QTest::qWait(300);
        window.reset();
    }

    void initTestCase()
    {
        initKzResources();
        FontSubstitutes::install();
        QVERIFY(dir.isValid());
        CfgSingleton()->setDataDir(dir.path());
        DbSingleton()->setDataDirectory(dir.path());
        QVERIFY(DbSingleton()->openDatabase());
        DbOperator *db = DbSingleton();
        QVERIFY(RecordFixture::storeDevice("KPA", 0));
        QVERIFY(RecordFixture::storeDevice("KPB", 0));
        const User annA = RecordFixture::user("KPA", QStringLiteral("Ann\u00e9 Lee"), "M6", 1, QDate(1950, 2, 3));
        const User annB = RecordFixture::user("KPB", "Anne Lee", "M6", 1, QDate(1950, 2, 3));
        const User bo = RecordFixture::user("KPB", "Bo Park", "", 0, QDate(1960, 1, 1));
        QCOMPARE(db->insertUsers("KPA", {annA}), 1);
        QCOMPARE(db->insertUsers("KPB", {annB, bo}), 2);
        DailyCheckRecord daily;
        daily.hr = 61;
        daily.spo2 = 97;
        daily.time = RecordFixture::at(1);
        QCOMPARE(insertDailyCheck(db, "KPA", annA.userId, {daily}), 1);
        PedoRecord walk;
        walk.steps = 4321;
        walk.time = RecordFixture::at(3);
        QCOMPARE(insertPedo(db, "KPB", annB.userId, {walk}), 1);
        daily.hr = 62;
        daily.spo2 = 95;
        daily.time = RecordFixture::at(2);
        QCOMPARE(insertDailyCheck(db, "KPB", annB.userId, {daily}), 1);
        daily.time = RecordFixture::at(4);
        QCOMPARE(insertDailyCheck(db, "KPB", bo.userId, {daily}), 1);
        window = std::make_unique<MainWindow>(DownloadOptions{dir.path()});
        window->resize(1100, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void searchShowsPatientRecordsOfTwoMonitors()
    {
        QVERIFY(searchField());
        QVERIFY(patients());
        QTest::keyClicks(searchField(), "ANNE");
        QTRY_COMPARE(patients()->count(), 1);
        QVERIFY(patients()->isVisible());
        QVERIFY(!window->findChild<TreeViewST *>("treeView")->isVisible());
        QVERIFY(patients()->item(0)->text().contains("KPA, KPB"));
        patients()->item(0)->setSelected(true);

        QCOMPARE(list()->count(), 3);
        QStringList shown;
        for (int row = 0; row < list()->count(); ++row) {
            auto *item = dynamic_cast<CheckItemBase *>(list()->itemWidget(list()->item(row)));
            QVERIFY(item);
            shown << item->record().serialNumber + " " + QString::number(item->record().checkType);
        }
        QCOMPARE(shown, (QStringList{"KPB 8", "KPB 16", "KPA 16"}));
        const QString folder = qEnvironmentVariable("KZ_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            // Wide enough that the patient's line, the dates and the records show whole.
            const QSize size = window->size();
            window->resize(1280, 720);
            auto *splitter = window->findChild<QSplitter *>("splitter");
            QVERIFY(splitter);
            splitter->setSizes({440, 840});
            QTest::qWait(50);
            QVERIFY(window->grab().save(folder + "/patient-search.png"));
            window->resize(size);
        }
    }

    // "Trends..." of the patient found: the dialog over their records of both monitors (read on a
    // worker), the patient block naming them; Bo's reading on KPB is not theirs.
    void trendsOfAPatientOfTwoMonitors()
    {
        QCOMPARE(patients()->count(), 1);
        emit patients()->customContextMenuRequested(QPoint(5, 5));
        QAction *trends = window->findChild<QAction *>("actionPatientTrends");
        QVERIFY(trends);
        trends->trigger();
        // The menu goes as a click would take it away: the next test finds only its own.
        qobject_cast<QMenu *>(trends->parent())->close();
        auto *dialog = window->findChild<TrendDialog *>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->findChild<QLabel *>("figures_spo2"));
        QVERIFY(dialog->findChild<QLabel *>("figures_spo2")->text().contains("Readings: 2"));
        QVERIFY(dialog->findChild<QLabel *>("figures_spo2")->text().contains("Lowest: 95 %"));
        QVERIFY(dialog->findChild<QLabel *>("figures_steps")->text().contains("Highest: 4321 steps"));
        const QString block = dialog->findChild<QLabel *>("labelPatient")->text();
        QVERIFY2(block.contains("Anne Lee") && block.contains("M6") && block.contains("KPA, KPB"), qPrintable(block));
        dialog->close();
    }

    void clearingReturnsToTree()
    {
        searchField()->clear();
        QVERIFY(!patients()->isVisible());
        QVERIFY(window->findChild<TreeViewST *>("treeView")->isVisible());
        QVERIFY(!window->findChild<RecordListController *>()->listSerial().isEmpty() ||
                list()->count() == 1); // a device's panel or a list of the tree's node again
    }

    // Two patients chosen and linked (the question answered yes) are listed as one; the link
    // is kept in the store.
    void linkFromTheList()
    {
        QTest::keyClicks(searchField(), "KPB");
        QTRY_COMPARE(patients()->count(), 2);
        patients()->selectAll();
        DialogSeam::answerNext(QMessageBox::Yes);
        emit patients()->customContextMenuRequested(QPoint(5, 5));
        QAction *link = window->findChild<QAction *>("actionLinkPatients");
        QVERIFY(link);
        QVERIFY(link->isEnabled());
        link->trigger();
        QTRY_COMPARE(patients()->count(), 1);
        QHash<QString, QString> heads;
        QVERIFY(DbSingleton()->patientLinks(&heads));
        QCOMPARE(heads.size(), 1);
    }

    // The linked patient's list holds records of both monitors: each question before a deletion
    // names the devices of the records it deletes (answered No: nothing goes).
    void deleteQuestionNamesTheDevice_data()
    {
        QTest::addColumn<QVector<int>>("rows");
        QTest::addColumn<bool>("button"); // the item's own button, else the Delete key
        QTest::addColumn<QString>("question");

        QTest::newRow("one record's button")
            << QVector<int>{3} << true
            << "Message: Delete the record of Kelvo Tarn - KPA \u203a Daily Check (TIME)?\n"
               "This cannot be undone.";
        QTest::newRow("one record selected")
            << QVector<int>{3} << false
            << "Message: Delete the selected record of Kelvo Tarn - KPA \u203a Daily Check?\n"
               "This cannot be undone.";
        QTest::newRow("two monitors, one type") << QVector<int>{0, 3} << false
                                                << "Message: Delete the 2 selected records of Kelvo Tarn - KPB, Kelvo "
                                                   "Tarn - KPA \u203a Daily Check?\nThis cannot be undone.";
        QTest::newRow("two monitors, two types")
            << QVector<int>{1, 3} << false
            << "Message: Delete the 2 selected records of Kelvo Tarn - KPB, Kelvo Tarn - KPA?\nThis cannot be undone.";
    }

    void deleteQuestionNamesTheDevice()
    {
        QFETCH(QVector<int>, rows);
        QFETCH(bool, button);
        QFETCH(QString, question);
        searchField()->clear();
        QTest::keyClicks(searchField(), "anne");
        QTRY_COMPARE(patients()->count(), 1);
        patients()->item(0)->setSelected(true);
        QCOMPARE(list()->count(), 4);
        list()->clearSelection();
        for (const int row : rows)
            list()->item(row)->setSelected(true);
        CheckItemBase *item = window->findChild<RecordListController *>()->itemAt(rows.first());
        QVERIFY(item);
        DialogSeam::reset();
        DialogSeam::answerNext(QMessageBox::No);
        if (button)
            emit item->signal()->deleteRecord(item);
        else
            QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(DialogSeam::shown(), QStringList{question.replace("TIME", item->view().timeText)});
        QCOMPARE(list()->count(), 4);
    }

    // A date range lists the patients with a record on those days, a patient typed for a
    // record (an ECG of no user) among them; the index is read again for a new search.
    void dateRangeFindsTypedPatient()
    {
        searchField()->clear();
        EcgRecord ecg;
        ecg.time = RecordFixture::at(5);
        ecg.time.day = 10;
        QCOMPARE(DbSingleton()->insertEcg("KPA", {ecg}), 1);
        ReportUser typed;
        typed.flowid = ecg.time.toText() + "KPA";
        typed.name = "Cy Typed";
        QVERIFY(DbSingleton()->saveReportUser(typed));

        auto *from = window->findChild<QDateEdit *>("dateFrom");
        auto *to = window->findChild<QDateEdit *>("dateTo");
        QVERIFY(from && to);
        to->setDate(QDate(2026, 3, 10));
        from->setDate(QDate(2026, 3, 10));
        window->findChild<QCheckBox *>("checkDateRange")->setChecked(true);
        QTRY_COMPARE(patients()->count(), 1);
        QVERIFY(patients()->item(0)->text().startsWith("Cy Typed (medical ID: none)"));
        patients()->item(0)->setSelected(true);
        QCOMPARE(list()->count(), 1);

        from->setDate(QDate(2026, 3, 4));
        to->setDate(QDate(2026, 3, 4));
        QCOMPARE(patients()->count(), 1);
        QVERIFY(patients()->item(0)->text().contains("KPA, KPB"));
        from->setDate(QDate(2026, 3, 5));
        to->setDate(QDate(2026, 3, 9));
        QCOMPARE(patients()->count(), 0);
        window->findChild<QCheckBox *>("checkDateRange")->setChecked(false);
    }
};

QTEST_MAIN(TestPatientSearch)
#include "tst_patientsearch.moc"
