// Every window and dialog in the pseudo translation (PseudoTranslation: every text about 40 %
// longer, accented), offscreen: no label, button or group title is cut short, elided or lies
// over another, and every text shown went through a translation (it carries an accent).
//
// The pseudo translation is made from english.ts at build time (kz-pseudo-ts, lrelease).
#include "PseudoTranslation.h"

#include "common/config/Config.h"
#include "common/config/LanguageChoice.h"
#include "common/config/UiLanguage.h"
#include "db/DbOperator.h"
#include "holter/HolterFileBuilder.h"
#include "holter/HolterReport.h"
#include "holter/HolterReportDocument.h"
#include "presentation/FontSubstitutes.h"
#include "presentation/RecordItemViewBuilder.h"
#include "records/CheckType.h"
#include "report/ReportDocument.h"
#include "res/ResourceInit.h"
#include "support/RecordFixture.h"
#include "support/SimEnv.h"
#include "support/TypedRecords.h"
#include "sync/StrategyFactory.h"
#include "ui/Aboutme.h"
#include "ui/DialogSeam.h"
#include "ui/MainWindow.h"
#include "ui/SetDataDirDlg.h"
#include "ui/SettingDlg.h"
#include "ui/SyncDlg.h"
#include "ui/holter/DetailReportReview.h"
#include "ui/holter/HolterReportViewer.h"
#include "ui/holter/SummaryDlg.h"
#include "ui/holter/ViewAllEcgDlg.h"
#include "ui/records/MyListWidget.h"
#include "ui/records/RecordTreeModel.h"
#include "ui/records/TreeViewST.h"
#include "ui/report/EcgAnalyseDlg.h"
#include "ui/report/EditDlg.h"
#include "ui/report/ReportViewer.h"
#include "ui/report/ReportWidget.h"
#include "ui/report/SlmReportViewer.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

// The recording the Holter views show: one for the whole test, as one summary owns one.
static HolterReport &heldRecording()
{
    // Allocated on first use and never deleted; each test that builds a Holter view other than the
    // summary loads it with loadFile first.
    static HolterReport *recording = new HolterReport; // outlives the application, as the views may
    return *recording;
}

// State shared by every slot: dir holds the simulator image and the data directory for the whole
// run, pseudo is the pseudo translation installed in initTestCase, and window is the main window,
// made on first need and kept across rows until it is reset.
class TestPseudoLocale : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Loaded from KZ_PSEUDO_QM; languagePictures takes it out while it works and puts it back, and
    // cleanupTestCase removes it.
    QTranslator pseudo;
    // Destroyed explicitly in cleanupTestCase and languagePictures rather than left to the
    // fixture's destructor.
    std::unique_ptr<MainWindow> window;

    // Finds the stored record of the check type and serial whose time text equals time, or returns
    // an empty ReportRecord.
    ReportRecord record(int checkType, const QString &serial, const QString &time) const;
    void showMainWindow();
    void selectNode(const QString &serial, int checkType);

private slots:
    void pseudoText_data();
    void pseudoText();
    void initTestCase();
    void cleanupTestCase();
    void everyTextFits_data();
    void everyTextFits();
    void fileNamesStayUntranslated();
    void languagePictures();
};

namespace {

// Both the Holter record's time in the database and the name of its recording file under data/HD,
// and part of the expected PDF name.
const char HolterTime[] = "20240307140509";

// Whether a widget lies in a scroll area's content, where running past its parent is scrolling.
bool scrolled(const QWidget *widget)
{
    // Starts at the parent and checks every ancestor, so a widget anywhere under a scroll area's
    // viewport counts as scrolled.
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(w))
            return true;
    }
    return false;
}

// Fills only %1 with the object name, or the class name when it has none, and leaves "%2" open for
// the caller's arg; a nameless label showing "Öf" becomes QLabel "Öf".
QString nameOf(const QWidget *widget)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName());
}

// What does not fit in a window: a text cut off or elided in its label or button, a group
// title wider than its box, a label or button running past its parent or over a sibling.
QStringList unfitting(QWidget *window)
{
    QStringList faults;
    // Every visible label and button with text, kept for the second pass that checks parents and
    // overlaps.
    QList<QWidget *> texts;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        texts << label;
        const QString what = nameOf(label).arg(label->text());
        // U+2026 is the horizontal ellipsis that eliding puts in.
        if (label->text().contains(QChar(0x2026)))
            faults << what + QStringLiteral(" is elided");
        // A wrapped label is cut when the height its text needs at its present width exceeds its
        // height; an unwrapped one is judged by width first and, only if wide enough, by one
        // line's height.
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                faults << what + QStringLiteral(" is cut off at the bottom");
        } else if (label->width() < label->sizeHint().width()) {
            faults << what + QStringLiteral(" is cut off (%1 of %2 pixels)")
                                 .arg(label->width())
                                 .arg(label->sizeHint().width());
        } else if (label->contentsRect().height() < label->fontMetrics().height()) {
            faults << what + QStringLiteral(" is cut off at the bottom (%1 of %2 pixels)")
                                 .arg(label->contentsRect().height())
                                 .arg(label->fontMetrics().height());
        }
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        texts << button;
        // A push button's size hint has a style's least width (80 pixels) whatever its text: the
        // room its text needs is measured instead. A check box's hint is its box and its text.
        int needed = button->sizeHint().width();
        if (qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button)) {
            QString shown = button->text();
            // Strips mnemonics as Qt shows them: "&&" is parked as \x01, each lone & is removed
            // and \x01 turns back into &, so "A && &B" is measured as "A & B".
            shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
            shown.replace(QStringLiteral("\x01"), QStringLiteral("&"));
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            // The needed width is the text's advance plus the style's button margin and twice its
            // frame width, with the icon's width and 4 pixels added when there is an icon.
            needed = button->fontMetrics().horizontalAdvance(shown) + margin + 2 * frame;
            if (!button->icon().isNull())
                needed += button->iconSize().width() + 4;
        }
        if (button->width() < needed)
            faults << nameOf(button).arg(button->text()) +
                          QStringLiteral(" is cut off (%1 of %2 pixels)").arg(button->width()).arg(needed);
    }
    for (QGroupBox *group : window->findChildren<QGroupBox *>()) {
        // Compares only the title's advance with the whole box width, with no room allowed for the
        // frame.
        if (group->isVisible() && group->width() < group->fontMetrics().horizontalAdvance(group->title()))
            faults << nameOf(group).arg(group->title()) + QStringLiteral(" is wider than its box");
    }
    for (QWidget *text : texts) {
        const QWidget *parent = text->parentWidget();
        // Geometry is in the parent's coordinates, so the parent's own rect must contain it;
        // widgets in scroll areas are exempt.
        if (!scrolled(text) && parent && !parent->rect().contains(text->geometry()))
            faults << nameOf(text).arg(text->property("text").toString()) + QStringLiteral(" runs past its parent");
        for (QWidget *other : texts) {
            // Only siblings are compared, and the pointer order makes each overlapping pair appear
            // once.
            if (other != text && other->parentWidget() == parent && text < other &&
                text->geometry().intersects(other->geometry()))
                faults << nameOf(text).arg(text->property("text").toString()) + QStringLiteral(" lies over ") +
                              nameOf(other).arg(other->property("text").toString());
        }
    }
    return faults;
}

} // namespace

// Worked rows: "&Delete" keeps "&D", accents the rest to "élété", 5 visible characters need
// ceil(2.0) = 2 more, taken from its letters as "él"; "<b>Note</b>" gains ceil(1.6) = 2 letters
// "Ñö" before the closing tag; "--" has no letters and stays as it is.
void TestPseudoLocale::pseudoText_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Close" << QString::fromUtf8("ÇlöšéÇl");
    QTest::newRow("place markers kept") << "%1 of %n records" << QString::fromUtf8("%1 öf %n réçördšöfré");
    QTest::newRow("localised marker kept") << "%L1 mV" << QString::fromUtf8("%L1 mVm");
    QTest::newRow("accelerator kept") << "&Delete" << QString::fromUtf8("&Délétéél");
    QTest::newRow("doubled ampersand kept") << "A && B" << QString::fromUtf8("Á && BÁ");
    QTest::newRow("html kept") << "<b>Note</b>" << QString::fromUtf8("<b>ÑötéÑö</b>");
    QTest::newRow("entity kept") << "<p>a &lt; b</p>" << QString::fromUtf8("<p>á &lt; bá</p>");
    QTest::newRow("no letters") << "--"
                                << "--";
}

// The pseudo translation itself: 40 % longer, rounded up, by the text's own accented letters.
void TestPseudoLocale::pseudoText()
{
    QFETCH(QString, source);
    // QTEST compares the result with the row's "expected" column.
    QTEST(PseudoTranslation::text(source), "expected");
}

void TestPseudoLocale::initTestCase()
{
    QVERIFY(dir.isValid());
    initKzResources();
    FontSubstitutes::install();
    // The device layer loads the HID library on first use: the simulator is named before that.
    const QString image = dir.filePath("img_PS0001");
    SimEnv::useSimulator({});
    QVERIFY(
        SimEnv::makeImage({"--model", "2", "--serial", "PS0001", "--out", image, "--users", "2", "--records", "2"}));
    SimEnv::setDevices({image});
    const QString data = dir.filePath("data");
    QVERIFY(QDir().mkpath(data));
    // The configuration and the database point at the same data directory, where the fixture
    // writes its detail files and the Holter recording.
    CfgSingleton()->setDataDir(data);
    // Language code 1, which languagePictures restores at its end together with English.
    CfgSingleton()->setLanguage(1);
    CfgSingleton()->setTotalLinesPerPage(30);
    DbSingleton()->setDataDirectory(data);
    QVERIFY(DbSingleton()->openDatabase());

    // K0 (model 0): a record of each kind the list shows; KM (model 19): a multi test; HD: a
    // Holter recording.
    const RecordFixture fixture(data);
    DbOperator *db = DbSingleton();
    QVERIFY(RecordFixture::storeDevice("K0", 0));
    QVERIFY(RecordFixture::storeDevice("KM", 19));
    QVERIFY(RecordFixture::storeDevice("HD", 0));
    const User ann = RecordFixture::user("K0", "Ann Lee", "M6", 2, QDate(1950, 2, 3));
    QCOMPARE(db->insertUsers("K0", {ann}), 1);
    // One set of 7500 samples serves all three detail files written below.
    const QVector<qint16> wave = RecordFixture::ecgSamples(7500);
    EcgRecord ecg;
    ecg.time = RecordFixture::at(1);
    ecg.way = 1;
    QCOMPARE(db->insertEcg("K0", {ecg}), 1);
    QVERIFY(fixture.writeDetailFile("K0", ecg.time, RecordFixture::header(72, 96, 380, 410, 5, 0), wave));
    OxiRecord oxi;
    oxi.time = RecordFixture::at(2);
    oxi.spo2 = 97;
    oxi.pr = 72;
    QCOMPARE(insertOxi(db, "K0", {oxi}), 1);
    TempRecord temp;
    temp.time = RecordFixture::at(3);
    temp.temp = 365;
    QCOMPARE(insertTemp(db, "K0", {temp}), 1);
    PedoRecord pedo;
    pedo.time = RecordFixture::at(4);
    pedo.steps = 4358;
    pedo.distance = 322;
    QCOMPARE(insertPedo(db, "K0", ann.userId, {pedo}), 1);
    DailyCheckRecord daily;
    daily.time = RecordFixture::at(5);
    daily.spo2 = 96;
    QCOMPARE(insertDailyCheck(db, "K0", ann.userId, {daily}), 1);
    QVERIFY(fixture.writeDetailFile("K0", daily.time, RecordFixture::header(75, 90, 370, 400, 0, 0), wave));
    SlmRecord slm;
    slm.time = RecordFixture::at(6);
    slm.totalTime = 28800;
    QCOMPARE(insertSlm(db, "K0", {slm}), 1);
    const User patient = RecordFixture::user("KM", "Ann Lee", "M7", 1, QDate(1950, 2, 3), 1);
    MultiTestRecord multi;
    multi.time = RecordFixture::at(7);
    multi.oxi_spo2 = 97;
    multi.bp_sys = 120;
    multi.bp_dia = 80;
    QVERIFY(db->ensureMultiTestReportUser("KM", patient));
    QCOMPARE(db->insertMultiTests("KM", patient, {multi}), 1);
    QVERIFY(fixture.writeDetailFile("KM", multi.time, RecordFixture::header(70, 90, 370, 400, 0, 0), wave));

    const User holterPatient = RecordFixture::user("HD", "Ann Lee", "M7", 1, QDate(1950, 2, 3));
    QCOMPARE(db->insertUsers("HD", {holterPatient}), 1);
    // 59 minutes in the database and in the file, with one strip per minute.
    QVERIFY(db->insertHolter("HD", HolterTime, holterPatient, 59 * 60));
    HolterFileBuilder file;
    file.lengthSeconds = 59 * 60;
    file.strips.resize(59);
    file.strips[1].hr = 130;
    file.strips[40].flags = 0x4000;
    file.wave = HolterFileBuilder::packedBeats(59);
    QVERIFY(QDir().mkpath(data + "/HD"));
    QFile out(data + "/HD/" + HolterTime);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The write must report as many bytes as the built file holds.
    QCOMPARE(out.write(file.build()), qint64(file.build().size()));
    out.close();

    // On failure the message shows the path that could not be loaded.
    QVERIFY2(pseudo.load(QStringLiteral(KZ_PSEUDO_QM)), KZ_PSEUDO_QM);
    // Installed before any window exists, so every window and dialog built later takes its texts
    // from the pseudo translation.
    QVERIFY(QCoreApplication::installTranslator(&pseudo));
    setUiLanguage(QLocale::English);
}

void TestPseudoLocale::cleanupTestCase()
{
    // The window goes first, while the translator and the simulated device it may use still exist.
    window.reset();
    QCoreApplication::removeTranslator(&pseudo);
    SimEnv::setDevices({});
}

ReportRecord TestPseudoLocale::record(int checkType, const QString &serial, const QString &time) const
{
    // A Holter record is read with patientOf, every other kind with ReportRecord::load, both with
    // settings from the configuration.
    for (const StoredRecord &stored : DbSingleton()->queryRecords(checkType, serial)) {
        if (stored.time.toText() == time)
            return checkType == CheckType::Holter
                       ? HolterReportDocument::patientOf(*DbSingleton(), stored,
                                                         RecordItemViewBuilder::settingsFrom(*CfgSingleton()))
                       : ReportRecord::load(*DbSingleton(), stored,
                                            RecordItemViewBuilder::settingsFrom(*CfgSingleton()));
    }
    return ReportRecord();
}

void TestPseudoLocale::showMainWindow()
{
    // Only the first call builds and shows the window; later calls reuse it, so every main-window
    // row and the sync row share one window.
    if (!window) {
        window = std::make_unique<MainWindow>(DownloadOptions{CfgSingleton()->getDataDir()});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->resize(1140, 860); // its designed size, which the 800 x 600 screen cut down
        // Lets the new size lay the window out before anything is measured.
        QCoreApplication::processEvents();
    }
}

void TestPseudoLocale::selectNode(const QString &serial, int checkType)
{
    QStandardItem *device = window->treeModel()->deviceItem(serial);
    QVERIFY(device);
    QModelIndex index = device->index();
    // checkType 0 selects the device item itself; otherwise the child whose CheckTypeRole matches,
    // the last one if several do.
    for (int row = 0; checkType && row < device->rowCount(); ++row) {
        if (device->child(row)->data(RecordTreeModel::CheckTypeRole).toInt() == checkType)
            index = device->child(row)->index();
    }
    QVERIFY(index.isValid());
    // Making the node current in the tree changes what the window shows; processEvents lets that
    // happen before the checks.
    window->findChild<TreeViewST *>("treeView")->setCurrentIndex(index);
    QCoreApplication::processEvents();
}

void TestPseudoLocale::everyTextFits_data()
{
    // Every row name must match a node below or a key of the dialog map, or everyTextFits fails at
    // its find.
    QTest::addColumn<QString>("window");
    // The dialogs first: the main window fits every window opened after it to the screen
    // (ScreenFit), and the offscreen screen (800 x 600) is smaller than any the program is
    // made for; here each window is tried at its own size.
    for (const char *name : {"settings",
                             "import",
                             "about",
                             "report viewer",
                             "sleep report",
                             "edit",
                             "measuring",
                             "Holter summary",
                             "Holter report",
                             "Holter strip",
                             "Holter all ECG",
                             "main window: device",
                             "main window: ECG",
                             "main window: oximeter",
                             "main window: thermometer",
                             "main window: pedometer",
                             "main window: Daily Check",
                             "main window: sleep",
                             "main window: multi test",
                             "main window: Holter",
                             "sync"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestPseudoLocale::everyTextFits()
{
    QFETCH(QString, window);
    // A main-window row picks a device by serial and a node by check type, 0 meaning the device
    // node itself.
    const struct
    {
        const char *name;
        const char *serial;
        int checkType;
    } nodes[] = {{"main window: device", "K0", 0},
                 {"main window: ECG", "K0", CheckType::Ecg},
                 {"main window: oximeter", "K0", CheckType::Oximeter},
                 {"main window: thermometer", "K0", CheckType::Thermometer},
                 {"main window: pedometer", "K0", CheckType::Pedometer},
                 {"main window: Daily Check", "K0", CheckType::DailyCheck},
                 {"main window: sleep", "K0", CheckType::SleepMonitor},
                 {"main window: multi test", "KM", CheckType::MultiTest},
                 {"main window: Holter", "HD", CheckType::Holter}};
    for (const auto &node : nodes) {
        if (window != QLatin1String(node.name))
            continue;
        showMainWindow();
        selectNode(node.serial, node.checkType);
        // A short wait lets queued layout and painting settle before measuring.
        QTest::qWait(20);
        const QStringList faults = unfitting(this->window.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        return;
    }

    const QString ecgTime = RecordFixture::at(1).toText();
    // Each entry builds its window only when its row runs; all but sync make a new top-level
    // widget.
    const std::map<QString, std::function<QWidget *()>> dialogs{
        {"sync",
         [this]() -> QWidget * {
             showMainWindow();
             // The sync dialog belongs to the main window, which is why it is not put in the
             // unique_ptr below.
             return this->window->syncDialog();
         }},
        {"settings", [] { return new SettingDlg; }},
        {"import", [] { return new SetDataDirDlg; }},
        {"about", [] { return new Aboutme; }},
        {"report viewer",
         [&] {
             auto *viewer = new ReportViewer;
             viewer->setData(record(CheckType::Ecg, "K0", ecgTime));
             return viewer;
         }},
        {"sleep report",
         [&] {
             auto *viewer = new SlmReportViewer;
             viewer->setData(record(CheckType::SleepMonitor, "K0", RecordFixture::at(6).toText()));
             return viewer;
         }},
        {"edit",
         [] {
             // Static, so the pointer passed to setData stays valid after the lambda returns; the
             // long name tries the field's width.
             static ReportUser user;
             user.name = QStringLiteral("Wilhelmine Mayer-Oberwalder Wenz");
             auto *dialog = new EditDlg(1);
             dialog->setData(&user, user);
             return dialog;
         }},
        {"measuring",
         [] {
             auto *dialog = new EcgAnalyseDlg;
             dialog->setData(72, RecordFixture::ecgSamples(30 * 250), 779.9732209273494);
             return dialog;
         }},
        {"Holter summary", [&] { return new SummaryDlg(record(CheckType::Holter, "HD", HolterTime)); }},
        {"Holter report",
         [&] { return new HolterReportViewer(heldRecording(), record(CheckType::Holter, "HD", HolterTime)); }},
        {"Holter strip",
         [&] { return new DetailReportReview(heldRecording(), 1, record(CheckType::Holter, "HD", HolterTime)); }},
        {"Holter all ECG",
         [&] { return new ViewAllEcgDlg(heldRecording(), record(CheckType::Holter, "HD", HolterTime)); }},
    };
    const auto make = dialogs.find(window);
    QVERIFY(make != dialogs.end());
    // The Holter report, strip and all-ECG views read heldRecording, so it is loaded from the
    // record's file first; the summary takes only the record.
    if (window.startsWith("Holter") && window != QLatin1String("Holter summary"))
        QVERIFY(heldRecording().loadFile(HolterReportDocument::recordingPath(
            record(CheckType::Holter, "HD", HolterTime).record, CfgSingleton()->getDataDir())));
    QWidget *dialog = make->second();
    // Every dialog built by this row is deleted at the row's end; the sync dialog stays with the
    // main window.
    std::unique_ptr<QWidget> owned(window == QLatin1String("sync") ? nullptr : dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The sync dialog's list fills only after it is shown, so its row waits up to 20 s for at
    // least one entry.
    if (window == QLatin1String("sync"))
        QTRY_VERIFY_WITH_TIMEOUT(dialog->findChild<QListWidget *>() && dialog->findChild<QListWidget *>()->count() > 0,
                                 20000);
    QTest::qWait(20);
    const QStringList faults = unfitting(dialog);
    // Hidden before the check, since a failing QVERIFY2 returns at once and would leave it open
    // over later rows.
    if (window == QLatin1String("sync"))
        dialog->hide();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Every text that reaches a translator comes back in its pseudo translation, whether the
// translation sources hold it yet or not.
class EveryTextTranslator : public QTranslator
{
public:
    // Claims to hold translations, although no file is loaded into it.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // Context, disambiguation and count are ignored: every source text comes back as its
        // pseudo translation, so any translated word would show accents.
        return PseudoTranslation::text(QString::fromUtf8(source));
    }
};

// A file name is the same in every language: the report files and the Holter report's.
void TestPseudoLocale::fileNamesStayUntranslated()
{
    EveryTextTranslator everyText;
    // The most recently installed translator is asked first, so this one answers before pseudo.
    QCoreApplication::installTranslator(&everyText);
    // Removes the translator on every way out of the slot, a failed comparison included.
    const auto removed = qScopeGuard([&everyText] { QCoreApplication::removeTranslator(&everyText); });
    const QString time = RecordFixture::at(1).toText();
    const ReportRecord ecg = record(CheckType::Ecg, "K0", time);
    // The names are built from serial, a fixed word and the time; a translated word would carry
    // accents and not match.
    QCOMPARE(ReportDocument::pdfFileName(ecg), "K0_Report_" + time + ".pdf");
    QCOMPARE(ReportDocument::jpgFileName(ecg), "K0_Report_" + time + ".jpg");

    const ReportRecord holter = record(CheckType::Holter, "HD", HolterTime);
    QVERIFY(heldRecording().loadFile(HolterReportDocument::recordingPath(holter.record, CfgSingleton()->getDataDir())));
    HolterReportViewer viewer(heldRecording(), holter);
    // The seam records what the save dialog would be shown with, so the proposed path is checked
    // without a real dialog.
    DialogSeam::reset();
    viewer.findChild<QAbstractButton *>("btnSavePdf")->click(); // the save dialog is cancelled
    QCOMPARE(DialogSeam::shown().size(), 1);
    QVERIFY2(DialogSeam::shown().first().endsWith(QStringLiteral("/HD_Holter_%1.pdf").arg(HolterTime)),
             qPrintable(DialogSeam::shown().first()));
}

// With KZ_SCREENSHOT_DIR set (scripts/language-pictures.sh): the main window and the first page
// of an ECG report in each offered language, main-window-<language>.png and report-<language>.png.
void TestPseudoLocale::languagePictures()
{
    const QString shots = qEnvironmentVariable("KZ_SCREENSHOT_DIR");
    if (shots.isEmpty())
        QSKIP("KZ_SCREENSHOT_DIR not set");
    QFile style(":/res/qss/qsstest.qss");
    if (style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    // With pseudo removed and the window gone, each language below builds a fresh main window with
    // only its own translator.
    QCoreApplication::removeTranslator(&pseudo);
    window.reset();
    for (int code : {1, 3, 4, 5, 6}) {
        const LanguageChoice choice = LanguageChoice::forCode(code);
        QTranslator translator;
        // Loads translationFile as given, with no directory, prefix or suffix added.
        QVERIFY(translator.load(choice.translationFile, QString(), QString(), QString()));
        QCoreApplication::installTranslator(&translator);
        // The translator, the interface language and the configured code are switched together
        // before the window is made.
        setUiLanguage(choice.language);
        CfgSingleton()->setLanguage(code);
        const QString name = QFileInfo(choice.translationFile).baseName();

        showMainWindow();
        selectNode("K0", CheckType::Ecg);
        QTest::qWait(50);
        QVERIFY(window->grab().save(QStringLiteral("%1/main-window-%2.png").arg(shots, name)));
        // Destroyed so the next language's window is built anew.
        window.reset();

        ReportWidget page;
        page.setRecord(record(CheckType::Ecg, "K0", RecordFixture::at(1).toText()));
        page.setScale(4.0);
        // 297 mm at a scale of 4 makes 1188 pixels, the height of one A4 page, unless the widget
        // is shorter.
        QVERIFY(page.grab(QRect(0, 0, page.width(), qMin(page.height(), int(297 * 4.0))))
                    .save(QStringLiteral("%1/report-%2.png").arg(shots, name)));

        // Removed before the loop's translator goes out of scope.
        QCoreApplication::removeTranslator(&translator);
    }
    // Restores the language, the code and the translator that initTestCase set.
    setUiLanguage(QLocale::English);
    CfgSingleton()->setLanguage(1);
    QCoreApplication::installTranslator(&pseudo);
}

QTEST_MAIN(TestPseudoLocale)
#include "tst_pseudolocale.moc"
