/*
 * Tests the Holter review dialogs against one temporary data directory. initTestCase stores device
 * HD, its user and three Holter rows, and writes a 59-strip file only for the row at Time.
 * record() rebuilds a ReportRecord from the database on each call, so a dialog sees patient edits
 * saved earlier. Tests that need strips load a HolterReport from the row's recording path. Dialogs
 * are built directly from these and checked through named child widgets; file and print answers go
 * through DialogSeam, and PDFs are read back with the pdftotext and pdfinfo tools. The
 * lines-per-page setting and edited patients live in the shared config and database, so tests that
 * depend on them set or read them explicitly.
 */
#include "holter/HolterFileBuilder.h"
#include "support/FileJobs.h"
#include "support/OfferedLanguages.h"
#include "support/RecordFixture.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "holter/HolterReport.h"
#include "holter/HolterReportDocument.h"
#include "holter/HolterScreen.h"
#include "res/ResourceInit.h"
#include "ui/DialogSeam.h"
#include "ui/holter/CursorButton.h"
#include "ui/holter/DetailReportReview.h"
#include "ui/holter/EcgDetailDlg.h"
#include "ui/holter/HolterReportViewer.h"
#include "ui/holter/PageEdit.h"
#include "ui/holter/SummaryDlg.h"
#include "ui/holter/TimeButton.h"
#include "ui/holter/ViewAllEcgDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The Holter review dialogs on a 59-minute recording whose strips 1 and 2 are fast and strip 40
// paused.
class TestHolterDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void summaryShowsTheRecording();
    void summaryShowsEveryTextWhole_data();
    void summaryShowsEveryTextWhole();
    void screeningFillsTheList();
    void editSaveStoresThePatient();
    void unknownPatientStaysUnknownUntilSet();
    void viewAllPaging();
    void detailNavigationAndRuler();
    void viewerSettingChangesPages();
    void viewersSavePdf();
    void eachSummaryKeepsItsRecording();
    void missingFileLeavesFieldsEmpty();
    void screenshots();

private:
    // Patient record of the HD Holter row whose time key is time, read fresh from the database.
    ReportRecord record(const QString &time) const;
    // Text of the dialog's label with that object name.
    static QString text(QWidget *dialog, const char *label) { return dialog->findChild<QLabel *>(label)->text(); }
    // Data directory for the whole run; the database and the Holter file in it serve every test.
    QTemporaryDir dir;
};

// The row whose 59-minute file is written in initTestCase.
static const char Time[] = "20240307140509";
// A one-minute row with no file, for the missing-file paths.
static const char NoFile[] = "20240309140509";
static const char Ownerless[] = "20240310140509"; // a recording without a patient, without a file

// Scans HD's Holter rows for the one whose time text equals time, and builds its patient record
// with the current config settings. Returns a default ReportRecord when none matches.
ReportRecord TestHolterDialogs::record(const QString &time) const
{
    for (const StoredRecord &stored : DbSingleton()->queryRecords(CheckType::Holter, "HD")) {
        if (stored.time.toText() == time)
            return HolterReportDocument::patientOf(*DbSingleton(), stored,
                                                   RecordItemViewBuilder::settingsFrom(*CfgSingleton()));
    }
    return ReportRecord();
}

// Runs once: sets 30 lines per page, opens the database in dir, and stores the device, the user
// and the three rows before writing the one file.
void TestHolterDialogs::initTestCase()
{
    initKzResources();
    QVERIFY(dir.isValid());
    CfgSingleton()->setDataDir(dir.path());
    CfgSingleton()->setTotalLinesPerPage(30);
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    QVERIFY(RecordFixture::storeDevice("HD", 0));
    const User ann = RecordFixture::user("HD", "Ann Lee", "M7", 1, QDate(1950, 2, 3));
    QCOMPARE(DbSingleton()->insertUsers("HD", {ann}), 1);
    QVERIFY(DbSingleton()->insertHolter("HD", Time, ann, 59 * 60));
    QVERIFY(DbSingleton()->insertHolter("HD", NoFile, ann, 60));
    // A default User stores the Ownerless row without a patient.
    QVERIFY(DbSingleton()->insertHolter("HD", Ownerless, User(), 60));
    HolterFileBuilder file;
    // 59 strips over 59 × 60 s, which the summary reports as "59 (1 minute)".
    file.lengthSeconds = 59 * 60;
    file.strips.resize(59);
    // Heart rates 130 and 124 both exceed the 120 of the first screening box. The flag set on
    // strip 40 is what the pause box finds.
    file.strips[1].hr = 130;
    file.strips[2].hr = 124;
    file.strips[40].flags = 0x4000;
    file.wave = HolterFileBuilder::packedBeats(59);
    // mkpath comes first, because opening the file does not create the HD folder. The file is
    // named by the row's time key.
    QDir().mkpath(dir.filePath("HD"));
    QFile out(dir.filePath(QStringLiteral("HD/") + Time));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file.build());
}

// The summary reads the file at Time: 59 strips, 59m0s, and a start of 14:05 taken from the time
// key 20240307140509. With no screening box checked, nothing is found and the list stays empty.
void TestHolterDialogs::summaryShowsTheRecording()
{
    SummaryDlg summary(record(Time));
    QVERIFY(summary.isLoaded());
    QCOMPARE(summary.windowTitle(), QStringLiteral("Summary"));
    QCOMPARE(text(&summary, "lblTotalStrips"), QStringLiteral("59 (1 minute)"));
    QCOMPARE(text(&summary, "lblTotalTime"), QStringLiteral("59m0s"));
    QCOMPARE(text(&summary, "lblStartTime"), QStringLiteral("14:05"));
    QCOMPARE(text(&summary, "lblPause"), QStringLiteral("1 Strips"));
    QCOMPARE(text(&summary, "lblSdnn"), QStringLiteral("110 ms"));
    QCOMPARE(text(&summary, "lblPnn50"), QStringLiteral("12%"));
    QCOMPARE(summary.findChild<QLineEdit *>("editName")->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(text(&summary, "lblFound"), QStringLiteral("0 strips found"));
    QCOMPARE(summary.findChild<QListWidget *>("listStrips")->count(), 0);
}

// One row per offered language, each carrying the languageCode the test fetches.
void TestHolterDialogs::summaryShowsEveryTextWhole_data()
{
    OfferedLanguages::addRows();
}

// In every language, every caption, value and button shows its whole text; the patient's
// fields show a name as long as a monitor keeps (32 characters) and a remark as long as the
// report's edit dialog takes (150) whole.
void TestHolterDialogs::summaryShowsEveryTextWhole()
{
    // The language stays installed for this row only. The long patient texts are set in memory,
    // not saved. Every visible label and text button must be at least its size hint wide, and
    // every group box at least as wide as its title.
    QFETCH(int, languageCode);
    const OfferedLanguages::Installed language(languageCode);
    QVERIFY(language.isLoaded());
    ReportRecord patient = record(Time);
    const QString name = QStringLiteral("Wilhelmine Mayer-Oberwalder Wenz");
    // The length checks keep the name and the remark at the sizes this test is meant to cover.
    QCOMPARE(name.size(), 32);
    patient.user.name = name;
    patient.user.indication = QStringLiteral("Palpitations on exertion");
    patient.user.remarks = QStringLiteral("Wakes at night with a racing heart; ") +
                           QStringLiteral("no chest pain. Wore the recorder from the afternoon on, took it off ") +
                           QStringLiteral("for the shower once. Bisoprolol 5 mg mornings.");
    QCOMPARE(patient.user.remarks.size(), 150);
    SummaryDlg summary(patient);
    summary.show();
    QVERIFY(QTest::qWaitForWindowExposed(&summary));

    for (QLabel *label : summary.findChildren<QLabel *>()) {
        if (label->isVisible())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
    }
    for (QAbstractButton *button : summary.findChildren<QAbstractButton *>()) {
        if (button->isVisible() && !button->text().isEmpty())
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    }
    for (QGroupBox *group : summary.findChildren<QGroupBox *>())
        QVERIFY2(group->width() >= group->fontMetrics().horizontalAdvance(group->title()), qPrintable(group->title()));
    // For the four line edits, the text's advance must fit the contents rect less 4 pixels. A
    // failure names the field, its text and the room it had.
    for (const char *field : {"editName", "editIndications", "editId", "editPhysician"}) {
        auto *edit = summary.findChild<QLineEdit *>(field);
        // The room a line edit leaves its text: its width less the frame and text margins.
        QStyleOptionFrame option;
        option.initFrom(edit);
        const QRect text = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) <= text.width() - 4,
                 qPrintable(QStringLiteral("%1: %2 in %3").arg(field).arg(edit->text()).arg(text.width())));
    }
    auto *comments = summary.findChild<QPlainTextEdit *>("editComments");
    QVERIFY(comments);
    QCOMPARE(comments->toPlainText(), patient.user.remarks);
    // No scroll range in either direction means the whole remark is in view.
    QCOMPARE(comments->verticalScrollBar()->maximum(), 0);
    QCOMPARE(comments->horizontalScrollBar()->maximum(), 0);
    auto *birthday = summary.findChild<QDateEdit *>("editBirthday");
    QVERIFY(birthday->width() >= birthday->sizeHint().width());
}

// The first box finds strips 1 and 2 and the pause box adds strip 40; unchecking both empties the
// list and resets the count.
void TestHolterDialogs::screeningFillsTheList()
{
    SummaryDlg summary(record(Time));
    summary.findChild<QCheckBox *>("chkScreen0")->setChecked(true); // HR≥120
    QCOMPARE(text(&summary, "lblFound"), QStringLiteral("2 strips found"));
    summary.findChild<QCheckBox *>("chkScreen6")->setChecked(true); // pause
    QListWidget *list = summary.findChild<QListWidget *>("listStrips");
    QCOMPARE(list->count(), 3);
    // Row 0 is strip 1: 14:05 plus one minute gives 14:06.
    QCOMPARE(list->item(0)->text(), QStringLiteral("7-Mar-2024 14:06"));
    summary.findChild<QCheckBox *>("chkScreen0")->setChecked(false);
    summary.findChild<QCheckBox *>("chkScreen6")->setChecked(false);
    QCOMPARE(list->count(), 0);
    QCOMPARE(text(&summary, "lblFound"), QStringLiteral("0 strips found"));
}

void TestHolterDialogs::editSaveStoresThePatient()
{
    // btnEdit switches between Edit, with the fields read-only, and Save. The second click stores
    // the report user under the flow id (time key plus "HD") and emits userInfoChanged once.
    // Time's stored physician stays "Dr. Roe" for later tests.
    SummaryDlg summary(record(Time));
    QSignalSpy changed(&summary, &SummaryDlg::userInfoChanged);
    QPushButton *edit = summary.findChild<QPushButton *>("btnEdit");
    QLineEdit *physician = summary.findChild<QLineEdit *>("editPhysician");
    QVERIFY(physician->isReadOnly());
    edit->click();
    QCOMPARE(edit->text(), QStringLiteral("Save"));
    QVERIFY(!physician->isReadOnly());
    physician->setText("Dr. Roe");
    edit->click();
    QCOMPARE(edit->text(), QStringLiteral("Edit"));
    QVERIFY(physician->isReadOnly());
    QCOMPARE(changed.count(), 1);
    ReportUser stored;
    QVERIFY(DbSingleton()->queryReportUser(QStringLiteral("%1HD").arg(Time), &stored));
    QCOMPARE(stored.physician, QStringLiteral("Dr. Roe"));
    QCOMPARE(stored.name, QStringLiteral("Ann Lee"));
}

// Nobody knows the gender or birth date of an ownerless recording's patient: the summary says so,
// saving invents neither, and what is set later shows wherever the patient is shown.
void TestHolterDialogs::unknownPatientStaysUnknownUntilSet()
{
    // Unknown shows as no combo entry (-1) and "not set". A save that only sets the name leaves
    // sex outside 0 and 1 and the birthday invalid, so genderText gives "--". After a second edit,
    // combo data 1 reads as Female, and a new summary shows the stored values.
    SummaryDlg summary(record(Ownerless));
    auto *gender = summary.findChild<QComboBox *>("comboGender");
    auto *birthday = summary.findChild<QDateEdit *>("editBirthday");
    QPushButton *edit = summary.findChild<QPushButton *>("btnEdit");
    QCOMPARE(gender->currentIndex(), -1);
    QCOMPARE(birthday->text(), QStringLiteral("not set"));
    edit->click();
    summary.findChild<QLineEdit *>("editName")->setText("Eve Park");
    edit->click();
    ReportUser stored;
    // The flow id joins the time key and the device, here 20240310140509HD.
    const QString flowid = QStringLiteral("%1HD").arg(Ownerless);
    QVERIFY(DbSingleton()->queryReportUser(flowid, &stored));
    QCOMPARE(stored.name, QStringLiteral("Eve Park"));
    QVERIFY(stored.sex != 0 && stored.sex != 1);
    QVERIFY(!stored.birthday.isValid());
    QCOMPARE(RecordItemViewBuilder::genderText(record(Ownerless).user), QStringLiteral("--"));

    edit->click();
    gender->setCurrentIndex(gender->findData(1));
    birthday->setDate(QDate(1980, 2, 3));
    edit->click();
    const ReportRecord again = record(Ownerless);
    QCOMPARE(RecordItemViewBuilder::genderText(again.user), QStringLiteral("Female"));
    QCOMPARE(RecordItemViewBuilder::birthdayText(again.user, QLocale::English), QStringLiteral("Feb 3, 1980"));
    SummaryDlg reopened(again);
    QCOMPARE(reopened.findChild<QComboBox *>("comboGender")->currentText(), QStringLiteral("Female"));
    QCOMPARE(reopened.findChild<QDateEdit *>("editBirthday")->date(), QDate(1980, 2, 3));
}

// The asserted values agree with fifteen strips per page. 59 strips give 4 pages, and page 4 holds
// strips 45 to 58, so btnTime13 shows strip 58 at 14:05 + 58 min = 15:03, while btnTime14 is blank
// and disabled.
void TestHolterDialogs::viewAllPaging()
{
    HolterReport holter;
    QVERIFY(holter.loadFile(HolterReportDocument::recordingPath(record(Time).record, dir.path())));
    ViewAllEcgDlg view(holter, record(Time));
    QCOMPARE(text(&view, "lblPages"), QStringLiteral("/4"));
    PageEdit *page = view.findChild<PageEdit *>("editPage");
    QCOMPARE(page->text(), QStringLiteral("1"));
    QPushButton *prev = view.findChild<QPushButton *>("btnPrev");
    QPushButton *next = view.findChild<QPushButton *>("btnNext");
    // Prev on page 1 stays on page 1, and five next clicks stop at page 4.
    prev->click();
    QCOMPARE(view.page(), 1);
    for (int i = 0; i < 5; ++i)
        next->click();
    QCOMPARE(view.page(), 4);
    QCOMPARE(page->text(), QStringLiteral("4"));
    QVERIFY(view.findChild<TimeButton *>("btnTime13")->isEnabled());
    QCOMPARE(view.findChild<TimeButton *>("btnTime13")->text(), QStringLiteral("15:03"));
    QVERIFY(!view.findChild<TimeButton *>("btnTime14")->isEnabled());
    QVERIFY(view.findChild<TimeButton *>("btnTime14")->text().isEmpty());

    // a typed page outside the range shows the nearest one
    page->setText("9");
    QTest::keyClick(page, Qt::Key_Return);
    QCOMPARE(view.page(), 4);
    page->setText("0");
    QTest::keyClick(page, Qt::Key_Return);
    QCOMPARE(view.page(), 1);
    QCOMPARE(page->text(), QStringLiteral("1"));
    // An empty field that loses focus shows the current page again.
    page->clear();
    emit page->focusLost();
    QCOMPARE(page->text(), QStringLiteral("1"));
}

void TestHolterDialogs::detailNavigationAndRuler()
{
    auto holter = std::make_unique<HolterReport>();
    QVERIFY(holter->loadFile(HolterReportDocument::recordingPath(record(Time).record, dir.path())));
    holter->matchingStrips(-1, 120, -1, -1, -1, false, true); // 1, 2, 40
    // Opens at strip 2 with matched navigation on, so the header starts @14:07 (14:05 + 2 min).
    // Next matched goes 2 → 40 and stops there, prev matched returns to 2, and three
    // previous-minute steps from strip 2 stop at strip 0.
    EcgDetailDlg detail(*holter, 2, true, record(Time));
    detail.resize(1000, 660);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    QVERIFY(detail.findChild<QLabel *>("lblHeader")->text().startsWith("@14:07"));
    detail.findChild<QPushButton *>("btnNextMatched")->click();
    QCOMPARE(detail.currentStrip(), 40);
    QVERIFY(detail.findChild<QLabel *>("lblHeader")->text().contains("Pause(>3s) : Detected"));
    detail.findChild<QPushButton *>("btnNextMatched")->click(); // the last matched: nothing
    QCOMPARE(detail.currentStrip(), 40);
    detail.findChild<QPushButton *>("btnPrevMatched")->click();
    QCOMPARE(detail.currentStrip(), 2);
    detail.findChild<QPushButton *>("btnPrevMinute")->click();
    detail.findChild<QPushButton *>("btnPrevMinute")->click();
    detail.findChild<QPushButton *>("btnPrevMinute")->click();
    QCOMPARE(detail.currentStrip(), 0);

    // The ruler opens with its cursors 2.50 s apart.
    detail.findChild<QPushButton *>("btnRuler")->click();
    CursorButton *left = detail.findChild<CursorButton *>("cursor0");
    CursorButton *right = detail.findChild<CursorButton *>("cursor1");
    QVERIFY(left->isVisible());
    QCOMPARE(detail.findChild<QLabel *>("lblRulerTime")->text(), QStringLiteral("2.50s"));
    // drag the first cursor far past the second: still a positive difference, kept in the plot
    const QPoint grab(left->width() / 2, left->height() / 2);
    QTest::mousePress(left, Qt::LeftButton, {}, grab);
    // The move is sent directly, with the left button held, 5000 pixels right of the grab point.
    QMouseEvent move(QEvent::MouseMove, grab + QPoint(5000, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(left, &move);
    QTest::mouseRelease(left, Qt::LeftButton, {}, grab);
    QVERIFY(left->position() > right->position());
    const QString seconds = detail.findChild<QLabel *>("lblRulerTime")->text();
    // The cursor stays within the plot, so the span is just under 5 s, and the value label shows
    // no minus sign although the cursors have crossed.
    QVERIFY2(seconds.endsWith('s') && seconds.chopped(1).toDouble() > 4.9 && seconds.chopped(1).toDouble() <= 5.0,
             qPrintable(seconds));
    QVERIFY(!detail.findChild<QLabel *>("lblRulerValue")->text().startsWith('-'));

    // false, as when opened from the view-all dialog, hides the matched-strip buttons.
    EcgDetailDlg fromViewAll(*holter, 0, false, record(Time));
    QVERIFY(fromViewAll.findChild<QPushButton *>("btnNextMatched")->isHidden());
}

// comboMinutes writes the lines per page into the config: index 0 means 30 lines and 5 pages,
// index 1 means 60 lines and 3 pages. Returning to index 0 leaves 30 for later tests.
void TestHolterDialogs::viewerSettingChangesPages()
{
    HolterReport holter;
    QVERIFY(holter.loadFile(HolterReportDocument::recordingPath(record(Time).record, dir.path())));
    // Set explicitly, so the viewer starts on index 0 whatever earlier tests did.
    CfgSingleton()->setTotalLinesPerPage(30);
    HolterReportViewer viewer(holter, record(Time));
    QComboBox *combo = viewer.findChild<QComboBox *>("comboMinutes");
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(viewer.pageCount(), 5);
    combo->setCurrentIndex(1);
    QCOMPARE(CfgSingleton()->getTotalLinesPerPage(), 60);
    QCOMPARE(viewer.pageCount(), 3);
    combo->setCurrentIndex(0);
    QCOMPARE(CfgSingleton()->getTotalLinesPerPage(), 30);
    QCOMPARE(viewer.pageCount(), 5);
}

// The viewer's PDF goes through the save dialog, whose suggested name joins device, "Holter" and
// the time key. fileJobsEnded waits for the background job before the size is checked.
void TestHolterDialogs::viewersSavePdf()
{
    HolterReport holter;
    QVERIFY(holter.loadFile(HolterReportDocument::recordingPath(record(Time).record, dir.path())));
    CfgSingleton()->setTotalLinesPerPage(30);
    DialogSeam::reset();
    HolterReportViewer viewer(holter, record(Time));
    const QString pdf = dir.filePath("holter.pdf");
    DialogSeam::answerNextFile(pdf);
    viewer.findChild<QPushButton *>("btnSavePdf")->click();
    QVERIFY(fileJobsEnded());
    QVERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY2(DialogSeam::shown().first().contains("HD_Holter_20240307140509.pdf"),
             qPrintable(DialogSeam::shown().first()));

    DetailReportReview review(holter, 1, record(Time));
    // The review of strip 1 is titled @14:06.
    QCOMPARE(review.windowTitle(), QStringLiteral("ECG@14:06 Report"));
    DialogSeam::reset();
    // A folder that does not exist makes the save fail with a tip box, the last dialog shown.
    DialogSeam::answerNextFile(dir.filePath("no/such/folder/strip.pdf"));
    review.findChild<QPushButton *>("btnSavePdf")->click();
    QVERIFY(fileJobsEnded());
    QCOMPARE(DialogSeam::shown().last(), QStringLiteral("Tip: Create PDF file failed.\nthe folder does not exist"));
    // The strip's page says its scale (A4: 10 seconds across 186 mm, 14 mV down 104 mm), its
    // lead and its monitor.
    const QString strip = dir.filePath("strip.pdf");
    DialogSeam::answerNextFile(strip);
    review.findChild<QPushButton *>("btnSavePdf")->click();
    QVERIFY(fileJobsEnded());
    QProcess words;
    words.start("pdftotext", {strip, "-"});
    QVERIFY(words.waitForFinished(30000));
    // simplified collapses all whitespace, so the checks match across the PDF's line breaks.
    const QString shown = QString::fromUtf8(words.readAllStandardOutput()).simplified();
    QVERIFY2(shown.contains("18.6 mm/s 7.44 mm/mV Lead: LEAD II"), qPrintable(shown));
    QVERIFY2(shown.contains("Kelvo Tarn SN: HD"), qPrintable(shown));

    // Print goes through the print dialog of the seam; here a printer writing a PDF: the
    // viewer's pages.
    DialogSeam::reset();
    const QString printed = dir.filePath("holter-printed.pdf");
    // The print answer names a PDF file for the printer. The only dialog recorded is the print
    // dialog, and pdfinfo's page count must equal the viewer's pageCount.
    DialogSeam::answerNextPrint(printed);
    viewer.findChild<QPushButton *>("btnPrint")->click();
    QCOMPARE(DialogSeam::shown(), QStringList("Print: "));
    QProcess info;
    info.start("pdfinfo", {printed});
    QVERIFY(info.waitForFinished(30000));
    QVERIFY2(QString::fromUtf8(info.readAllStandardOutput())
                 .contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(viewer.pageCount()))),
             qPrintable(printed));
}

// A second summary built on the NoFile row fails to load, yet the first stays loaded and its
// screening still finds strips 1 and 2.
void TestHolterDialogs::eachSummaryKeepsItsRecording()
{
    SummaryDlg first(record(Time));
    QVERIFY(first.isLoaded());
    // A second summary, of a recording whose file is missing, leaves the first one's alone.
    SummaryDlg second(record(NoFile));
    QVERIFY(!second.isLoaded());
    QVERIFY(first.isLoaded());
    first.findChild<QCheckBox *>("chkScreen0")->setChecked(true); // HR≥120
    QCOMPARE(text(&first, "lblFound"), QStringLiteral("2 strips found"));
}

void TestHolterDialogs::missingFileLeavesFieldsEmpty()
{
    // Without a file nothing is loaded, the numeric labels stay empty, and the pause box finds 0
    // strips.
    SummaryDlg summary(record(NoFile));
    QVERIFY(!summary.isLoaded());
    QVERIFY(text(&summary, "lblTotalStrips").isEmpty());
    QVERIFY(text(&summary, "lblMaxHr").isEmpty());
    summary.findChild<QCheckBox *>("chkScreen6")->setChecked(true);
    QCOMPARE(text(&summary, "lblFound"), QStringLiteral("0 strips found"));
}

void TestHolterDialogs::screenshots()
{
    // Skipped unless KZ_SCREENSHOT_DIR is set. Otherwise it saves the summary with both boxes
    // checked, the detail dialog at strip 1 with the ruler on, and the view-all dialog.
    const QString folder = qEnvironmentVariable("KZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("KZ_SCREENSHOT_DIR not set");
    SummaryDlg summary(record(Time));
    summary.findChild<QCheckBox *>("chkScreen0")->setChecked(true);
    summary.findChild<QCheckBox *>("chkScreen6")->setChecked(true);
    summary.show();
    QVERIFY(QTest::qWaitForWindowExposed(&summary));
    QVERIFY(summary.grab().save(folder + "/holter-summary.png"));

    // The strips the summary's two boxes find, in a recording of the detail's own.
    auto holter = std::make_unique<HolterReport>();
    QVERIFY(holter->loadFile(HolterReportDocument::recordingPath(record(Time).record, dir.path())));
    HolterScreen screening;
    // Boxes 0 and 6 are the HR and pause boxes that the summary checks above.
    screening.setChecked(0, true);
    screening.setChecked(6, true);
    screening.run(*holter);
    EcgDetailDlg detail(*holter, 1, true, record(Time));
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    detail.findChild<QPushButton *>("btnRuler")->click();
    QVERIFY(detail.grab().save(folder + "/holter-detail.png"));

    ViewAllEcgDlg view(*holter, record(Time));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.grab().save(folder + "/holter-view-all.png"));
}

// QTEST_MAIN builds the application object and runs each private slot of the class as a test.
QTEST_MAIN(TestHolterDialogs)
#include "tst_holterdialogs.moc"
