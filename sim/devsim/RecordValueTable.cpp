#include "RecordValueTable.h"

#include "SeededRandom.h"

#include <QStringList>

namespace {
struct ColumnRange
{
    const char *column;
    int low;
    int high;
    bool measured; // a reading that can be missing or out of range
};

// Units are the device's: temperatures in tenths of a degree, PI in tenths of a percent.
const ColumnRange ranges[] = {
    {"way", 0, 2, false},           {"face", 0, 2, false},          {"target", 0, 1, false},
    {"spo2", 90, 99, true},         {"SpO2", 90, 99, true},         {"Oxi", 90, 99, true},
    {"PR", 52, 105, true},          {"PI", 5, 140, true},           {"temp", 358, 381, true},
    {"tempFace", 0, 2, false},      {"Steps", 800, 16000, true},    {"Distance", 500, 11000, true},
    {"AvgSpeed", 25, 65, false},    {"TotalCal", 40, 650, true},    {"Fat", 8, 90, false},
    {"time", 600, 7200, false},     {"HR", 52, 118, true},          {"ECGFace", 0, 2, false},
    {"SpO2Face", 0, 2, false},      {"BPFlag", 0, 1, false},        {"BP", 95, 125, true},
    {"BPIFace", 0, 2, false},       {"unusual", 0, 1, false},       {"checkFunc", 1, 7, false},
    {"QRS", 78, 112, true},         {"ST", -12, 15, false},         {"ECGResult", 0, 3, false},
    {"OxiFace", 0, 2, false},       {"QT", 340, 420, true},         {"QTc", 370, 455, true},
    {"sys", 98, 162, true},         {"dia", 58, 98, true},          {"pr", 52, 105, true},
    {"glucose", 68, 190, true},     {"type", 0, 2, false},          {"mode", 0, 1, false},
    {"func_selected", 1, 31, false}, {"ecg_way", 0, 2, false},      {"ecg_hr", 52, 118, true},
    {"ecg_qrs", 78, 112, true},     {"ecg_st", -12, 15, false},     {"ecg_result", 0, 3, false},
    {"ecg_face", 0, 2, false},      {"ecg_qt", 340, 420, true},     {"ecg_qtc", 370, 455, true},
    {"ecg_waveVaild", 1, 1, false}, {"oxi_way", 0, 1, false},       {"oxi_spo2", 90, 99, true},
    {"oxi_pr", 52, 105, true},      {"oxi_pi", 5, 140, true},       {"oxi_face", 0, 2, false},
    {"temp_way", 0, 1, false},      {"temp_temperature", 358, 381, true}, {"temp_face", 0, 2, false},
    {"bp_deviceType", 0, 1, false}, {"bp_sys", 98, 162, true},      {"bp_mean", 70, 110, true},
    {"bp_dia", 58, 98, true},       {"bp_arrhythmia", 0, 1, false}, {"bp_pr", 52, 105, true},
    {"glucose_deviceType", 0, 1, false}, {"glucose_glucose", 68, 190, true},
};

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
    QVector<const RawField *> measured;
    for (const RawField &field : layout.fields) {
        if (field.isText) {
            layout.setValue(record, field, notes.at(random.between(0, notes.size() - 1)));
            continue;
        }
        const ColumnRange *range = rangeOf(field.column);
        if (!range)
            continue;
        layout.setValue(record, field, random.between(range->low, range->high));
        if (range->measured)
            measured << &field;
    }
    if (outOfRange && !measured.isEmpty())
        layout.setValue(record, *measured.at(random.between(0, measured.size() - 1)), NoValue);
}
