// The report of an ECG-bearing record: how many strips and pages a recording takes, that a
// millivolt is 10 mm and a second 25 mm on the page, and the PDF and JPG files as the window and
// kelvo-cli write them.
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/FontSubstitutes.h"
#include "records/CheckType.h"
#include "records/EcgRecordFile.h"
#include "report/ReportDocument.h"
#include "report/ReportHelper.h"
#include "report/ReportItemLines.h"
#include "report/SleepCsv.h"
#include "report/SlmReportHelper.h"
#include "res/ResourceInit.h"
#include "support/RecordFixture.h"
#include "support/TypedRecords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

class TestReport : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Built with an empty path only so the member has a value before initTestCase, which replaces
    // it with a fixture rooted at dir; every detail file in the slots is written through that one.
    RecordFixture fixture{QString()};

    ReportRecord report(int checkType, int minute, const QString &serial = QStringLiteral("R0")) const;
    static QString run(const QStringList &args, int *exitCode, QString *errors = nullptr);

private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void stripsAreTenMillimetresPerMillivolt();
    void everyEcgPageSaysItsScaleAndMonitor_data();
    void everyEcgPageSaysItsScaleAndMonitor();
    void jpgSize();
    void pdfOfOneAndOfSeveralRecords();
    void cutRecordingPrintedAndSaidIncomplete();
    void commandLineErrors_data();
    void commandLineErrors();
    void sleepChartsSpanTenHours();
    void sleepCsv();
    void sleepCommandLine();
    void informationBlock_data();
    void informationBlock();
    void itemValuesOfEveryPage_data();
    void itemValuesOfEveryPage();
    void remarksWrapWithinTheBlock_data();
    void remarksWrapWithinTheBlock();
};

namespace {

// Long enough that neither the ECG nor the sleep information block fits it on one line.
// initTestCase saves it as the remark of both records on device R1, and remarksWrapWithinTheBlock
// splits it on spaces to find its words in order.
const char LongRemark[] = "Chest pain on exertion. Follow up in two weeks with a resting ECG and a treadmill test; "
                          "bring the list of current medication and the home readings.";

} // namespace

// Queries the database on every call, so the database has to be open. It picks the device's record
// of that check type whose time text equals the fixture's minute, loads it with the item settings
// of the current configuration, and returns a default-constructed ReportRecord when nothing
// matches instead of failing.
ReportRecord TestReport::report(int checkType, int minute, const QString &serial) const
{
    for (const StoredRecord &record : DbSingleton()->queryRecords(checkType, serial)) {
        if (record.time.toText() == RecordFixture::at(minute).toText())
            return ReportRecord::load(*DbSingleton(), record, RecordItemViewBuilder::settingsFrom(*CfgSingleton()));
    }
    return ReportRecord();
}

// Starts the tool from the folder named by the KZ_BIN_DIR environment variable and waits up to 60
// s. On a timeout it returns an empty string and leaves *exitCode as it was, which is why callers
// preset their code to -1.
QString TestReport::run(const QStringList &args, int *exitCode, QString *errors)
{
    QProcess cli;
    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli", args);
    if (!cli.waitForFinished(60000))
        return QString();
    *exitCode = cli.exitCode();
    // Standard error is read only when asked for. Standard output is returned either way, though
    // every caller in this file ignores it.
    if (errors)
        *errors = QString::fromUtf8(cli.readAllStandardError());
    return QString::fromUtf8(cli.readAllStandardOutput());
}

// Device R0: ECG records of 30, 36, 77 and 78 seconds and of 4 seconds; one whose samples are a
// steady 1 mV with a run of out-of-range values; a Spot Check without a waveform file.
void TestReport::initTestCase()
{
    initKzResources();
    FontSubstitutes::install();
    QVERIFY(dir.isValid());
    // The fixture is rebuilt only after dir is known to be valid. Configuration and database point
    // at the same folder, so the detail files written here are the ones ReportRecord::load reads
    // back.
    fixture = RecordFixture(dir.path());
    CfgSingleton()->setDataDir(dir.path());
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    QVERIFY(RecordFixture::storeDevice("R0", 0));
    const User ann = RecordFixture::user("R0", "Ann Lee", "M7", 1, QDate(1950, 2, 3), 1);
    QCOMPARE(DbSingleton()->insertUsers("R0", {ann}), 1);

    // Record i is stored at fixture minute i + 1, so the 30, 36, 77, 78 and 4 s recordings sit at
    // minutes 1 to 5, the minutes pages_data uses. Each gets seconds × 250 samples; 78 s gives 19
    // 500.
    const QVector<int> seconds{30, 36, 77, 78, 4};
    QVector<EcgRecord> ecgs;
    for (int i = 0; i < seconds.size(); ++i) {
        EcgRecord ecg;
        ecg.time = RecordFixture::at(i + 1);
        ecg.way = 1;
        ecgs << ecg;
        QVERIFY(fixture.writeDetailFile("R0", ecg.time, RecordFixture::header(72, 96, 380, 410, 5, 0),
                                        RecordFixture::ecgSamples(seconds[i] * 250)));
    }
    EcgRecord steady;
    steady.time = RecordFixture::at(10);
    steady.way = 1;
    ecgs << steady;
    QVector<qint16> millivolt(30 * 250, 780); // 780 units: 1.0003 mV
    // Indices 2250 to 2499 cover 9 to 10 s of the recording at 250 samples a second. That is 2 to
    // 3 s into the second 7-second strip, where stripsAreTenMillimetresPerMillivolt looks for the
    // gap.
    for (int i = 7 * 250 + 500; i < 7 * 250 + 750; ++i)
        millivolt[i] = 30001;
    QVERIFY(fixture.writeDetailFile("R0", steady.time, RecordFixture::header(60, 90, 400, 420, 0, 0), millivolt));
    // Six records in one call: the five of the loop plus the steady one at minute 10.
    QCOMPARE(DbSingleton()->insertEcg("R0", ecgs), 6);

    // Device R19 (model 19): a 40-second Multi Test on lead II.
    QVERIFY(RecordFixture::storeDevice("R19", 19));
    const User patient = RecordFixture::user("R19", "Bo Park", "M8", 1, QDate(1950, 2, 3), 1);
    MultiTestRecord multi;
    multi.time = RecordFixture::at(40);
    // ecg_way 2 is what the Multi Test page reports as LEAD II in
    // everyEcgPageSaysItsScaleAndMonitor_data.
    multi.ecg_way = 2;
    QVERIFY(DbSingleton()->ensureMultiTestReportUser("R19", patient));
    QCOMPARE(DbSingleton()->insertMultiTests("R19", patient, {multi}), 1);
    // 40 s at 250 samples a second is 10 000 samples: 6 strips, which that test expects on 2
    // pages.
    QVERIFY(fixture.writeDetailFile("R19", multi.time, RecordFixture::header(70, 90, 380, 400, 0, 0),
                                    RecordFixture::ecgSamples(40 * 250)));

    // The Spot Check at minute 20 gets no detail file, so it has no waveform. jpgSize's refused
    // case and the "no waveform" command-line row rely on that.
    SpotCheckRecord spot;
    spot.time = RecordFixture::at(20);
    QCOMPARE(insertSpotCheck(DbSingleton(), "R0", ann.userId, {spot}), 1);

    // Sleep: 8 hours with two entries of no value; 3 entries and half a fourth; no oxygen file.
    QVector<SlmRecord> nights;
    // Three nights at minutes 30, 31 and 32, each claiming 8 hours. Only 30 and 31 get an oxygen
    // file, so minute 32 drives the missing-file case of sleepCommandLine.
    for (int minute : {30, 31, 32}) {
        SlmRecord night;
        night.time = RecordFixture::at(minute);
        night.totalTime = 8 * 3600;
        night.averageOxi = 96;
        // Set below the range the "Lowest:" line accepts, so the page has to print "--" for it.
        night.lowestOxi = 66;
        nights << night;
    }
    QCOMPARE(insertSlm(DbSingleton(), "R0", nights), 3);
    // 8 × 1800 entries of two bytes each. Byte 2k is entry k's SpO2 and byte 2k + 1 its PR, so
    // index 30 is the SpO2 of entry 15 and index 61 the PR of entry 30.
    QByteArray eight;
    for (int i = 0; i < 8 * 1800; ++i)
        eight += QByteArray(1, char(95)) + QByteArray(1, char(60));
    eight[2 * 15] = char(255);     // point 1 of SpO2: no value
    eight[2 * 30 + 1] = char(255); // point 2 of PR: no value
    QVERIFY(fixture.writeFile("R0", RecordFixture::at(30).toText(), eight));
    // Seven bytes: three whole two-byte entries and one odd byte. sleepCsv expects the odd byte to
    // be dropped.
    QVERIFY(fixture.writeFile("R0", RecordFixture::at(31).toText(), QByteArray("\x61\x48\x62\x49\xff\x4a\x63", 7)));

    // R53, a model-53 monitor: Daily Checks whose header holds a pulse-result code (4: irregular
    // beat, 0: regular). R1: an ECG and a sleep record without an owner, with a long remark typed
    // in. RD70_000001: a recording without findings.
    QVERIFY(RecordFixture::storeDevice("R53", 53));
    const User dee = RecordFixture::user("R53", "Dee", "", 1, QDate(1960, 1, 2));
    QCOMPARE(DbSingleton()->insertUsers("R53", {dee}), 1);
    QVector<DailyCheckRecord> dailies;
    // Minute 1 gets pulse-result code 4 and minute 2 code 0, the two "Result:" rows of
    // informationBlock_data.
    for (const auto &check : {qMakePair(1, 4), qMakePair(2, 0)}) {
        DailyCheckRecord daily;
        daily.time = RecordFixture::at(check.first);
        dailies << daily;
        QVERIFY(fixture.writeDetailFile("R53", daily.time, RecordFixture::header(66, 90, 370, 400, 0, check.second, 6),
                                        RecordFixture::ecgSamples(30 * 250), true));
    }
    QCOMPARE(insertDailyCheck(DbSingleton(), "R53", dee.userId, dailies), 2);

    QVERIFY(RecordFixture::storeDevice("R1", 0));
    EcgRecord remarked;
    remarked.time = RecordFixture::at(1);
    remarked.way = 1;
    QCOMPARE(DbSingleton()->insertEcg("R1", {remarked}), 1);
    QVERIFY(fixture.writeDetailFile("R1", remarked.time, RecordFixture::header(72, 96, 380, 410, 5, 0),
                                    RecordFixture::ecgSamples(30 * 250)));
    SlmRecord remarkedNight;
    remarkedNight.time = RecordFixture::at(2);
    remarkedNight.totalTime = 3600;
    QCOMPARE(insertSlm(DbSingleton(), "R1", {remarkedNight}), 1);
    // Minute 1 is the ECG and minute 2 the sleep record. Each gets the report user derived from
    // its stored record with the long remark typed in, and remarksWrapWithinTheBlock loads both by
    // serial R1.
    for (const int minute : {1, 2}) {
        ReportUser typed = RecordItemViewBuilder::reportUserFor(
            *DbSingleton(),
            DbSingleton()->queryRecords(minute == 1 ? CheckType::Ecg : CheckType::SleepMonitor, "R1").first());
        typed.remarks = QString::fromLatin1(LongRemark);
        QVERIFY(DbSingleton()->saveReportUser(typed));
    }

    // The record at minute 50 is the Travix Daily Check row that itemValuesOfEveryPage_data looks
    // up on R0.
    TravixDailyCheckRecord bodyCheck;
    bodyCheck.time = RecordFixture::at(50);
    bodyCheck.hr = 70;
    QCOMPARE(insertTravixDailyCheck(DbSingleton(), "R0", {bodyCheck}), 1);
    QVERIFY(fixture.writeDetailFile("R0", bodyCheck.time, RecordFixture::header(70, 90, 380, 400, 0, 0, 2),
                                    RecordFixture::ecgSamples(30 * 250), true));

    // Written in the ECG record file format straight under its ecg folder instead of through the
    // fixture. Heart rate 75 becomes the "75/min" that informationBlock expects, and 2500 samples
    // are 10 s at 250 a second, the one-page row of the scale test.
    QVERIFY(RecordFixture::storeDevice("RD70_000001", 0x31));
    EcgRecord rd;
    rd.time = RecordFixture::at(1);
    QCOMPARE(DbSingleton()->insertEcg("RD70_000001", {rd}), 1);
    QVERIFY(QDir().mkpath(dir.filePath("RD70_000001/ecg")));
    QVERIFY(writeEcgRecordFile(dir.filePath("RD70_000001/ecg/" + ecgRecordFileName(rd.time.toDateTime())), 75, {0},
                               QVector<qint16>(2500, 16384)));
}

// Strips are 7 s long, rounded up: 36 s takes 6 strips and 78 s takes 12. The page counts fit five
// strips on the first page and six on each later one, so 6 strips → 2 pages, 11 → 2 (5 + 6) and 12
// → 3.
void TestReport::pages_data()
{
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("strips");
    QTest::addColumn<int>("pages");
    QTest::newRow("30 s") << 1 << 5 << 1;
    QTest::newRow("36 s") << 2 << 6 << 2;
    QTest::newRow("77 s") << 3 << 11 << 2;
    QTest::newRow("78 s") << 4 << 12 << 3;
    QTest::newRow("4 s: part of the first strip") << 5 << 1 << 1;
}

// Each row loads its record twice, once for the helper and once for the image. The image has to be
// exactly pages × 1495 px high, so the helper and the drawn document must agree on the page count.
void TestReport::pages()
{
    QFETCH(int, minute);
    QFETCH(int, strips);
    QFETCH(int, pages);
    ReportHelper helper;
    QVERIFY(helper.setRecord(report(CheckType::Ecg, minute)));
    QCOMPARE(helper.stripCount(), strips);
    QCOMPARE(helper.pageCount(), pages);
    QCOMPARE(ReportDocument::image(report(CheckType::Ecg, minute)).height(), pages * 1495);
}

void TestReport::stripsAreTenMillimetresPerMillivolt()
{
    // At 5 px/mm: content top 7.5 mm, header 10 mm, information 53 mm, 9 mm to the grid, and the
    // first strip's baseline 20 mm into it; plus the image's 5 px above the page.
    const QImage page = ReportDocument::image(report(CheckType::Ecg, 10));
    QVERIFY(!page.isNull());
    // Strip 1's baseline: 7.5 + 10 + 53 + 9 + 20 = 99.5 mm, × 5 px = 497.5, + 5 = 502.5 px from
    // the image top.
    const double baseline = 5 + (7.5 + 10 + 53 + 9 + 20) * 5;
    // 10 mm at 5 px/mm is 50 px, scaled by 780 / 779.9732…, so the steady line is expected about
    // 50.0017 px above the baseline.
    const double oneMillivolt = 10 * 5 * (780 / 779.9732209273494);
    // 5 + 79.5 mm × 5 = 402.5, truncated to 402, plus 3 gives row 405.
    const int gridTop = int(5 + (7.5 + 10 + 53 + 9) * 5) + 3; // below the grid's border
    // Five strips 40 mm apart make 1000 px. Ending 6 px short, at row 1399, keeps the scan inside
    // the grid's lower border.
    const int gridBottom = gridTop + 5 * 40 * 5 - 6;
    // Walks one pixel column from gridTop down and keeps rows whose red, green and blue are all
    // below 90. The rows come out ascending, so first() is the highest dark pixel.
    const auto darkRows = [&](int x) {
        QVector<int> rows;
        for (int y = gridTop; y < gridBottom; ++y) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
                rows << y;
        }
        return rows;
    };
    // Strip 1 of the first page: a steady 1 mV line, 50 px above the baseline.
    const int left = int(17.5 * 5);
    const QVector<int> steady = darkRows(left + 25 * 5 * 3); // 3 s in
    QVERIFY(!steady.isEmpty());
    QVERIFY2(std::abs(steady.first() - (baseline - oneMillivolt)) <= 2,
             qPrintable(QString("line at %1, expected %2").arg(steady.first()).arg(baseline - oneMillivolt)));
    // Strip 2 (7..14 s): 2 to 3 s into it the samples are out of range: a gap, not a spike.
    const int stripTwoBaseline = int(baseline + 40 * 5);
    // Column 87 + 312 = 399 is 2.5 s into each strip, so on strip 2 it crosses 9.5 s, inside the
    // out-of-range run. No dark pixel may lie within 100 px (half of 40 mm) of row 702, a band
    // that leaves strip 1's line near row 452 out.
    const QVector<int> gap = darkRows(left + int(25 * 5 * 2.5));
    QVERIFY(std::none_of(gap.cbegin(), gap.cend(), [&](int y) {
        return y > stripTwoBaseline - 40 * 5 / 2 && y < stripTwoBaseline + 40 * 5 / 2;
    }));
    // Column 524 is 3.5 s into strip 2, at 10.5 s, after the run ends at 10 s. The steady line
    // must be back within 2 px of about row 652.
    const QVector<int> after = darkRows(left + int(25 * 5 * 3.5));
    QVERIFY(std::any_of(after.cbegin(), after.cend(),
                        [&](int y) { return std::abs(y - (stripTwoBaseline - oneMillivolt)) <= 2; }));
}

// notShown is text that must appear on no page of the record; an empty value turns that check off.
void TestReport::everyEcgPageSaysItsScaleAndMonitor_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("checkType");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("monitor");
    QTest::addColumn<QString>("notShown");

    // The Multi Test page draws its strips at 8.5 mm a millivolt (a smaller grid square). Every
    // RD70 has the same made-up serial number: its foot names the monitor as the tree does.
    QTest::newRow("ECG Recorder, 78 s") << "R0" << int(CheckType::Ecg) << 4 << 3 << "25 mm/s 10 mm/mV Lead: LEAD I"
                                        << "Kelvo Tarn SN: R0"
                                        << "";
    QTest::newRow("Multi Test, 40 s") << "R19" << int(CheckType::MultiTest) << 40 << 2
                                      << "25 mm/s 8.5 mm/mV Lead: LEAD II"
                                      << "Kelvo Tarn SN: R19"
                                      << "";
    QTest::newRow("RD70, 10 s") << "RD70_000001" << int(CheckType::Ecg) << 1 << 1 << "25 mm/s 10 mm/mV Lead: --"
                                << "RD70"
                                << "SN:";
}

// Writes one PDF per serial and extracts each page separately. simplified() folds the layout's
// line breaks and runs of spaces, so the scale and monitor strings match as single phrases.
void TestReport::everyEcgPageSaysItsScaleAndMonitor()
{
    QFETCH(QString, serial);
    QFETCH(int, checkType);
    QFETCH(int, minute);
    QFETCH(int, pages);
    QFETCH(QString, scale);
    QFETCH(QString, monitor);
    QFETCH(QString, notShown);
    const ReportRecord record = report(checkType, minute, serial);
    QVERIFY(record.hasWave());
    const QString pdf = dir.path() + "/scale-" + serial + ".pdf";
    const Outcome written = ReportDocument::writePdf({record}, pdf, ReportDocument::pdfTitle(record));
    QVERIFY2(written.ok(), qPrintable(written.text()));
    for (int page = 1; page <= pages; ++page) {
        QProcess text;
        text.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(words.contains(scale), qPrintable(QString("page %1: %2").arg(page).arg(words)));
        QVERIFY2(words.contains(monitor), qPrintable(QString("page %1: %2").arg(page).arg(words)));
        QVERIFY2(notShown.isEmpty() || !words.contains(notShown), qPrintable(words));
        // The page counter, e.g. "2/3" on the second page of the 78 s record; all pages must show
        // it.
        QVERIFY2(words.contains(QString("%1/%2").arg(page).arg(pages)), qPrintable(words));
    }
}

// Minute 2 is the 36 s record, 2 pages, so the JPG is 1050 × 2990: two pages of 1495 px stacked. A
// missing folder must come back as an Io outcome with that exact text, and the Spot Check, having
// no waveform, as Refused.
void TestReport::jpgSize()
{
    const QString path = dir.path() + "/two.jpg";
    const Outcome written = ReportDocument::writeJpg(report(CheckType::Ecg, 2), path);
    QVERIFY2(written.ok(), qPrintable(written.text()));
    QCOMPARE(QImage(path).size(), QSize(1050, 2990));
    const Outcome missingFolder =
        ReportDocument::writeJpg(report(CheckType::Ecg, 2), dir.path() + "/missing/folder/x.jpg");
    QCOMPARE(missingFolder.status(), Outcome::Status::Io);
    QCOMPARE(missingFolder.text(), QStringLiteral("the folder does not exist"));
    QCOMPARE(ReportDocument::writeJpg(report(CheckType::SpotCheck, 20), path + "2").status(), Outcome::Status::Refused);
}

void TestReport::pdfOfOneAndOfSeveralRecords()
{
    // Closes the shared database before the tool opens the same data directory in its own process.
    DbSingleton()->closeDatabase();
    const QString one = dir.path() + "/one.pdf";
    int code = -1;
    run({"--data-dir", dir.path(), "report", "--serial", "R0", "--time", RecordFixture::at(1).toText(), "--pdf", one},
        &code);
    QCOMPARE(code, 0);
    QProcess info;
    info.start("pdfinfo", {one});
    QVERIFY(info.waitForFinished(30000));
    const QString meta = QString::fromUtf8(info.readAllStandardOutput());
    // The regular expression ignores how much padding follows "Pages:"; the trailing newline stops
    // a count of 10 from matching 1.
    QVERIFY2(meta.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(meta));
    QVERIFY(meta.contains("(A4)"));
    QVERIFY(meta.contains("Title:           R0 Report " + RecordFixture::at(1).toText()));
    QVERIFY(meta.contains("Creator:         Kelvo Zevuvuz Pro "));
    QProcess text;
    text.start("pdftotext", {one, "-"});
    QVERIFY(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    // The rate 72 and the 380/410 pair checked next come from the header written for minute 1 in
    // initTestCase.
    QVERIFY2(words.contains("Measuring Time:") && words.contains("10:01 AM Mar 4, 2026"), qPrintable(words));
    QVERIFY(words.contains("72/min"));
    QVERIFY(words.contains("380/410ms"));
    QVERIFY(words.contains("Regular ECG Rhythm"));

    // Every ECG record of the device in one file, in list order: 1+2+2+3+1+2 pages. The JPG of one.
    const QString all = dir.path() + "/all.pdf";
    // --all needs --type here; the last commandLineErrors row shows the tool rejects --all without
    // it.
    run({"--data-dir", dir.path(), "report", "--serial", "R0", "--all", "--type", "1", "--pdf", all}, &code);
    QCOMPARE(code, 0);
    info.start("pdfinfo", {all});
    QVERIFY(info.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+10\\n")));
    const QString jpg = dir.path() + "/one.jpg";
    run({"--data-dir", dir.path(), "report", "--serial", "R0", "--time", RecordFixture::at(4).toText(), "--jpg", jpg},
        &code);
    QCOMPARE(code, 0);
    // Minute 4 is the 78 s recording, three pages, so the JPG is three 1495 px pages tall.
    QCOMPARE(QImage(jpg).size(), QSize(1050, 3 * 1495));
}

// A detail file cut after 10 of its 30 seconds: the report draws the 10 seconds there are and
// says the recording is incomplete.
void TestReport::cutRecordingPrintedAndSaidIncomplete()
{
    QVERIFY(RecordFixture::storeDevice("R2", 0));
    EcgRecord cut;
    cut.time = RecordFixture::at(40);
    QCOMPARE(DbSingleton()->insertEcg("R2", {cut}), 1);
    QVERIFY(fixture.writeDetailFile("R2", cut.time, RecordFixture::header(72, 96, 380, 410, 5, 0),
                                    RecordFixture::ecgSamples(30 * 250)));
    // Keeps the header and 10 s of two-byte samples: 2500 × 2 = 5000 bytes past
    // EcgDetailHeader::Size. The load must then yield exactly 2500 samples instead of failing.
    QVERIFY(QFile::resize(dir.path() + "/R2/" + cut.time.toText(), EcgDetailHeader::Size + 10 * 250 * 2));
    const QVector<StoredRecord> stored = DbSingleton()->queryRecords(CheckType::Ecg, "R2");
    QCOMPARE(stored.size(), 1);
    const ReportRecord record =
        ReportRecord::load(*DbSingleton(), stored.first(), RecordItemViewBuilder::settingsFrom(*CfgSingleton()));
    QCOMPARE(record.view.samples.size(), 10 * 250);
    ReportHelper helper;
    QVERIFY(helper.setRecord(record));
    // 10 s at 7 s a strip rounds up to 2 strips.
    QCOMPARE(helper.stripCount(), 2);
    const QString pdf = dir.path() + "/cut.pdf";
    const Outcome written = ReportDocument::writePdf({record}, pdf, "cut");
    QVERIFY2(written.ok(), qPrintable(written.text()));
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(words.contains("Recording incomplete"), qPrintable(words));
}

// In these rows, exit code 1 goes with requests that name a missing waveform, an unwritable path
// or an unknown record, and 2 with option combinations the tool rejects. message only has to be a
// substring of standard error.
void TestReport::commandLineErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString t1 = RecordFixture::at(1).toText();
    QTest::newRow("no waveform") << QStringList{"--time", RecordFixture::at(20).toText(), "--pdf", "x.pdf"} << 1
                                 << "the record has no waveform";
    QTest::newRow("unwritable") << QStringList{"--time", t1, "--pdf", "/nonexistent/dir/x.pdf"} << 1
                                << "could not be written";
    QTest::newRow("no such record") << QStringList{"--time", "20990101000000", "--pdf", "x.pdf"} << 1
                                    << "no record of R0 at 20990101000000";
    QTest::newRow("type without report") << QStringList{"--time", t1, "--type", "2", "--pdf", "x.pdf"} << 2
                                         << "no report for check type 2";
    QTest::newRow("both files") << QStringList{"--time", t1, "--pdf", "x.pdf", "--jpg", "x.jpg"} << 2 << "one of --pdf";
    QTest::newRow("all needs a type") << QStringList{"--all", "--pdf", "x.pdf"} << 2 << "one of --pdf";
}

// Every row shares --data-dir, report and --serial R0; the row supplies the rest.
void TestReport::commandLineErrors()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    int code = -1;
    QString errors;
    run(QStringList{"--data-dir", dir.path(), "report", "--serial", "R0"} + args, &code, &errors);
    QCOMPARE(code, exitCode);
    QVERIFY2(errors.contains(message), qPrintable(errors));
    // x.pdf is a relative path, so it would land in the test's working directory; no failing row
    // may leave it behind.
    QVERIFY(!QFile::exists("x.pdf"));
}

void TestReport::sleepChartsSpanTenHours()
{
    SlmReportHelper helper;
    QVERIFY(helper.setRecord(report(CheckType::SleepMonitor, 30)));
    QCOMPARE(helper.pageCount(), 1);
    // The chart's bottom edge is at y = 200 + 450 = 650, and its width of 1000 px spans ten hours.
    const QRectF chart(100, 200, 1000, 450);
    const QPolygonF spo2 = helper.curve(SlmReportHelper::Trend::Spo2, chart);
    const QPolygonF pulse = helper.curve(SlmReportHelper::Trend::PulseRate, chart);
    // One point per 30 s over 8 hours (960 and the end point), less the one entry without a value.
    QCOMPARE(spo2.size(), 960 - 1);
    QCOMPARE(pulse.size(), 960 - 1);
    // The first SpO2 point is at the left edge and 35/40 of the height above the bottom: 650 −
    // 393.75 = 256.25.
    QCOMPARE(spo2.first(), QPointF(100, 650 - 450 * 35 / 40.0));
    // Ten hours are 36 000 s across 1000 px, so the 60 s point lies 60 × 1000 / 36 000 ≈ 1.67 px
    // in. It is the second point because the 30 s point has no value.
    QCOMPARE(spo2.at(1).x(), 100 + 30 * 1000 / 18000.0); // the 15th entry skipped: the curve joins its neighbours
    // The first pulse point is 40/160 of the height above the bottom: 650 − 112.5 = 537.5.
    QCOMPARE(pulse.first().y(), 650 - 450 * 40 / 160.0);
    // 8 of 10 hours is 800 px, so the last point must fall in the pixel just left of x = 900.
    QVERIFY(spo2.last().x() > 100 + 0.8 * 1000 - 1); // 80 % of the width
    QVERIFY(spo2.last().x() < 100 + 0.8 * 1000);

    const QVector<SlmReportHelper::Line> lines = helper.informationLines();
    // Returns "(missing)" for an absent label, so a dropped line cannot pass for the empty name
    // that "Name:" expects.
    const auto value = [&lines](const QString &label) {
        for (const SlmReportHelper::Line &line : lines) {
            if (line.label == label)
                return line.value;
        }
        return QString("(missing)");
    };
    QCOMPARE(value("Total Duration:"), QString("08:00:00"));
    QCOMPARE(value("Average:"), QString("96%"));
    QCOMPARE(value("Lowest:"), QString("--")); // 66 is outside 67..100
    QCOMPARE(value("Name:"), QString());       // a device-level record: room to write the name in
}

void TestReport::sleepCsv()
{
    const ReportRecord night = report(CheckType::SleepMonitor, 31);
    QVERIFY(night.oxygen.found);
    QCOMPARE(night.oxygen.entries.size(), 3); // the odd last byte left out
    const QStringList lines = SleepCsv::text(night).split('\n', Qt::SkipEmptyParts);
    // A start-time line, a heading line and one line per entry: 2 + 3 = 5 once empty parts are
    // dropped.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), QString("Start time,\"10:31:00 AM Mar 4, 2026\","));
    QCOMPARE(lines.at(1), QString("Time,Spo2,PR,"));
    QCOMPARE(lines.at(2), QString("\"10:31:00 AM Mar 4, 2026\",97,72,"));
    QCOMPARE(lines.at(4), QString("\"10:31:04 AM Mar 4, 2026\",255,74,"));
    QCOMPARE(SleepCsv::fileName(night), "R0_" + RecordFixture::at(31).toText() + ".csv");
}

void TestReport::sleepCommandLine()
{
    DbSingleton()->closeDatabase();
    int code = -1;
    QString errors;
    const QString csv = dir.path() + "/night.csv";
    run({"--data-dir", dir.path(), "report", "--serial", "R0", "--time", RecordFixture::at(31).toText(), "--type", "64",
         "--csv", csv},
        &code);
    QCOMPARE(code, 0);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The same five lines sleepCsv checks, each ending in a newline.
    QCOMPARE(file.readAll().count('\n'), 5);
    const QString pdf = dir.path() + "/night.pdf";
    run({"--data-dir", dir.path(), "report", "--serial", "R0", "--time", RecordFixture::at(30).toText(), "--type", "64",
         "--pdf", pdf},
        &code);
    QCOMPARE(code, 0);
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    // Minute 30 starts at 10:30, so 18:30:00 is the end of the 8-hour night on the time axis.
    QVERIFY2(words.contains("PR(/min)") && words.contains("SpO2(%)") && words.contains("18:30:00"), qPrintable(words));

    // Without its oxygen file: the CSV has its two heading lines, and the run says so.
    const QString empty = dir.path() + "/empty.csv";
    run({"--data-dir", dir.path(), "report", "--serial", "R0", "--time", RecordFixture::at(32).toText(), "--type", "64",
         "--csv", empty},
        &code, &errors);
    // Exit code 1, yet the file is still written with its two heading lines.
    QCOMPARE(code, 1);
    QVERIFY2(errors.contains("oxygen file"), qPrintable(errors));
    QFile emptyFile(empty);
    QVERIFY(emptyFile.open(QIODevice::ReadOnly));
    QCOMPARE(emptyFile.readAll().count('\n'), 2);
    // --csv on minute 1's ECG record, without --type 64, has to end in exit code 2.
    run({"--data-dir", dir.path(), "report", "--serial", "R0", "--time", RecordFixture::at(1).toText(), "--csv", csv},
        &code, &errors);
    QCOMPARE(code, 2);
}

// What the information block says: the list item's result table for a model-53 Daily Check, and
// "--" for what an RD70 never measures.
void TestReport::informationBlock_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("checkType");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::newRow("model 53: pulse code 4") << "R53" << 16 << 1 << "Result:"
                                            << "Irregular heart beat";
    QTest::newRow("model 53: pulse code 0") << "R53" << 16 << 2 << "Result:"
                                            << "Regular heart beat";
    QTest::newRow("model 53: the owner's name") << "R53" << 16 << 1 << "Name:"
                                                << "Dee";
    QTest::newRow("RD70: no bandwidth") << "RD70_000001" << 1 << 1 << "Bandwidth:"
                                        << "--";
    QTest::newRow("RD70: no ST") << "RD70_000001" << 1 << 1 << "ST:"
                                 << "--";
    QTest::newRow("RD70: no QRS") << "RD70_000001" << 1 << 1 << "QRS:"
                                  << "--";
    QTest::newRow("RD70: its heart rate") << "RD70_000001" << 1 << 1 << "HR:"
                                          << "75/min";
    QTest::newRow("handheld ECG: bandwidth") << "R0" << 1 << 1 << "Bandwidth:"
                                             << "Normal";
    QTest::newRow("handheld ECG: ST") << "R0" << 1 << 1 << "ST:"
                                      << "+0.05mV";
}

void TestReport::informationBlock()
{
    QFETCH(QString, serial);
    QFETCH(int, checkType);
    QFETCH(int, minute);
    QFETCH(QString, label);
    ReportHelper helper;
    QVERIFY(helper.setRecord(report(checkType, minute, serial)));
    QString value = helper.resultText();
    // "Result:" rows compare the helper's result text. Every other label takes the value of the
    // information line with that label, or "(missing)" if there is none; if two lines share a
    // label, the last one wins.
    if (label != "Result:") {
        value = "(missing)";
        for (const ReportHelper::Line &line : helper.informationLines()) {
            if (line.label == label)
                value = line.value;
        }
    }
    QTEST(value, "value");
}

// Every value of the item a page prints is one the item has for that check type: a field the
// item stops showing fails here instead of printing "--".
void TestReport::itemValuesOfEveryPage_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("checkType");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("field");
    // Names one stored record of a check type by row label, serial and fixture minute.
    struct Fixture
    {
        const char *name;
        QString serial;
        int minute;
    };
    // A record of each check type whose page prints values of its item.
    const QMap<int, Fixture> records{{CheckType::DailyCheck, {"Daily Check", "R53", 1}},
                                     {CheckType::SpotCheck, {"Spot Check", "R0", 20}},
                                     {CheckType::TravixDailyCheck, {"Travix Daily Check", "R0", 50}},
                                     {CheckType::SleepMonitor, {"sleep", "R0", 30}}};
    // Rows come from ReportItemLines' own list of check types. A type added there without a record
    // in the map fails at this QVERIFY instead of quietly getting no rows.
    for (const int type : ReportItemLines::checkTypes()) {
        QVERIFY2(records.contains(type), qPrintable(QStringLiteral("no record of type %1").arg(type)));
        const Fixture &record = records[type];
        for (const ReportItemLines::Entry &entry : ReportItemLines::of(type))
            QTest::addRow("%s %s", record.name, entry.label)
                << record.serial << type << record.minute << int(entry.field);
    }
}

void TestReport::itemValuesOfEveryPage()
{
    QFETCH(QString, serial);
    QFETCH(int, checkType);
    QFETCH(int, minute);
    QFETCH(int, field);
    const ReportRecord record = report(checkType, minute, serial);
    QCOMPARE(record.checkType, checkType);
    // field() must be true for every listed entry, so the loaded item has to carry each value its
    // page prints.
    QVERIFY(record.view.field(ItemField(field)));
}

// A remark longer than its line is wrapped inside the information block: every word of it is on
// the page, on more than one line, and none runs past the block's right edge (millimetres).
void TestReport::remarksWrapWithinTheBlock_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<int>("minute");
    QTest::addColumn<double>("rightEdge");
    // The 17.5 mm left margin plus 140 mm gives 157.5 mm, about 446.5 pt.
    QTest::newRow("ECG: left of the lead picture") << 1 << 1 << 17.5 + 140;
    // An A4 page is 210 mm wide; less the 12.5 mm margin gives 197.5 mm, about 559.8 pt.
    QTest::newRow("sleep: within the margins") << 64 << 2 << 210 - 12.5;
}

void TestReport::remarksWrapWithinTheBlock()
{
    QFETCH(int, checkType);
    QFETCH(int, minute);
    QFETCH(double, rightEdge);
    const QString pdf = dir.filePath(QStringLiteral("remark-%1.pdf").arg(checkType));
    const Outcome written = ReportDocument::writePdf({report(checkType, minute, "R1")}, pdf, "remark");
    QVERIFY2(written.ok(), qPrintable(written.text()));
    QProcess text;
    // -bbox makes pdftotext write each word of page 1 with its box in points, in reading order.
    text.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    struct Word
    {
        QString text;
        double xMax;
        double yMin;
    };
    QVector<Word> words;
    // Captures yMin, xMax and the word's text; xMin and yMax are matched but not kept.
    const QRegularExpression word(
        R"re(<word xMin="[-\d.]+" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="[-\d.]+">([^<]*)</word>)re");
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({m.captured(3), m.captured(2).toDouble(), m.captured(1).toDouble()});
    }
    // The remark's words in order, from its first one on.
    const QStringList expected = QString::fromLatin1(LongRemark).split(' ');
    int first = -1;
    // The remark starts where its first two words follow each other, so a lone first word
    // elsewhere on the page doesn't count. The loop stops at the first such place.
    for (int i = 0; i < words.size() && first < 0; ++i)
        first =
            words[i].text == expected.first() && i + 1 < words.size() && words[i + 1].text == expected.at(1) ? i : -1;
    QVERIFY2(first >= 0, qPrintable(html.left(4000)));
    QSet<int> lines;
    const double edge = rightEdge * 72 / 25.4;
    int found = 0;
    for (int i = first; i < words.size() && found < expected.size(); ++i) {
        if (words[i].text != expected.at(found))
            continue; // a word of a neighbouring column between two lines of the remark
        // Half a point of slack covers rounding in the box coordinates.
        QVERIFY2(words[i].xMax <= edge + 0.5, qPrintable(words[i].text));
        // Words are grouped into lines by their rounded top edge; two or more distinct values mean
        // the remark wrapped.
        lines.insert(qRound(words[i].yMin));
        ++found;
    }
    QCOMPARE(found, expected.size());
    QVERIFY(lines.size() >= 2);
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
