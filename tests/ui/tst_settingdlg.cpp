// The settings as a user changes them from the main window: units re-render the list, a
// subdirectory of the data directory is refused, and a new folder receives every stored file;
// and the About dialog's version line.
#include "common/config/Config.h"
#include "device/hid/WireLog.h"
#include "presentation/FontSubstitutes.h"
#include "records/CheckType.h"
#include "res/ResourceInit.h"
#include "support/RecordFixture.h"
#include "support/TypedRecords.h"
#include "sync/ExportFolderBuilder.h"
#include "ui/Aboutme.h"
#include "ui/DialogSeam.h"
#include "ui/MainWindow.h"
#include "ui/SetDataDirDlg.h"
#include "ui/SettingDlg.h"
#include "ui/records/MyListWidget.h"
#include "ui/records/RecordTreeModel.h"
#include "ui/records/TreeViewST.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A single MainWindow over a temporary data directory serves every slot. QtTest runs the slots in
// declaration order, so state carries from one test to the next. The units test leaves Fahrenheit
// set, the move test leaves the data in MOVED2, and the import tests then work in that folder.
class TestSettingDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // The window is created in initTestCase after the store holds records, and it lives until the
    // test object is destroyed.
    std::unique_ptr<MainWindow> window;

    // Clicks btnSetting and returns the SettingDlg that is a child of the window, or null. Each
    // caller waits for the dialog to disappear after OK, so the next call cannot find a stale one.
    SettingDlg *openSettings();
    void selectThermometer();
    QString shownTemperature() const;

private slots:
    void initTestCase();
    void unitsSwitchTheListsTexts();
    void subdirectoryRefused();
    void wireLogSwitch();
    void archiveLimitStored();
    void moveTakesEveryFileAndTheWindowFollows_data();
    void moveTakesEveryFileAndTheWindowFollows();
    void importDialogTakesExportedFolders();
    void importDialogSaysWhatItCouldNotImport();
    void importDialogRefusesEscWhileImporting();
    void importDialogAsksBeforeLeavingTheRecords_data();
    void importDialogAsksBeforeLeavingTheRecords();
    void aboutVersionLine_data();
    void aboutVersionLine();
};

// The data directory is DATA in the temporary folder. Units start as Celsius: setTemp(true) here,
// and getTemp() is false after Fahrenheit is chosen. Language 1 is the English row of
// aboutVersionLine_data. Device T0 gets one temperature and one ECG record with its detail file.
void TestSettingDlg::initTestCase()
{
    initKzResources();
    FontSubstitutes::install();
    QVERIFY(dir.isValid());
    const QString data = dir.path() + "/DATA";
    CfgSingleton()->setDataDir(data);
    CfgSingleton()->setTemp(true);
    CfgSingleton()->setLanguage(1);
    DbSingleton()->setDataDirectory(data);
    QVERIFY(DbSingleton()->openDatabase());
    QVERIFY(RecordFixture::storeDevice("T0", 0));
    TempRecord temp;
    temp.time = RecordFixture::at(1);
    // The value is in tenths, so 365 is shown as 36.5℃; in Fahrenheit that is 36.5 × 9/5 + 32 =
    // 97.7.
    temp.temp = 365;
    QCOMPARE(insertTemp(DbSingleton(), "T0", {temp}), 1);
    EcgRecord ecg;
    ecg.time = RecordFixture::at(2);
    QCOMPARE(DbSingleton()->insertEcg("T0", {ecg}), 1);
    // This detail file, named by the record's time under T0, is what the move test expects to
    // follow the data directory.
    QVERIFY(RecordFixture(data).writeDetailFile("T0", ecg.time, RecordFixture::header(72, 96, 380, 410, 5, 0),
                                                RecordFixture::ecgSamples(2500)));
    window = std::make_unique<MainWindow>(DownloadOptions{data});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

SettingDlg *TestSettingDlg::openSettings()
{
    QTest::mouseClick(window->findChild<QPushButton *>("btnSetting"), Qt::LeftButton);
    return window->findChild<SettingDlg *>();
}

// Walks the children of the first device item, the only one at this point, and makes the row whose
// check type is Thermometer current. processEvents lets the list widget refill before it is read.
void TestSettingDlg::selectThermometer()
{
    auto *tree = window->findChild<TreeViewST *>("treeView");
    const QStandardItemModel *model = qobject_cast<QStandardItemModel *>(tree->model());
    const QStandardItem *device = model->item(0);
    for (int row = 0; row < device->rowCount(); ++row) {
        if (device->child(row)->data(RecordTreeModel::CheckTypeRole).toInt() == CheckType::Thermometer)
            tree->setCurrentIndex(device->child(row)->index());
    }
    QCoreApplication::processEvents();
}

QString TestSettingDlg::shownTemperature() const
{
    auto *list = window->findChild<MyListWidget *>("listWidget");
    QWidget *item = list->itemWidget(list->item(0));
    // An empty string means the first row has no item widget, so the comparison fails instead of
    // dereferencing null.
    return item ? item->findChild<QLabel *>("value_temp")->text() : QString();
}

void TestSettingDlg::unitsSwitchTheListsTexts()
{
    selectThermometer();
    QCOMPARE(shownTemperature(), QString("36.5\u2103"));
    SettingDlg *settings = openSettings();
    QVERIFY(settings);
    QVERIFY(settings->findChild<QWidget *>("gbxTemp")->isVisibleTo(settings)); // model 0 has a thermometer
    QCOMPARE(settings->findChild<QComboBox *>("comboBox")->count(), 5);
    // The screenshot is saved only when KZ_SCREENSHOT_DIR is set.
    if (qEnvironmentVariableIsSet("KZ_SCREENSHOT_DIR"))
        settings->grab().save(qEnvironmentVariable("KZ_SCREENSHOT_DIR") + "/settings-dialog.png");
    settings->findChild<QRadioButton *>("radioFahrenheight")->setChecked(true);
    settings->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    // The dialog disappears only after the event loop runs, so QTRY polls until it is gone.
    QTRY_VERIFY(!window->findChild<SettingDlg *>());
    QCOMPARE(shownTemperature(), QString("97.7\u2109"));
    // false stores Fahrenheit, so every later test that shows temperatures renders ℉.
    QCOMPARE(CfgSingleton()->getTemp(), false);
}

// The raw archive's size limit: 0 is shown as no limit; a chosen one lands in config.ini.
void TestSettingDlg::archiveLimitStored()
{
    // The limit starts at 0 so that the spin box shows its "no limit" text for the zero value.
    CfgSingleton()->setArchiveLimitMiB(0);
    SettingDlg *settings = openSettings();
    QVERIFY(settings);
    auto *spin = settings->findChild<QSpinBox *>("spinArchiveLimit");
    QVERIFY(spin);
    QCOMPARE(spin->text(), QString("no limit"));
    spin->setValue(512);
    settings->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(!window->findChild<SettingDlg *>());
    QCOMPARE(CfgSingleton()->getArchiveLimitMiB(), 512);
    // The ini file is read directly, so the value must have reached disk, not only the in-memory
    // config.
    QCOMPARE(QSettings(Config::settingsFile(), QSettings::IniFormat).value("archiveLimitMiB").toInt(), 512);

    // Reopening must show the stored 512. The limit is then set back to 0, so the later move and
    // import tests run with no limit.
    settings = openSettings();
    QCOMPARE(settings->findChild<QSpinBox *>("spinArchiveLimit")->value(), 512);
    settings->findChild<QSpinBox *>("spinArchiveLimit")->setValue(0);
    settings->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(!window->findChild<SettingDlg *>());
    QCOMPARE(CfgSingleton()->getArchiveLimitMiB(), 0);
}

void TestSettingDlg::subdirectoryRefused()
{
    // reset clears the record of shown messages, so value(0) below is the first message of this
    // test.
    DialogSeam::reset();
    SettingDlg *settings = openSettings();
    QVERIFY(settings);
    settings->findChild<QLineEdit *>("editDataDir")->setText(CfgSingleton()->getDataDir() + "/inside");
    settings->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    // value(0) yields an empty string when nothing was shown, so the comparison fails rather than
    // indexing past the end.
    QCOMPARE(DialogSeam::shown().value(0), QString("Message: Can not select subdirectory."));
    QVERIFY(settings->isVisible());
    // The refused path must be neither applied nor created.
    QVERIFY(!QFileInfo::exists(CfgSingleton()->getDataDir() + "/inside"));
    // reject closes the dialog without applying anything, so the data directory stays where it was
    // for the move test.
    settings->reject();
    QTRY_VERIFY(!window->findChild<SettingDlg *>());
}

void TestSettingDlg::wireLogSwitch()
{
    const QString wireFile = WireLog::fileIn(CfgSingleton()->getDataDir());
    // The first pass switches logging on and the second switches it off. Each pass checks that the
    // box opens in the state stored by the pass before.
    for (const bool on : {true, false}) {
        SettingDlg *settings = openSettings();
        QVERIFY(settings);
        auto *box = settings->findChild<QCheckBox *>("checkWireLog");
        QVERIFY(box);
        QCOMPARE(box->isChecked(), !on); // off by default, then as stored
        box->setChecked(on);
        settings->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QTRY_VERIFY(!window->findChild<SettingDlg *>());
        QCOMPARE(CfgSingleton()->getWireLog(), on);
        QCOMPARE(QSettings(Config::settingsFile(), QSettings::IniFormat).value("wireLog").toBool(), on);
        QCOMPARE(WireLog::instance().isOn(), on);
        // When logging is on, the log path is the wire file inside the data directory; when it is
        // off, the path is empty.
        QCOMPARE(WireLog::instance().path(), on ? wireFile : QString());
    }
}

// The rows run one after the other: the first moves DATA to MOVED, and the second moves MOVED to
// MOVED2, so oldDir differs per row.
void TestSettingDlg::moveTakesEveryFileAndTheWindowFollows_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("relative"); // typed relative to the working folder
    QTest::newRow("absolute path") << "MOVED" << false;
    // Stored absolute: the next start from another working folder finds the records.
    QTest::newRow("relative path") << "MOVED2" << true;
}

void TestSettingDlg::moveTakesEveryFileAndTheWindowFollows()
{
    QFETCH(QString, typed);
    QFETCH(bool, relative);
    const QString oldDir = CfgSingleton()->getDataDir();
    const QString workingFolder = QDir::currentPath();
    // The temporary folder becomes the working folder, so a relative "MOVED2" resolves inside it.
    // newDir is built from currentPath after the switch, so it matches how the dialog resolves the
    // relative text.
    QVERIFY(QDir::setCurrent(dir.path()));
    const QString newDir = QDir::currentPath() + "/" + typed;
    SettingDlg *settings = openSettings();
    QVERIFY(settings);
    settings->findChild<QLineEdit *>("editDataDir")->setText(relative ? typed : newDir);
    settings->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    // Moving copies the database and detail files, hence the long timeout.
    QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<SettingDlg *>(), 30000);
    // The working folder is restored before any check, so a failing comparison cannot leave it
    // changed for later tests.
    QVERIFY(QDir::setCurrent(workingFolder));
    QCOMPARE(CfgSingleton()->getDataDir(), newDir);
    QVERIFY(QFileInfo::exists(newDir + "/db_kelvo.db"));
    QVERIFY(QFileInfo::exists(newDir + "/T0/" + RecordFixture::at(2).toText()));
    // The old files must be gone, so the data was moved and not copied.
    QVERIFY(!QFileInfo::exists(oldDir + "/db_kelvo.db"));
    QVERIFY(!QFileInfo::exists(oldDir + "/T0/" + RecordFixture::at(2).toText()));
    // The window reads from the new place: the store answers, the status line says where.
    QCOMPARE(DbSingleton()->queryRecords(CheckType::Thermometer, "T0").size(), 1);
    QVERIFY(window->findChild<QLabel *>("labelDataDir")->text().endsWith(QDir::toNativeSeparators(newDir)));
}

// Imports an exported device folder with two ECG records. The target is the current data
// directory, which is MOVED2 after the move test.
void TestSettingDlg::importDialogTakesExportedFolders()
{
    QTemporaryDir exported;
    ExportFolderBuilder device(exported.path(), "Kelvo_KI0001", "KI0001");
    device.ecg({1, 2});
    QTest::mouseClick(window->findChild<QPushButton *>("btnImport"), Qt::LeftButton);
    auto *importer = window->findChild<SetDataDirDlg *>();
    QVERIFY(importer);
    QVERIFY(!importer->findChild<QWidget *>("radioAutoDetected")->isVisibleTo(importer)); // no installer registry here
    QCOMPARE(importer->findChild<QLineEdit *>("editDataDir")->text(),
             QDir::toNativeSeparators(CfgSingleton()->getDataDir()));
    importer->findChild<QLineEdit *>("editSource")->setText(exported.path());
    if (qEnvironmentVariableIsSet("KZ_SCREENSHOT_DIR"))
        importer->grab().save(qEnvironmentVariable("KZ_SCREENSHOT_DIR") + "/data-dir-dialog.png");
    importer->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<SetDataDirDlg *>(), 30000);
    QCOMPARE(DbSingleton()->queryRecords(CheckType::Ecg, "KI0001").size(), 2);
    // The detail file of the first exported record must now sit under the device's serial in the
    // data directory.
    QVERIFY(QFileInfo::exists(CfgSingleton()->getDataDir() + "/KI0001/" + ExportFolderBuilder::at(1).toText()));
    // The tree shows the imported monitor at once.
    auto *tree = window->findChild<TreeViewST *>("treeView");
    const auto *model = qobject_cast<QStandardItemModel *>(tree->model());
    QStringList serials;
    // The serial of every top-level item is collected and joined into the failure message, so a
    // failure shows which devices the tree holds.
    for (int row = 0; row < model->rowCount(); ++row)
        serials << model->item(row)->data(RecordTreeModel::SerialRole).toString();
    QVERIFY2(serials.contains("KI0001"), qPrintable(serials.join(",")));
}

// A cut usr.dat imports what it can and says why the rest is missing, in a box.
void TestSettingDlg::importDialogSaysWhatItCouldNotImport()
{
    QTemporaryDir exported;
    ExportFolderBuilder device(exported.path(), "Kelvo_KC0001", "KC0001");
    device.ecg({1});
    device.list("Daily Check/1dlc.dat", QVector<DailyCheckRecord>{{ExportFolderBuilder::at(5)}});
    // Cutting usr.dat to 7 bytes damages it while the ECG file stays whole. The import must go on
    // and report the damage in exactly one message.
    QVERIFY(QFile::resize(device.folder + "/usr.dat", 7));
    DialogSeam::reset();
    QTest::mouseClick(window->findChild<QPushButton *>("btnImport"), Qt::LeftButton);
    auto *importer = window->findChild<SetDataDirDlg *>();
    QVERIFY(importer);
    importer->findChild<QLineEdit *>("editSource")->setText(exported.path());
    importer->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<SetDataDirDlg *>(), 30000);
    QCOMPARE(DbSingleton()->queryRecords(CheckType::Ecg, "KC0001").size(), 1);
    const QStringList shown = DialogSeam::shown();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith("Message: Not everything could be imported"), qPrintable(shown.first()));
    QVERIFY2(shown.first().contains("usr.dat is damaged"), qPrintable(shown.first()));
}

// Esc and the close button leave the dialog open while it imports; it closes itself at the end.
void TestSettingDlg::importDialogRefusesEscWhileImporting()
{
    QTemporaryDir exported;
    // Three device folders with two ECG records each; all six records are checked once the dialog
    // closes.
    for (int n = 0; n < 3; ++n)
        ExportFolderBuilder(exported.path(), QString("Kelvo_KE000%1").arg(n), QString("KE000%1").arg(n)).ecg({1, 2});
    QTest::mouseClick(window->findChild<QPushButton *>("btnImport"), Qt::LeftButton);
    // QPointer turns null when the dialog is deleted, which is what the final wait relies on.
    QPointer<SetDataDirDlg> importer = window->findChild<SetDataDirDlg *>();
    QVERIFY(importer);
    // done must fire once and rejected never, which shows that Esc and close() did not end the
    // dialog.
    QSignalSpy done(importer.data(), &SetDataDirDlg::done);
    QSignalSpy rejected(importer.data(), &QDialog::rejected);
    importer->findChild<QLineEdit *>("editSource")->setText(exported.path());
    importer->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    // The end of the import reaches the dialog through the event loop, which has not run yet.
    QVERIFY(importer->isImporting());
    QTest::keyClick(importer.data(), Qt::Key_Escape);
    QVERIFY(importer && importer->isVisible());
    // close() returns false when the close event is ignored, and the dialog stays visible.
    QVERIFY(!importer->close());
    QVERIFY(importer->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!importer, 30000);
    QCOMPARE(done.count(), 1);
    QCOMPARE(rejected.count(), 0);
    for (int n = 0; n < 3; ++n)
        QCOMPARE(DbSingleton()->queryRecords(CheckType::Ecg, QString("KE000%1").arg(n)).size(), 2);
}

void TestSettingDlg::importDialogAsksBeforeLeavingTheRecords_data()
{
    // The reply that DialogSeam gives to the question about leaving the current records.
    QTest::addColumn<int>("answer");
    QTest::newRow("stays") << int(QMessageBox::No);
    QTest::newRow("switches") << int(QMessageBox::Yes);
}

// Another folder typed in the import dialog leaves the records behind: only when the user says so,
// and the folder is stored absolute although typed relative.
void TestSettingDlg::importDialogAsksBeforeLeavingTheRecords()
{
    QFETCH(int, answer);
    const QString current = CfgSingleton()->getDataDir();
    const QString workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const QString other = QDir::currentPath() + "/OTHER";
    DialogSeam::reset();
    // The answer is queued before the click, so the question returns it without showing a real
    // box.
    DialogSeam::answerNext(QMessageBox::StandardButton(answer));
    QTest::mouseClick(window->findChild<QPushButton *>("btnImport"), Qt::LeftButton);
    QPointer<SetDataDirDlg> importer = window->findChild<SetDataDirDlg *>();
    QVERIFY(importer);
    importer->findChild<QLineEdit *>("editDataDir")->setText("OTHER");
    importer->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    // The working folder is restored before any check, as in the move test.
    QVERIFY(QDir::setCurrent(workingFolder));
    const QStringList shown = DialogSeam::shown();
    QCOMPARE(shown.size(), 1);
    // The question must name the current folder in native separators.
    QVERIFY2(shown.first().contains(QString("stay in %1").arg(QDir::toNativeSeparators(current))),
             qPrintable(shown.first()));
    // On No, the dialog stays open and nothing changes; reject closes it so the next row starts
    // clean.
    if (answer == QMessageBox::No) {
        QVERIFY(importer->isVisible());
        QCOMPARE(CfgSingleton()->getDataDir(), current);
        importer->reject();
        QTRY_VERIFY(!importer);
        return;
    }
    // On Yes, the dialog closes. The absolute OTHER path is stored in the config and in
    // config.ini, and the status label shows it.
    QTRY_VERIFY(!importer);
    QCOMPARE(CfgSingleton()->getDataDir(), other);
    QCOMPARE(QSettings(Config::settingsFile(), QSettings::IniFormat).value("dataDir").toString(), other);
    QVERIFY(window->findChild<QLabel *>("labelDataDir")->text().endsWith(QDir::toNativeSeparators(other)));
}

void TestSettingDlg::aboutVersionLine_data()
{
    // language is the value passed to Aboutme; text is the expected version line; notice says
    // whether a notice text is expected.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("notice"); // only the program's own edition has the notice line
    QTest::newRow("English") << 1 << QString("Kelvo Zevuvuz Pro V %1").arg(KZ_VERSION_TEXT) << true;
    QTest::newRow("edition 0") << 0 << QString("Welbra PC v1.0.0") << false;
    QTest::newRow("Simplified Chinese edition") << 2 << QString("Kelvo Zevuvuz Pro V %1").arg(KZ_VERSION_TEXT) << false;
}

void TestSettingDlg::aboutVersionLine()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(bool, notice);
    QCOMPARE(Aboutme::versionText(language), text);
    // Only whether the notice is empty is checked, not its wording.
    QCOMPARE(!Aboutme::noticeText(language).isEmpty(), notice);
}

QTEST_MAIN(TestSettingDlg)
#include "tst_settingdlg.moc"
