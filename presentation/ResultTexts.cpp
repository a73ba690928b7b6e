/*
 * Turns the result codes stored in records into translated texts, resource-path icons and lead
 * details. Static tables hold untranslated source strings marked with QT_TRANSLATE_NOOP, which are
 * translated at lookup through ResultTexts::tr, and two templates scan the code and lead tables.
 * Bitfield, signed and threshold codes are decoded directly in code. Glucose classification and
 * the normal glucose range both read GlucoseRanges, and the trend code reuses the blood pressure
 * limits and the glucose normal range.
 */
#include "presentation/ResultTexts.h"

#include "records/DevFilter.h"
#include <algorithm>
#include <iterator>

namespace {

// A result code and its untranslated source text; lookUp translates the text only when the code
// matches.
struct CodeText
{
    int code;
    const char *text;
};

// Bit order: the first set bit is listed first.
const char *const EcgAnalysisBits[] = {
    QT_TRANSLATE_NOOP("ResultTexts", "High Heart Rate"),
    QT_TRANSLATE_NOOP("ResultTexts", "Low Heart Rate"),
    QT_TRANSLATE_NOOP("ResultTexts", "High QRS Value"),
    QT_TRANSLATE_NOOP("ResultTexts", "High ST Value"),
    QT_TRANSLATE_NOOP("ResultTexts", "Low ST Value"),
    QT_TRANSLATE_NOOP("ResultTexts", "Irregular ECG Rhythm"),
    QT_TRANSLATE_NOOP("ResultTexts", "Suspected Premature Beat"),
};

// Indexed directly by diagnosis code 0..14; ecgDiagnosisTexts drops any code outside this range.
const char *const EcgDiagnoses[] = {
    QT_TRANSLATE_NOOP("ResultTexts", "No Abnormalities"),
    QT_TRANSLATE_NOOP("ResultTexts", "Missed Beat"),
    QT_TRANSLATE_NOOP("ResultTexts", "Accidental VPB"),
    QT_TRANSLATE_NOOP("ResultTexts", "VPB Trigeminy"),
    QT_TRANSLATE_NOOP("ResultTexts", "VPB Bigeminy"),
    QT_TRANSLATE_NOOP("ResultTexts", "VPB Couple"),
    QT_TRANSLATE_NOOP("ResultTexts", "VPB runs of 3"),
    QT_TRANSLATE_NOOP("ResultTexts", "VPB runs of 4"),
    QT_TRANSLATE_NOOP("ResultTexts", "VPB RonT"),
    QT_TRANSLATE_NOOP("ResultTexts", "Bradycardia"),
    QT_TRANSLATE_NOOP("ResultTexts", "Tachycardia"),
    QT_TRANSLATE_NOOP("ResultTexts", "Arrhythmia"),
    QT_TRANSLATE_NOOP("ResultTexts", "ST Elevation"),
    QT_TRANSLATE_NOOP("ResultTexts", "ST Depression"),
    QT_TRANSLATE_NOOP("ResultTexts", "AFib"),
};

// Any code but 0 or 1 falls back to "Unable to Analyze" in bloodOxygenResult.
const CodeText BloodOxygen[] = {
    {0, QT_TRANSLATE_NOOP("ResultTexts", "Normal Blood Oxygen")},
    {1, QT_TRANSLATE_NOOP("ResultTexts", "Low Blood Oxygen")},
};

// The face a Spot Check gives its body temperature, in words beside it.
const CodeText BodyTemperature[] = {
    {0, QT_TRANSLATE_NOOP("ResultTexts", "Normal body temperature")},
    {1, QT_TRANSLATE_NOOP("ResultTexts", "Abnormal body temperature")},
};

const CodeText SleepOxygen[] = {
    {0, QT_TRANSLATE_NOOP("ResultTexts", "No abnormalities detected")},
    {1, QT_TRANSLATE_NOOP("ResultTexts", "Blood Oxygen drops detected")},
};

// Codes 1 and 3 both give "MODE I", and 2 and 4 both give "MODE II", so a text cannot be mapped
// back to a single code.
const CodeText MeasuringModes[] = {
    {1, QT_TRANSLATE_NOOP("ResultTexts", "MODE I")},
    {2, QT_TRANSLATE_NOOP("ResultTexts", "MODE II")},
    {3, QT_TRANSLATE_NOOP("ResultTexts", "MODE I")},
    {4, QT_TRANSLATE_NOOP("ResultTexts", "MODE II")},
};

// cableFlag is 1 wherever the cable text is "Yes"; a null cable becomes an empty cable string.
struct LeadEntry
{
    int code;
    const char *lead;
    const char *cable;
    int cableFlag;
};

// Code 5 has no cable text but still sets cableFlag 1.
const LeadEntry EcgRecorderLeads[] = {
    {1, QT_TRANSLATE_NOOP("ResultTexts", "LEAD I"), QT_TRANSLATE_NOOP("ResultTexts", "No"), 0},
    {2, QT_TRANSLATE_NOOP("ResultTexts", "LEAD II"), QT_TRANSLATE_NOOP("ResultTexts", "No"), 0},
    {3, QT_TRANSLATE_NOOP("ResultTexts", "LEAD I"), QT_TRANSLATE_NOOP("ResultTexts", "Yes"), 1},
    {4, QT_TRANSLATE_NOOP("ResultTexts", "LEAD II"), QT_TRANSLATE_NOOP("ResultTexts", "Yes"), 1},
    {5, QT_TRANSLATE_NOOP("ResultTexts", "LEAD Lumo"), nullptr, 1},
};

// Codes 2 and 5 give the same lead and cable, and differ only in their code.
const LeadEntry DailyCheckLeads[] = {
    {1, QT_TRANSLATE_NOOP("ResultTexts", "Lead I"), QT_TRANSLATE_NOOP("ResultTexts", "No"), 0},
    {2, QT_TRANSLATE_NOOP("ResultTexts", "Lead II"), QT_TRANSLATE_NOOP("ResultTexts", "No"), 0},
    {3, QT_TRANSLATE_NOOP("ResultTexts", "Lead I"), QT_TRANSLATE_NOOP("ResultTexts", "Yes"), 1},
    {4, QT_TRANSLATE_NOOP("ResultTexts", "Lead II"), QT_TRANSLATE_NOOP("ResultTexts", "Yes"), 1},
    {5, QT_TRANSLATE_NOOP("ResultTexts", "Lead II"), QT_TRANSLATE_NOOP("ResultTexts", "No"), 0},
    {6, QT_TRANSLATE_NOOP("ResultTexts", "Chest Lead"), QT_TRANSLATE_NOOP("ResultTexts", "No"), 0},
};

// Bounds are inclusive and in tenths of mmol/L; icon is a resource path.
struct GlucoseRange
{
    int low;
    int high;
    const char *text;
    const char *icon;
};

// The second row is the normal class (glucoseNormalRange).
const GlucoseRange GlucoseRanges[] = {
    {11, 38, QT_TRANSLATE_NOOP("ResultTexts", "Low range blood glucose"), ":/sad"},
    {39, 72, QT_TRANSLATE_NOOP("ResultTexts", "normal range blood glucose"), ":/happy"},
    {73, 333, QT_TRANSLATE_NOOP("ResultTexts", "High range blood glucose"), ":/sad"},
};

// Returns the translation of the first row whose code matches; otherwise returns the given
// fallback exactly as passed, with no translation.
template <size_t N> QString lookUp(const CodeText (&table)[N], int code, const QString &otherwise)
{
    for (const CodeText &entry : table) {
        if (entry.code == code)
            return ResultTexts::tr(entry.text);
    }
    return otherwise;
}

// An unmatched code returns the default Lead, with known false, empty strings and flag 0. leadName
// keeps the source text so exports stay in one language.
template <size_t N> ResultTexts::Lead leadOf(const LeadEntry (&table)[N], int code)
{
    ResultTexts::Lead lead;
    for (const LeadEntry &entry : table) {
        if (entry.code != code)
            continue;
        lead.known = true;
        lead.lead = ResultTexts::tr(entry.lead);
        lead.leadName = QString::fromLatin1(entry.lead);
        lead.cable = entry.cable ? ResultTexts::tr(entry.cable) : QString();
        lead.cableFlag = entry.cableFlag;
    }
    return lead;
}

} // namespace

// 0 and 255 are tested before the bits because 255 has every bit set. Bits are then read from 0
// upward until maxCount texts are collected: 0x25 (bits 0, 2 and 5) with maxCount 2 gives "High
// Heart Rate" and "High QRS Value" and leaves out "Irregular ECG Rhythm".
QStringList ResultTexts::ecgAnalysisTexts(int code, int maxCount)
{
    if (code == 0)
        return {tr("Regular ECG Rhythm")};
    if (code == 255)
        return {tr("Unable to Analyze")};
    QStringList texts;
    for (int bit = 0; bit < int(std::size(EcgAnalysisBits)) && texts.size() < maxCount; ++bit) {
        if (code & (1 << bit))
            texts << tr(EcgAnalysisBits[bit]);
    }
    return texts;
}

QString ResultTexts::pulseResultText(int code)
{
    // The code is truncated to 16 bits, so 65535 and -1 both read as a poor signal.
    const qint16 value = qint16(code);
    if (value == -1)
        return tr("Poor signal");
    if (value == -2)
        return tr("Poor pulse signal");
    if (value == 0)
        return tr("Regular heart beat");
    // Tested in this order: an irregular beat wins over a fast or slow rate.
    const quint16 bits = quint16(value);
    // 0xFFFC covers bits 2..15, which also catches every negative code other than -1 and -2 (for
    // example, -4 is 0xFFFC). Code 3 sets only bits 0 and 1, so it gives "Fast heart rate",
    // because bit 0 is tested first.
    if (bits & 0xFFFC)
        return tr("Irregular heart beat");
    if (bits & 0x0001)
        return tr("Fast heart rate");
    if (bits & 0x0002)
        return tr("Slow heart rate");
    return QString();
}

QStringList ResultTexts::dailyCheckFindings(int headerResult, int modelCode)
{
    // The Vanta model always yields a list with one text.
    if (modelCode == DevFilter::VantaModelCode)
        return {pulseResultText(qint8(headerResult))}; // 255 and 254 are the codes -1 and -2
    // Every other model yields at most two analysis texts.
    return ecgAnalysisTexts(headerResult, 2);
}

QString ResultTexts::dailyCheckResult(int headerResult, int modelCode)
{
    // Findings are joined with a bare comma and no space.
    return dailyCheckFindings(headerResult, modelCode).join(QLatin1Char(','));
}

QString ResultTexts::bandwidthText(bool wideFilter)
{
    return wideFilter ? tr("Wide") : tr("Normal");
}

QString ResultTexts::bandwidthName(bool wideFilter)
{
    // These are literals with no translation, so file headers read the same in every language.
    return wideFilter ? QStringLiteral("Wide bandwidth") : QStringLiteral("Normal bandwidth");
}

QString ResultTexts::faceIcon(int code)
{
    if (code == 0)
        return QStringLiteral(":/happy");
    if (code == 1)
        return QStringLiteral(":/sad");
    return QString();
}

QString ResultTexts::bloodPressureResult(int systolic, int diastolic)
{
    // The high limits are tested first, so 150/0 is high. Below the limits both values must be at
    // least 1: 120/80 is normal, while 120/0 gives "Unable to Analyze".
    if (!isHighBloodPressure(systolic, diastolic))
        return systolic >= 1 && diastolic >= 1 ? tr("Normal range blood pressure") : tr("Unable to Analyze");
    return tr("High range blood pressure");
}

QString ResultTexts::bloodOxygenResult(int code)
{
    return lookUp(BloodOxygen, code, tr("Unable to Analyze"));
}

QString ResultTexts::bodyTemperatureResult(int code)
{
    // Codes other than 0 and 1 give an empty text.
    return lookUp(BodyTemperature, code, QString());
}

QString ResultTexts::sleepOxygenIcon(int code)
{
    // 0 gives the happy face, 1 the sad face, and any other code no icon.
    return faceIcon(code);
}

QString ResultTexts::sleepOxygenResult(int code)
{
    return lookUp(SleepOxygen, code, tr("Unable to Analyze"));
}

QString ResultTexts::measuringModeText(int code)
{
    return lookUp(MeasuringModes, code, QString());
}

QString ResultTexts::measuringModeName(int code)
{
    // The same table as measuringModeText, but returns the source text without translation.
    for (const CodeText &entry : MeasuringModes) {
        if (entry.code == code)
            return QString::fromLatin1(entry.text);
    }
    return QString();
}

QString ResultTexts::userLetter(int code)
{
    // Codes other than 1 and 2 give an empty letter.
    if (code == 1)
        return QStringLiteral("A");
    if (code == 2)
        return QStringLiteral("B");
    return QString();
}

ResultTexts::Lead ResultTexts::ecgRecorderLead(int code)
{
    return leadOf(EcgRecorderLeads, code);
}

ResultTexts::Lead ResultTexts::dailyCheckLead(int code)
{
    return leadOf(DailyCheckLeads, code);
}

ResultTexts::GlucoseClass ResultTexts::glucoseClass(int value, int unit)
{
    GlucoseClass result;
    // Unit 0 is used as it is. Unit 1 is divided by 18 in integers before the scaling: 100 mg/dL
    // gives 5, then 50, so mg/dL values always land on a multiple of 10. Any other unit leaves k
    // at 0.
    if (unit == 0)
        result.k = value;
    else if (unit == 1)
        result.k = value / 18 * 10;
    // A k inside no row (below 11, above 333, or 0) keeps this text and an empty icon.
    result.text = tr("Unable to analyze");
    for (const GlucoseRange &range : GlucoseRanges) {
        if (result.k >= range.low && result.k <= range.high) {
            result.text = tr(range.text);
            result.icon = QString::fromLatin1(range.icon);
        }
    }
    return result;
}

ResultTexts::GlucoseLimits ResultTexts::glucoseNormalRange()
{
    // The row order of GlucoseRanges matters here: reordering the table changes the normal range.
    return {GlucoseRanges[1].low, GlucoseRanges[1].high};
}

bool ResultTexts::isGlucoseInNormalRange(int value, int unit)
{
    // Uses the same k as glucoseClass, so the result agrees with the shown text: 90 mg/dL gives k
    // 50, which lies in 39..72, so it is normal.
    const int k = glucoseClass(value, unit).k;
    const GlucoseLimits normal = glucoseNormalRange();
    return k >= normal.low && k <= normal.high;
}

QStringList ResultTexts::ecgDiagnosisTexts(const QList<int> &codes, bool &abnormal)
{
    // An empty list gives abnormal false and no texts.
    abnormal = std::any_of(codes.cbegin(), codes.cend(), [](int code) { return code != 0; });
    QList<int> distinct;
    for (const int code : codes) {
        // Codes are kept in order of first occurrence, and 0 is dropped once any code is abnormal,
        // so "No Abnormalities" appears only when every code is 0. For example, [0, 9, 9, 14]
        // gives Bradycardia and AFib.
        if (!distinct.contains(code) && !(abnormal && code == 0))
            distinct << code;
    }
    QStringList texts;
    for (const int code : qAsConst(distinct)) {
        if (code >= 0 && code < int(std::size(EcgDiagnoses)))
            texts << tr(EcgDiagnoses[code]);
    }
    return texts;
}
