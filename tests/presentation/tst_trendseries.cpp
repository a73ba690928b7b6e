/*
 * Tests TrendBuilder, which turns stored device records into a TrendSeries of points, summary
 * figures and a normal range for one quantity. It also tests TrendAxis, which lays out a value
 * axis for such a series. The helpers in the anonymous namespace build StoredRecord fixtures: each
 * fills one device record type, stamps it with 08:00 on a day counted from Day0, and serializes it
 * with records::toBytes, so the builder reads the same bytes it would read from the store. The
 * figures, period and axis slots are data-driven, and every row's expected numbers come from the
 * readings in that row.
 */
#include "presentation/TrendAxis.h"
#include "presentation/TrendSeries.h"
#include "records/ListRecords.h"

#include <QtTest>

namespace {

const QDate Day0(2024, 3, 1);

DeviceDateTime at(int day)
{
    // Every fixture reading sits at 08:00, so day boundaries and the 12:00 "now" of the period
    // rows fall clearly between readings.
    return DeviceDateTime::fromDateTime(QDateTime(Day0.addDays(day), QTime(8, 0)));
}

// The time is written into the device record before serializing and is also copied to the
// StoredRecord, so both carry the same instant. The flowid is "F<checkType>-<day>", which is
// unique per type and day in these tests.
template <typename Rec> StoredRecord stored(int checkType, int day, Rec rec)
{
    rec.time = at(day);
    StoredRecord record;
    record.checkType = checkType;
    record.flowid = QStringLiteral("F%1-%2").arg(checkType).arg(day);
    record.serialNumber = QStringLiteral("KZT1");
    record.time = rec.time;
    record.bytes = records::toBytes(rec);
    return record;
}

StoredRecord cuff(int day, int sys, int dia, int pr = 70)
{
    NibpRecord rec;
    rec.sys = qint16(sys);
    // dia and pr are held as signed bytes; going through quint8 takes the low byte of the int
    // first.
    rec.dia = qint8(quint8(dia));
    rec.pr = qint8(quint8(pr));
    return stored(CheckType::NibpUser, day, rec);
}

StoredRecord glucose(int day, int value, int unit)
{
    GlucoseRecord rec;
    rec.glucose = quint16(value);
    rec.type = quint8(unit);
    return stored(CheckType::GlucoseUser, day, rec);
}

StoredRecord oximeter(int day, int spo2, int pr)
{
    OxiRecord rec;
    // decltype keeps each cast matched to the field's own type in OxiRecord.
    rec.spo2 = decltype(rec.spo2)(spo2);
    rec.pr = decltype(rec.pr)(pr);
    return stored(CheckType::Oximeter, day, rec);
}

StoredRecord thermometer(int day, int tenths, int target)
{
    TempRecord rec;
    rec.temp = decltype(rec.temp)(tenths);
    // The rows treat target 0 as a body reading and target 1 as an object reading.
    rec.target = qint8(target);
    return stored(CheckType::Thermometer, day, rec);
}

StoredRecord pedometer(int day, int steps)
{
    PedoRecord rec;
    rec.steps = steps;
    return stored(CheckType::Pedometer, day, rec);
}

} // namespace

Q_DECLARE_METATYPE(TrendQuantity)
Q_DECLARE_METATYPE(QVector<StoredRecord>)
Q_DECLARE_METATYPE(TrendPeriod)

class TestTrendSeries : public QObject
{
    Q_OBJECT
private slots:
    void figures_data();
    void figures();
    void pointsKeepTheirRecordAndTime();
    void period_data();
    void period();
    void axis_data();
    void axis();
};

// Expected figures worked out by hand from the values in each row.
void TestTrendSeries::figures_data()
{
    // For blood pressure, mean, min and max cover systolic values and secondMean covers diastolic
    // values; share is the fraction that each row's comment describes. For example, the first row
    // keeps four cuffs: systolic (139+140+120+121)/4 = 130, diastolic (89+80+90+61)/4 = 80, and
    // two of four at a limit give share 0.5.
    QTest::addColumn<QVector<StoredRecord>>("records");
    QTest::addColumn<TrendQuantity>("quantity");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("secondMean");
    QTest::addColumn<double>("share");

    // 139/89 is normal, 140/80 and 120/90 are at a limit: 2 of 4 high. A 0 diastolic is no reading.
    QTest::newRow("bp share at 140/90") << QVector<StoredRecord>{cuff(0, 139, 89), cuff(1, 140, 80), cuff(2, 120, 90),
                                                                 cuff(3, 121, 61), cuff(4, 150, 0)}
                                        << TrendQuantity::BloodPressure << 4 << 130.0 << 120.0 << 140.0 << 80.0 << 0.5;
    // An oximeter record adds nothing to blood pressure, so every figure is zero when no reading
    // qualifies.
    QTest::newRow("bp none") << QVector<StoredRecord>{oximeter(0, 97, 70)} << TrendQuantity::BloodPressure << 0 << 0.0
                             << 0.0 << 0.0 << 0.0 << 0.0;
    // Cuff pulses and oximeter pulses together; an oximeter's 251/min and a cuff's 0 are none.
    QTest::newRow("pulse of cuffs and oximeters")
        << QVector<StoredRecord>{cuff(0, 120, 80, 60), oximeter(1, 97, 80), oximeter(2, 97, 251), cuff(3, 120, 80, 0)}
        << TrendQuantity::PulseRate << 2 << 70.0 << 60.0 << 80.0 << 0.0 << 0.0;
    // 3.9 and 7.2 mmol/L are the ends of the normal class; 3.8 and 7.3 fall outside; 126 mg/dL is
    // class 70 (126/18*10), in range, and 7.0 mmol/L on the chart: 3 of 5 in range, mean 29.2/5.
    QTest::newRow("glucose share in range")
        << QVector<StoredRecord>{glucose(0, 39, 0), glucose(1, 72, 0),  glucose(2, 38, 0),
                                 glucose(3, 73, 0), glucose(4, 126, 1), glucose(5, 0, 0)}
        << TrendQuantity::Glucose << 5 << 5.84 << 3.8 << 7.3 << 0.0 << 0.6;
    // 57 % is dropped while 95 and 99 remain, giving mean 97 over two readings.
    QTest::newRow("spo2 valid only") << QVector<StoredRecord>{oximeter(0, 95, 70), oximeter(1, 99, 70),
                                                              oximeter(2, 57, 70)}
                                     << TrendQuantity::Spo2 << 2 << 97.0 << 95.0 << 99.0 << 0.0 << 0.0;
    // An object's temperature is left out, as is 0 (no value).
    QTest::newRow("body temperature only") << QVector<StoredRecord>{thermometer(0, 365, 0), thermometer(1, 375, 0),
                                                                    thermometer(2, 220, 1), thermometer(3, 0, 0)}
                                           << TrendQuantity::Temperature << 2 << 37.0 << 36.5 << 37.5 << 0.0 << 0.0;
    // For steps, zero is a real reading: three counts, mean 6000/3 = 2000 and min 0.
    QTest::newRow("steps") << QVector<StoredRecord>{pedometer(0, 1000), pedometer(1, 0), pedometer(2, 5000)}
                           << TrendQuantity::Steps << 3 << 2000.0 << 0.0 << 5000.0 << 0.0 << 0.0;
}

void TestTrendSeries::figures()
{
    QFETCH(QVector<StoredRecord>, records);
    QFETCH(TrendQuantity, quantity);
    // A default TrendPeriod excludes none of these rows' records, as the expected counts show.
    const TrendSeries series = TrendBuilder::build(records, quantity, TrendPeriod());
    QTEST(series.figures.count, "count");
    QFETCH(double, mean);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, secondMean);
    QFETCH(double, share);
    // Means such as 5.84 come from floating-point sums, so they are compared within 1e-9, and the
    // actual value is printed on failure. Min and max are exact record values.
    QVERIFY2(qAbs(series.figures.mean - mean) < 1e-9, qPrintable(QString::number(series.figures.mean)));
    QCOMPARE(series.figures.min, min);
    QCOMPARE(series.figures.max, max);
    QVERIFY(qAbs(series.figures.secondMean - secondMean) < 1e-9);
    QVERIFY2(qAbs(series.figures.share - share) < 1e-9, qPrintable(QString::number(series.figures.share)));
}

void TestTrendSeries::pointsKeepTheirRecordAndTime()
{
    // Given newest first, as the store lists them: the series runs oldest first.
    const TrendSeries series =
        TrendBuilder::build({cuff(5, 150, 95), cuff(2, 120, 80)}, TrendQuantity::BloodPressure, TrendPeriod());
    // Points come out oldest first, so points[0] is the day 2 cuff, whose flowid follows stored's
    // "F<checkType>-<day>" pattern.
    QCOMPARE(series.points.size(), 2);
    QCOMPARE(series.points[0].flowid, QStringLiteral("F128-2"));
    QCOMPARE(series.points[0].checkType, int(CheckType::NibpUser));
    QCOMPARE(series.points[0].time, QDateTime(Day0.addDays(2), QTime(8, 0)));
    QCOMPARE(series.points[0].second, 80.0);
    // 120/80 lies inside the normal range and 150/95 outside it. The range holds 140 systolic and
    // 90 diastolic as its upper limits.
    QVERIFY(!series.points[0].outsideNormal);
    QVERIFY(series.points[1].outsideNormal);
    QCOMPARE(series.normal.high, 140.0);
    QCOMPARE(series.normal.secondHigh, 90.0);
    // The glucose normal range 3.9..7.2 is returned even with no records.
    const TrendSeries sugar = TrendBuilder::build({}, TrendQuantity::Glucose, TrendPeriod());
    QCOMPARE(sugar.normal.low, 3.9);
    QCOMPARE(sugar.normal.high, 7.2);
}

void TestTrendSeries::period_data()
{
    QTest::addColumn<TrendPeriod>("period");
    QTest::addColumn<int>("count");
    // Readings on days 0, 10, 30, 31, 60 and 400 at 08:00; "now" is day 400 at 12:00.
    const QDateTime now(Day0.addDays(400), QTime(12, 0));
    // Only the day 400 reading lies within a week of day 400 at 12:00.
    QTest::newRow("week") << TrendPeriod::last(TrendPeriod::Span::Week, now) << 1;
    QTest::newRow("year") << TrendPeriod::last(TrendPeriod::Span::Year, now) << 2; // day 60 is 2024-04-30
    QTest::newRow("all") << TrendPeriod::last(TrendPeriod::Span::All, now) << 6;
    // Days 10, 30 and 31 count because both ends are whole days, so day 31's 08:00 reading is in.
    QTest::newRow("from-to whole days") << TrendPeriod::days(Day0.addDays(10), Day0.addDays(31)) << 3;
    // An invalid date leaves that end open: from day 31 keeps days 31, 60 and 400, and to Day0
    // keeps only day 0.
    QTest::newRow("from only") << TrendPeriod::days(Day0.addDays(31), QDate()) << 3;
    QTest::newRow("to only") << TrendPeriod::days(QDate(), Day0) << 1;
}

void TestTrendSeries::period()
{
    QFETCH(TrendPeriod, period);
    QVector<StoredRecord> records;
    for (const int day : {0, 10, 30, 31, 60, 400})
        records << pedometer(day, 100);
    // Every reading has the same 100 steps, so the count alone shows which days the period kept.
    QTEST(int(TrendBuilder::build(records, TrendQuantity::Steps, period).figures.count), "count");
}

// The value axis has five to eleven labels whatever the values: steady readings get room around
// them at the quantity's step, a wide range a coarser step. Ends worked out by hand.
void TestTrendSeries::axis_data()
{
    QTest::addColumn<QVector<StoredRecord>>("records");
    QTest::addColumn<TrendQuantity>("quantity");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("step");

    // A steady 70 is padded to 50..90 at the pulse step of 10, which gives five labels.
    QTest::newRow("steady pulse") << QVector<StoredRecord>{oximeter(0, 97, 70), oximeter(1, 97, 70)}
                                  << TrendQuantity::PulseRate << 50.0 << 90.0 << 10.0;
    // 63..67 lie within one step (60..70): one label below, two above.
    QTest::newRow("near-steady pulse") << QVector<StoredRecord>{oximeter(0, 97, 63), oximeter(1, 97, 67)}
                                       << TrendQuantity::PulseRate << 50.0 << 90.0 << 10.0;
    // 98..100 widened to 96..104 would pass 100 %: the axis ends at 100.
    QTest::newRow("steady SpO2 at the top") << QVector<StoredRecord>{oximeter(0, 99, 70), oximeter(1, 99, 70)}
                                            << TrendQuantity::Spo2 << 92.0 << 100.0 << 2.0;
    // 36.6 gives 36..38 at step 0.5, which gives five labels.
    QTest::newRow("steady temperature") << QVector<StoredRecord>{thermometer(0, 366, 0)} << TrendQuantity::Temperature
                                        << 36.0 << 38.0 << 0.5;
    // No count below 0.
    QTest::newRow("few steps") << QVector<StoredRecord>{pedometer(0, 100), pedometer(1, 100)} << TrendQuantity::Steps
                               << 0.0 << 4000.0 << 1000.0;
    // 25 steps of 1000 and 13 of 2000 are too many labels: 5 of 5000.
    QTest::newRow("wide steps") << QVector<StoredRecord>{pedometer(0, 0), pedometer(1, 25000)} << TrendQuantity::Steps
                                << 0.0 << 25000.0 << 5000.0;
    // The normal range 3.9..7.2 gives the glucose axis enough steps of its own.
    QTest::newRow("one glucose") << QVector<StoredRecord>{glucose(0, 50, 0)} << TrendQuantity::Glucose << 3.0 << 8.0
                                 << 1.0;
}

void TestTrendSeries::axis()
{
    QFETCH(QVector<StoredRecord>, records);
    QFETCH(TrendQuantity, quantity);
    // TrendAxis is built from the whole series, so the normal range can widen the axis, as the
    // glucose row expects.
    const TrendAxis axis(TrendBuilder::build(records, quantity, TrendPeriod()));
    QTEST(axis.low(), "low");
    QTEST(axis.high(), "high");
    QTEST(axis.step(), "step");
    // steps() counts intervals, so 4 to 10 means five to eleven labels.
    QVERIFY(axis.steps() >= 4 && axis.steps() <= 10);
    QStringList labels;
    for (int i = 0; i <= axis.steps(); ++i)
        labels << axis.label(i);
    // removeDuplicates returns how many entries it dropped. Zero means no two labels read the
    // same, so each label shows enough decimals for the step.
    QCOMPARE(labels.removeDuplicates(), 0);
}

QTEST_GUILESS_MAIN(TestTrendSeries)
#include "tst_trendseries.moc"
