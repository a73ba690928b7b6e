/*
 * Fills list records with plausible readings. fill() walks a layout's fields and gives each text
 * field a note from a fixed list. Each numeric field gets a uniform value from the range found for
 * its exact column name. Readings whose range names a missing marker are collected, and with
 * outOfRange one of them is overwritten with 0 or AllBitsSet. All draws come from the caller's
 * SeededRandom in field order, so the same layout and generator state give the same record.
 */
#include "RecordValueTable.h"

#include "SeededRandom.h"

#include <QStringList>

namespace {
// How a reading is missing on the device: the views show "--" for a marker with all bits
// set where they check a range, and for 0 where they treat a zero reading as none.
enum class Missing
{
    Never,
    AllBitsSet,
    Zero
};

struct ColumnRange
{
    const char *column;
    int low;
    int high;
    Missing missing;
};

constexpr Missing N = Missing::Never;
constexpr Missing A = Missing::AllBitsSet;
constexpr Missing Z = Missing::Zero;

// Units are the device's: temperatures in tenths of a degree, PI in tenths of a percent,
// glucose in tenths of mmol/L or in mg/dL as the record's unit byte says.
const ColumnRange ranges[] = {
    {"way", 0, 2, N},
    {"face", 0, 2, N},
    {"target", 0, 1, N},
    {"spo2", 90, 99, A},
    {"SpO2", 90, 99, A},
    {"Oxi", 90, 99, A},
    {"PR", 52, 105, A},
    {"PI", 5, 140, A},
    {"temp", 358, 381, Z},
    {"tempFace", 0, 2, N},
    {"Steps", 800, 16000, N},
    {"Distance", 500, 11000, N},
    {"AvgSpeed", 25, 65, N},
    {"TotalCal", 40, 650, N},
    {"Fat", 8, 90, N},
    {"time", 600, 7200, N},
    {"HR", 52, 118, A},
    {"ECGFace", 0, 2, N},
    {"SpO2Face", 0, 2, N},
    {"BPFlag", 0, 1, N},
    {"BP", 95, 125, A},
    {"BPIFace", 0, 2, N},
    {"unusual", 0, 1, N},
    {"checkFunc", 1, 7, N},
    {"QRS", 78, 112, A},
    {"ST", -12, 15, N},
    {"ECGResult", 0, 3, N},
    {"OxiFace", 0, 2, N},
    {"QT", 340, 420, A},
    {"QTc", 370, 455, A},
    {"sys", 98, 162, Z},
    {"dia", 58, 98, Z},
    {"pr", 52, 105, Z},
    {"glucose", 45, 180, Z},
    {"type", 0, 1, N},
    {"mode", 0, 1, N},
    {"func_selected", 1, 31, N},
    {"ecg_way", 0, 2, N},
    {"ecg_hr", 52, 118, A},
    {"ecg_qrs", 78, 112, A},
    {"ecg_st", -12, 15, N},
    {"ecg_result", 0, 3, N},
    {"ecg_face", 0, 2, N},
    {"ecg_qt", 340, 420, A},
    {"ecg_qtc", 370, 455, A},
    {"ecg_waveVaild", 1, 1, N},
    {"oxi_way", 0, 1, N},
    {"oxi_spo2", 90, 99, A},
    {"oxi_pr", 52, 105, A},
    {"oxi_pi", 5, 140, A},
    {"oxi_face", 0, 2, N},
    {"temp_way", 0, 1, N},
    {"temp_temperature", 358, 381, Z},
    {"temp_face", 0, 2, N},
    {"bp_deviceType", 0, 1, N},
    {"bp_sys", 98, 162, Z},
    {"bp_mean", 70, 110, N},
    {"bp_dia", 58, 98, Z},
    {"bp_arrhythmia", 0, 1, N},
    {"bp_pr", 52, 105, A},
    {"glucose_deviceType", 0, 1, N},
    {"glucose_glucose", 45, 180, Z},
};

// Linear, case-sensitive search, so "spo2" and "SpO2" are separate entries. Returns null for
// columns the table does not know.
const ColumnRange *rangeOf(const QString &column)
{
    for (const ColumnRange &range : ranges) {
        if (column == QLatin1String(range.column))
            return &range;
    }
    return nullptr;
}

const QStringList notes = {"before breakfast", "after lunch", "fasting", "after exercise", "bedtime", ""};
} // namespace

void RecordValueTable::fill(const RawLayout &layout, QByteArray &record, SeededRandom &random, bool outOfRange)
{
    // Holds pointers into layout.fields, which stay valid for the call because the layout is not
    // changed.
    QVector<QPair<const RawField *, Missing>> measured;
    for (const RawField &field : layout.fields) {
        if (field.isText) {
            layout.setValue(record, field, notes.at(random.between(0, notes.size() - 1)));
            continue;
        }
        const ColumnRange *range = rangeOf(field.column);
        // Unknown numeric columns are skipped and keep whatever the record already held.
        if (!range)
            continue;
        layout.setValue(record, field, random.between(range->low, range->high));
        // Only readings with a marker can be made missing; columns such as way or face never are.
        if (range->missing != Missing::Never)
            measured.append({&field, range->missing});
    }
    // An extra draw happens only with outOfRange and at least one markable field. Otherwise the
    // random stream advances less than in such a call.
    if (!outOfRange || measured.isEmpty())
        return;
    const auto &chosen = measured.at(random.between(0, measured.size() - 1));
    layout.setValue(record, *chosen.first, chosen.second == Missing::Zero ? 0 : AllBitsSet);
}
