// The record list as a user meets it: one item per record of the chosen node, laid out from the
// record's view, hover buttons, selection, deletion with its question and files, the Delete and
// Enter keys, the model-53 filter, voice one at a time; and the tree model's roles.
//
// KZ_SCREENSHOT_DIR=dir saves a picture of each item kind there.
#include "common/config/Config.h"
#include "presentation/FontSubstitutes.h"
#include "presentation/RecordItemViewBuilder.h"
#include "records/CheckType.h"
#include "records/EcgRecordFile.h"
#include "res/ResourceInit.h"
#include "support/RecordFixture.h"
#include "support/TypedRecords.h"
#include "ui/DialogSeam.h"
#include "ui/records/CheckItemBase.h"
#include "ui/records/MyListWidget.h"
#include "ui/records/RecordActions.h"
#include "ui/records/RecordItemWidgetBase.h"
#include "ui/records/RecordListController.h"
#include "ui/records/RecordTreeModel.h"
#include "ui/records/ReviewInterface.h"
#include "ui/records/SoundPlay.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

// Test fixture for the record list. The temporary directory and everything stored in it by
// initTestCase last for the whole run, so a test that deletes shared records changes what later
// tests see. The list, controller and actions are made fresh by init before each test. cleanup
// deletes only the list.
class TestRecordList : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Starts with an empty root. initTestCase replaces it with one rooted at the temporary
    // directory once that directory is known to be valid.
    RecordFixture fixture{QString()};
    // Made fresh by init for each test and deleted by cleanup, which also resets this pointer to
    // null.
    MyListWidget *list = nullptr;
    RecordListController *controller = nullptr;
    RecordActions *actions = nullptr;

    // Sets the filter with an empty second argument, fills the list, then handles pending events
    // once. Anything fillList leaves to the event loop is therefore done before the caller
    // inspects rows or item widgets.
    void show(const QString &serial, int checkType, const QString &userId = QString());
    // CheckItemBase is not itself a QWidget, so the item is cast to its widget before the button
    // is looked up by object name among all of its descendants.
    static QPushButton *button(CheckItemBase *item, const char *name);

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyKindLaysOutItsView_data();
    void everyKindLaysOutItsView();
    void hoverButtonsAndSelection();
    void itemsAreMadeForTheRowsInView();
    void deleteAsksAndRemovesRowsAndFiles();
    void deleteLeavesFilesOutsideTheDeviceFolder();
    void deleteKeyDeletesTheSelection();
    void model53Filter();
    void aLongListReadsItsRecordsAPageAtATime();
    void keysComeFromAWorkerWhileTheListSaysLoading();
    void voiceOneAtATime();
    void voiceButtonShowsPlaying();
    void aNoteThatCannotBePlayedSaysWhy();
    void treeModelRoles();
    void treeFindsANodeAgain_data();
    void treeFindsANodeAgain();
    void formFontsAreInstalledFamilies_data();
    void formFontsAreInstalledFamilies();
};

void TestRecordList::show(const QString &serial, int checkType, const QString &userId)
{
    controller->setFilter(serial, QString(), checkType, userId);
    controller->fillList();
    QCoreApplication::processEvents();
}

QPushButton *TestRecordList::button(CheckItemBase *item, const char *name)
{
    return dynamic_cast<QWidget *>(item)->findChild<QPushButton *>(name);
}

// K0 (model 0): records of every type; K53 (model 53): Daily Checks of users A and B;
// RD70_000000: one recording.
void TestRecordList::initTestCase()
{
    // Resources and substitute fonts are set up before any widget is built.
    // formFontsAreInstalledFamilies depends on these fonts being installed, and install is
    // required to return an empty list here.
    initKzResources();
    QCOMPARE(FontSubstitutes::install(), QStringList());
    QVERIFY(dir.isValid());
    // Rebuilt only after the directory's validity is checked, so every detail file the fixture
    // writes lands under the temporary root.
    fixture = RecordFixture(dir.path());
    // The configuration and the database are both pointed at the same temporary directory that the
    // fixture writes files under.
    CfgSingleton()->setDataDir(dir.path());
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    DbOperator *db = DbSingleton();
    // Three devices with the model codes shown. The model-53 device is the one model53Filter works
    // on.
    QVERIFY(RecordFixture::storeDevice("K0", 0));
    QVERIFY(RecordFixture::storeDevice("K53", 53));
    QVERIFY(RecordFixture::storeDevice("RD70_000000", 0x31));
    // Two users with the same name, code and birth date; the second differs only in the extra
    // trailing argument. Pedometer, daily check, user blood pressure and user glucose records go
    // under ann; spot check and multi test go under xann.
    const User ann = RecordFixture::user("K0", "Ann Lee", "M7", 1, QDate(1950, 2, 3));
    const User xann = RecordFixture::user("K0", "Ann Lee", "M7", 1, QDate(1950, 2, 3), 1);
    QCOMPARE(db->insertUsers("K0", {ann, xann}), 2);
    // Each reviewable item must report exactly this many samples (7500) in
    // everyKindLaysOutItsView. The RD70 file is built from the same samples.
    const QVector<qint16> wave = RecordFixture::ecgSamples(7500);

    EcgRecord ecg;
    ecg.time = RecordFixture::at(2); // the newest: the list's first row
    ecg.way = 3;
    ecg.voice = 1;
    // The second recording is one minute older, so it becomes row 1. It has no voice and gets no
    // detail file, which hoverButtonsAndSelection checks for by expecting neither review nor voice
    // buttons.
    EcgRecord ecg2 = ecg;
    ecg2.time = RecordFixture::at(1);
    ecg2.way = 1;
    ecg2.voice = 0;
    QCOMPARE(db->insertEcg("K0", {ecg, ecg2}), 2);
    // Only the newest recording gets a detail file, which is what makes row 0 reviewable.
    QVERIFY(fixture.writeDetailFile("K0", ecg.time, RecordFixture::header(72, 96, 380, 410, 5, 0), wave));
    // A 64-byte zero-filled voice note named after the record time. voiceOneAtATime expects
    // exactly this path to be sent to playSound.
    QVERIFY(fixture.writeFile("K0", ecg.time.toText() + ".wav", QByteArray(64, '\0')));
    OxiRecord oxi;
    oxi.time = RecordFixture::at(3);
    oxi.spo2 = 97;
    oxi.pr = 72;
    oxi.pi = 12;
    QCOMPARE(insertOxi(db, "K0", {oxi}), 1);
    TempRecord temp;
    temp.time = RecordFixture::at(4);
    temp.temp = 365;
    QCOMPARE(insertTemp(db, "K0", {temp}), 1);
    PedoRecord pedo;
    pedo.time = RecordFixture::at(5);
    pedo.steps = 4358;
    pedo.distance = 322;
    QCOMPARE(insertPedo(db, "K0", ann.userId, {pedo}), 1);
    DailyCheckRecord daily;
    daily.time = RecordFixture::at(6);
    daily.spo2 = 96;
    daily.pi = 35;
    daily.bpFlag = 1;
    // A daily check with a detail file, so its item is expected to be reviewable. The oximeter,
    // thermometer and pedometer records above get no detail file and are expected not to be.
    QCOMPARE(insertDailyCheck(db, "K0", ann.userId, {daily}), 1);
    QVERIFY(fixture.writeDetailFile("K0", daily.time, RecordFixture::header(75, 90, 370, 400, 0, 0), wave));
    SpotCheckRecord spot;
    spot.time = RecordFixture::at(7);
    spot.hr = 80;
    spot.qrs = 92;
    spot.qt = 360;
    spot.qtc = 420;
    spot.oxi = 98;
    spot.pi = 40;
    spot.temp = 368;
    QCOMPARE(insertSpotCheck(db, "K0", xann.userId, {spot}), 1);
    QVERIFY(fixture.writeDetailFile("K0", spot.time, RecordFixture::header(80, 92, 360, 420, 0, 0), wave));
    SlmRecord slm;
    slm.time = RecordFixture::at(8);
    slm.totalTime = 28800;
    slm.averageOxi = 95;
    slm.lowestOxi = 85;
    QCOMPARE(insertSlm(db, "K0", {slm}), 1);
    NibpRecord nibp;
    nibp.time = RecordFixture::at(9);
    nibp.sys = 128;
    nibp.dia = 82;
    nibp.pr = 70;
    QCOMPARE(insertNibp(db, "K0", {nibp}), 1);
    // Same values at a newer minute, stored under a user. It appears under check type 128, while
    // the plain copy appears under 256.
    NibpRecord nibpUser = nibp;
    nibpUser.time = RecordFixture::at(10);
    QCOMPARE(insertNibpForUser(db, "K0", ann.userId, {nibpUser}), 1);
    TravixDailyCheckRecord body;
    body.time = RecordFixture::at(11);
    body.hr = 70;
    body.pr = 71;
    body.spo2 = 97;
    body.pi = 20;
    QCOMPARE(insertTravixDailyCheck(db, "K0", {body}), 1);
    // The body check's header takes one more argument, and the write call passes a trailing true.
    QVERIFY(fixture.writeDetailFile("K0", body.time, RecordFixture::header(70, 90, 370, 400, 0, 0, 1), wave, true));
    QVERIFY(db->insertHolter("K0", RecordFixture::at(12).toText(), ann, 86400));
    Spo2TempRecord history;
    history.time = RecordFixture::at(13);
    history.spo2 = 98;
    history.pr = 60;
    history.temp = 366;
    QCOMPARE(insertSpo2Temp(db, "K0", {history}), 1);
    GlucoseRecord glucose;
    glucose.time = RecordFixture::at(14);
    glucose.glucose = 100;
    glucose.type = 1;
    glucose.note = "after lunch";
    QCOMPARE(insertGlucose(db, "K0", {glucose}), 1);
    GlucoseRecord glucoseUser = glucose;
    glucoseUser.time = RecordFixture::at(15);
    QCOMPARE(insertGlucoseForUser(db, "K0", ann.userId, {glucoseUser}, ann.name), 1);
    MultiTestRecord multi;
    multi.time = RecordFixture::at(16);
    multi.oxi_spo2 = 97;
    multi.oxi_pr = 70;
    multi.temp_temperature = 366;
    multi.bp_sys = 120;
    multi.bp_dia = 80;
    multi.glucose_glucose = 55;
    // The multi-test user is ensured before the multi-test record is inserted for that user.
    QVERIFY(db->ensureMultiTestReportUser("K0", xann));
    QCOMPARE(db->insertMultiTests("K0", xann, {multi}), 1);
    QVERIFY(fixture.writeDetailFile("K0", multi.time, RecordFixture::header(70, 90, 370, 400, 0, 0), wave));

    // A user named by a single space. model53Filter asks for the user id "K53 ", which is the
    // serial followed by that space.
    const User a53 = RecordFixture::user("K53", " ", QString(), 0, QDate(1980, 1, 1));
    QCOMPARE(db->insertUsers("K53", {a53}), 1);
    QVector<DailyCheckRecord> dailies;
    // Minutes 20 to 23 with bpFlag 1, 2, 1, 2. The results are regular for i = 0 and 1 and
    // irregular for i = 2 and 3. So the irregular records are A at minute 22 and B at minute 23,
    // and only one of them belongs to A.
    for (int i = 0; i < 4; ++i) {
        DailyCheckRecord d;
        d.time = RecordFixture::at(20 + i);
        d.bpFlag = quint8(1 + i % 2); // users A and B
        dailies << d;
        // Results: regular (0) for the first two, irregular (4) for the others.
        QVERIFY(fixture.writeDetailFile("K53", d.time, RecordFixture::header(70, 90, 370, 400, 0, i < 2 ? 0 : 4, 2),
                                        wave, true));
    }
    QCOMPARE(insertDailyCheck(db, "K53", a53.userId, dailies), 4);

    // The RD70 recording has no detail file in the fixture layout. Its wave is written as a record
    // file under the device's ecg folder, named from the record time.
    EcgRecord rd;
    rd.time = RecordFixture::at(30);
    QCOMPARE(db->insertEcg("RD70_000000", {rd}), 1);
    QVector<qint16> rdSamples = wave;
    // Each sample is transformed by the fixed scale and offset shown before being written. The
    // count stays at 7500.
    for (qint16 &s : rdSamples)
        s = qint16(s * 1000 / 780 + 16384);
    // The ecg folder is made first so that the record file can be written into it.
    QVERIFY(QDir().mkpath(dir.path() + "/RD70_000000/ecg"));
    QVERIFY(writeEcgRecordFile(dir.path() + "/RD70_000000/ecg/" + ecgRecordFileName(rd.time.toDateTime()), 72, {0},
                               rdSamples));
}

void TestRecordList::init()
{
    // Clears queued dialog answers and the log of shown boxes. This lets each test count only the
    // boxes it raised itself.
    DialogSeam::reset();
    list = new MyListWidget;
    // The fixed 900×600 size bounds how many rows fit in view, which itemsAreMadeForTheRowsInView
    // depends on.
    list->resize(900, 600);
    controller = new RecordListController(list, list);
    // The actions are built over the controller, with the other three collaborators given as null.
    actions = new RecordActions(controller, nullptr, nullptr, nullptr);
    list->show();
    // Waits until the window is exposed, so geometry read by later rect and overlap checks comes
    // from a laid-out, shown widget.
    QVERIFY(QTest::qWaitForWindowExposed(list));
}

void TestRecordList::cleanup()
{
    delete list;
    list = nullptr;
}

// One row per record kind. The check type is a single flag value, the user id is empty for kinds
// listed without a user, the height is the expected row size hint, and review says whether the
// item has a wave and offers review.
void TestRecordList::everyKindLaysOutItsView_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("review");

    QTest::newRow("ECG") << "K0" << 1 << ""
                         << "EcgWidget" << 185 << true;
    // Served from the record file written in initTestCase, not from a detail file. It still
    // expects 7500 samples because that file holds a transformed copy of the same wave.
    QTest::newRow("RD70 ECG") << "RD70_000000" << 1 << ""
                              << "EcgWidget" << 185 << true;
    QTest::newRow("oximeter") << "K0" << 2 << ""
                              << "OxiWidget" << 140 << false;
    QTest::newRow("thermometer") << "K0" << 4 << ""
                                 << "TempWidget" << 100 << false;
    QTest::newRow("pedometer") << "K0" << 8 << "K0Ann Lee"
                               << "PedoWidget" << 140 << false;
    QTest::newRow("daily check") << "K0" << 16 << "K0Ann Lee"
                                 << "DailyWidget" << 210 << true;
    QTest::newRow("spot check") << "K0" << 32 << "K0M7"
                                << "SpotWidget" << 250 << true;
    QTest::newRow("sleep monitor") << "K0" << 64 << ""
                                   << "SlmWidget" << 150 << false;
    QTest::newRow("blood pressure of a user") << "K0" << 128 << "K0Ann Lee"
                                              << "NibpWidget" << 150 << false;
    QTest::newRow("blood pressure") << "K0" << 256 << ""
                                    << "NibpWidget" << 150 << false;
    QTest::newRow("ZoravAdure") << "K0" << 512 << ""
                                << "BodyCheckWidget" << 210 << true;
    QTest::newRow("Holter") << "K0" << 1024 << ""
                            << "HolterWidget" << 120 << false;
    QTest::newRow("SpO2 with temperature") << "K0" << 2048 << ""
                                           << "Spo2TempWidget" << 120 << false;
    QTest::newRow("glucose of a user") << "K0" << 4096 << "K0Ann Lee"
                                       << "GluWidget" << 120 << false;
    QTest::newRow("glucose") << "K0" << 8192 << ""
                             << "GluWidget" << 120 << false;
    QTest::newRow("multi test") << "K0" << 16384 << ""
                                << "MultiTestWidget" << 230 << true;
}

void TestRecordList::everyKindLaysOutItsView()
{
    QFETCH(QString, serial);
    QFETCH(int, checkType);
    QFETCH(QString, userId);
    QFETCH(QString, className);
    QFETCH(int, height);
    QFETCH(bool, review);

    // Shows the kind's list. The newest record is row 0, and that is the item checked.
    show(serial, checkType, userId);
    QVERIFY(controller->hasRecords());
    CheckItemBase *item = controller->itemAt(0);
    QVERIFY(item);
    auto *widget = dynamic_cast<QWidget *>(item);
    // Every kind is a record item widget laid out from its own form.
    QVERIFY(qobject_cast<RecordItemWidgetBase *>(widget));
    QCOMPARE(widget->objectName(), className);
    // The item's check type must match the flag the list was filtered by, and the row's size hint
    // must match the expected height.
    QCOMPARE(item->checkType(), checkType);
    QCOMPARE(list->item(0)->sizeHint().height(), height);
    QCOMPARE(item->hasWave(), review);
    QCOMPARE(dynamic_cast<ReviewInterface *>(item) != nullptr, review);
    // Reviewable kinds must reach their full 7500-sample wave through the review interface.
    if (review)
        QCOMPARE(dynamic_cast<ReviewInterface *>(item)->waveSampleCount(), 7500);

    // Every text of the view sits in the form, visible, and nothing else is shown as a value.
    const RecordItemView &view = item->view();
    // Every field of the view must have a title label and a value label named after its key. Both
    // must carry the view's text, and the value must be visible.
    QVERIFY(!view.fields.isEmpty());
    for (const RecordItemView::Field &field : view.fields) {
        auto *title = widget->findChild<QLabel *>("title_" + field.key);
        auto *value = widget->findChild<QLabel *>("value_" + field.key);
        QVERIFY2(title && value, qPrintable(field.key));
        QCOMPARE(title->text(), field.label);
        QCOMPARE(value->text(), field.value);
        QVERIFY(value->isVisibleTo(widget));
    }
    // The reverse check: any visible value label must belong to a field. mid(6) strips the 6
    // characters of "value_", so "value_spo2" is looked up as "spo2".
    for (QLabel *label : widget->findChildren<QLabel *>(QRegularExpression("^value_"))) {
        if (label->isVisibleTo(widget))
            QVERIFY2(view.field(label->objectName().mid(6)), qPrintable(label->objectName()));
    }
    // A result shows its text in a result_ label when there is one. Without such a label, it must
    // have no text or have an icon_ label of its own.
    for (const RecordItemView::Result &result : view.results) {
        auto *text = widget->findChild<QLabel *>("result_" + result.key);
        if (text)
            QCOMPARE(text->text(), result.text);
        else // a result with an icon alone may have no text label
            QVERIFY2(result.text.isEmpty() || widget->findChild<QLabel *>("icon_" + result.key),
                     qPrintable(result.key));
        // A face says in words what it judges, unless the item shows a single value.
        if (!result.icon.isEmpty() && view.fields.size() > 1)
            QVERIFY2(!result.text.isEmpty(), qPrintable("a lone face: " + result.key));
    }
    // The multi-test item shows the result of each measurement it holds.
    if (checkType == CheckType::MultiTest) {
        QStringList shown;
        for (const char *key : {"result_oxi", "result_temp", "result_bp", "result_glucose"}) {
            auto *text = widget->findChild<QLabel *>(key);
            QVERIFY2(text && text->isVisibleTo(widget), key);
            shown << text->text();
        }
        QCOMPARE(shown, (QStringList{"Normal Blood Oxygen", "normal temp", "Normal range blood pressure",
                                     "normal range blood glucose"}));
    }
    QCOMPARE(widget->findChild<QLabel *>("labelTime")->text(), view.timeText);
    // A thumbnail area exists exactly when the kind is reviewable.
    QCOMPARE(item->thumbnailRect().isEmpty(), !review);

    // Hovering shows the box and the buttons beside the content: no text moves, the thumbnail
    // keeps its place, and nothing shown covers it or a text.
    QCoreApplication::processEvents();
    // Records each visible label's rectangle in the item widget's own coordinates, so later
    // positions can be compared against them.
    QMap<QLabel *, QRect> placed;
    for (QLabel *label : widget->findChildren<QLabel *>()) {
        if (label->isVisibleTo(widget))
            placed.insert(label, QRect(label->mapTo(widget, QPoint()), label->size()));
    }
    const QRect thumbnail = item->thumbnailRect();
    // Enter is sent directly rather than by moving the mouse. sendEvent delivers it synchronously,
    // so the hover state is set before the next line runs.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
    QCoreApplication::processEvents();
    QCOMPARE(item->thumbnailRect(), thumbnail);
    // The hover set is the check box plus every push button. Each button must produce a non-null
    // pixmap at its own icon size.
    QList<QWidget *> shownOnHover{item->checkBox()};
    for (QPushButton *button : widget->findChildren<QPushButton *>()) {
        shownOnHover << button;
        // Delete, review and voice show their picture, of the size the button gives it.
        QVERIFY2(!button->icon().pixmap(button->iconSize()).isNull(), qPrintable(button->objectName()));
    }
    QVERIFY(item->checkBox()->isVisibleTo(widget));
    // No label may move on hover. No visible hover widget may overlap the pre-hover rectangle of a
    // label that has text; labels with empty text are exempt.
    for (auto it = placed.cbegin(); it != placed.cend(); ++it) {
        QCOMPARE(QRect(it.key()->mapTo(widget, QPoint()), it.key()->size()), it.value());
        for (QWidget *shown : qAsConst(shownOnHover)) {
            if (shown->isVisibleTo(widget) && !it.key()->text().isEmpty())
                QVERIFY2(!QRect(shown->mapTo(widget, QPoint()), shown->size()).intersects(it.value()),
                         qPrintable(shown->objectName() + " over " + it.key()->objectName()));
        }
    }
    // Visible hover widgets must also stay clear of the thumbnail, which is an empty rectangle for
    // kinds that are not reviewable.
    for (QWidget *shown : qAsConst(shownOnHover)) {
        if (shown->isVisibleTo(widget))
            QVERIFY2(!QRect(shown->mapTo(widget, QPoint()), shown->size()).intersects(thumbnail),
                     qPrintable(shown->objectName()));
    }
    // Leave ends the hover state set above.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);

    // Screenshots are taken only when the variable is set.
    const QString shots = qEnvironmentVariable("KZ_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        // The list is shrunk to the row height plus 24, then the row is selected and hovered so
        // the picture shows that state.
        list->resize(900, height + 24);
        list->setCurrentRow(0);
        QCoreApplication::processEvents();
        QTest::mouseMove(widget, QPoint(300, 20));
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(widget, &enter);
        // The class name is lowercased before "widget" is removed. For example, the RD70 row is
        // saved as "item-ecg-1-rd70.png".
        QVERIFY(list->grab().save(shots + "/item-" + className.toLower().remove("widget") + "-" +
                                  QString::number(checkType) + (serial.startsWith("RD70") ? "-rd70" : "") + ".png"));
    }
}

void TestRecordList::hoverButtonsAndSelection()
{
    show("K0", CheckType::Ecg);
    // K0 holds two recordings: row 0 at minute 2 with voice and a detail file, and row 1 at minute
    // 1 with neither.
    QCOMPARE(list->count(), 2);
    CheckItemBase *withVoice = controller->itemAt(0);
    CheckItemBase *plain = controller->itemAt(1);
    auto *widget = dynamic_cast<QWidget *>(withVoice);
    // Hover buttons stay hidden until Enter arrives.
    QVERIFY(!button(withVoice, "btnDelete")->isVisibleTo(widget));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
    QVERIFY(button(withVoice, "btnDelete")->isVisibleTo(widget));
    QVERIFY(button(withVoice, "btnReview")->isVisibleTo(widget));
    QVERIFY(button(withVoice, "btnVoice")->isVisibleTo(widget));
    QVERIFY(withVoice->checkBox()->isVisibleTo(widget));
    QCOMPARE(button(withVoice, "btnDelete")->size(), QSize(32, 32));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
    // Leave hides both the buttons and the check box again.
    QVERIFY(!button(withVoice, "btnDelete")->isVisibleTo(widget));
    QVERIFY(!withVoice->checkBox()->isVisibleTo(widget));

    // The second recording has no detail file and no voice: neither review nor voice.
    auto *plainWidget = dynamic_cast<QWidget *>(plain);
    // The same Enter event object is reused for the second item.
    QCoreApplication::sendEvent(plainWidget, &enter);
    QVERIFY(button(plain, "btnDelete")->isVisibleTo(plainWidget));
    QVERIFY(!button(plain, "btnReview")->isVisibleTo(plainWidget));
    QVERIFY(!button(plain, "btnVoice")->isVisibleTo(plainWidget));
    QVERIFY(plain->thumbnailRect().isEmpty());

    // Check box and list selection mirror each other.
    withVoice->checkBox()->setChecked(true);
    QVERIFY(list->item(0)->isSelected());
    list->item(1)->setSelected(true);
    QVERIFY(plain->checkBox()->isChecked());
    list->clearSelection();
    QVERIFY(!withVoice->checkBox()->isChecked());
    QVERIFY(!plain->checkBox()->isChecked());
}

void TestRecordList::itemsAreMadeForTheRowsInView()
{
    const QString serial = "LAZY";
    QVERIFY(RecordFixture::storeDevice(serial, 0));
    QVector<OxiRecord> many;
    // 600 records at minutes 0 to 599, so the list is far taller than its 600-pixel view.
    for (int i = 0; i < 600; ++i) {
        OxiRecord oxi;
        oxi.time = RecordFixture::at(i);
        oxi.spo2 = qint8(90 + i % 10);
        many << oxi;
    }
    QCOMPARE(insertOxi(DbSingleton(), serial, many), 600);
    show(serial, CheckType::Oximeter);
    QCOMPARE(list->count(), 600);
    const auto made = [&] {
        int count = 0;
        for (int row = 0; row < list->count(); ++row)
            count += list->itemWidget(list->item(row)) != nullptr;
        return count;
    };
    // Only rows in view get item widgets: between 1 and 8 at the top.
    const int first = made();
    QVERIFY2(first > 0 && first <= 8, qPrintable(QString::number(first)));
    QVERIFY(list->itemWidget(list->item(0)));
    // Scrolling to the end must make a widget for the last row. The total is bounded by twice the
    // first count plus 2, so with 5 made at first, at most 12 may exist after scrolling.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    QVERIFY(list->itemWidget(list->item(599)));
    QVERIFY(made() <= 2 * first + 2);
}

void TestRecordList::deleteAsksAndRemovesRowsAndFiles()
{
    const QString serial = "DEL";
    QVERIFY(RecordFixture::storeDevice(serial, 0));
    EcgRecord older;
    older.time = RecordFixture::at(1);
    EcgRecord newer = older;
    newer.time = RecordFixture::at(2);
    newer.voice = 1;
    QCOMPARE(DbSingleton()->insertEcg(serial, {older, newer}), 2);
    // Only the newer, voiced recording gets a detail file and the three side files. Deleting it
    // must remove all four.
    QVERIFY(fixture.writeDetailFile(serial, newer.time, RecordFixture::header(72, 96, 380, 410, 5, 0),
                                    RecordFixture::ecgSamples(2500)));
    for (const char *suffix : {".wav", ".o", ".jpg"})
        QVERIFY(fixture.writeFile(serial, newer.time.toText() + suffix, "x"));
    show(serial, CheckType::Ecg);
    CheckItemBase *item = controller->itemAt(0);
    const QString detail = fixture.path(serial, newer.time.toText());
    QVERIFY(QFile::exists(detail));
    // Records each deleteCheckItem emission with its serial and check type.
    QSignalSpy deleted(actions, &RecordActions::deleteCheckItem);

    // Answering No leaves the row and the files. Exactly one question must have been shown, naming
    // the kind and the item's time text.
    DialogSeam::answerNext(QMessageBox::No);
    QTest::mouseClick(button(item, "btnDelete"), Qt::LeftButton);
    QCOMPARE(list->count(), 2);
    QVERIFY(QFile::exists(detail));
    QCOMPARE(DialogSeam::shown().size(), 1);
    QCOMPARE(DialogSeam::shown().first(), "Message: Delete ECG Recorder item: " + item->view().timeText + " ?");

    // Answering Yes removes the row, emits one signal with the serial and the ECG type, deletes
    // the detail and side files, and leaves one ECG record in the database.
    DialogSeam::answerNext(QMessageBox::Yes);
    QTest::mouseClick(button(item, "btnDelete"), Qt::LeftButton);
    QCOMPARE(list->count(), 1);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.first().at(0).toString(), serial);
    QCOMPARE(deleted.first().at(1).toInt(), int(CheckType::Ecg));
    QVERIFY(!QFile::exists(detail));
    for (const char *suffix : {".wav", ".o", ".jpg"})
        QVERIFY(!QFile::exists(detail + suffix));
    QCOMPARE(DbSingleton()->queryRecords(CheckType::Ecg, serial).size(), 1);

    // The last record: "No Data" remains.
    DialogSeam::answerNext(QMessageBox::Yes);
    // After the last record is deleted the count stays at 1, because a "No Data" placeholder row
    // takes its place and hasRecords reports false.
    actions->onDeleteCheckItem(controller->itemAt(0));
    QCOMPARE(list->count(), 1);
    QVERIFY(!controller->hasRecords());
    QCOMPARE(list->itemWidget(list->item(0))->objectName(), QString("nodataWidget"));

    // An RD70 recording: its stored record file goes.
    show("RD70_000000", CheckType::Ecg);
    const QString rdFile = dir.path() + "/RD70_000000/ecg/" + ecgRecordFileName(RecordFixture::at(30).toDateTime());
    QVERIFY(QFile::exists(rdFile));
    DialogSeam::answerNext(QMessageBox::Yes);
    actions->onDeleteCheckItem(controller->itemAt(0));
    QVERIFY(!QFile::exists(rdFile));
    QVERIFY(DbSingleton()->queryRecords(CheckType::Ecg, "RD70_000000").isEmpty());
}

void TestRecordList::deleteLeavesFilesOutsideTheDeviceFolder()
{
    // A detail "file" that is a link to a file elsewhere: the record goes, the file it points at stays.
    const QString serial = "LINK";
    // The device folder must exist before the link can be made inside it, since no file was
    // written there by the fixture.
    QVERIFY(RecordFixture::storeDevice(serial, 0));
    EcgRecord ecg;
    ecg.time = RecordFixture::at(40);
    QCOMPARE(DbSingleton()->insertEcg(serial, {ecg}), 1);
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + "/precious";
    {
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    QVERIFY(QDir().mkpath(dir.path() + "/" + serial));
    QVERIFY(QFile::link(outside, fixture.path(serial, ecg.time.toText() + ".wav")));
    show(serial, CheckType::Ecg);
    DialogSeam::answerNext(QMessageBox::Yes);
    // The record leaves the database, while the target outside the device folder keeps existing.
    actions->onDeleteCheckItem(controller->itemAt(0));
    QVERIFY(DbSingleton()->queryRecords(CheckType::Ecg, serial).isEmpty());
    QVERIFY(QFile::exists(outside));
}

void TestRecordList::deleteKeyDeletesTheSelection()
{
    const QString serial = "KEYS";
    QVERIFY(RecordFixture::storeDevice(serial, 0));
    QVector<TempRecord> temps;
    // Four temperatures at minutes 0 to 3. Newest first, rows 0 to 3 hold minutes 3, 2, 1 and 0.
    for (int i = 0; i < 4; ++i) {
        TempRecord t;
        t.time = RecordFixture::at(i);
        t.temp = qint16(360 + i);
        temps << t;
    }
    QCOMPARE(insertTemp(DbSingleton(), serial, temps), 4);
    show(serial, CheckType::Thermometer);
    QCOMPARE(list->count(), 4);
    // Selects minutes 3 and 1, which leaves minutes 2 and 0 once they are deleted.
    list->item(0)->setSelected(true);
    list->item(2)->setSelected(true);

    // The No answer must leave all four rows. The Yes answer then deletes both selected rows with
    // a single question that states the count, the serial and the kind.
    DialogSeam::answerNext(QMessageBox::No);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(list->count(), 4);
    DialogSeam::answerNext(QMessageBox::Yes);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(list->count(), 2);
    QCOMPARE(DialogSeam::shown().last(),
             QString("Message: Delete the 2 selected records of KEYS \u203a Thermometer?\nThis cannot be undone."));
    // Newest first: rows 0 and 2 were minutes 3 and 1.
    QStringList left;
    for (const StoredRecord &record : DbSingleton()->queryRecords(CheckType::Thermometer, serial))
        left << record.time.toText();
    // The database keeps minutes 2 and 0 in that order. The controller's rows match, so row 1 is
    // now minute 0.
    QCOMPARE(left, QStringList({RecordFixture::at(2).toText(), RecordFixture::at(0).toText()}));
    QCOMPARE(controller->recordCount(), 2);
    QCOMPARE(controller->recordAt(1).time.toText(), RecordFixture::at(0).toText());
}

// Rows far apart, beyond the pages the list keeps, read their own records; a row taken out
// moves the rows after it up.
void TestRecordList::aLongListReadsItsRecordsAPageAtATime()
{
    const QString serial = "PAGES";
    QVERIFY(RecordFixture::storeDevice(serial, 0));
    QVector<OxiRecord> many;
    for (int i = 0; i < 700; ++i) {
        OxiRecord oxi;
        oxi.time = RecordFixture::at(i);
        oxi.spo2 = qint8(90 + i % 10);
        oxi.pr = quint8(40 + i % 150);
        many << oxi;
    }
    QCOMPARE(insertOxi(DbSingleton(), serial, many), 700);
    // The stored list is read in the same order the list shows its rows, so row n must equal
    // stored entry n.
    const QVector<StoredRecord> stored = DbSingleton()->queryRecords(CheckType::Oximeter, serial);
    show(serial, CheckType::Oximeter);
    QCOMPARE(controller->recordCount(), 700);
    // Rows are visited out of order, with a revisit of 699, so each row must return its own record
    // wherever the previous read left off.
    for (int row : {699, 0, 300, 130, 699, 64, 63, 1}) {
        QCOMPARE(controller->recordAt(row).flowid, stored.at(row).flowid);
        QCOMPARE(controller->recordAt(row).bytes, stored.at(row).bytes);
    }
    for (int row : {0, 130, 699})
        list->item(row)->setSelected(true);
    QStringList selected;
    // Selected records come back in row order: 0, 130, 699.
    for (const StoredRecord &record : controller->selectedRecords())
        selected << record.flowid;
    QCOMPARE(selected, QStringList({stored.at(0).flowid, stored.at(130).flowid, stored.at(699).flowid}));

    // After row 130 is removed, row r holds stored entry r for r below 130 and r + 1 otherwise.
    // For example, row 200 holds entry 201.
    controller->removeRow(130);
    QCOMPARE(controller->recordCount(), 699);
    QCOMPARE(list->count(), 699);
    for (int row : {129, 130, 200, 698})
        QCOMPARE(controller->recordAt(row).flowid, stored.at(row < 130 ? row : row + 1).flowid);
    // The rows keep their height after the first and the last are taken out.
    controller->removeRow(0);
    controller->removeRow(697);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    CheckItemBase *last = controller->itemAt(696);
    QVERIFY(last);
    QCOMPARE(last->record().flowid, stored.at(698).flowid);
    // The last row, reached by scrolling, must be as tall as the first. Both must be taller than
    // 40 pixels.
    QCOMPARE(list->visualItemRect(list->item(696)).height(), list->visualItemRect(list->item(0)).height());
    QVERIFY(list->visualItemRect(list->item(0)).height() > 40);
}

// A list's keys read on a worker: "Loading..." until they come; a list chosen meanwhile is the
// one shown, and the keys of the one left are dropped.
void TestRecordList::keysComeFromAWorkerWhileTheListSaysLoading()
{
    controller->setKeyWait(0);
    QSignalSpy shown(controller, &RecordListController::listShown);
    // No event is handled in between: the keys are taken in by the event loop only.
    const auto choose = [this](int checkType) {
        controller->setFilter("K0", QString(), checkType, QString());
        controller->fillList();
    };
    // Right after the first choice, the list has one row: a plain label reading "Loading...". The
    // controller has no records yet.
    choose(CheckType::Ecg);
    QVERIFY(controller->isLoading());
    QVERIFY(!controller->hasRecords());
    QCOMPARE(list->count(), 1);
    auto *loading = qobject_cast<QLabel *>(list->itemWidget(list->item(0)));
    QVERIFY(loading);
    QCOMPARE(loading->text(), QString("Loading..."));

    // Choosing the oximeter list before any events run means the ECG keys must be dropped.
    // listShown fires once, and only for the oximeter list.
    choose(CheckType::Oximeter);
    QTRY_VERIFY(!controller->keyReadsRunning());
    QVERIFY(!controller->isLoading());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(list->count(), 1);
    CheckItemBase *item = controller->itemAt(0);
    QVERIFY(item);
    QCOMPARE(item->record().checkType, int(CheckType::Oximeter));
    // K0's single oximeter record is at minute 3.
    QCOMPARE(controller->recordAt(0).time.toText(), RecordFixture::at(3).toText());

    // A device panel chosen while a list is read stays.
    choose(CheckType::Ecg);
    controller->showDeviceInfo("K0", false);
    QTRY_VERIFY(!controller->keyReadsRunning());
    QCOMPARE(shown.count(), 1);
    QVERIFY(controller->deviceWidget());
}

void TestRecordList::model53Filter()
{
    QSignalSpy ready(controller, &RecordListController::filterValuesReady);
    // show returns with all four rows already present. The filter values arrive later, so the test
    // waits for filterValuesReady.
    show("K53", CheckType::DailyCheck, "K53 ");
    QCOMPARE(list->count(), 4);
    // The values are worked out beside the list, which is shown at once.
    QTRY_COMPARE(ready.count(), 1);
    QVERIFY(!controller->filterValuesPending());
    // In this data the newest record is user B with an irregular result, and both lists start with
    // those values.
    QCOMPARE(controller->filterKeys().userLetters(), QStringList({"B", "A"}));
    QCOMPARE(controller->filterKeys().resultTexts(), QStringList({"Irregular heart beat", "Regular heart beat"}));
    using Choice = DailyCheckFilterKeys::Choice;
    // Irregular for all users leaves minutes 22 and 23. Adding user A leaves minute 22 alone.
    // Choosing all results and all users brings back the four rows.
    controller->applyFilter(Choice::fromTexts("Irregular heart beat", DailyCheckFilterKeys::allUsersText()));
    QCOMPARE(list->count(), 2);
    controller->applyFilter(Choice::fromTexts("Irregular heart beat", "A"));
    QCOMPARE(list->count(), 1);
    QCOMPARE(controller->itemAt(0)->view().userLetter, QString("A"));
    controller->applyFilter(
        Choice::fromTexts(DailyCheckFilterKeys::allResultsText(), DailyCheckFilterKeys::allUsersText()));
    QCOMPARE(list->count(), 4);
}

void TestRecordList::voiceButtonShowsPlaying()
{
    show("K0", CheckType::Ecg);
    CheckItemBase *item = controller->itemAt(0);
    QVERIFY(item->view().hasVoice);
    auto *widget = dynamic_cast<QWidget *>(item);
    auto *button = widget->findChild<QPushButton *>("btnVoice");
    QVERIFY(button);
    // Not hovered and not playing, so the voice button is hidden.
    item->setHovered(false);
    QVERIFY(!button->isVisibleTo(widget));

    // Playing: the button stays shown, marked, with a tool tip that says so, hovered or not.
    // (Nothing is played here: the machine may have no sound.)
    QObject::disconnect(actions, &RecordActions::playSound, nullptr, nullptr);
    actions->onPlayVoice(item);
    QVERIFY(button->isVisibleTo(widget));
    QCOMPARE(button->property("playing").toBool(), true);
    QCOMPARE(button->toolTip(), QString("Playing the voice note"));
    // While a note is playing, hover changes do not hide the button.
    item->setHovered(true);
    item->setHovered(false);
    QVERIFY(button->isVisibleTo(widget));

    // A note that cannot be played says why in a box; its end takes the mark away.
    DialogSeam::reset();
    // The failure reason appears in a message box. The finish removes the playing mark and the
    // tool tip state, hides the unhovered button, and ends the playing state.
    actions->onPlayFailed(SoundPlay::noAudioOutputText());
    actions->onPlayFinish();
    QCOMPARE(DialogSeam::shown(), QStringList("Message: " + SoundPlay::noAudioOutputText()));
    QCOMPARE(button->property("playing").toBool(), false);
    QVERIFY(!button->isVisibleTo(widget));
    QVERIFY(!actions->isVoicePlaying());
}

void TestRecordList::aNoteThatCannotBePlayedSaysWhy()
{
    // No such file (and, on a machine without sound, no audio output): a reason, then the end.
    SoundPlay player;
    // Uses a real player on a path that has no file.
    QSignalSpy failed(&player, &SoundPlay::playFailed);
    QSignalSpy finished(&player, &SoundPlay::playFinish);
    player.playSound(fixture.path("K0", "no-such-note.wav"));
    // Waits up to 10 seconds for the end. By then exactly one failure must have been reported,
    // with a non-empty reason.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
}

void TestRecordList::voiceOneAtATime()
{
    show("K0", CheckType::Ecg);
    QSignalSpy played(actions, &RecordActions::playSound);
    CheckItemBase *item = controller->itemAt(0);
    // A second request while a note is playing is ignored. Only one path is sent: the device
    // folder entry named by the record time plus ".wav".
    actions->onPlayVoice(item);
    actions->onPlayVoice(item);
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.first().first().toString(), fixture.path("K0", item->record().time.toText() + ".wav"));
    // After the finish, the same note can be played again.
    actions->onPlayFinish();
    actions->onPlayVoice(item);
    QCOMPARE(played.count(), 2);
}

void TestRecordList::treeModelRoles()
{
    RecordTreeModel model;
    // Builds the tree from the database that initTestCase filled.
    model.build();
    QStandardItem *k0 = model.deviceItem("K0");
    QVERIFY(k0);
    // The device node has kind 1, is not online, has model code 0, has a 5×24 size hint, and
    // cannot be edited.
    QCOMPARE(k0->data(RecordTreeModel::NodeKindRole).toInt(), 1);
    QCOMPARE(k0->data(RecordTreeModel::OnlineRole).toBool(), false);
    QCOMPARE(k0->data(RecordTreeModel::ModelCodeRole).toInt(), 0);
    QCOMPARE(k0->sizeHint(), QSize(5, 24));
    QVERIFY(!k0->isEditable());
    QStandardItem *daily = nullptr;
    // Finds K0's Daily Check type node among its children by check-type role.
    for (int row = 0; row < k0->rowCount(); ++row) {
        if (k0->child(row)->data(RecordTreeModel::CheckTypeRole).toInt() == CheckType::DailyCheck)
            daily = k0->child(row);
    }
    QVERIFY(daily);
    // The Daily Check node, which holds user nodes, has kind 3. Its first child is a kind-4 user
    // node that carries both the user id and the device serial.
    QCOMPARE(daily->data(RecordTreeModel::NodeKindRole).toInt(), 3);
    QVERIFY(daily->rowCount() >= 1);
    QStandardItem *user = daily->child(0);
    QCOMPARE(user->data(RecordTreeModel::NodeKindRole).toInt(), 4);
    QCOMPARE(user->data(RecordTreeModel::UserIdRole).toString(), QString("K0Ann Lee"));
    QCOMPARE(user->data(RecordTreeModel::SerialRole).toString(), QString("K0"));

    // One device rebuilt in its place, keeping its online mark.
    const int row = k0->row();
    // The online mark is set just before rebuilding. The rebuilt device must keep both its row and
    // that mark.
    k0->setData(true, RecordTreeModel::OnlineRole);
    model.rebuildDevice("K0");
    QCOMPARE(model.deviceItem("K0")->row(), row);
    QCOMPARE(model.deviceItem("K0")->data(RecordTreeModel::OnlineRole).toBool(), true);
}

void TestRecordList::treeFindsANodeAgain_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("userId");
    // An invalid index returns an empty QVariant, which reads as kind 0 and an empty user. That is
    // how "none" is expressed in this table.
    QTest::addColumn<int>("foundKind"); // 0: none
    QTest::addColumn<QString>("foundUser");

    QTest::newRow("device") << "K0" << 1 << 0 << "" << 1 << "";
    QTest::newRow("type") << "K0" << 2 << int(CheckType::Oximeter) << "" << 2 << "";
    QTest::newRow("user") << "K0" << 4 << int(CheckType::DailyCheck) << "K0Ann Lee" << 4 << "K0Ann Lee";
    // A missing user falls back to its kind-3 type node. RD70 has no oximeter node, so that search
    // falls back to its kind-1 device node. An unknown serial finds nothing.
    QTest::newRow("a user gone: its type") << "K0" << 4 << int(CheckType::DailyCheck) << "K0Nobody" << 3 << "";
    QTest::newRow("a type gone: its device") << "RD70_000000" << 2 << int(CheckType::Oximeter) << "" << 1 << "";
    QTest::newRow("a device gone: none") << "GONE" << 1 << 0 << "" << 0 << "";
}

void TestRecordList::treeFindsANodeAgain()
{
    QFETCH(QString, serial);
    QFETCH(int, kind);
    QFETCH(int, checkType);
    QFETCH(QString, userId);
    QFETCH(int, foundKind);
    QFETCH(QString, foundUser);

    RecordTreeModel model;
    model.build();
    // Searches a freshly built tree by serial, kind, check type and user id.
    const QModelIndex found = model.findNode(serial, kind, checkType, userId);
    QCOMPARE(found.data(RecordTreeModel::NodeKindRole).toInt(), foundKind);
    QCOMPARE(found.data(RecordTreeModel::UserIdRole).toString(), foundUser);
    // The serial is compared only when a node was found, since an invalid index carries no serial.
    if (found.isValid())
        QCOMPARE(found.data(RecordTreeModel::SerialRole).toString(), serial);
}

void TestRecordList::formFontsAreInstalledFamilies_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("drawn");
    // Each requested family must be drawn with the installed family named beside it, using the
    // substitutes installed in initTestCase.
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("Microsoft YaHei UI") << "Microsoft YaHei UI"
                                        << "Noto Sans CJK SC";
    QTest::newRow("Source Han Sans") << "SourceHanSansCN-Medium"
                                     << "Noto Sans CJK SC";
}

void TestRecordList::formFontsAreInstalledFamilies()
{
    QFETCH(QString, requested);
    QFETCH(QString, drawn);
    // QFontInfo reports the family actually matched for the font, not the name that was asked for.
    QCOMPARE(QFontInfo(QFont(requested)).family(), drawn);
}

// Creates the application object and runs the private slots in declaration order. Tests that
// delete shared records therefore affect the tests declared after them.
QTEST_MAIN(TestRecordList)
#include "tst_recordlist.moc"
