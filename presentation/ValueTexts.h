#pragma once

#include <QString>

// One formatting of each measured value, with its validity range: the list items, the report
// pages and kelvo-cli all show a value through these. A value outside its range is "--".
class ValueTexts
{
public:
    static QString placeholder() { return QStringLiteral("--"); }
    static bool within(int value, int low, int high) { return value >= low && value <= high; }

    // Whether a value is a measurement at all: what the texts below show as a number. The FHIR
    // export sends exactly these and leaves out what the list shows as "--".
    static bool isHeartRate(int perMinute) { return within(perMinute, 28, 255); }
    static bool isPulseRate(int perMinute) { return within(perMinute, 25, 250); }
    static bool isSpo2(int percent) { return within(percent, 58, 100); }
    static bool isTemperature(int tenthsCelsius) { return tenthsCelsius != 0; }
    // A cuff's systolic or diastolic pressure or its pulse rate: 0 is no reading.
    static bool isCuffReading(int value) { return value > 0; }
    // In unit 0 (tenths of mmol/L) or 1 (mg/dL); 0 and any other unit are no value.
    static bool isGlucose(int value, int unit) { return value != 0 && (unit == 0 || unit == 1); }
    static bool isStepCount(int steps) { return steps >= 0; }

    // The number alone, or "--" (the units follow in the callers' own forms).
    static QString heartRateNumber(int perMinute); // 28..255
    static QString pulseRateNumber(int perMinute); // 25..250
    static QString qrsNumber(int ms);              // 25..205
    static QString qtNumber(int ms);               // 181..900
    static QString qtcNumber(int ms);              // 241..600
    static QString spo2Number(int percent);        // 58..100
    static QString sleepSpo2Number(int percent);   // 67..100
    static QString perfusionIndex(int tenths);     // 1..200, "%.1f" of tenths / 10

    static QString heartRate(int perMinute); // "72/min"
    static QString pulseRate(int perMinute); // "72/min"
    static QString qrs(int ms);              // "96ms"
    static QString qtQtc(int qt, int qtc);   // "380/410ms", either side "--"
    static QString spo2(int percent);        // "97%"
    // ST in hundredths of a millivolt, -90..90: "+0.05mV", "-0.05mV"; otherwise "--".
    static QString st(int hundredths);

    // Tenths of a degree Celsius; 0 is no value ("--"). Celsius "36.5℃"; Fahrenheit in whole
    // tenths first, as the monitors round: 365 gives "97.7℉".
    static QString temperature(int tenthsCelsius, bool celsius);
    static QString temperatureNumber(int tenthsCelsius, bool celsius);
    static QString temperatureUnit(bool celsius);

    // Glucose in the record's own unit: 0 tenths of mmol/L ("5.5 mmol/L"), 1 mg/dL ("140 mg/dL");
    // 0 is no value ("--"), another unit gives "".
    static QString glucose(int value, int unit);
    static QString glucoseNumber(int value, int unit);
    static QString glucoseUnit(int unit);

    // "%.<decimals>f" of units / 10^decimals (decimals 1 or 2), from the integer itself: every
    // record of a listing has several, and the result is the same digits.
    static QString fixed(qint64 units, int decimals);

    // "%02d:%02d:%02d" of a number of seconds.
    static QString clock(qint64 seconds);
    // "%1s" under a minute, "%1m%2s" under an hour, otherwise "%1h%2m".
    static QString length(qint64 seconds);
};
