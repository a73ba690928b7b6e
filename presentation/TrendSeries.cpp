/*
 * Turns stored records into trend series, one quantity at a time. readRecord picks each check
 * type's measured fields, and PointSink keeps only those of the requested quantity that pass the
 * ValueTexts checks, stamping each point with the record's time, flowid and check type.
 * TrendBuilder::build keeps the points inside a TrendPeriod, sorts them by time and computes the
 * summary figures; buildAll skips quantities that have no points. The Quantities table supplies
 * keys, titles, units and decimals, and its row order is the order of quantities().
 */
#include "presentation/TrendSeries.h"

#include "presentation/ResultTexts.h"
#include "presentation/ValueTexts.h"
#include "records/ListRecords.h"

#include <algorithm>

namespace {

struct QuantityEntry
{
    TrendQuantity quantity;
    const char *key;
    const char *title;
    const char *unit;
    int decimals;
};

// Titles are translated in the context "TrendBuilder"; a unit is shown untranslated except
// "steps", which unit() translates. The key is the text quantityFromKey matches.
const QuantityEntry Quantities[] = {
    {TrendQuantity::BloodPressure, "bp", QT_TRANSLATE_NOOP("TrendBuilder", "Blood pressure"), "mmHg", 0},
    {TrendQuantity::Glucose, "glucose", QT_TRANSLATE_NOOP("TrendBuilder", "Blood glucose"), "mmol/L", 1},
    {TrendQuantity::Spo2, "spo2", QT_TRANSLATE_NOOP("TrendBuilder", "Blood oxygen (SpO2)"), "%", 0},
    {TrendQuantity::PulseRate, "pulse", QT_TRANSLATE_NOOP("TrendBuilder", "Pulse rate"), "/min", 0},
    {TrendQuantity::Temperature, "temp", QT_TRANSLATE_NOOP("TrendBuilder", "Body temperature"), "\u2103", 1},
    {TrendQuantity::Steps, "steps", QT_TRANSLATE_NOOP("TrendBuilder", "Steps"), "steps", 0},
};

// A quantity missing from the table falls back to the first row, blood pressure.
const QuantityEntry &entryOf(TrendQuantity quantity)
{
    for (const QuantityEntry &entry : Quantities) {
        if (entry.quantity == quantity)
            return entry;
    }
    return Quantities[0];
}

// Collects the points of one quantity from one record.
class PointSink
{
public:
    // Holds the record and the output vector by reference, so the sink must not outlive either of
    // them.
    PointSink(const StoredRecord &record, TrendQuantity quantity, QVector<TrendPoint> &points)
        : record(record), quantity(quantity), points(points)
    {
    }

    void bloodPressure(int systolic, int diastolic)
    {
        // Both the systolic and the diastolic value must pass isCuffReading. The diastolic value
        // becomes the point's second value, and the flag marks readings at or above the high
        // limits.
        if (quantity != TrendQuantity::BloodPressure || !ValueTexts::isCuffReading(systolic) ||
            !ValueTexts::isCuffReading(diastolic))
            return;
        add(systolic, diastolic, ResultTexts::isHighBloodPressure(systolic, diastolic));
    }
    void glucose(int value, int unit)
    {
        if (quantity != TrendQuantity::Glucose || !ValueTexts::isGlucose(value, unit))
            return;
        // Converts to mmol/L: unit 0 divides tenths by 10 (56 gives 5.6), and mg/dL divides by 18
        // (90 gives 5.0). The flag comes from ResultTexts' classification of the raw value, not
        // from this converted value.
        add(unit == 0 ? value / 10.0 : value / 18.0, 0, !ResultTexts::isGlucoseInNormalRange(value, unit));
    }
    void spo2(int percent)
    {
        if (quantity == TrendQuantity::Spo2 && ValueTexts::isSpo2(percent))
            add(percent, 0, false);
    }
    // An oximeter's pulse rate.
    void pulseRate(int perMinute)
    {
        if (quantity == TrendQuantity::PulseRate && ValueTexts::isPulseRate(perMinute))
            add(perMinute, 0, false);
    }
    // A cuff's pulse rate.
    void cuffPulse(int perMinute)
    {
        // A cuff's pulse is checked with isCuffReading rather than isPulseRate.
        if (quantity == TrendQuantity::PulseRate && ValueTexts::isCuffReading(perMinute))
            add(perMinute, 0, false);
    }
    void bodyTemperature(int tenthsCelsius)
    {
        if (quantity == TrendQuantity::Temperature && ValueTexts::isTemperature(tenthsCelsius))
            add(tenthsCelsius / 10.0, 0, false);
    }
    void steps(int count)
    {
        if (quantity == TrendQuantity::Steps && ValueTexts::isStepCount(count))
            add(count, 0, false);
    }

private:
    void add(double value, double second, bool outside)
    {
        // Non-blood-pressure points get a second value of 0. A record whose time is invalid yields
        // a point that only an open period keeps.
        points.append({record.time.toDateTime(), value, second, record.flowid, record.checkType, outside});
    }

    const StoredRecord &record;
    const TrendQuantity quantity;
    QVector<TrendPoint> &points;
};

// The same fields the list items show, one case per check type; records holding no single
// measurement (ECG waveforms, sleep, Holter) give none.
void readRecord(const StoredRecord &record, PointSink &sink)
{
    switch (record.checkType) {
    case CheckType::Oximeter: {
        const OxiRecord rec = record.as<OxiRecord>();
        sink.spo2(rec.spo2);
        sink.pulseRate(rec.pr);
        break;
    }
    case CheckType::Thermometer: {
        const TempRecord rec = record.as<TempRecord>();
        if (rec.target == 0) // an object's temperature is no body temperature
            sink.bodyTemperature(rec.temp);
        break;
    }
    case CheckType::Pedometer:
        sink.steps(record.as<PedoRecord>().steps);
        break;
    case CheckType::DailyCheck:
        sink.spo2(record.as<DailyCheckRecord>().spo2);
        break;
    case CheckType::SpotCheck: {
        const SpotCheckRecord rec = record.as<SpotCheckRecord>();
        sink.spo2(rec.oxi);
        sink.bodyTemperature(rec.temp);
        break;
    }
    case CheckType::NibpUser:
    case CheckType::Nibp: {
        const NibpRecord rec = record.as<NibpRecord>();
        // The diastolic value and the pulse are read as their low byte (0..255) before the checks.
        sink.bloodPressure(rec.sys, quint8(rec.dia));
        sink.cuffPulse(quint8(rec.pr));
        break;
    }
    case CheckType::TravixDailyCheck: {
        const TravixDailyCheckRecord rec = record.as<TravixDailyCheckRecord>();
        sink.spo2(rec.spo2);
        sink.pulseRate(rec.pr);
        break;
    }
    case CheckType::Spo2Temp: {
        const Spo2TempRecord rec = record.as<Spo2TempRecord>();
        sink.spo2(rec.spo2);
        sink.pulseRate(rec.pr);
        sink.bodyTemperature(rec.temp);
        break;
    }
    case CheckType::GlucoseUser:
    case CheckType::Glucose: {
        const GlucoseRecord rec = record.as<GlucoseRecord>();
        sink.glucose(rec.glucose, rec.type);
        break;
    }
    case CheckType::MultiTest: {
        const MultiTestRecord rec = record.as<MultiTestRecord>();
        sink.spo2(rec.oxi_spo2);
        sink.pulseRate(rec.oxi_pr);
        // Only temp_way 0 counts as a body temperature, in the same way as the thermometer's
        // target 0.
        if (rec.temp_way == 0)
            sink.bodyTemperature(rec.temp_temperature);
        sink.bloodPressure(rec.bp_sys, rec.bp_dia);
        // glucose_deviceType is passed as the unit: 0 for tenths of mmol/L, 1 for mg/dL.
        sink.glucose(rec.glucose_glucose, rec.glucose_deviceType);
        break;
    }
    default:
        break;
    }
}

// Only blood pressure and glucose get a known range. Blood pressure sets high to the systolic
// limit and secondHigh to the diastolic one; glucose turns tenths into mmol/L, so 39..72 becomes
// 3.9..7.2.
TrendRange normalRange(TrendQuantity quantity)
{
    TrendRange range;
    if (quantity == TrendQuantity::BloodPressure) {
        range.known = true;
        range.high = ResultTexts::HighSystolic;
        range.secondHigh = ResultTexts::HighDiastolic;
    } else if (quantity == TrendQuantity::Glucose) {
        const ResultTexts::GlucoseLimits limits = ResultTexts::glucoseNormalRange();
        range.known = true;
        range.low = limits.low / 10.0;
        range.high = limits.high / 10.0;
    }
    return range;
}

TrendFigures figuresOf(TrendQuantity quantity, const QVector<TrendPoint> &points)
{
    TrendFigures figures;
    figures.count = points.size();
    // count is set before the empty check, so an empty series reports 0 readings and default
    // figures.
    if (points.isEmpty())
        return figures;
    // The extremes are seeded from the first point rather than from 0, so a later larger value
    // still raises max and smaller ones lower min.
    figures.min = figures.max = points.first().value;
    figures.secondMin = figures.secondMax = points.first().second;
    double sum = 0;
    double secondSum = 0;
    int flagged = 0;
    for (const TrendPoint &point : points) {
        sum += point.value;
        secondSum += point.second;
        figures.min = std::min(figures.min, point.value);
        figures.max = std::max(figures.max, point.value);
        figures.secondMin = std::min(figures.secondMin, point.second);
        figures.secondMax = std::max(figures.secondMax, point.second);
        flagged += point.outsideNormal ? 1 : 0;
    }
    figures.mean = sum / points.size();
    figures.secondMean = secondSum / points.size();
    // For blood pressure, share is the fraction flagged high; for glucose, it is the fraction not
    // flagged, that is, within the normal range (3 of 4 gives 0.75). Other quantities keep the
    // default.
    if (quantity == TrendQuantity::BloodPressure)
        figures.share = double(flagged) / points.size();
    else if (quantity == TrendQuantity::Glucose)
        figures.share = double(points.size() - flagged) / points.size();
    return figures;
}

} // namespace

// Span::All returns with both ends invalid, which contains every time; every other span ends at
// now.
TrendPeriod TrendPeriod::last(Span span, const QDateTime &now)
{
    TrendPeriod period;
    switch (span) {
    case Span::Week:
        period.from = now.addDays(-7);
        break;
    case Span::Month:
        period.from = now.addMonths(-1);
        break;
    case Span::ThreeMonths:
        period.from = now.addMonths(-3);
        break;
    case Span::Year:
        period.from = now.addYears(-1);
        break;
    case Span::All:
        return period;
    }
    period.to = now;
    return period;
}

// Whole days, both inclusive, from the start of first to the last millisecond of last; an invalid
// date leaves that end open.
TrendPeriod TrendPeriod::days(const QDate &first, const QDate &last)
{
    TrendPeriod period;
    if (first.isValid())
        period.from = QDateTime(first, QTime(0, 0));
    if (last.isValid())
        period.to = QDateTime(last, QTime(23, 59, 59, 999));
    return period;
}

bool TrendPeriod::contains(const QDateTime &time) const
{
    // A point with no valid time belongs only to a fully open period.
    if (!time.isValid())
        return !from.isValid() && !to.isValid();
    return (!from.isValid() || time >= from) && (!to.isValid() || time <= to);
}

QString TrendPeriod::text() const
{
    // A fully open period gives no text; an open end shows as a blank on its side of the dash.
    if (!from.isValid() && !to.isValid())
        return QString();
    const auto day = [](const QDateTime &end) { return end.isValid() ? end.date().toString(Qt::ISODate) : QString(); };
    return day(from) + QStringLiteral(" \u2013 ") + day(to);
}

TrendSeries TrendBuilder::build(const QVector<StoredRecord> &records, TrendQuantity quantity, const TrendPeriod &period)
{
    TrendSeries series;
    series.quantity = quantity;
    series.normal = normalRange(quantity);
    for (const StoredRecord &record : records) {
        // Each record fills its own vector, so the period is tested point by point.
        QVector<TrendPoint> points;
        PointSink sink(record, quantity, points);
        readRecord(record, sink);
        for (const TrendPoint &point : qAsConst(points)) {
            if (period.contains(point.time))
                series.points.append(point);
        }
    }
    // Oldest first; records of one moment keep the order they came in.
    std::stable_sort(series.points.begin(), series.points.end(),
                     [](const TrendPoint &a, const TrendPoint &b) { return a.time < b.time; });
    series.figures = figuresOf(quantity, series.points);
    return series;
}

QVector<TrendSeries> TrendBuilder::buildAll(const QVector<StoredRecord> &records, const TrendPeriod &period)
{
    QVector<TrendSeries> all;
    // Follows the table order and leaves out any quantity with no points in the period.
    for (const TrendQuantity quantity : quantities()) {
        TrendSeries series = build(records, quantity, period);
        if (!series.points.isEmpty())
            all.append(series);
    }
    return all;
}

const QVector<TrendQuantity> &TrendBuilder::quantities()
{
    static const QVector<TrendQuantity> all = [] {
        QVector<TrendQuantity> list;
        for (const QuantityEntry &entry : Quantities)
            list.append(entry.quantity);
        return list;
    }();
    return all;
}

QString TrendBuilder::title(TrendQuantity quantity)
{
    return tr(entryOf(quantity).title);
}

QString TrendBuilder::unit(TrendQuantity quantity)
{
    // Only "steps" is translated; the other units are UTF-8 symbols shown as they are.
    return quantity == TrendQuantity::Steps ? tr("steps") : QString::fromUtf8(entryOf(quantity).unit);
}

QString TrendBuilder::key(TrendQuantity quantity)
{
    return QLatin1String(entryOf(quantity).key);
}

// An unknown key returns false and leaves *quantity untouched.
bool TrendBuilder::quantityFromKey(const QString &key, TrendQuantity *quantity)
{
    for (const QuantityEntry &entry : Quantities) {
        if (key == QLatin1String(entry.key)) {
            *quantity = entry.quantity;
            return true;
        }
    }
    return false;
}

QString TrendBuilder::number(TrendQuantity quantity, double value)
{
    return QString::number(value, 'f', entryOf(quantity).decimals);
}

QStringList TrendBuilder::figureLines(const TrendSeries &series)
{
    const TrendQuantity q = series.quantity;
    const TrendFigures &f = series.figures;
    const bool bp = q == TrendQuantity::BloodPressure;
    const QString unitText = unit(q);
    // Figures one decimal finer than the values: a mean of whole numbers is rarely whole.
    const auto mean = [q](double value) { return QString::number(value, 'f', entryOf(q).decimals + 1); };
    const auto pair = [&](const QString &first, const QString &second) {
        // Blood pressure shows "systolic / diastolic unit"; every other quantity shows its value
        // and unit only.
        return (bp ? first + QStringLiteral(" / ") + second : first) + QLatin1Char(' ') + unitText;
    };
    QStringList lines{tr("Readings: %1").arg(f.count)};
    // An empty series gives only the readings line.
    if (f.count == 0)
        return lines;
    lines << tr("Mean: %1").arg(pair(mean(f.mean), mean(f.secondMean)))
          << tr("Lowest: %1").arg(pair(number(q, f.min), number(q, f.secondMin)))
          << tr("Highest: %1").arg(pair(number(q, f.max), number(q, f.secondMax)));
    // share is shown as a whole percentage: 0.333 gives "33%".
    if (bp)
        lines << tr("At or above %1/%2 mmHg: %3%")
                     .arg(ResultTexts::HighSystolic)
                     .arg(ResultTexts::HighDiastolic)
                     .arg(QString::number(f.share * 100, 'f', 0));
    else if (q == TrendQuantity::Glucose)
        lines << tr("In the normal range (%1–%2 mmol/L): %3%")
                     .arg(number(q, series.normal.low), number(q, series.normal.high),
                          QString::number(f.share * 100, 'f', 0));
    return lines;
}
