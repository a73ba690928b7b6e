#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The fixed tables that turn the result codes of the records into the texts and icons shown
// everywhere: the record list, the reports and kelvo-cli. Texts are translated in the context
// "ResultTexts"; icons are resource paths, empty for none.
class ResultTexts
{
    Q_DECLARE_TR_FUNCTIONS(ResultTexts)
public:
    // ECG analysis byte: 0 "Regular ECG Rhythm", 255 "Unable to Analyze", otherwise one text per
    // set bit from bit 0, at most maxCount of them (bit 7 alone gives none).
    static QStringList ecgAnalysisTexts(int code, int maxCount);
    // Pulse (heart-beat) code, signed 16 bits.
    static QString pulseResultText(int code);
    // The ECG result of a Daily Check, from its detail header's result byte: a model-53 monitor
    // writes its pulse-result code there, the others the ECG analysis bits (two texts at most).
    // The list item and the report both show this.
    static QString dailyCheckResult(int headerResult, int modelCode);
    // The same findings one by one, as an annotation splits them.
    static QStringList dailyCheckFindings(int headerResult, int modelCode);
    static QString bandwidthText(bool wideFilter);
    // The same untranslated, for file headers: "Normal bandwidth" or "Wide bandwidth" (the
    // monitors give no cut-off frequencies).
    static QString bandwidthName(bool wideFilter);
    // 0 ":/happy", 1 ":/sad", otherwise none.
    static QString faceIcon(int code);
    // A pressure at or above either limit is "High range blood pressure"; the trends count the
    // same readings as high.
    static constexpr int HighSystolic = 140;
    static constexpr int HighDiastolic = 90;
    static bool isHighBloodPressure(int systolic, int diastolic)
    {
        return systolic >= HighSystolic || diastolic >= HighDiastolic;
    }
    static QString bloodPressureResult(int systolic, int diastolic);
    static QString bloodOxygenResult(int code);
    // A Spot Check's temperature face: 0 normal, 1 abnormal, otherwise empty (and no face).
    static QString bodyTemperatureResult(int code);
    static QString sleepOxygenIcon(int code);
    static QString sleepOxygenResult(int code);
    static QString measuringModeText(int code);
    static QString measuringModeName(int code); // untranslated, for exports
    static QString userLetter(int code);

    struct Lead
    {
        bool known = false; // other codes set nothing
        QString lead;
        QString leadName; // the lead as the device names it, untranslated (exports)
        QString cable;
        int cableFlag = 0;
    };
    static Lead ecgRecorderLead(int code);
    static Lead dailyCheckLead(int code);

    struct GlucoseClass
    {
        int k = 0; // the classification value: tenths of mmol/L
        QString text;
        QString icon;
    };
    // value in the record's unit: 0 tenths of mmol/L, 1 mg/dL; any other unit gives k = 0.
    static GlucoseClass glucoseClass(int value, int unit);
    // The normal class of the table above, in tenths of mmol/L (both ends included), and whether
    // a value falls in it by the same classification.
    struct GlucoseLimits
    {
        int low = 0;
        int high = 0;
    };
    static GlucoseLimits glucoseNormalRange();
    static bool isGlucoseInNormalRange(int value, int unit);

    // The findings of an RD70 ECG record's diagnosis codes; abnormal when any code is not 0.
    static QStringList ecgDiagnosisTexts(const QList<int> &codes, bool &abnormal);
};
