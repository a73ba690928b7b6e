#include "presentation/EcgWaveform.h"
#include "presentation/ThumbnailGeometry.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// A detail file: the 29-byte (or 44-byte) header, extra bytes, then the given samples.
QByteArray detailFile(const QVector<qint16> &samples, bool wide, quint16 extra = 0, int claimedSamples = -1)
{
    EcgDetailHeader header;
    header.extraBytes = extra;
    header.dataLength = quint32(2 * (claimedSamples < 0 ? samples.size() : claimedSamples));
    header.heartRate = 72;
    QByteArray bytes = wide ? header.toWideBytes() : header.toBytes();
    bytes += QByteArray(extra, '\x55');
    for (const qint16 sample : samples) {
        char le[2];
        qToLittleEndian(sample, le);
        bytes.append(le, 2);
    }
    return bytes;
}

} // namespace

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

class TestEcgWaveform : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void notRegularFilesRefused();
    void thumbnailRows();
    void thumbnailScale_data();
    void thumbnailScale();
};

void TestEcgWaveform::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("samples");
    QTest::addColumn<bool>("incomplete");
    const QVector<qint16> three{100, -200, 300};
    QTest::newRow("29-byte header") << detailFile(three, false) << false << true << 3 << false;
    QTest::newRow("44-byte header") << detailFile(three, true) << true << true << 3 << false;
    QTest::newRow("extra bytes before the samples") << detailFile(three, false, 6) << false << true << 3 << false;
    QTest::newRow("shorter than its header") << detailFile({}, false).left(20) << false << false << 0 << false;
    // A cut recording: the samples it holds are shown, and it says it is incomplete.
    QTest::newRow("fewer samples than the header says") << detailFile(three, false, 0, 5) << false << true << 3 << true;
    QTest::newRow("one sample of a thousand") << detailFile({100}, true, 4, 1000) << true << true << 1 << true;
    QTest::newRow("half a sample of three")
        << detailFile(three, false, 0).left(EcgDetailHeader::Size + 1) << false << false << 0 << true;
    QTest::newRow("extra bytes past the end") << detailFile({}, false, 0).append("\x01") << false << true << 0 << false;
    QTest::newRow("extra count beyond the file")
        << detailFile(three, false, 0).replace(0, 2, "\xFF\x7F") << false << false << 0 << true;
}

void TestEcgWaveform::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, wide);
    QFETCH(bool, valid);
    QFETCH(int, samples);
    const EcgWaveform waveform = EcgWaveform::fromBytes(bytes, wide);
    QCOMPARE(waveform.valid, valid);
    QCOMPARE(waveform.samples.size(), samples);
    if (valid)
        QTEST(waveform.incomplete, "incomplete");
    if (samples == 3)
        QCOMPARE(waveform.samples, (QVector<qint16>{100, -200, 300}));
    QVERIFY(!EcgWaveform::read(QStringLiteral("/nonexistent/20260101000000"), false).valid);
}

// A FIFO is never waited on and a link to a device never read: the record simply has no
// waveform (the list, the report, the exports and kelvo-cli all read it here).
void TestEcgWaveform::notRegularFilesRefused()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs and device links need a Unix file system");
#else
    QTemporaryDir dir;
    const QString fifo = dir.filePath("20260101000000");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath("20260101000001");
    QVERIFY(QFile::link("/dev/zero", zero));
    const QString large = dir.filePath("20260101000002");
    {
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(detailFile({1, 2, 3}, false)) > 0);
        QVERIFY(file.resize(EcgDetailHeader::MaxFileSize + 1));
    }
    for (const QString &path : {fifo, zero, large}) {
        QVERIFY2(!EcgWaveform::read(path, false).valid, qPrintable(path));
        EcgDetailHeader header;
        QVERIFY2(!EcgWaveform::readHeader(path, false, &header), qPrintable(path));
    }
#endif
}

// Three rows of count / 3 samples from the left edge, each on its baseline; a sample out of
// -30000..30000 is skipped, a tall one is held inside the rectangle, and the samples the
// division leaves over start no fourth row.
void TestEcgWaveform::thumbnailRows()
{
    QVector<qint16> samples(7, 0);
    samples[1] = 31000;  // skipped
    samples[4] = 20000;  // clamped to the top
    samples[5] = -20000; // clamped to the bottom
    samples[6] = 5000;   // left over
    const QRectF rect(10, 20, 300, 90);
    const QVector<QPolygonF> rows = ThumbnailGeometry::rows(samples, rect, EcgWaveform::HandheldUnitsPerMillivolt);
    QCOMPARE(rows.size(), 3);
    // Baselines at the middle of each 30-px row.
    QCOMPARE(rows.at(0).first(), QPointF(10, 35));
    QCOMPARE(rows.at(1).first(), QPointF(10, 65));
    QCOMPARE(rows.at(2).first(), QPointF(10, 95));
    // Two samples a row (7 / 3), half the width apart.
    QCOMPARE(rows.at(0), (QPolygonF() << QPointF(10, 35) << QPointF(10, 35)));
    QCOMPARE(rows.at(1), (QPolygonF() << QPointF(10, 65) << QPointF(10, 65) << QPointF(160, 65)));
    QCOMPARE(rows.at(2), (QPolygonF() << QPointF(10, 95) << QPointF(10, 20) << QPointF(160, 110)));
}

void TestEcgWaveform::thumbnailScale_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("unit");
    QTest::addColumn<double>("pixelsPerMillivolt");
    // width 300: u = 10, 15, 30 or 45 px
    QTest::newRow("22000 samples") << 22000 << 10.0 << 10.0 / 1.9;
    QTest::newRow("14500 samples") << 14500 << 15.0 << 7.5;
    QTest::newRow("7000 samples") << 7000 << 30.0 << 12.0;
    QTest::newRow("6999 samples") << 6999 << 45.0 << 18.0;
}

void TestEcgWaveform::thumbnailScale()
{
    QFETCH(int, count);
    QFETCH(double, unit);
    QFETCH(double, pixelsPerMillivolt);
    QCOMPARE(ThumbnailGeometry::unit(count, 300), unit);
    QVERIFY(qFuzzyCompare(ThumbnailGeometry::gain(count, 300, 1000.0) * 1000.0, pixelsPerMillivolt));
}

QTEST_GUILESS_MAIN(TestEcgWaveform)
#include "tst_ecgwaveform.moc"
