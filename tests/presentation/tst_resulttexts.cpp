/*
 * Checks ResultTexts, which turns measurement result codes into display strings and icon paths,
 * using data-driven Qt tests. Each *_data slot fills named columns, one row per case. The slot
 * with the same name fetches one row at a time and compares the real call against it. Together the
 * rows fix the rules the tables must keep: the bit order and cut-off for multi-flag ECG codes,
 * which flag wins in pulse codes, the limits for blood pressure and glucose, and empty strings for
 * codes outside a table.
 */
#include "presentation/ResultTexts.h"

#include <QtTest>

class TestResultTexts : public QObject
{
    Q_OBJECT
private slots:
    void ecgAnalysis_data();
    void ecgAnalysis();
    void pulseResult_data();
    void pulseResult();
    void bloodPressure_data();
    void bloodPressure();
    void smallTables();
    void leads_data();
    void leads();
    void glucose_data();
    void glucose();
    void ecgDiagnosis_data();
    void ecgDiagnosis();
};

void TestResultTexts::ecgAnalysis_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("0 regular") << 0 << 2 << QStringList{"Regular ECG Rhythm"};
    QTest::newRow("255 unanalysable") << 255 << 2 << QStringList{"Unable to Analyze"};
    // 0x81 sets bits 0 and 7. Only bit 0 yields a text, so bit 7 is carried without a text of its
    // own.
    QTest::newRow("0x81: bit 7 adds nothing") << 0x81 << 2 << QStringList{"High Heart Rate"};
    QTest::newRow("bit 7 alone: no text") << 0x80 << 2 << QStringList{};
    // 0x64 sets bits 2, 5 and 6. Texts come in rising bit order, so the third and sixth texts of
    // the full list appear, and bit 6's "Suspected Premature Beat" falls past maxCount 2.
    QTest::newRow("bit order, cut at two") << 0x64 << 2 << QStringList{"High QRS Value", "Irregular ECG Rhythm"};
    QTest::newRow("cut at one") << 0x64 << 1 << QStringList{"High QRS Value"};
    // With all seven low bits set and maxCount 7, the whole list is expected in bit order 0 to 6.
    QTest::newRow("all seven") << 0x7F << 7
                               << QStringList{"High Heart Rate",         "Low Heart Rate", "High QRS Value",
                                              "High ST Value",           "Low ST Value",   "Irregular ECG Rhythm",
                                              "Suspected Premature Beat"};
}

void TestResultTexts::ecgAnalysis()
{
    QFETCH(int, code);
    QFETCH(int, maxCount);
    QFETCH(QStringList, texts);
    // maxCount caps how many texts come back; it does not change which bits are read.
    QCOMPARE(ResultTexts::ecgAnalysisTexts(code, maxCount), texts);
}

void TestResultTexts::pulseResult_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("-1") << -1 << "Poor signal";
    QTest::newRow("-2") << -2 << "Poor pulse signal";
    QTest::newRow("0") << 0 << "Regular heart beat";
    // 5 sets bits 0 and 2. The irregular text is expected rather than the fast one, so bit 2 is
    // tested before bits 0 and 1.
    QTest::newRow("5: bit 2 before bits 0 and 1") << 5 << "Irregular heart beat";
    // -32768 has bit 15 set as a 16-bit value. A negative code other than -1 and -2 must reach the
    // bit tests, not a poor-signal text.
    QTest::newRow("bit 15 (a negative code other than -1, -2)") << -32768 << "Irregular heart beat";
    QTest::newRow("1 fast") << 1 << "Fast heart rate";
    QTest::newRow("2 slow") << 2 << "Slow heart rate";
    // 3 sets both bit 0 and bit 1, and the fast text wins.
    QTest::newRow("3: fast is tested first") << 3 << "Fast heart rate";
}

void TestResultTexts::pulseResult()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(ResultTexts::pulseResultText(code), text);
}

void TestResultTexts::bloodPressure_data()
{
    QTest::addColumn<int>("systolic");
    QTest::addColumn<int>("diastolic");
    QTest::addColumn<QString>("text");
    // These rows pin the limits: systolic 140 alone or diastolic 90 alone is enough for high,
    // while 139/89 stays normal.
    QTest::newRow("139/89 normal") << 139 << 89 << "Normal range blood pressure";
    QTest::newRow("140/60 high") << 140 << 60 << "High range blood pressure";
    QTest::newRow("120/90 high") << 120 << 90 << "High range blood pressure";
    // A zero systolic is unanalysable whatever the diastolic. The 1/1 row shows that any nonzero
    // pair below the limits counts as normal.
    QTest::newRow("0/80 unanalysable") << 0 << 80 << "Unable to Analyze";
    QTest::newRow("1/1 normal") << 1 << 1 << "Normal range blood pressure";
}

void TestResultTexts::bloodPressure()
{
    QFETCH(int, systolic);
    QFETCH(int, diastolic);
    QFETCH(QString, text);
    QCOMPARE(ResultTexts::bloodPressureResult(systolic, diastolic), text);
}

void TestResultTexts::smallTables()
{
    QCOMPARE(ResultTexts::bandwidthText(false), QString("Normal"));
    QCOMPARE(ResultTexts::bandwidthText(true), QString("Wide"));
    QCOMPARE(ResultTexts::faceIcon(0), QString(":/happy"));
    QCOMPARE(ResultTexts::faceIcon(1), QString(":/sad"));
    // A code outside the table gives an empty path, not a default icon.
    QCOMPARE(ResultTexts::faceIcon(2), QString());
    QCOMPARE(ResultTexts::bloodOxygenResult(0), QString("Normal Blood Oxygen"));
    QCOMPARE(ResultTexts::bloodOxygenResult(1), QString("Low Blood Oxygen"));
    // Any blood oxygen code other than 0 and 1 falls to the unanalysable text, as 7 shows.
    QCOMPARE(ResultTexts::bloodOxygenResult(7), QString("Unable to Analyze"));
    QCOMPARE(ResultTexts::sleepOxygenResult(0), QString("No abnormalities detected"));
    QCOMPARE(ResultTexts::sleepOxygenIcon(0), QString(":/happy"));
    QCOMPARE(ResultTexts::sleepOxygenResult(1), QString("Blood Oxygen drops detected"));
    QCOMPARE(ResultTexts::sleepOxygenIcon(1), QString(":/sad"));
    QCOMPARE(ResultTexts::sleepOxygenResult(2), QString("Unable to Analyze"));
    QCOMPARE(ResultTexts::sleepOxygenIcon(2), QString());
    const QStringList modes{ResultTexts::measuringModeText(0), ResultTexts::measuringModeText(1),
                            ResultTexts::measuringModeText(2), ResultTexts::measuringModeText(3),
                            ResultTexts::measuringModeText(4), ResultTexts::measuringModeText(5)};
    QCOMPARE(modes, (QStringList{"", "MODE I", "MODE II", "MODE I", "MODE II", ""}));
    QCOMPARE(ResultTexts::userLetter(1), QString("A"));
    QCOMPARE(ResultTexts::userLetter(2), QString("B"));
    QCOMPARE(ResultTexts::userLetter(3), QString());
}

void TestResultTexts::leads_data()
{
    QTest::addColumn<bool>("dailyCheck");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("cable");
    QTest::addColumn<int>("cableFlag");
    QTest::newRow("recorder 1") << false << 1 << true << "LEAD I"
                                << "No" << 0;
    QTest::newRow("recorder 4") << false << 4 << true << "LEAD II"
                                << "Yes" << 1;
    // Code 5 is known and sets cableFlag 1 yet has no cable text, so cable and cableFlag are
    // checked separately.
    QTest::newRow("recorder 5: no cable text") << false << 5 << true << "LEAD Lumo" << QString() << 1;
    QTest::newRow("recorder 6: nothing") << false << 6 << false << QString() << QString() << 0;
    QTest::newRow("daily check 3") << true << 3 << true << "Lead I"
                                   << "Yes" << 1;
    QTest::newRow("daily check 5") << true << 5 << true << "Lead II"
                                   << "No" << 0;
    QTest::newRow("daily check 6") << true << 6 << true << "Chest Lead"
                                   << "No" << 0;
    // The two lead tables differ. Daily check 0 is unknown, while recorder codes 1, 4 and 5 are
    // known and 6 is not. An unknown code gives empty texts and flag 0.
    QTest::newRow("daily check 0: nothing") << true << 0 << false << QString() << QString() << 0;
}

void TestResultTexts::leads()
{
    QFETCH(bool, dailyCheck);
    QFETCH(int, code);
    QFETCH(bool, known);
    QFETCH(QString, lead);
    QFETCH(QString, cable);
    QFETCH(int, cableFlag);
    // Both lead lookups return the same Lead struct, so one set of columns serves either table,
    // chosen by dailyCheck.
    const ResultTexts::Lead result =
        dailyCheck ? ResultTexts::dailyCheckLead(code) : ResultTexts::ecgRecorderLead(code);
    QCOMPARE(result.known, known);
    QCOMPARE(result.lead, lead);
    QCOMPARE(result.cable, cable);
    QCOMPARE(result.cableFlag, cableFlag);
}

void TestResultTexts::glucose_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    // Rows with unit 1 are in mg/dL and rows with unit 0 are in mmol/L held as tenths. k is the
    // class number returned alongside the text and icon.
    QTest::newRow("100 mg/dL") << 100 << 1 << 50 << "normal range blood glucose"
                               << ":/happy";
    QTest::newRow("70 mg/dL") << 70 << 1 << 30 << "Low range blood glucose"
                              << ":/sad";
    QTest::newRow("250 mg/dL") << 250 << 1 << 130 << "High range blood glucose"
                               << ":/sad";
    QTest::newRow("5.5 mmol/L") << 55 << 0 << 55 << "normal range blood glucose"
                                << ":/happy";
    // A value below or above every class returns k equal to the value itself, the unanalysable
    // text and no icon.
    QTest::newRow("1.0 mmol/L: below every range") << 10 << 0 << 10 << "Unable to analyze" << QString();
    QTest::newRow("33.4 mmol/L: above every range") << 334 << 0 << 334 << "Unable to analyze" << QString();
    // An unknown unit returns k 0 instead.
    QTest::newRow("another unit") << 55 << 2 << 0 << "Unable to analyze" << QString();
}

void TestResultTexts::glucose()
{
    QFETCH(int, value);
    QFETCH(int, unit);
    QFETCH(int, k);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    const ResultTexts::GlucoseClass result = ResultTexts::glucoseClass(value, unit);
    QCOMPARE(result.k, k);
    QCOMPARE(result.text, text);
    QCOMPARE(result.icon, icon);
}

void TestResultTexts::ecgDiagnosis_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("abnormal");
    QTest::addColumn<QStringList>("texts");
    // Code 0 is dropped once another code is present, and the duplicate 3s give one text. The flag
    // is set because abnormal texts were found.
    QTest::newRow("0, 3, 3, 14") << QList<int>{0, 3, 3, 14} << true << QStringList{"VPB Trigeminy", "AFib"};
    QTest::newRow("0, 0") << QList<int>{0, 0} << false << QStringList{"No Abnormalities"};
    // 15 lies above the table and is skipped, while 9 still counts.
    QTest::newRow("codes above 14 skipped") << QList<int>{15, 9} << true << QStringList{"Bradycardia"};
    // An empty list gives no texts and clears the flag.
    QTest::newRow("none") << QList<int>{} << false << QStringList{};
}

void TestResultTexts::ecgDiagnosis()
{
    QFETCH(QList<int>, codes);
    QFETCH(bool, abnormal);
    QFETCH(QStringList, texts);
    // The flag starts at the opposite of the expected value, so the second compare passes only if
    // ecgDiagnosisTexts writes the flag in every row.
    bool isAbnormal = !abnormal;
    QCOMPARE(ResultTexts::ecgDiagnosisTexts(codes, isAbnormal), texts);
    QCOMPARE(isAbnormal, abnormal);
}

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestResultTexts)
#include "tst_resulttexts.moc"
