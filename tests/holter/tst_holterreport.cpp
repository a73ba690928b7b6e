/*
 * Checks HolterReport's reading of recordings built with HolterFileBuilder: sample decoding for
 * packed and plain encodings, the files it refuses both from bytes and from disk, the texts of its
 * figures and missing values, lead names, strip times, and screening through HolterScreen and
 * matchingStrips. Most tests load from memory with loadBytes; loadFile is tested with real files,
 * with FrontOnly reading just the header and strip table, and on Unix with a FIFO, a device link
 * and an oversized file. scaleMarks paints into a PDF and reads it back with pdftotext.
 */
#include "HolterFileBuilder.h"
#include "holter/HolterReport.h"
#include "holter/HolterScreen.h"
#include "holter/HolterSummaryTexts.h"
#include "holter/HolterWaveDrawing.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Lets QVector<int> serve as a QTest data column.
Q_DECLARE_METATYPE(QVector<int>)

// Reading a Holter recording: samples, refused files, the figures as texts and the screening.
class TestHolterReport : public QObject
{
    Q_OBJECT
private slots:
    void packedGroupDecodes();
    void plainSamplesAsStored();
    void refusedFiles_data();
    void refusedFiles();
    void durationTexts_data();
    void durationTexts();
    void figuresAndMissingMarkers();
    void qrsComplexes_data();
    void qrsComplexes();
    void leadNames_data();
    void leadNames();
    void stripLineTimes_data();
    void stripLineTimes();
    void scaleMarks();
    void screening_data();
    void screening();
    void pauseStripsSkipFlagsWithoutData();
    void loadFileFromDisk();
    void notRegularOrHugeFilesRefused();
};

void TestHolterReport::packedGroupDecodes()
{
    HolterFileBuilder file;
    file.lengthSeconds = 0;
    // top byte 0b11_10_01_00: sample k takes bits 2k, 2k+1
    file.wave = QByteArray("\x10\x20\x30\x40\xE4", 5);
    // The builder's default encoding 0xC0 reads as packed 10-bit samples; zero length means no
    // strips, so the file is the header and these five bytes.
    HolterReport report;
    QVERIFY(report.loadBytes(file.build()));
    // 0x010, 0x120, 0x230, 0x340 = 16, 288, -464, -192; × 8.42 truncated toward zero
    QCOMPARE(report.samples(), (QVector<qint16>{134, 2424, -3906, -1616}));
    QCOMPARE(report.figures().encoding, 0);
}

void TestHolterReport::plainSamplesAsStored()
{
    HolterFileBuilder file;
    // Encoding 0 stores each sample as a little-endian 16-bit value: 01 00 is 1, FF FF is -1, 30
    // 75 is 0x7530 = 30000.
    file.encoding = 0;
    file.wave = QByteArray("\x01\x00\xFF\xFF\x30\x75", 6);
    HolterReport report;
    QVERIFY(report.loadBytes(file.build()));
    QCOMPARE(report.samples(), (QVector<qint16>{1, -1, 30000}));
}

void TestHolterReport::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    HolterFileBuilder file;
    file.lengthSeconds = 120;
    file.wave = HolterFileBuilder::packedMinutes(2);
    // Two minutes: 2 strips and a 2 × 9375-byte packed section, a valid file that each row below
    // spoils in one way.
    const QByteArray good = file.build();

    QTest::newRow("one byte longer than offset + size") << good + QByteArray(1, '\0');
    QTest::newRow("one byte short") << good.left(good.size() - 1);
    // 61 bytes, one short of the 62-byte header.
    QTest::newRow("shorter than the header") << good.left(61);

    {
        QByteArray bytes = good;
        // Offset and size add up to the file size only modulo 2^32, and the file must still be
        // refused.
        le::write<quint32>(bytes, 4, 0xFFFFFFFFu);
        le::write<quint32>(bytes, 0, quint32(good.size() + 1)); // 0xFFFFFFFF + size + 1 wraps to size
        QTest::newRow("offset + size overflowing 32 bits") << bytes;
    }
    {
        // the length claims 3 strips, but only 2 lie before the samples
        QByteArray bytes = good;
        le::write<quint32>(bytes, 15, 180);
        QTest::newRow("more strips than the file holds") << bytes;
    }
    {
        QByteArray bytes = good;
        // 0xFFFFFFFF seconds / 60 = 71,582,788 strips, far beyond the file.
        le::write<quint32>(bytes, 15, 0xFFFFFFFFu);
        QTest::newRow("length claiming 71 million strips") << bytes;
    }
    {
        // a sample section said to start inside the header
        QByteArray bytes = good;
        le::write<quint32>(bytes, 4, 10);
        // Offset plus size still equals the file size and a zero length needs no strip table, so
        // only the offset under 62 is wrong.
        le::write<quint32>(bytes, 0, quint32(good.size() - 10));
        le::write<quint32>(bytes, 15, 0);
        QTest::newRow("samples inside the header") << bytes;
    }
}

void TestHolterReport::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    HolterReport report;
    // A refused load leaves nothing behind: no samples, no strips, and an error text.
    QVERIFY(!report.loadBytes(bytes));
    QVERIFY(!report.isLoaded());
    QVERIFY(report.samples().isEmpty());
    QCOMPARE(report.stripCount(), 0);
    QVERIFY(!report.errorString().isEmpty());

    // Reading the header and strip table alone refuses the same files.
    QTemporaryDir dir;
    // Named as a recording start time, like the files in a device folder.
    QFile out(dir.filePath("20240307140509"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), qint64(bytes.size()));
    out.close();
    // FrontOnly reads only header and strip table, yet still refuses a file whose size disagrees
    // with offset plus size.
    QVERIFY(!report.loadFile(out.fileName(), HolterReport::Contents::FrontOnly));
    QVERIFY(!report.isLoaded());
    QCOMPARE(report.stripCount(), 0);
    QVERIFY(!report.errorString().isEmpty());
}

void TestHolterReport::durationTexts_data()
{
    QTest::addColumn<quint32>("seconds");
    QTest::addColumn<int>("strips");
    QTest::addColumn<QString>("text");
    // Under an hour the text has minutes and seconds, from an hour on hours and minutes with the
    // seconds dropped; strips are whole minutes, so 59 s has none and 3599 s has 59.
    QTest::newRow("59 s") << 59u << 0 << "59s";
    QTest::newRow("one minute") << 60u << 1 << "1m0s";
    QTest::newRow("3599 s") << 3599u << 59 << "59m59s";
    QTest::newRow("one hour") << 3600u << 60 << "1h0m";
    QTest::newRow("24 hours") << 86400u << 1440 << "24h0m";
}

void TestHolterReport::durationTexts()
{
    QFETCH(quint32, seconds);
    QFETCH(int, strips);
    QFETCH(QString, text);
    HolterFileBuilder file;
    file.lengthSeconds = seconds;
    HolterReport report;
    // No sample section is built and the load still succeeds, so the length is not checked against
    // the samples.
    QVERIFY(report.loadBytes(file.build()));
    QCOMPARE(report.durationText(), text);
    QCOMPARE(report.stripCount(), strips);
}

void TestHolterReport::figuresAndMissingMarkers()
{
    HolterFileBuilder file;
    // 65535 and 0xFFFFFFFF mark a missing value and show as "--"; sdnn 0 is a real value and shows
    // as "0".
    file.maxHr = 65535;
    file.pnn50 = 0xFFFFFFFFu;
    file.sdnn = 0;
    HolterReport report;
    QVERIFY(report.loadBytes(file.build()));
    QCOMPARE(report.maxHrText(), QStringLiteral("--"));
    QCOMPARE(report.minHrText(), QStringLiteral("45"));
    QCOMPARE(report.avgHrText(), QStringLiteral("72"));
    QCOMPARE(report.qrsComplexesText(), QStringLiteral("6000"));
    QCOMPARE(report.pvcsText(), QStringLiteral("14"));
    QCOMPARE(report.sdnnText(), QStringLiteral("0"));
    QCOMPARE(report.rmssdText(), QStringLiteral("35"));
    QCOMPARE(report.meanText(), QStringLiteral("830"));
    QCOMPARE(report.pnn50Text(), QStringLiteral("--"));
    QCOMPARE(report.startTime(), QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)));
    // stripTime(n) is the start plus n minutes, seconds kept.
    QCOMPARE(report.stripTime(2), QDateTime(QDate(2024, 3, 7), QTime(14, 7, 9)));
}

// The monitor's counter stops at 65534 (65535 is no value): a full counter is a lower bound.
void TestHolterReport::qrsComplexes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("text");
    QTest::newRow("counted") << 6000 << "6000";
    QTest::newRow("last count") << 65533 << "65533";
    QTest::newRow("saturated") << 65534 << QString::fromUtf8("\u2265 65534");
    QTest::newRow("no value") << 65535 << "--";
}

void TestHolterReport::qrsComplexes()
{
    QFETCH(int, stored);
    QFETCH(QString, text);
    HolterFileBuilder file;
    file.qrsComplexes = quint16(stored);
    HolterReport report;
    QVERIFY(report.loadBytes(file.build()));
    QCOMPARE(report.qrsComplexesText(), text);
}

void TestHolterReport::leadNames_data()
{
    QTest::addColumn<int>("lead");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "LEAD II";
    QTest::newRow("1") << 1 << "CC5";
    QTest::newRow("2") << 2 << "CM5";
    QTest::newRow("3") << 3 << "User-defined";
    // Only 0 to 3 have names; any other value, including -1 through the qint8 cast, gives an empty
    // text.
    QTest::newRow("7 has no name") << 7 << "";
    QTest::newRow("-1 has no name") << -1 << "";
}

void TestHolterReport::leadNames()
{
    QFETCH(int, lead);
    QFETCH(QString, name);
    HolterFileBuilder file;
    file.lead = qint8(lead);
    HolterReport report;
    QVERIFY(report.loadBytes(file.build()));
    QCOMPARE(report.leadName(), name);
}

void TestHolterReport::stripLineTimes_data()
{
    QTest::addColumn<int>("strip");
    QTest::addColumn<QString>("line");
    QTest::newRow("one-digit minute") << 1 << "7-Mar-2024 14:06";
    QTest::newRow("two-digit minute") << 5 << "7-Mar-2024 14:10";
    QTest::newRow("next hour") << 55 << "7-Mar-2024 15:00";
}

// The screening list's start times: minutes always in two digits.
void TestHolterReport::stripLineTimes()
{
    QFETCH(int, strip);
    QFETCH(QString, line);
    HolterFileBuilder file;
    // An hour gives 60 strips, so strip 55 exists; strip n starts n minutes after 14:05:09 and the
    // line shows minutes only: 1 gives 14:06, 55 gives 15:00.
    file.lengthSeconds = 3600;
    HolterReport report;
    QVERIFY(report.loadBytes(file.build()));
    // The English locale fixes the month abbreviation "Mar" whatever the machine's language.
    QCOMPARE(HolterSummaryTexts(report).stripLine(strip, QLocale(QLocale::English)), line);
}

// The scale marks of the strip views, as a reader sees them on paper.
void TestHolterReport::scaleMarks()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("scale.pdf");
    {
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        HolterWaveDrawing::drawScale(&painter, QRectF(0, 0, 4000, 2000));
    }
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    const QString shown = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(shown.contains("1mV") && shown.contains("1s"), qPrintable(shown));
}

// Strips: 0 normal, 1 fast, 2 slow, 3 hr missing (9999), 4 everything missing (65535, flags none),
// 5 wide QRS + long QTc, 6 two PVCs, 7 irregular, 8 pause, 9 flags 0xFFFFFFFF with the bits set.
static HolterFileBuilder screeningFile()
{
    HolterFileBuilder file;
    file.lengthSeconds = 600;
    file.strips.resize(10);
    file.strips[1].hr = 125;
    file.strips[2].hr = 48;
    file.strips[3].hr = 9999;
    // Aggregate order is flags, hr, qrs, pvcs, qt, qtc: every field at its missing marker.
    file.strips[4] = {0xFFFFFFFFu, 65535, 65535, 65535, 65535, 65535};
    file.strips[5].qrs = 121;
    file.strips[5].qtc = 490;
    file.strips[6].pvcs = 2;
    file.strips[7].flags = 0x800;
    file.strips[8].flags = 0x4000;
    // All bits set count as no flags, so this strip is neither a pause nor irregular.
    file.strips[9].flags = 0xFFFFFFFFu;
    return file;
}

void TestHolterReport::screening_data()
{
    // Thresholds as the rows show them: hr120 takes 125 but not 70, hr50 takes 48, qrs120 takes
    // 121, qtc480 takes 490, pvc2 takes 2; no marker value matches any criterion.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QVector<int>>("matches");
    QTest::newRow("every box off") << QStringList() << QVector<int>{};
    QTest::newRow("hr120") << QStringList{"hr120"} << QVector<int>{1};
    QTest::newRow("hr50: 9999 and 65535 are no rate") << QStringList{"hr50"} << QVector<int>{2};
    QTest::newRow("qrs120") << QStringList{"qrs120"} << QVector<int>{5};
    QTest::newRow("qtc480") << QStringList{"qtc480"} << QVector<int>{5};
    QTest::newRow("pvc2: 65535 is no count") << QStringList{"pvc2"} << QVector<int>{6};
    QTest::newRow("irregular: flags without data") << QStringList{"irregular"} << QVector<int>{7};
    QTest::newRow("pause") << QStringList{"pause"} << QVector<int>{8};
    // With several boxes the matches come as one list in strip order with each strip once: strip 5
    // matches both qrs120 and qtc480 and appears once.
    QTest::newRow("all seven, ascending")
        << QStringList{"pause", "hr120", "hr50", "qrs120", "qtc480", "pvc2", "irregular"}
        << QVector<int>{1, 2, 5, 6, 7, 8};
}

void TestHolterReport::screening()
{
    QFETCH(QStringList, boxes);
    QFETCH(QVector<int>, matches);
    HolterReport report;
    QVERIFY(report.loadBytes(screeningFile().build()));
    HolterScreen screen;
    for (const QString &key : boxes) {
        // boxOf maps a criterion key to its checkbox index; a negative result would mean an
        // unknown key.
        QVERIFY(HolterScreen::boxOf(key) >= 0);
        screen.setChecked(HolterScreen::boxOf(key), true);
    }
    QCOMPARE(screen.run(report), matches);
    // run also leaves its result in the report as lastMatches.
    QCOMPARE(report.lastMatches(), matches);
}

void TestHolterReport::pauseStripsSkipFlagsWithoutData()
{
    HolterFileBuilder file = screeningFile();
    file.strips[3].flags = 9999; // "no data" too
    HolterReport report;
    QVERIFY(report.loadBytes(file.build()));
    // Only strip 8 counts as a pause; strips 4 and 9 with all flags set and strip 3 with 9999 do
    // not.
    QCOMPARE(report.pauseStripCount(), 1);
    // With every threshold -1 and both flags false no criterion is active, and nothing matches.
    QCOMPARE(report.matchingStrips(-1, -1, -1, -1, -1, false, false), QVector<int>{});
}

void TestHolterReport::loadFileFromDisk()
{
    QTemporaryDir dir;
    HolterFileBuilder file;
    file.lengthSeconds = 180;
    file.wave = HolterFileBuilder::packedMinutes(3);
    const QString path = dir.filePath("20240307140509");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file.build());
    out.close();
    HolterReport report;
    // Without a Contents argument loadFile reads the samples too: 3 minutes give 22500.
    QVERIFY(report.loadFile(path));
    QCOMPARE(report.filePath(), path);
    QCOMPARE(report.samples().size(), 3 * 7500);
    QCOMPARE(report.stripCount(), 3);

    // The front alone: the same figures and strips, no samples.
    HolterReport front;
    QVERIFY(front.loadFile(path, HolterReport::Contents::FrontOnly));
    QVERIFY(front.isLoaded());
    QVERIFY(front.samples().isEmpty());
    QCOMPARE(front.stripCount(), 3);
    QCOMPARE(front.startTime(), report.startTime());
    QCOMPARE(front.lengthSeconds(), report.lengthSeconds());
    QCOMPARE(front.avgHrText(), report.avgHrText());
    QCOMPARE(front.pnn50Text(), report.pnn50Text());
    // A failed load clears an earlier one: isLoaded turns false after the missing file.
    QVERIFY(!report.loadFile(dir.filePath("absent")));
    QVERIFY(!report.isLoaded());
    QVERIFY(!report.loadFile(QString()));
}

// A FIFO in a recording's place is never waited on, a device never read, and a file larger
// than any recording is refused before a byte of it is read.
void TestHolterReport::notRegularOrHugeFilesRefused()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs and device links need a Unix file system");
#else
    QTemporaryDir dir;
    const QString fifo = dir.filePath("20240307140509");
    // Opening a FIFO for reading blocks while no writer exists; the test passes only if it is
    // refused without that wait.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath("20240307140510");
    // /dev/zero never ends, so reading it through the link would never finish.
    QVERIFY(QFile::link("/dev/zero", zero));
    const QString huge = dir.filePath("20240307140511");
    {
        HolterFileBuilder file;
        QFile out(huge);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.build());
        // The header part stays valid; only the size, one byte past HolterHeader::MaxFileSize, is
        // out of bounds.
        QVERIFY(out.resize(HolterHeader::MaxFileSize + 1));
    }
    for (const QString &path : {fifo, zero, huge}) {
        HolterReport report;
        QVERIFY2(!report.loadFile(path), qPrintable(path));
        // The error text tells the cases apart: the size message for the huge file, the
        // regular-file message for the other two.
        QVERIFY2(report.errorString().contains(path == huge ? "larger than its format allows" : "not a regular file"),
                 qPrintable(report.errorString()));
    }
#endif
}

QTEST_MAIN(TestHolterReport) // the scale marks paint text
#include "tst_holterreport.moc"
