// The report viewer as a user meets it: the pages' size per scale and the zoom limits, the
// desk around the pages, JPG and PDF through the save dialog (and their failures, a full disk
// among them), printing, the patient lines saved with the record (and rolled back on a failing
// store), and the record list opening the viewer.
//
// KZ_SCREENSHOT_DIR=dir saves a picture of the viewer there (report-viewer.png).
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/FontSubstitutes.h"
#include "presentation/RecordItemViewBuilder.h"
#include "records/CheckType.h"
#include "report/ReportHelper.h"
#include "report/ReportPageParts.h"
#include "report/SlmReportHelper.h"
#include "res/ResourceInit.h"
#include "support/FileJobs.h"
#include "support/FullDisk.h"
#include "support/OfferedLanguages.h"
#include "support/RecordFixture.h"
#include "support/TextRecorder.h"
#include "support/TypedRecords.h"
#include "ui/DialogSeam.h"
#include "ui/ReviewDialogs.h"
#include "ui/records/CheckItemBase.h"
#include "ui/records/MyListWidget.h"
#include "ui/records/RecordActions.h"
#include "ui/records/RecordListController.h"
#include "ui/report/EcgAnalyseDlg.h"
#include "ui/report/EditDlg.h"
#include "ui/report/ReportPrinter.h"
#include "ui/report/ReportViewer.h"
#include "ui/report/ReportWidget.h"
#include "ui/report/SlmReportViewer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Seconds of each ECG record of K0 and its minute in RecordFixture::at().
struct Recording
{
    // The minute handed to RecordFixture::at() for this record's timestamp; stored() finds the
    // record again by that time's text.
    int minute;
    int seconds;
    int pages;
};
// Three ECG records at minutes 1, 2 and 3. initTestCase writes seconds × 250 samples for each, so
// 30, 36 and 78 s give 7500, 9000 and 19500 samples. widgetSizePerScale expects these records to
// fill one, two and three pages.
const Recording Recordings[] = {{1, 30, 1}, {2, 36, 2}, {3, 78, 3}};
// The other record kinds use minutes apart from 1 to 3. Each record of K0 then has its own time,
// and stored() can tell them apart.
constexpr int MultiTestMinute = 5;
constexpr int SleepMinute = 6;
constexpr int UntypedMinute = 7; // an ECG record without an owner whose patient nobody typed

} // namespace

class TestReportViewer : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Starts with an empty path. initTestCase replaces it with one built on dir, after checking
    // that the temporary folder is valid.
    RecordFixture fixture{QString()};

    // Returns the K0 record of checkType whose time matches the given minute, or a default
    // StoredRecord when none does.
    static StoredRecord stored(int checkType, int minute);
    // Loads the record of that type and minute as the report views build it, using the settings
    // currently in the configuration.
    static ReportRecord report(int checkType, int minute);
    // Finds the push button by object name and clicks it, so the name must exist among the
    // viewer's children.
    static void click(const ReportViewer &viewer, const char *button);
    // A trigger that makes every new report patient fail, as a full or broken store would.
    void setFailingStore(bool failing);

private slots:
    void initTestCase();
    void init();
    void widgetSizePerScale_data();
    void widgetSizePerScale();
    void zoomStaysWithinLimits();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
    void pagesLieOnTheDesk();
    void jpgThroughTheSaveDialog();
    void jpgFailureIsShown();
    void pdfThroughTheSaveDialog();
    void pdfOnAFullDiskIsShown();
    void cancelledFileIsNotLeft_data();
    void cancelledFileIsNotLeft();
    void progressWhileWriting();
    void printing();
    void measureOpensTheAnalysis();
    void patientSavedWithTheRecord();
    void failingStoreRollsBack();
    void multiTestPatient();
    void ownerlessRecordShowsTypedDetails();
    void unknownDetailsStayUnknown();
    void recordListOpensTheViewer();
    void labelsMeasuredInTheDrawnFont();
};

// Matches on the text form of the time. Records of one type are told apart only by their minute.
StoredRecord TestReportViewer::stored(int checkType, int minute)
{
    const QString time = RecordFixture::at(minute).toText();
    for (const StoredRecord &record : DbSingleton()->queryRecords(checkType, "K0")) {
        if (record.time.toText() == time)
            return record;
    }
    // No record of that type has the time, so an empty record comes back and report() loads from
    // it.
    return StoredRecord();
}

ReportRecord TestReportViewer::report(int checkType, int minute)
{
    // Settings are read from the configuration each call, so a language switched in a test is
    // applied to the next report loaded.
    return ReportRecord::load(*DbSingleton(), stored(checkType, minute),
                              RecordItemViewBuilder::settingsFrom(*CfgSingleton()));
}

void TestReportViewer::click(const ReportViewer &viewer, const char *button)
{
    viewer.findChild<QPushButton *>(button)->click();
}

void TestReportViewer::setFailingStore(bool failing)
{
    // A second connection to the same file: the record store sees the schema change.
    {
        // A separately named connection, so the connection the record store already holds on the
        // file is left as it is.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "saboteur");
        db.setDatabaseName(dir.filePath("db_kelvo.db"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        // The trigger aborts every insert into tb_reportuser with 'refused'. Calls must alternate
        // true then false: creating fails if the trigger exists, and dropping fails if it does
        // not.
        QVERIFY(query.exec(failing ? "create trigger refuse_patient before insert on tb_reportuser "
                                     "begin select raise(abort, 'refused'); end;"
                                   : "drop trigger refuse_patient"));
    }
    // Called after the block ends and the database and query objects are gone, because Qt expects
    // no object to still use a connection when it is removed.
    QSqlDatabase::removeDatabase("saboteur");
}

// Order matters here: the data folder and language are set on the configuration and store before
// openDatabase, and the device is stored before any record of it.
void TestReportViewer::initTestCase()
{
    initKzResources();
    // FontSubstitutes::install() must give back an empty list.
    QCOMPARE(FontSubstitutes::install(), QStringList());
    QVERIFY(dir.isValid());
    // Rebuilt on the temporary folder now that dir is known to be valid, so detail files land
    // beside the database.
    fixture = RecordFixture(dir.path());
    CfgSingleton()->setDataDir(dir.path());
    // Language 1 is the one whose texts the string comparisons below expect. multiTestPatient
    // switches to 2 and back.
    CfgSingleton()->setLanguage(1);
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    DbOperator *db = DbSingleton();
    QVERIFY(RecordFixture::storeDevice("K0", 0));
    // For each recording: one ECG row, then its detail file with seconds × 250 samples. For
    // example, 36 s gives 9000 samples, enough for two pages.
    for (const Recording &recording : Recordings) {
        EcgRecord ecg;
        ecg.time = RecordFixture::at(recording.minute);
        ecg.way = 1;
        // insertEcg returns how many rows it stored, one here.
        QCOMPARE(db->insertEcg("K0", {ecg}), 1);
        QVERIFY(fixture.writeDetailFile("K0", ecg.time, RecordFixture::header(72, 96, 380, 410, 5, 0),
                                        RecordFixture::ecgSamples(recording.seconds * 250)));
    }
    // This patient's medical id "M7" is checked again in multiTestPatient after the name is
    // edited.
    const User xann = RecordFixture::user("K0", "Ann Lee", "M7", 1, QDate(1950, 2, 3), 1);
    QCOMPARE(db->insertUsers("K0", {xann}), 1);
    MultiTestRecord multi;
    multi.time = RecordFixture::at(MultiTestMinute);
    multi.oxi_spo2 = 97;
    // The multi-test patient is ensured first, then the multi-test record is inserted for that
    // same user.
    QVERIFY(db->ensureMultiTestReportUser("K0", xann));
    QCOMPARE(db->insertMultiTests("K0", xann, {multi}), 1);
    // 7500 samples, 30 s at 250 per second, give the multi-test record a waveform to paint.
    QVERIFY(fixture.writeDetailFile("K0", multi.time, RecordFixture::header(70, 90, 370, 400, 0, 0),
                                    RecordFixture::ecgSamples(7500)));
    // No user is inserted for this record, so unknownDetailsStayUnknown meets a patient whose
    // gender and birth date were never typed.
    EcgRecord untyped;
    untyped.time = RecordFixture::at(UntypedMinute);
    untyped.way = 1;
    QCOMPARE(db->insertEcg("K0", {untyped}), 1);
    QVERIFY(fixture.writeDetailFile("K0", untyped.time, RecordFixture::header(72, 96, 380, 410, 5, 0),
                                    RecordFixture::ecgSamples(30 * 250)));
    // A sleep record with no oxygen file written. recordListOpensTheViewer relies on that for its
    // heading-only CSV.
    SlmRecord slm;
    slm.time = RecordFixture::at(SleepMinute);
    slm.totalTime = 28800;
    QCOMPARE(insertSlm(db, "K0", {slm}), 1);
}

// Runs before every test function and data row, so each starts with no queued answers and an empty
// DialogSeam::shown().
void TestReportViewer::init()
{
    DialogSeam::reset();
}

void TestReportViewer::widgetSizePerScale_data()
{
    QTest::addColumn<int>("minute");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    // 210 s + 1 wide; 297 s + 2 s a page.
    QTest::newRow("one page at 5") << 1 << 5.0 << QSize(1051, 1495);
    QTest::newRow("two pages at 5") << 2 << 5.0 << QSize(1051, 2990);
    QTest::newRow("three pages at 5") << 3 << 5.0 << QSize(1051, 4485);
    // At 3 px/mm the width is 210 × 3 + 1 = 631 and the height is 3 pages × 299 × 3 = 2691.
    QTest::newRow("three pages at 3") << 3 << 3.0 << QSize(631, 2691);
}

void TestReportViewer::widgetSizePerScale()
{
    QFETCH(int, minute);
    QFETCH(double, scale);
    ReportWidget widget;
    widget.setRecord(report(CheckType::Ecg, minute));
    widget.setScale(scale);
    QTEST(widget.size(), "size");
    const QVector<QRectF> pages = widget.pageRects();
    // The first page starts scale pixels down, one millimetre at that scale, and is exactly 210 ×
    // 297 mm.
    QCOMPARE(pages.first(), QRectF(0, scale, 210 * scale, 297 * scale));
    // Each page lies 299 mm below the one before. For three pages at 5 the last top is 2 × 299 × 5
    // + 5 = 2995.
    QCOMPARE(pages.last().top(), (pages.size() - 1) * 299 * scale + scale);
}

// The viewer opens at 5 px/mm and zooms in 0.5 steps between 3 and 7. A click past a limit leaves
// the scale unchanged, which the repeated 7.0 and 3.0 check.
void TestReportViewer::zoomStaysWithinLimits()
{
    ReportViewer viewer;
    viewer.setData(report(CheckType::Ecg, 3));
    QCOMPARE(viewer.scale(), 5.0);
    QCOMPARE(viewer.reportWidget()->size(), QSize(1051, 4485));
    for (double expected : {5.5, 6.0, 6.5, 7.0, 7.0}) {
        click(viewer, "btnZoomIn");
        QCOMPARE(viewer.scale(), expected);
    }
    QCOMPARE(viewer.reportWidget()->scale(), 7.0);
    // 210 × 7 + 1 = 1471 pixels at the largest scale.
    QCOMPARE(viewer.reportWidget()->width(), 1471);
    for (double expected : {6.5, 6.0, 5.5, 5.0, 4.5, 4.0, 3.5, 3.0, 3.0}) {
        click(viewer, "btnZoomOut");
        QCOMPARE(viewer.scale(), expected);
    }
    // Back at the smallest scale: 210 × 3 + 1 = 631.
    QCOMPARE(viewer.reportWidget()->width(), 631);
}

void TestReportViewer::pagesLieOnTheDesk()
{
    ReportViewer viewer;
    viewer.setData(report(CheckType::Ecg, 2));
    // Smaller than the two pages at scale 5, so the widget is seen through the viewer's scrolling
    // area.
    viewer.resize(1140, 860);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Report"));
    QCOMPARE(viewer.findChild<QPushButton *>("btnEdit")->toolTip(), QStringLiteral("Edit report"));
    QCOMPARE(viewer.findChild<QPushButton *>("btnSaveJpg")->toolTip(), QStringLiteral("Save as JPG file"));
    QVERIFY(viewer.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!(viewer.windowFlags() & Qt::WindowContextHelpButtonHint));

    const QImage pages = viewer.reportWidget()->grab().toImage();
    // Pages start 5 pixels down at scale 5, so row 2 is still desk colour.
    QCOMPARE(pages.pixelColor(500, 2), QColor(238, 243, 250));    // above the first page
    // The first page ends at 5 + 1485 = 1490 and the second starts at 1495 + 5 = 1500, so this row
    // is between them.
    QCOMPARE(pages.pixelColor(500, 1490), QColor(238, 243, 250)); // between the pages
    // Column 3 is inside the page, which starts at x 0, but before anything is drawn on it.
    QCOMPARE(pages.pixelColor(3, 300), QColor(Qt::white));        // in the first page's margin

    // The picture is saved only when the variable names a folder; otherwise the test ends with the
    // checks above.
    const QByteArray shots = qgetenv("KZ_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        viewer.grab().save(QString::fromLocal8Bit(shots) + "/report-viewer.png");
}

// One data row per offered language; everyTextShowsWhole fetches its languageCode.
void TestReportViewer::everyTextShowsWhole_data()
{
    OfferedLanguages::addRows();
}

// The first page of an ECG, a multi-test and a sleep report at every scale the viewer zooms
// to: on each line every text ends before the next one begins (a label never runs into its
// value, a name as long as a monitor keeps included), and none runs off the page.
void TestReportViewer::everyTextShowsWhole()
{
    QFETCH(int, languageCode);
    const OfferedLanguages::Installed language(languageCode);
    // The row fails at once when the language could not be loaded.
    QVERIFY(language.isLoaded());
    const struct
    {
        int checkType;
        int minute;
    } kinds[] = {{CheckType::Ecg, Recordings[0].minute},
                 {CheckType::MultiTest, MultiTestMinute},
                 {CheckType::SleepMonitor, SleepMinute}};
    for (const auto &kind : kinds) {
        ReportRecord record = report(kind.checkType, kind.minute);
        // Replaces the stored name so the longest expected name is laid out at every scale.
        record.user.name = QStringLiteral("Wilhelmine Mayer-Oberwalder Wenz"); // 32 characters
        // 3.0 to 7.0 in 0.5 steps, nine scales. Halves add up exactly in a double, so the loop
        // reaches 7.0 and stops there.
        for (double scale = 3.0; scale <= 7.0; scale += 0.5) {
            ReportHelper ecg;
            SlmReportHelper sleep;
            // Sleep reports paint through SlmReportHelper and the others through ReportHelper.
            // Both are used through BasePaintHelper.
            BasePaintHelper *helper =
                kind.checkType == CheckType::SleepMonitor ? static_cast<BasePaintHelper *>(&sleep) : &ecg;
            helper->setPixelsPerMillimetre(float(scale));
            QVERIFY(helper->setRecord(record));
            const QRectF paper(0, 0, 210 * scale, 297 * scale);
            // A page of A4 size in pixels at this scale; the recorder keeps each text painted on
            // it with its position.
            TextRecorder page(paper.size().toSize());
            QPainter painter(&page);
            helper->setPainter(&painter);
            helper->paintPage(paper, 0);
            // The helper's painter is cleared before the painter ends, so the helper no longer
            // refers to it.
            helper->setPainter(nullptr);
            painter.end();

            // Texts are grouped by baseline rounded to whole pixels; each group is one printed
            // line.
            QMap<int, QVector<TextRecorder::Text>> lines; // by baseline
            for (const TextRecorder::Text &text : page.texts())
                lines[qRound(text.baseline.y())].append(text);
            // More than ten lines, so a page that painted almost nothing cannot pass the checks
            // below.
            QVERIFY(lines.size() > 10);
            const QString where = QStringLiteral("type %1 at %2 px/mm: ").arg(kind.checkType).arg(scale);
            for (QVector<TextRecorder::Text> &line : lines) {
                // Within a line the texts are put in order of where they start, left to right.
                std::sort(line.begin(), line.end(), [](const TextRecorder::Text &a, const TextRecorder::Text &b) {
                    return a.baseline.x() < b.baseline.x();
                });
                for (int i = 0; i + 1 < line.size(); ++i) {
                    // Positive when the next text starts after this one ends; negative when they
                    // overlap.
                    const double gap = line[i + 1].baseline.x() - line[i].right();
                    // A text painted in runs goes on exactly where its last run ended.
                    QVERIFY2(qAbs(gap) < 0.5 || gap >= 0.5 * scale,
                             qPrintable(where + "\"" + line[i].text + "\" runs into \"" + line[i + 1].text + '"'));
                }
                // Only the rightmost text is checked against the page edge, because the line is
                // sorted and overlaps were checked above.
                QVERIFY2(line.constLast().right() <= paper.right(), qPrintable(where + line.constLast().text));
            }
        }
    }
}

void TestReportViewer::jpgThroughTheSaveDialog()
{
    ReportViewer viewer;
    viewer.setData(report(CheckType::Ecg, 2));
    // A file path under exports. The dialog is then offered that folder with the default name
    // K0_Report_<time>.jpg.
    CfgSingleton()->setLastSaveDir(dir.filePath("exports/old.pdf"));
    const QString path = dir.filePath("picture.jpg");
    // The answer is a different folder from the one offered, to show that the answer, not the
    // offer, decides the path.
    DialogSeam::answerNextFile(path);
    click(viewer, "btnSaveJpg");
    // Saving runs while the viewer stays responsive, so the file is looked at only once the file
    // jobs have ended.
    QVERIFY(fileJobsEnded());
    QCOMPARE(DialogSeam::shown(), QStringList() << "Save as: " + dir.filePath("exports/K0_Report_" +
                                                                              RecordFixture::at(2).toText() + ".jpg"));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    // Two pages at scale 5: 1050 wide, one pixel less than the widget, and 2 × 1495 = 2990 high.
    QCOMPARE(reader.size(), QSize(1050, 2990));
    // The folder of the chosen file, not the file itself, becomes the last save folder.
    QCOMPARE(CfgSingleton()->getLastSaveDir(), dir.path());

    // A cancelled dialog writes nothing and keeps the folder.
    DialogSeam::reset();
    click(viewer, "btnSaveJpg");
    // Only the save dialog is recorded, with no message after it.
    QCOMPARE(DialogSeam::shown().size(), 1);
    QCOMPARE(CfgSingleton()->getLastSaveDir(), dir.path());
}

void TestReportViewer::jpgFailureIsShown()
{
    ReportViewer viewer;
    viewer.setData(report(CheckType::Ecg, 1));
    // A folder that does not exist, so writing fails. The message gives both the failure and its
    // reason.
    DialogSeam::answerNextFile(dir.filePath("no such folder/picture.jpg"));
    click(viewer, "btnSaveJpg");
    QVERIFY(fileJobsEnded());
    QCOMPARE(DialogSeam::shown().last(), QStringLiteral("Message: Save JPG file failed.\nthe folder does not exist"));
}

void TestReportViewer::pdfThroughTheSaveDialog()
{
    ReportViewer viewer;
    viewer.setData(report(CheckType::Ecg, 3));
    const QString path = dir.filePath("report.pdf");
    DialogSeam::answerNextFile(path);
    click(viewer, "btnPDF1");
    QVERIFY(fileJobsEnded());
    QCOMPARE(DialogSeam::shown().size(), 1);
    // The PDF dialog's title is "Save As: ", with a capital A, unlike the JPG's "Save as: ".
    QVERIFY(DialogSeam::shown().first().startsWith("Save As: "));
    // Only the end is compared, because the offered folder is whatever earlier saves left as the
    // last one.
    QVERIFY(DialogSeam::shown().first().endsWith("/K0_Report_" + RecordFixture::at(3).toText() + ".pdf"));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A file starting with the PDF header.
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));

    DialogSeam::answerNextFile(dir.filePath("no such folder/report.pdf"));
    click(viewer, "btnPDF1");
    QVERIFY(fileJobsEnded());
    QCOMPARE(DialogSeam::shown().last(), QStringLiteral("Message: create pdf failed\nthe folder does not exist"));
    // The failed PDF leaves no file under the missing folder.
    QVERIFY(!QFile::exists(dir.filePath("no such folder/report.pdf")));
}

// A full disk is said in the box, and the file that was there stays as it was.
void TestReportViewer::pdfOnAFullDiskIsShown()
{
    FullDisk disk;
    // Skipped, not failed, where a full disk cannot be mounted; whyNot() gives the reason.
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.whyNot()));
    // The old file is written before the disk is filled, so the save has to overwrite it with no
    // room left.
    QVERIFY(disk.put("report.pdf", "the old file"));
    QVERIFY(disk.fill());
    ReportViewer viewer;
    viewer.setData(report(CheckType::Ecg, 3));
    DialogSeam::answerNextFile(disk.filePath("report.pdf"));
    click(viewer, "btnPDF1");
    QVERIFY(fileJobsEnded());
    QCOMPARE(DialogSeam::shown().last(), QStringLiteral("Message: create pdf failed\nthe disk is full"));
    // Only the filler and the old file remain; no temporary is left beside it.
    QCOMPARE(disk.names(), (QStringList{"filler", "report.pdf"}));
    QFile kept(disk.filePath("report.pdf"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the old file"));
}

// Cancel in the progress dialog: no file under the name, none beside it, a file that was there
// stays as it was, and no box (the user asked for it).
void TestReportViewer::cancelledFileIsNotLeft_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    QTest::newRow("pdf") << "btnPDF1"
                         << "report.pdf" << false;
    QTest::newRow("pdf over a file") << "btnPDF1"
                                     << "report.pdf" << true;
    QTest::newRow("jpg") << "btnSaveJpg"
                         << "picture.jpg" << false;
    QTest::newRow("jpg over a file") << "btnSaveJpg"
                                     << "picture.jpg" << true;
    // Printing into a PDF file through the print dialog, so cancelling it must also leave nothing.
    QTest::newRow("print to a file") << "btnPrint1"
                                     << "printed.pdf" << false;
}

void TestReportViewer::cancelledFileIsNotLeft()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(bool, existing);
    // A fresh folder per row, so only this row's files are counted afterwards.
    QTemporaryDir out(dir.filePath("cancel-XXXXXX"));
    const QString path = out.filePath(name);
    if (existing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write("the old file"), qint64(12));
    }
    ReportViewer viewer;
    viewer.setData(report(CheckType::Ecg, 3));
    // The print button is answered through the print seam, the others through the file seam.
    if (button == "btnPrint1")
        DialogSeam::answerNextPrint(path);
    else
        DialogSeam::answerNextFile(path);
    // Queued before the click, so the progress dialog of this save is cancelled.
    DialogSeam::cancelNextProgress();
    click(viewer, qPrintable(button));
    QVERIFY(fileJobsEnded());
    QCOMPARE(DialogSeam::shown().size(), 1); // the file or print dialog, no box
    // Hidden and system files count too, so a hidden temporary left behind would show.
    const QStringList left = QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // With a file there before, only that name stays; otherwise the folder is empty.
    QCOMPARE(left, existing ? QStringList(name) : QStringList());
    if (existing) {
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the old file"));
    }
}

// The PDF is written while the viewer stays responsive, under a window-modal progress dialog
// with Cancel; it closes by itself when the file is complete.
void TestReportViewer::progressWhileWriting()
{
    ReportViewer viewer;
    viewer.setData(report(CheckType::Ecg, 3));
    const QString path = dir.filePath("progress.pdf");
    DialogSeam::answerNextFile(path);
    click(viewer, "btnPDF1");
    // Looked for right after the click and before the job ends: the dialog is a child of the
    // viewer while writing.
    auto *progress = viewer.findChild<QProgressDialog *>();
    QVERIFY(progress);
    QCOMPARE(progress->windowModality(), Qt::WindowModal);
    // The dialog appears only when writing takes longer than 200 ms.
    QCOMPARE(progress->minimumDuration(), 200);
    // Its one push button is the Cancel.
    QVERIFY(progress->findChild<QPushButton *>());
    QVERIFY(fileJobsEnded());
    QVERIFY(QFileInfo(path).size() > 0);
    // The dialog is deleted later, not at once, so deferred deletions are run before checking that
    // it has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!viewer.findChild<QProgressDialog *>());

    // The picture for the documentation: a long report part-way.
    const QByteArray shots = qgetenv("KZ_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        // Held in a unique_ptr so it is deleted when the picture has been saved; 41 of 97 shows it
        // part-way.
        std::unique_ptr<QProgressDialog> shown(
            DialogSeam::progress(&viewer, "Message", "Saving K0_Holter_20260304220000.pdf ..."));
        shown->setMaximum(97);
        shown->setValue(41);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        shown->grab().save(QString::fromLocal8Bit(shots) + "/progress-dialog.png");
    }
}

void TestReportViewer::printing()
{
    // The pages of each record one after the other, on the whole sheet.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    // The minute 3 record has three pages and the minute 2 record two: five in all.
    QCOMPARE(ReportPrinter::paint(&printer, {report(CheckType::Ecg, 3), report(CheckType::Ecg, 2)}), 5);
    QVERIFY(printer.fullPage());
    // Printed on the whole sheet, so the margins are zero on every side.
    QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(0, 0, 0, 0));
    QVERIFY(QFileInfo(dir.filePath("printed.pdf")).size() > 0);

    // The print dialog through the seam: cancelled, and unanswered with nobody to click.
    ReportViewer viewer;
    viewer.setData(report(CheckType::Ecg, 1));
    // Only the first print dialog is answered with Cancel; the second finds no answer queued and
    // is recorded the same way.
    DialogSeam::answerNext(QMessageBox::Cancel);
    click(viewer, "btnPrint1");
    click(viewer, "btnPrint1");
    QCOMPARE(DialogSeam::shown(), QStringList() << "Print: "
                                                << "Print: ");
    // With no answer queued and no parent, print() returns false.
    QVERIFY(!ReportPrinter::print(nullptr, {report(CheckType::Ecg, 1)}));

    // A sleep report has no waveform but pages: they are printed.
    QPrinter sleepPrinter(QPrinter::HighResolution);
    sleepPrinter.setOutputFormat(QPrinter::PdfFormat);
    sleepPrinter.setOutputFileName(dir.filePath("sleep.pdf"));
    // The sleep report prints one page.
    QCOMPARE(ReportPrinter::paint(&sleepPrinter, {report(CheckType::SleepMonitor, SleepMinute)}), 1);
    QVERIFY(QFileInfo(dir.filePath("sleep.pdf")).size() > 0);
    // Clears the cancelled print dialogs, so only this viewer's dialog is counted below.
    DialogSeam::reset();
    DialogSeam::answerNextPrint(dir.filePath("sleep-viewer.pdf"));
    SlmReportViewer sleepViewer;
    sleepViewer.setData(report(CheckType::SleepMonitor, SleepMinute));
    click(sleepViewer, "btnPrint1");
    QCOMPARE(DialogSeam::shown(), QStringList("Print: "));
    QVERIFY(QFileInfo(dir.filePath("sleep-viewer.pdf")).size() > 0);

    // A printer that cannot take the pages: the box says so and why, nothing else happens.
    const QString unwritable = dir.filePath("no such folder/printed.pdf");
    DialogSeam::answerNextPrint(unwritable);
    // The print goes to a PDF in a missing folder, so print() fails and the message names the
    // target in native separators.
    QVERIFY(!ReportPrinter::print(nullptr, {report(CheckType::Ecg, 1)}));
    QCOMPARE(DialogSeam::shown().last(),
             "Message: Print failed\ncannot print on " + QDir::toNativeSeparators(unwritable));
    // The failed print leaves no file.
    QVERIFY(!QFile::exists(unwritable));
}

void TestReportViewer::measureOpensTheAnalysis()
{
    ReportViewer viewer;
    const ReportRecord record = report(CheckType::Ecg, 1);
    viewer.setData(record);
    viewer.show();
    click(viewer, "btnMeasureEcg");
    auto *analysis = viewer.findChild<EcgAnalyseDlg *>();
    QVERIFY(analysis);
    QVERIFY(analysis->isModal());
    // 30 seconds at 250 samples each: 7500.
    QCOMPARE(analysis->model().sampleCount(), 30 * 250);
    // The search window comes from the report view's heart rate, so the dialog shares the viewer's
    // record.
    QCOMPARE(analysis->model().searchWindow(), 15000 / record.view.heartRate);
    QCOMPARE(analysis->model().unitsPerMillivolt(), record.view.unitsPerMillivolt);
    analysis->close();
}

void TestReportViewer::patientSavedWithTheRecord()
{
    ReportViewer viewer;
    viewer.setData(report(CheckType::Ecg, 2));
    viewer.show();
    // Counts the updateUser signal, which is emitted only after a successful save.
    QSignalSpy saved(&viewer, &ReportViewer::updateUser);
    click(viewer, "btnEdit");
    auto *edit = viewer.findChild<EditDlg *>();
    QVERIFY(edit);
    QVERIFY(edit->isModal());
    // For an ECG record the patient id can be edited; multiTestPatient checks that a multi-test's
    // cannot.
    QVERIFY(!edit->findChild<QLineEdit *>("editPatientID")->isReadOnly());
    edit->findChild<QLineEdit *>("editName")->setText("Bo Chen");
    edit->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();

    QCOMPARE(saved.count(), 1);
    // A successful save shows no message at all.
    QVERIFY(DialogSeam::shown().isEmpty());
    QCOMPARE(viewer.record().user.name, QStringLiteral("Bo Chen"));
    ReportUser user;
    // The new name is in the store under the record's flowid, not only in the viewer.
    QVERIFY(DbSingleton()->queryReportUser(stored(CheckType::Ecg, 2).flowid, &user));
    QCOMPARE(user.name, QStringLiteral("Bo Chen"));
    // A report opened again shows the saved patient.
    QCOMPARE(report(CheckType::Ecg, 2).user.name, QStringLiteral("Bo Chen"));
}

void TestReportViewer::failingStoreRollsBack()
{
    ReportViewer viewer;
    const ReportRecord before = report(CheckType::Ecg, 1);
    viewer.setData(before);
    viewer.show();
    QSignalSpy saved(&viewer, &ReportViewer::updateUser);
    // The trigger is set before the dialog opens, so the save on OK is refused.
    setFailingStore(true);
    click(viewer, "btnEdit");
    auto *edit = viewer.findChild<EditDlg *>();
    QVERIFY(edit);
    edit->findChild<QLineEdit *>("editName")->setText("Never Stored");
    edit->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    // Dropped right after OK, so the tests that follow can store patients again.
    setFailingStore(false);

    // The only dialog shown is the error message.
    QCOMPARE(DialogSeam::shown(), QStringList() << "error: fail to save");
    QCOMPARE(saved.count(), 0);
    // The viewer's record is put back to the name it had before the edit.
    QCOMPARE(viewer.record().user.name, before.user.name);
    // Minute 1 is saved by no earlier test, so no report user for it may exist after the refused
    // save.
    QVERIFY(!DbSingleton()->queryReportUser(stored(CheckType::Ecg, 1).flowid, nullptr));
    // The store works again afterwards: nothing was left half done.
    QVERIFY(DbSingleton()->beginTransaction());
    QVERIFY(DbSingleton()->commitTransaction());
}

void TestReportViewer::multiTestPatient()
{
    // Language 2 is set before the dialog opens, which makes the dialog show height and weight.
    CfgSingleton()->setLanguage(2); // the edition that asks for height and weight
    ReportViewer viewer;
    viewer.setData(report(CheckType::MultiTest, MultiTestMinute));
    viewer.show();
    click(viewer, "btnEdit");
    auto *edit = viewer.findChild<EditDlg *>();
    QVERIFY(edit);
    // The multi-test patient id is read-only; it stays "M7" below.
    QVERIFY(edit->findChild<QLineEdit *>("editPatientID")->isReadOnly());
    edit->findChild<QDoubleSpinBox *>("spinWeight")->setValue(72.0);
    edit->findChild<QLineEdit *>("editName")->setText("Ann Hart");
    edit->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    // Put back before the checks, so a failing check cannot leave language 2 to later tests.
    CfgSingleton()->setLanguage(1);

    QVERIFY(DialogSeam::shown().isEmpty());
    MultiTestReportUser patient;
    QString remark;
    QVERIFY(
        DbSingleton()->queryMultiTestReportUser("K0", RecordFixture::at(MultiTestMinute).toText(), &patient, &remark));
    // Stored in tenths of a kilogram: 72.0 becomes 720.
    QCOMPARE(patient.weight, 720);
    QCOMPARE(patient.name, QStringLiteral("Ann Hart"));
    QCOMPARE(patient.medicalId, QStringLiteral("M7"));
}

namespace {

// Returns the value of the information line whose label matches exactly, or "(missing)". That
// tells an absent label apart from a blank value.
QString lineOf(const ReportRecord &report, const QString &label)
{
    ReportHelper helper;
    // The setRecord result is not checked here; the caller's comparison fails if nothing is
    // painted.
    helper.setRecord(report);
    for (const ReportHelper::Line &line : helper.informationLines()) {
        if (line.label == label)
            return line.value;
    }
    return QStringLiteral("(missing)");
}

} // namespace

// The K0 ECG records have no owner: what is typed for one shows on its report after saving.
void TestReportViewer::ownerlessRecordShowsTypedDetails()
{
    ReportViewer viewer;
    viewer.setData(report(CheckType::Ecg, 3));
    viewer.show();
    click(viewer, "btnEdit");
    auto *edit = viewer.findChild<EditDlg *>();
    QVERIFY(edit);
    // Index 1 is shown as "Female" on the report below.
    edit->findChild<QComboBox *>("comboxSex")->setCurrentIndex(1);
    edit->findChild<QDateEdit *>("dateeditBirthday")->setDate(QDate(1970, 5, 6));
    edit->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(DialogSeam::shown().isEmpty());

    // Both the viewer's own record and one loaded again from the store must show what was typed.
    for (const ReportRecord &shown : {viewer.record(), report(CheckType::Ecg, 3)}) {
        QCOMPARE(lineOf(shown, "Gender:"), QStringLiteral("Female"));
        QCOMPARE(lineOf(shown, "Date of Birth:"), QStringLiteral("May 6, 1970"));
    }
}

// Nobody knows this patient's gender or birth date: the dialog says so, and saving a name
// invents neither.
void TestReportViewer::unknownDetailsStayUnknown()
{
    ReportViewer viewer;
    viewer.setData(report(CheckType::Ecg, UntypedMinute));
    viewer.show();
    click(viewer, "btnEdit");
    auto *edit = viewer.findChild<EditDlg *>();
    QVERIFY(edit);
    // No gender is selected at all, rather than a default one.
    QCOMPARE(edit->findChild<QComboBox *>("comboxSex")->currentIndex(), -1);
    auto *birthday = edit->findChild<QDateEdit *>("dateeditBirthday");
    // An unset birthday is shown as "not set".
    QCOMPARE(birthday->text(), QStringLiteral("not set"));
    edit->findChild<QLineEdit *>("editName")->setText("Cy Doe");
    edit->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();

    ReportUser user;
    QVERIFY(DbSingleton()->queryReportUser(stored(CheckType::Ecg, UntypedMinute).flowid, &user));
    QCOMPARE(user.name, QStringLiteral("Cy Doe"));
    // Saved as neither value the gender box offers, so it stays unknown.
    QVERIFY(user.sex != 0 && user.sex != 1);
    QVERIFY(!user.birthday.isValid());
    const ReportRecord again = report(CheckType::Ecg, UntypedMinute);
    QCOMPARE(lineOf(again, "Name:"), QStringLiteral("Cy Doe"));
    // Blank, not a default: the line is printed empty.
    QCOMPARE(lineOf(again, "Gender:"), QString()); // blank on paper, to be written in
    QCOMPARE(lineOf(again, "Date of Birth:"), QString());
}

void TestReportViewer::recordListOpensTheViewer()
{
    MyListWidget list;
    list.resize(900, 600);
    ReviewDialogs dialogs;
    RecordListController controller(&list);
    // Two collaborators are left null; the review action needs only the controller and the
    // dialogs.
    RecordActions actions(&controller, nullptr, &dialogs, nullptr);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Only ECG records of K0, so itemAt(0) is one of the ECG records made in initTestCase.
    controller.setFilter("K0", QString(), CheckType::Ecg, QString());
    controller.fillList();
    CheckItemBase *item = controller.itemAt(0);
    QVERIFY(item);
    // The viewer opens as a child of the list and is visible at once.
    actions.onReviewCheckItem(item);
    auto *viewer = list.findChild<ReportViewer *>();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->record().record.flowid, item->record().flowid);
    // A second review of the same item does not open another viewer.
    actions.onReviewCheckItem(item); // one viewer at a time
    QCOMPARE(list.findChildren<ReportViewer *>().size(), 1);
    viewer->close();
    // The closed viewer is deleted later, so the check is retried until it has gone.
    QTRY_VERIFY(list.findChildren<ReportViewer *>().isEmpty());
    actions.onReviewCheckItem(item);
    QVERIFY(list.findChild<ReportViewer *>());
    // Closed before the sleep filter so only one viewer is open at a time.
    list.findChild<ReportViewer *>()->close();

    // A sleep-monitor night opens its own viewer: no measuring, and its series as CSV (here the
    // night has no oxygen file: the two heading lines only).
    controller.setFilter("K0", QString(), CheckType::SleepMonitor, QString());
    controller.fillList();
    // Waits for the closed viewer to go, so the next find can only meet the sleep viewer.
    QTRY_VERIFY(list.findChildren<ReportViewer *>().isEmpty());
    actions.onReviewCheckItem(controller.itemAt(0));
    auto *sleep = list.findChild<SlmReportViewer *>();
    QVERIFY(sleep);
    // The measuring button exists in the sleep viewer but is hidden.
    QVERIFY(!sleep->findChild<QPushButton *>("btnMeasureEcg")->isVisibleTo(sleep));
    auto *csv = sleep->findChild<QPushButton *>("btnCSV");
    QVERIFY(csv);
    // The sleep report is one page.
    QCOMPARE(sleep->reportWidget()->pageRects().size(), 1);
    QTemporaryDir out;
    DialogSeam::answerNextFile(out.path() + "/night.csv");
    QTest::mouseClick(csv, Qt::LeftButton);
    QFile file(out.path() + "/night.csv");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Two newlines: the two heading lines and no data.
    QCOMPARE(file.readAll().count('\n'), 2);
    DialogSeam::answerNextFile(out.path() + "/missing/night.csv");
    QTest::mouseClick(csv, Qt::LeftButton);
    // A missing folder gives the CSV's own failure message and reason.
    QCOMPARE(DialogSeam::shown().last(), QStringLiteral("Message: Create file failed.\nthe folder does not exist"));
    sleep->close();
}

namespace {
// A page part painted on a widget whose style sheet names its own fonts, as the window's does:
// the label column measured, and the label as drawn there.
class LabelSurface : public QWidget
{
public:
    // Both are filled in during paintEvent and read by the test after grab().
    double measured = 0;
    double drawn = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The report's font for labels, as the page parts ask for it.
        const QFont font = ReportPageParts::font(16, true);
        const QString label = QStringLiteral("Measuring Time:");
        // The width the page parts give a column holding this one label.
        measured = ReportPageParts::labelColumnWidth(&painter, font, {label}, 0, 0);
        painter.setFont(font);
        // The label's width in the painter's font after the widget's style sheet has applied.
        drawn = painter.boundingRect(QRectF(0, 0, 1000, 100), Qt::AlignLeft, label).width();
    }
};
} // namespace

// The report viewer's labels were cut on the screen: measured in the font asked for, drawn in
// the font the widget's style sheet completed it to.
void TestReportViewer::labelsMeasuredInTheDrawnFont()
{
    LabelSurface surface;
    // The style sheet sets a family and size of its own, so the font used to draw can differ from
    // the one asked for.
    surface.setStyleSheet(QStringLiteral("QWidget { font-family: \"DejaVu Serif\", serif; font-size: 13px; }"));
    surface.resize(400, 100);
    // grab() paints the widget once, which runs paintEvent and fills both widths.
    surface.grab();
    QVERIFY(surface.drawn > 0);
    // The column must be at least as wide as the drawn label, or the label would be cut.
    QVERIFY2(surface.measured >= surface.drawn,
             qPrintable(QStringLiteral("%1 < %2").arg(surface.measured).arg(surface.drawn)));
}

// Makes a full application, so the widgets, style sheets and dialogs above can be shown.
QTEST_MAIN(TestReportViewer)
#include "tst_reportviewer.moc"
