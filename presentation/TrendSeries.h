#pragma once

#include "db/StoredRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVector>

// The quantities a patient's values are followed by over time, one series each.
enum class TrendQuantity
{
    BloodPressure, // systolic, with diastolic as the point's second value (mmHg)
    Glucose,       // mmol/L, whatever unit the monitor stored
    Spo2,          // %
    PulseRate,     // /min, of oximeters and cuffs
    Temperature,   // body temperature, degrees Celsius
    Steps,         // pedometer counts
};

// One measurement in a series, with the key that opens its record.
struct TrendPoint
{
    QDateTime time;
    double value = 0;
    double second = 0; // blood pressure: the diastolic pressure; otherwise 0
    QString flowid;
    int checkType = 0;
    bool outsideNormal = false; // by the same limits as the record's result text
};

// The band a chart shades as normal; known only where a result table sets it.
struct TrendRange
{
    bool known = false;
    double low = 0;
    double high = 0;       // blood pressure: readings below it (and below secondHigh) are normal
    double secondHigh = 0; // blood pressure: the diastolic limit
};

struct TrendFigures
{
    int count = 0;
    double mean = 0;
    double min = 0;
    double max = 0;
    double secondMean = 0; // blood pressure: of the diastolic pressures
    double secondMin = 0;
    double secondMax = 0;
    // Blood pressure: the share of readings at or above 140/90; glucose: the share in the normal
    // range; 0..1. Other quantities: 0.
    double share = 0;
};

struct TrendSeries
{
    TrendQuantity quantity = TrendQuantity::BloodPressure;
    QVector<TrendPoint> points; // oldest first
    TrendRange normal;
    TrendFigures figures;
};

// A span of time, either end open when invalid.
struct TrendPeriod
{
    enum class Span
    {
        Week,
        Month,
        ThreeMonths,
        Year,
        All,
    };

    QDateTime from;
    QDateTime to;

    // The span ending at now.
    static TrendPeriod last(Span span, const QDateTime &now);
    // From the start of one day to the end of another; either may be invalid (open).
    static TrendPeriod days(const QDate &first, const QDate &last);
    bool contains(const QDateTime &time) const;
    // The days it spans, "2024-03-01 – 2024-03-31" (an open end left blank); "" for all time.
    QString text() const;
};

// Builds the series from stored records of any types and monitors, reading each value from the
// record's own fields by the validity rules of ValueTexts (what the list shows as "--" is no
// point) and judging it by the limits of ResultTexts.
class TrendBuilder
{
    Q_DECLARE_TR_FUNCTIONS(TrendBuilder)
public:
    static TrendSeries build(const QVector<StoredRecord> &records, TrendQuantity quantity, const TrendPeriod &period);
    // Every quantity that has at least one point, in the order of TrendQuantity.
    static QVector<TrendSeries> buildAll(const QVector<StoredRecord> &records, const TrendPeriod &period);

    static const QVector<TrendQuantity> &quantities();
    static QString title(TrendQuantity quantity); // translated, e.g. "Blood pressure"
    static QString unit(TrendQuantity quantity);  // "mmHg", "mmol/L", "%", "/min", "℃", "steps"
    static QString key(TrendQuantity quantity);   // untranslated: "bp", "glucose", "spo2", "pulse", "temp", "steps"
    static bool quantityFromKey(const QString &key, TrendQuantity *quantity);
    // The figures as lines under a chart ("Count: 3", "Mean: 120.0 / 80.0 mmHg", ...).
    static QStringList figureLines(const TrendSeries &series);
    // A value as the figures and exports write it: whole numbers for pressures, pulse, SpO2 and
    // steps, one decimal for glucose and temperature.
    static QString number(TrendQuantity quantity, double value);
};
