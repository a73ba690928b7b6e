/*
 * Runs the kelvo-cli binary as a separate process against a temporary data directory and checks
 * its holter command: the summary figures printed as JSON, the strips matching screening criteria,
 * the page count and texts of the PDF report, and the exit codes and error output of bad calls.
 * initTestCase runs first and builds what every test reads: it points the configuration and
 * database at the directory, registers device HC with one user and two Holter recordings, and
 * writes their files. The PDF checks need the pdfinfo and pdftotext tools to be runnable.
 */
#include "HolterFileBuilder.h"
#include "support/RecordFixture.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Lets QVector<int> serve as a QTest data column.
Q_DECLARE_METATYPE(QVector<int>)

// kelvo-cli holter: the summary's figures as JSON, the screening, the report PDF and the errors.
class TestHolterCli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void figuresAsJson();
    void screeningMatches_data();
    void screeningMatches();
    void pdfPages_data();
    void pdfPages();
    void errors_data();
    void errors();

private:
    QString run(const QStringList &args, int *exitCode, QString *errors = nullptr) const;

    // Holds the database and the recording files for every test; QTemporaryDir removes it when the
    // test object goes.
    QTemporaryDir dir;
};

// Recording start times; each names a recording in the database and, under HC/, the file that
// holds it.
static const char Time[] = "20240307140509";
static const char Damaged[] = "20240308090000";

// Starts the binary from KZ_BIN_DIR with --data-dir set to the test directory. On a 60-second
// timeout it returns an empty string and leaves *exitCode as the caller set it, so the callers' -1
// makes the comparison fail.
QString TestHolterCli::run(const QStringList &args, int *exitCode, QString *errors) const
{
    QProcess cli;
    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli", QStringList{"--data-dir", dir.path()} + args);
    if (!cli.waitForFinished(60000))
        return QString();
    *exitCode = cli.exitCode();
    if (errors)
        *errors = QString::fromUtf8(cli.readAllStandardError());
    return QString::fromUtf8(cli.readAllStandardOutput());
}

// Device HC: a 20-minute recording with a fast, a slow-but-missing, a paused and an irregular
// minute, the maximum rate and PNN50 missing; and a recording whose file is one byte too long.
void TestHolterCli::initTestCase()
{
    QVERIFY(dir.isValid());
    CfgSingleton()->setDataDir(dir.path());
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    QVERIFY(RecordFixture::storeDevice("HC", 0));
    const User ann = RecordFixture::user("HC", "Ann Lee", "M7", 1, QDate(1950, 2, 3));
    QCOMPARE(DbSingleton()->insertUsers("HC", {ann}), 1);
    // The lengths in seconds match the files written below: 1200 for the 20-strip recording, 60
    // for the damaged one.
    QVERIFY(DbSingleton()->insertHolter("HC", Time, ann, 1200));
    QVERIFY(DbSingleton()->insertHolter("HC", Damaged, ann, 60));

    HolterFileBuilder file;
    file.lengthSeconds = 1200;
    // 65535 and 0xFFFFFFFF are the no-value markers, shown as "--" in the JSON.
    file.maxHr = 65535;
    file.pnn50 = 0xFFFFFFFFu;
    file.lead = 1;
    // Twenty explicit strips, one per minute: strip 3 is fast (131), strip 4 has the missing rate
    // 9999, strip 6 carries the pause flag 0x4000, strip 9 the irregular flag 0x800, and strip 19
    // has three PVCs.
    file.strips.resize(20);
    file.strips[3].hr = 131;
    file.strips[4].hr = 9999;
    file.strips[6].flags = 0x4000;
    file.strips[9].flags = 0x800;
    file.strips[19].pvcs = 3;
    file.wave = HolterFileBuilder::packedMinutes(20);
    QDir().mkpath(dir.filePath("HC"));
    QFile out(dir.filePath(QStringLiteral("HC/") + Time));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file.build());
    out.close();

    HolterFileBuilder shortOne;
    shortOne.lengthSeconds = 60;
    shortOne.wave = HolterFileBuilder::packedMinutes(1);
    QFile damaged(dir.filePath(QStringLiteral("HC/") + Damaged));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The appended byte makes the file one longer than the offset plus size in its header, so the
    // CLI refuses it in the last error case.
    damaged.write(shortOne.build() + "x");
}

void TestHolterCli::figuresAsJson()
{
    int code = -1;
    const QString out = run({"holter", "--serial", "HC", "--time", Time, "--json"}, &code);
    QCOMPARE(code, 0);
    // Parses stdout as one JSON object; the comparison is exact, so any extra key fails it.
    const QJsonObject o = QJsonDocument::fromJson(out.toUtf8()).object();
    // pauseStrips 1 is strip 6 and lead 1 reads as CC5; the other figures are the builder's
    // defaults.
    const QJsonObject expected{
        {"startTime", "2024-03-07T14:05:09"},
        {"lengthSeconds", 1200},
        {"durationText", "20m0s"},
        {"lead", "CC5"},
        {"strips", 20},
        {"pauseStrips", 1},
        {"maxHr", "--"},
        {"minHr", "45"},
        {"avgHr", "72"},
        {"qrsComplexes", "6000"},
        {"pvcs", "14"},
        {"mean", "830"},
        {"sdnn", "110"},
        {"rmssd", "35"},
        {"pnn50", "--"},
    };
    QCOMPARE(o, expected); // no "matches" without --screen
}

void TestHolterCli::screeningMatches_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QVector<int>>("matches");
    // Matches are zero-based strip indexes; strip 4's 9999 counts as neither fast nor slow, and no
    // other strip is under 50.
    QTest::newRow("no criterion given") << "" << QVector<int>{};
    QTest::newRow("hr120") << "hr120" << QVector<int>{3};
    QTest::newRow("hr50: a missing rate is no match") << "hr50" << QVector<int>{};
    QTest::newRow("pause,irregular,pvc2") << "pause,irregular,pvc2" << QVector<int>{6, 9, 19};
}

void TestHolterCli::screeningMatches()
{
    QFETCH(QString, screen);
    QFETCH(QVector<int>, matches);
    int code = -1;
    // An empty --screen value is still passed; a missing "matches" key reads as an empty array.
    const QString out = run({"holter", "--serial", "HC", "--time", Time, "--json", "--screen", screen}, &code);
    QCOMPARE(code, 0);
    const QJsonArray found = QJsonDocument::fromJson(out.toUtf8()).object().value("matches").toArray();
    QVector<int> indexes;
    for (const QJsonValue &v : found)
        indexes << v.toInt();
    QCOMPARE(indexes, matches);
}

void TestHolterCli::pdfPages_data()
{
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("scale");
    // On A4 the 30 seconds of a line span 172 mm; 60 lines a page have half the height.
    QTest::newRow("15 minutes a page") << "15" << 3 << "5.73 mm/s 5 mm/mV Lead: CC5";
    // Page counts are the summary page plus the ECG pages: 20 minutes take two ECG pages at 15 a
    // page and one at 30, and halving the line height halves the mm/mV figure.
    QTest::newRow("30 minutes a page") << "30" << 2 << "5.73 mm/s 2.5 mm/mV Lead: CC5";
}

void TestHolterCli::pdfPages()
{
    QFETCH(QString, minutes);
    QFETCH(int, pages);
    const QString pdf = dir.filePath("holter-" + minutes + ".pdf");
    int code = -1;
    run({"holter", "--serial", "HC", "--time", Time, "--pdf", pdf, "--minutes-per-page", minutes}, &code);
    QCOMPARE(code, 0);
    QProcess info;
    // pdfinfo prints a "Pages:" line; the pattern ties the count to the line's end, so 3 cannot
    // also match 30.
    info.start("pdfinfo", {pdf});
    QVERIFY(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(text));
    QProcess words;
    // Pages 1 and 2 together: the summary page's texts and the "2/N" number of the first ECG page.
    words.start("pdftotext", {"-f", "1", "-l", "2", pdf, "-"});
    QVERIFY(words.waitForFinished(30000));
    const QString shown = QString::fromUtf8(words.readAllStandardOutput());
    const QStringList expected{"Holter ECG Report", "Ann Lee", "CC5", "20 (1 minute)", "0h20m", "14:05",
                               QStringLiteral("2/%1").arg(pages),
                               // the variability figures with their units, as the summary shows them
                               "830 ms", "110 ms", "35 ms"};
    for (const QString &text : expected)
        QVERIFY2(shown.contains(text), qPrintable(text));

    // Every ECG page says its scale, lead and monitor.
    QFETCH(QString, scale);
    // Starts at 2 because page 1 is the summary; simplified() joins the footer's words onto one
    // line so each phrase can be found.
    for (int page = 2; page <= pages; ++page) {
        QProcess foot;
        foot.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
        QVERIFY(foot.waitForFinished(30000));
        const QString line = QString::fromUtf8(foot.readAllStandardOutput()).simplified();
        QVERIFY2(line.contains(scale), qPrintable(QString("page %1: %2").arg(page).arg(line)));
        QVERIFY2(line.contains("Kelvo Tarn SN: HC"), qPrintable(QString("page %1: %2").arg(page).arg(line)));
        QVERIFY2(line.contains(QString("%1/%2").arg(page).arg(pages)), qPrintable(line));
    }
}

void TestHolterCli::errors_data()
{
    // Exit code 2 for a bad call (no --time, criterion hr200, a page setting other than 15 or 30)
    // and 1 for a call whose recording is missing or unreadable; every failure must also write to
    // stderr.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no time") << QStringList{"holter", "--serial", "HC"} << 2;
    QTest::newRow("unknown criterion") << QStringList{"holter", "--serial", "HC", "--time", Time, "--screen", "hr200"}
                                       << 2;
    QTest::newRow("minutes per page 20") << QStringList{"holter", "--serial",           "HC", "--time", Time, "--pdf",
                                                        "x.pdf",  "--minutes-per-page", "20"}
                                         << 2;
    QTest::newRow("no such recording") << QStringList{"holter", "--serial", "HC", "--time", "20200101000000"} << 1;
    QTest::newRow("file one byte too long") << QStringList{"holter", "--serial", "HC", "--time", Damaged} << 1;
}

void TestHolterCli::errors()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    int code = -1;
    QString errors;
    // Standard output is ignored here; only the exit code and a non-empty stderr count.
    run(args, &code, &errors);
    QCOMPARE(code, exitCode);
    QVERIFY(!errors.isEmpty());
}

// This process paints nothing; the rendering happens in the kelvo-cli process.
QTEST_GUILESS_MAIN(TestHolterCli)
#include "tst_holtercli.moc"
