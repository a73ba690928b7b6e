// The measuring dialog's arithmetic without pixels: rulers, differences, the one-beat search,
// the scroll range and wheel, the time labels, the curve and the handles.
#include "report/EcgRulerModel.h"

#include <QtTest>

namespace {

// The wave area every pixel test shares. It runs from x 40 to 1740 and from y 30 to 530. Its
// vertical centre, y 280, is the 0 mV baseline in the curve test. With 7 s across it, one second
// is 1700 / 7 ≈ 242.9 px.
const QRectF Wave(40, 30, 1700, 500);

// A constant signal. The default 0 makes every sample read 0, so only the samples a test sets by
// hand stand out.
QVector<qint16> flat(int count, qint16 value = 0)
{
    return QVector<qint16>(count, value);
}

} // namespace

class TestEcgRulerModel : public QObject
{
    Q_OBJECT

private slots:
    void rulersStartAtTheirSamples_data();
    void rulersStartAtTheirSamples();
    void searchWindowIsOneBeat_data();
    void searchWindowIsOneBeat();
    void differences();
    void searchFindsTheFirstExtreme_data();
    void searchFindsTheFirstExtreme();
    void scrollRange_data();
    void scrollRange();
    void wheelRoundsHalvesUp_data();
    void wheelRoundsHalvesUp();
    void timeLabels_data();
    void timeLabels();
    void pixelsAndTime();
    void gridFollowsTheScroll();
    void curveSkipsArtefactsAndEndsOnTheBaseline();
    void handlesAndMouse();
};

// Ruler A starts at 0.4 s and ruler B at 1.0 s, which are samples 100 and 250 at 250 samples per
// second. A ruler past the last sample reads 0. So 250 samples (indices 0..249) already leave B at
// 0, and 100 samples leave A at 0.
void TestEcgRulerModel::rulersStartAtTheirSamples_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("valueA");
    QTest::addColumn<int>("valueB");
    QTest::newRow("ten seconds") << 2500 << 100 << 250;
    QTest::newRow("under a second leaves B 0") << 200 << 100 << 0;
    QTest::newRow("exactly one second leaves B 0") << 250 << 100 << 0;
    QTest::newRow("100 samples leave A 0") << 100 << 0 << 0;
}

void TestEcgRulerModel::rulersStartAtTheirSamples()
{
    QFETCH(int, count);
    QVector<qint16> samples(count);
    for (int i = 0; i < count; ++i)
        samples[i] = qint16(i); // the value says the index
    EcgRulerModel model;
    model.setData(72, samples, 779.9732209273494);
    QCOMPARE(model.rulerTime(EcgRulerModel::RulerA), 0.4);
    QCOMPARE(model.rulerTime(EcgRulerModel::RulerB), 1.0);
    QTEST(model.rulerValue(EcgRulerModel::RulerA), "valueA");
    QTEST(model.rulerValue(EcgRulerModel::RulerB), "valueB");
    // B starts active, which is why clicks and searches in the other tests move ruler B.
    QCOMPARE(model.activeRuler(), EcgRulerModel::RulerB);
    QCOMPARE(model.scroll(), 0);
}

void TestEcgRulerModel::searchWindowIsOneBeat_data()
{
    // One beat of samples is 250 × 60 / heart rate, cut to a whole number, so 72/min gives 208.33
    // → 208. A rate of 0 gives no window, and moveToMaximum then returns false.
    QTest::addColumn<int>("heartRate");
    QTest::addColumn<int>("window");
    QTest::newRow("60/min: 250 samples") << 60 << 250;
    QTest::newRow("72/min") << 72 << 208;
    QTest::newRow("no heart rate: no search") << 0 << 0;
}

void TestEcgRulerModel::searchWindowIsOneBeat()
{
    QFETCH(int, heartRate);
    EcgRulerModel model;
    model.setData(heartRate, flat(2500, 5), 779.9732209273494);
    QTEST(model.searchWindow(), "window");
    QCOMPARE(model.canSearch(), heartRate > 0);
    QCOMPARE(model.moveToMaximum(), heartRate > 0);
}

void TestEcgRulerModel::differences()
{
    QVector<qint16> samples = flat(2500);
    // At 780 counts per millivolt, 780 under ruler A (sample 100) and −780 under ruler B (sample
    // 250) differ by 2.00 mV. The rulers are 1.0 − 0.4 = 0.6 s apart, which is 600 ms.
    samples[100] = 780;
    samples[250] = -780;
    EcgRulerModel model;
    model.setData(60, samples, 780.0);
    QCOMPARE(model.timeDifferenceText(), QStringLiteral(": 600ms"));
    QCOMPARE(model.voltageDifferenceText(), QStringLiteral(": 2.00mV"));
    // The order of the rulers does not matter.
    model.setRulerTime(EcgRulerModel::RulerB, 0.1);
    // B at 0.1 s is sample 25, which reads 0. That gives |0.4 − 0.1| = 300 ms and |780 − 0| / 780
    // = 1.00 mV.
    QCOMPARE(model.timeDifferenceText(), QStringLiteral(": 300ms"));
    QCOMPARE(model.voltageDifferenceText(), QStringLiteral(": 1.00mV"));
    // A ruler beyond the recording reads 0.
    model.setRulerTime(EcgRulerModel::RulerB, 20.0);
    // 20 s is sample 5000, past the 2500 samples. The time difference still counts the full
    // distance: (20 − 0.4) × 1000 = 19600 ms.
    QCOMPARE(model.rulerValue(EcgRulerModel::RulerB), 0);
    QCOMPARE(model.timeDifferenceMs(), 19600);
}

void TestEcgRulerModel::searchFindsTheFirstExtreme_data()
{
    QTest::addColumn<bool>("maximum");
    QTest::addColumn<double>("time");
    QTest::addColumn<int>("value");
    // From ruler B's sample 250, one beat of 250 samples: 250..499.
    QTest::newRow("maximum: the first of two") << true << 300 / 250.0 << 900;
    QTest::newRow("minimum: the first of two") << false << 320 / 250.0 << -500;
}

void TestEcgRulerModel::searchFindsTheFirstExtreme()
{
    QFETCH(bool, maximum);
    QVector<qint16> samples = flat(2500);
    // The 2000 at 500 and the −2000 at 249 are bigger than anything inside 250..499, so a search
    // reading outside the beat would land on them. The equal pairs 300/400 and 320/450 check that
    // the first extreme wins.
    samples[300] = 900;
    samples[400] = 900;
    samples[500] = 2000; // just past the window
    samples[320] = -500;
    samples[450] = -500;
    samples[249] = -2000; // just before it
    EcgRulerModel model;
    model.setData(60, samples, 779.9732209273494);
    QVERIFY(maximum ? model.moveToMaximum() : model.moveToMinimum());
    QTEST(model.rulerTime(EcgRulerModel::RulerB), "time");
    QTEST(model.rulerValue(EcgRulerModel::RulerB), "value");
    QCOMPARE(model.rulerTime(EcgRulerModel::RulerA), 0.4); // the inactive ruler stays
}

void TestEcgRulerModel::scrollRange_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("maximum");
    // The three rows fit 10 samples (40 ms) per step over the samples beyond the first 1500: (7500
    // − 1500) / 10 = 600, (1750 − 1500) / 10 = 25, and 1000 < 1500 gives 0.
    QTest::newRow("30 s: 24 s of 40 ms steps") << 7500 << 600;
    QTest::newRow("7 s") << 1750 << 25;
    QTest::newRow("shorter than the window") << 1000 << 0;
}

void TestEcgRulerModel::scrollRange()
{
    QFETCH(int, count);
    EcgRulerModel model;
    model.setData(60, flat(count), 779.9732209273494);
    QTEST(model.scrollMaximum(), "maximum");
}

void TestEcgRulerModel::wheelRoundsHalvesUp_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("scroll");
    // From scroll 10; a notch is 120.
    QTest::newRow("a notch away scrolls back") << 120 << 9;
    QTest::newRow("a notch towards scrolls on") << -120 << 11;
    // The notch count delta / 120 is rounded with halves upwards, then taken off the scroll. So 60
    // → 0.5 → 1 → 9, −60 → −0.5 → 0 → 10, 180 → 1.5 → 2 → 8, −180 → −1.5 → −1 → 11, and 40 → 0.33
    // → 0 → 10.
    QTest::newRow("half a notch away: one back") << 60 << 9;
    QTest::newRow("half a notch towards: none") << -60 << 10;
    QTest::newRow("a notch and a half away: two back") << 180 << 8;
    QTest::newRow("a notch and a half towards: one on") << -180 << 11;
    QTest::newRow("a small turn: none") << 40 << 10;
}

void TestEcgRulerModel::wheelRoundsHalvesUp()
{
    EcgRulerModel model;
    model.setData(60, flat(7500), 779.9732209273494);
    // scrollAfterWheel counts from the current scroll, so setScroll must come first.
    model.setScroll(10);
    QFETCH(int, delta);
    QTEST(model.scrollAfterWheel(delta), "scroll");
}

void TestEcgRulerModel::timeLabels_data()
{
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QString>("first");
    QTest::addColumn<double>("firstX");
    QTest::newRow("the start") << 0 << "0s" << 40.0;
    // Scroll 30 is 30 × 40 ms = 1.2 s. The first whole second, 2 s, is 0.8 s (20 steps) in, and
    // each step is 1700 / 175 px because 175 steps fill the 7 s window.
    QTest::newRow("scrolled to 1.2 s") << 30 << "2s" << 40 + 20 * 1700 / 175.0;
    QTest::newRow("scrolled to a whole second") << 25 << "1s" << 40.0;
    QTest::newRow("scrolled to 7 s") << 175 << "7s" << 40.0;
}

void TestEcgRulerModel::timeLabels()
{
    QFETCH(int, scroll);
    EcgRulerModel model;
    model.setData(60, flat(7500), 779.9732209273494);
    model.setScroll(scroll);
    const QVector<EcgRulerModel::Label> labels = model.timeLabels(Wave);
    // Seven labels one second (1700/7 px) apart, whatever the scroll. voltageLabel is static and
    // needs no data.
    QCOMPARE(labels.size(), 7);
    QTEST(labels.first().text, "first");
    QTEST(labels.first().x, "firstX");
    QCOMPARE(labels[1].x - labels[0].x, 1700 / 7.0);
    QCOMPARE(EcgRulerModel::voltageLabel(2), QStringLiteral("2mV"));
}

void TestEcgRulerModel::pixelsAndTime()
{
    EcgRulerModel model;
    model.setData(60, flat(7500), 779.9732209273494);
    // 850 px at 1700/7 px per second is 3.5 s, and xOf maps 3.5 s back to 40 + 850 = 890.
    QCOMPARE(model.timeAt(40 + 850, Wave), 3.5);
    QCOMPARE(model.xOf(3.5, Wave), 890.0);
    // Scroll 25 is 1 s, so the left edge becomes 1.0 s. Ruler A at 0.4 s leaves the window, while
    // 1.0 s on the edge still counts as inside.
    model.setScroll(25);
    QCOMPARE(model.timeAt(40, Wave), 1.0);
    QVERIFY(!model.inWindow(0.4));
    QVERIFY(model.inWindow(1.0));
    QCOMPARE(model.sampleIndex(1.0), 250);
}

void TestEcgRulerModel::gridFollowsTheScroll()
{
    EcgRulerModel model;
    model.setData(60, flat(7500), 779.9732209273494);
    QCOMPARE(EcgRulerModel::horizontalLine(0), EcgRulerModel::MajorLine);
    QCOMPARE(EcgRulerModel::horizontalLine(15), EcgRulerModel::MajorLine);
    QCOMPARE(EcgRulerModel::horizontalLine(10), EcgRulerModel::FifthLine);
    QCOMPARE(EcgRulerModel::horizontalLine(7), EcgRulerModel::SmallLine);
    QCOMPARE(model.horizontalLineY(15, Wave), 30 + 125.0); // 1 mV is 125 px
    QCOMPARE(model.verticalLine(25), EcgRulerModel::MajorLine);
    // Vertical lines are numbered from the window's edge but classed by their box from the
    // recording's start. After scroll 3, line n is box n + 3: 2 → 5 is a fifth line and 25 → 28 a
    // small one.
    model.setScroll(3);
    QCOMPARE(model.verticalLine(22), EcgRulerModel::MajorLine); // box 25: one second
    QCOMPARE(model.verticalLine(2), EcgRulerModel::FifthLine);
    QCOMPARE(model.verticalLine(25), EcgRulerModel::SmallLine);
}

void TestEcgRulerModel::curveSkipsArtefactsAndEndsOnTheBaseline()
{
    // 780 at 780 counts per millivolt is 1 mV, drawn 125 px above the baseline at y 280.
    QVector<qint16> samples = flat(1000, 780);
    samples[0] = 3001; // an artefact: no spike, a gap
    EcgRulerModel model;
    model.setData(60, samples, 780.0);
    const QPolygonF curve = model.curve(Wave);
    // There is one point per pixel column across 1700 px, less the column at x 40 whose sample is
    // the artefact, so the curve starts at x 41.
    QCOMPARE(curve.size(), 1700 - 1);
    QCOMPARE(curve.first(), QPointF(41, 280 - 125)); // 1 mV above the baseline
    // 1000 samples fill 4 s of the 7 s window. The columns after them still get points, on the
    // baseline.
    QCOMPARE(curve.last(), QPointF(40 + 1699, 280)); // past the recording: the baseline
    // Ruler A's sample 100 reads 780, so it sits on the same 1 mV level.
    QCOMPARE(model.rulerY(EcgRulerModel::RulerA, Wave), 280 - 125.0);
}

void TestEcgRulerModel::handlesAndMouse()
{
    EcgRulerModel model;
    model.setData(60, flat(7500), 779.9732209273494);
    const double xA = model.xOf(0.4, Wave);
    // The handle is a 24 px square above the wave (y 6..30, while the wave starts at 30), starting
    // 11 px left of the ruler's x.
    QCOMPARE(model.handleRect(EcgRulerModel::RulerA, Wave), QRectF(xA - 11, 6, 24, 24));

    // A press on ruler A's handle makes it active and starts a drag.
    QVERIFY(model.press(QPointF(xA, 20), Wave));
    QCOMPARE(model.activeRuler(), EcgRulerModel::RulerA);
    QVERIFY(model.isDragging());
    QVERIFY(model.drag(QPointF(40 + 850, 600), Wave)); // only x counts
    QCOMPARE(model.rulerTime(EcgRulerModel::RulerA), 3.5);
    QVERIFY(!model.drag(QPointF(20, 200), Wave)); // left of the wave
    QCOMPARE(model.rulerTime(EcgRulerModel::RulerA), 3.5);
    model.release();
    // After release a drag is ignored and returns false.
    QVERIFY(!model.drag(QPointF(100, 200), Wave));

    // Overlapping handles keep the active ruler.
    model.setActiveRuler(EcgRulerModel::RulerB);
    // With both rulers at 1.0 s the handles cover one another, and the press keeps the active B
    // instead of switching to A.
    model.setRulerTime(EcgRulerModel::RulerA, 1.0);
    QVERIFY(model.press(QPointF(model.xOf(1.0, Wave), 20), Wave));
    QCOMPARE(model.activeRuler(), EcgRulerModel::RulerB);
    model.release();

    // A press in the wave moves the active ruler; outside the wave and handles nothing.
    QVERIFY(model.press(QPointF(40 + 1700 / 7.0 * 2, 300), Wave));
    // Two sevenths of 1700 px is 2 s into the unscrolled window.
    QCOMPARE(model.rulerTime(EcgRulerModel::RulerB), 2.0);
    model.release();
    // (600, 560) lies below the wave's bottom at 530 and away from both handles at y 6..30.
    QVERIFY(!model.press(QPointF(600, 560), Wave));

    // A ruler scrolled out of the window has no handle.
    model.setScroll(100);
    // Scroll 100 starts the window at 4 s, past ruler B at 2.0 s, so the handle rectangle is
    // empty.
    QVERIFY(model.handleRect(EcgRulerModel::RulerB, Wave).isEmpty());
}

QTEST_GUILESS_MAIN(TestEcgRulerModel)
#include "tst_ecgrulermodel.moc"
