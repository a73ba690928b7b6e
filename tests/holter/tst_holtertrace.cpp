#include "HolterFileBuilder.h"
#include "holter/HolterReport.h"
#include "holter/HolterReportHelper.h"
#include "holter/HolterWaveDrawing.h"
#include "holter/PixelColumnTrace.h"
#include "report/ReportRecord.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

// The ECG lines of the Holter report as a page of whole pixels draws them: every sample within
// half a pixel of the trace, spikes of one sample kept, and on a painted page each sample at the
// column and height the report's scale (30 s across, 5 mm a millivolt) gives it.
class TestHolterTrace : public QObject
{
    Q_OBJECT
private slots:
    void everySampleWithinHalfAPixel_data();
    void everySampleWithinHalfAPixel();
    void spikeOnThePage_data();
    void spikeOnThePage();
};

namespace {

constexpr int Limit = 30000;

double distanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? qBound(0.0, QPointF::dotProduct(p - a, d) / length2, 1.0) : 0.0;
    const QPointF nearest = a + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// A wandering baseline with beats, a one-sample spike up and one down.
QVector<qint16> beatsAndSpikes(int count)
{
    QVector<qint16> samples(count);
    for (int i = 0; i < count; ++i) {
        const double t = (i % 100) / 100.0;
        samples[i] = qint16(std::lround(300 * std::sin(i / 90.0) + 900 * std::exp(-std::pow((t - 0.3) / 0.02, 2))));
    }
    samples[count / 3] = 2500;
    samples[2 * count / 3 + 1] = -2500;
    return samples;
}

// Page 1 of a 15-minute recording whose samples are all 0 but one, painted at 5 px/mm (the
// preview's scale: about 4.4 samples a pixel column).
QImage pageWithSpike(int line, int sample, qint16 value)
{
    QVector<qint16> wave(30 * 3750, 0);
    wave[line * 3750 + sample] = value;
    HolterFileBuilder file;
    file.lengthSeconds = 15 * 60;
    file.encoding = 0;
    file.wave = QByteArray(reinterpret_cast<const char *>(wave.constData()), wave.size() * 2);
    HolterReport report;
    if (!report.loadBytes(file.build()))
        return QImage();
    HolterReportHelper helper(report, 30);
    helper.setRecord(ReportRecord());
    QImage page(1050, 1485, QImage::Format_RGB32);
    QPainter painter(&page);
    helper.setPainter(&painter);
    helper.setPixelsPerMillimetre(5.0f);
    helper.updateMetrics();
    helper.paintPage(QRectF(0, 0, 1050, 1485), 1);
    return page;
}

// The rows of column x where the trace is drawn, top down: its thin black line is grey where
// it straddles two rows; the grid's pink and red keep their full red.
QVector<int> traceRows(const QImage &page, int x)
{
    QVector<int> rows;
    for (int y = 0; y < page.height(); ++y) {
        if (qRed(page.pixel(x, y)) < 200)
            rows << y;
    }
    return rows;
}

} // namespace

void TestHolterTrace::everySampleWithinHalfAPixel_data()
{
    QTest::addColumn<double>("step");
    QTest::newRow("preview, 4.4 samples a column") << 860.0 / 3750;
    QTest::newRow("300 dpi, 1.9 samples a column") << 2031.5 / 3750;
    QTest::newRow("a sample every 3 columns") << 3.0;
}

void TestHolterTrace::everySampleWithinHalfAPixel()
{
    QFETCH(double, step);
    const QVector<qint16> samples = beatsAndSpikes(1500);
    PixelColumnTrace::Frame frame;
    frame.left = 10.3;
    frame.step = step;
    frame.baseline = 100.6;
    frame.yScale = 0.03;
    frame.top = 0;
    frame.bottom = 200;
    const QPolygon trace = PixelColumnTrace::build(samples.constData(), samples.size(), frame, Limit);

    const int columns = qRound(frame.left + (samples.size() - 1) * step) - qRound(frame.left) + 1;
    QVERIFY2(trace.size() <= 2 * columns, qPrintable(QString::number(trace.size())));
    for (int i = 0; i < samples.size(); ++i) {
        const QPointF p(qRound(frame.left + i * step), qRound(frame.baseline - samples[i] * frame.yScale));
        double nearest = std::hypot(p.x() - trace.first().x(), p.y() - trace.first().y());
        for (int k = 1; k < trace.size(); ++k)
            nearest = qMin(nearest, distanceToSegment(p, trace[k - 1], trace[k]));
        QVERIFY2(nearest <= 0.5 + 1e-9, qPrintable(QString("sample %1 lies %2 px off the trace").arg(i).arg(nearest)));
    }
    QCOMPARE(trace.first(), QPoint(qRound(frame.left), qRound(frame.baseline - samples.first() * frame.yScale)));
    QCOMPARE(trace.last().x(), qRound(frame.left + (samples.size() - 1) * step));
}

void TestHolterTrace::spikeOnThePage_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("sample");
    QTest::addColumn<int>("value");
    QTest::newRow("up, line 1") << 0 << 1001 << 500;
    QTest::newRow("down, line 2") << 1 << 2002 << -500;
    QTest::newRow("up, line 30, the line's last sample") << 29 << 3749 << 500;
}

void TestHolterTrace::spikeOnThePage()
{
    QFETCH(int, line);
    QFETCH(int, sample);
    QFETCH(int, value);
    const QImage page = pageWithSpike(line, sample, qint16(value));
    QVERIFY(!page.isNull());
    // 12 mm margins and the 14 mm time column: 30 s (3750 samples) over the 172 mm from 26 mm.
    const double left = 26 * 5.0;
    const int x = qRound(left + sample * (172 * 5.0 / 3750));
    // Each of the 30 lines' flat baseline crosses a column away from the spike once.
    const QVector<int> baselines = traceRows(page, x < 600 ? x + 100 : x - 100);
    QVector<int> lineRows;
    for (int y : baselines) {
        // The lines lie below the 20 mm of margin and header, above the 20 mm of foot and margin.
        if (y <= 20 * 5 || y >= (297 - 20) * 5)
            continue;
        if (lineRows.isEmpty() || y > lineRows.last() + 3)
            lineRows << y;
    }
    QCOMPARE(lineRows.size(), 30);
    const int baseline = lineRows.at(line);
    // 5 mm a millivolt at 5 px/mm: 25 px a millivolt.
    const double height = value / HolterWaveDrawing::UnitsPerMillivolt * 25;
    const int tip = qRound(baseline - height);
    // Within the line's own band: the next line's baseline lies 8.5 mm (42 px) away.
    const auto ownRows = [&](int column) {
        QVector<int> own;
        for (int y : traceRows(page, column)) {
            if (qAbs(y - baseline) <= 25)
                own << y;
        }
        return own;
    };
    QVector<int> rows;
    for (int dx = -1; dx <= 1; ++dx)
        rows += ownRows(x + dx);
    QVERIFY(!rows.isEmpty());
    const int reached =
        value > 0 ? *std::min_element(rows.cbegin(), rows.cend()) : *std::max_element(rows.cbegin(), rows.cend());
    QVERIFY2(qAbs(reached - tip) <= 1, qPrintable(QString("tip at row %1, expected %2").arg(reached).arg(tip)));
    // Columns either side of the spike show the baseline only.
    for (int dx : {-4, 4}) {
        if (x + dx >= page.width() - 5 * 12)
            continue;
        for (int y : ownRows(x + dx))
            QVERIFY2(qAbs(y - baseline) <= 2, qPrintable(QString("column %1 row %2").arg(x + dx).arg(y)));
    }
}

QTEST_MAIN(TestHolterTrace)
#include "tst_holtertrace.moc"
