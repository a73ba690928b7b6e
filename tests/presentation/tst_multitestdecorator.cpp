/*
 * Checks the texts a MultiTestDataDecorator gives for one multi-test record. It covers each
 * measurement's value with its unit, the range edges past which a value turns into "--", the
 * accessors that can hand their unit back through an out-parameter, and the result phrases. Each
 * case builds a record, sets only the fields it needs, wraps it with a Celsius flag and compares
 * strings. Fields left at their defaults show as no measurement.
 */
#include "presentation/MultiTestDataDecorator.h"

#include <QtTest>

class TestMultiTestDecorator : public QObject
{
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void unitApart();
    void results();
};

namespace {

// Sets the multi-test field a data row names.
void setField(MultiTestRecord &r, const QString &field, int value)
{
    // A field name outside these five leaves the record untouched. shown.value() then returns an
    // empty string for that name, so such a data row fails the comparison in values().
    if (field == "hr")
        r.ecg_hr = quint16(value);
    else if (field == "pr")
        r.oxi_pr = quint16(value);
    else if (field == "qrs")
        r.ecg_qrs = quint16(value);
    else if (field == "spo2")
        r.oxi_spo2 = quint8(value);
    else if (field == "temp")
        r.temp_temperature = quint16(value);
}

} // namespace

void TestMultiTestDecorator::values_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("text");
    // The rows come in pairs that pin the edges of each range. HR 28 is shown while 27 and 256 are
    // not, PR 250 is shown while 24 is not, and QRS 205 and SpO2 58 are the last values shown.
    // Temperature is in tenths: 365 gives 36.5 ℃, or 36.5 × 9/5 + 32 = 97.7 ℉, and 0 gives "--".
    QTest::newRow("HR 28") << "hr" << 28 << true << "28/min";
    QTest::newRow("HR 27") << "hr" << 27 << true << "--";
    QTest::newRow("HR 256") << "hr" << 256 << true << "--";
    QTest::newRow("PR 250") << "pr" << 250 << true << "250/min";
    QTest::newRow("PR 24") << "pr" << 24 << true << "--";
    QTest::newRow("QRS 205") << "qrs" << 205 << true << "205ms";
    QTest::newRow("QRS 206") << "qrs" << 206 << true << "--";
    QTest::newRow("SpO2 58") << "spo2" << 58 << true << "58%";
    QTest::newRow("SpO2 57") << "spo2" << 57 << true << "--";
    QTest::newRow("365 Celsius") << "temp" << 365 << true << "36.5\u2103";
    QTest::newRow("365 Fahrenheit") << "temp" << 365 << false << "97.7\u2109";
    QTest::newRow("no temperature") << "temp" << 0 << true << "--";
}

void TestMultiTestDecorator::values()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(bool, celsius);
    QFETCH(QString, text);
    MultiTestRecord record;
    setField(record, field, value);
    const MultiTestDataDecorator decorator(record, celsius);
    // All five accessors are read for every row, and only the one the row's field names is
    // compared. The other four still run on fields left at their defaults.
    const QMap<QString, QString> shown{{"hr", decorator.ecgHeartRate()},
                                       {"pr", decorator.pulseRate()},
                                       {"qrs", decorator.qrs()},
                                       {"spo2", decorator.spo2()},
                                       {"temp", decorator.temperature()}};
    QCOMPARE(shown.value(field), text);
}

void TestMultiTestDecorator::unitApart()
{
    MultiTestRecord record;
    // A valid QT keeps its half and the slash even when QTc is out of range, giving "400/--".
    record.ecg_qt = 400;
    record.ecg_qtc = 700; // out of its range: shown as "--" beside a valid QT
    record.bp_sys = 120;
    record.glucose_glucose = 55;
    const MultiTestDataDecorator decorator(record, true);
    QString unit;
    // Given an out-parameter, qtQtc and glucose return the number alone and write the unit there.
    // Without one, the unit is appended. The glucose unit carries a leading space and "ms" does
    // not.
    QCOMPARE(decorator.qtQtc(&unit), QString("400/--"));
    QCOMPARE(unit, QString("ms"));
    QCOMPARE(decorator.qtQtc(), QString("400/--ms"));
    // Only the systolic value is set, so the diastolic half shows "--" and the unit stays.
    QCOMPARE(decorator.bloodPressure(), QString("120/--mmHg"));
    // With the device type left at its default, 55 is read in tenths of mmol/L: 5.5.
    QCOMPARE(decorator.glucose(), QString("5.5 mmol/L"));
    QCOMPARE(decorator.glucose(&unit), QString("5.5"));
    QCOMPARE(unit, QString(" mmol/L"));

    MultiTestRecord empty;
    empty.ecg_qt = 100;
    empty.ecg_qtc = 100;
    empty.glucose_glucose = 140;
    empty.glucose_deviceType = 1;
    const MultiTestDataDecorator outOfRange(empty, true);
    // With both QT and QTc out of range the text collapses to a bare "--". With no pressure at all
    // it is "--/--" with no unit.
    QCOMPARE(outOfRange.qtQtc(), QString("--"));
    QCOMPARE(outOfRange.bloodPressure(), QString("--/--"));
    // Device type 1 reads 140 as mg/dL. Type 3 below gives an empty string, not "--".
    QCOMPARE(outOfRange.glucose(), QString("140 mg/dL"));
    empty.glucose_deviceType = 3;
    QCOMPARE(MultiTestDataDecorator(empty, true).glucose(), QString());
}

void TestMultiTestDecorator::results()
{
    MultiTestRecord record;
    record.glucose_glucose = 140;
    record.glucose_deviceType = 1;
    record.bp_sys = 139;
    record.bp_dia = 89;
    record.oxi_face = 1;
    record.temp_temperature = 380;
    record.temp_face = 1;
    record.ecg_result = 0x22;
    const MultiTestDataDecorator decorator(record, true);
    QCOMPARE(decorator.glucoseResult(), QString("normal range blood glucose"));
    QCOMPARE(decorator.bloodPressureResult(), QString("Normal range blood pressure"));
    // oxi_face 1 alone gives "Low Blood Oxygen" though no SpO2 value is set, so this result
    // follows the face flag, not the value.
    QCOMPARE(decorator.oximetryResult(), QString("Low Blood Oxygen"));
    QCOMPARE(decorator.temperatureResult(), QString("exception temp"));
    QCOMPARE(decorator.ecgResult(), QString("Low Heart Rate,Irregular ECG Rhythm"));
    // The temperature result needs a temperature: with temp_face still 1, a temperature of 0 gives
    // "--" instead of "exception temp".
    record.temp_temperature = 0;
    QCOMPARE(MultiTestDataDecorator(record, true).temperatureResult(), QString("--"));
}

QTEST_GUILESS_MAIN(TestMultiTestDecorator)
#include "tst_multitestdecorator.moc"
