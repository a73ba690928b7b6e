#pragma once

#include "presentation/EcgWaveform.h"
#include "records/EcgDetailHeader.h"

#include <QString>
#include <QStringList>
#include <QVector>

// A labelled value of a record's item, as the reports and exports ask for it. itemFieldKey() is
// its name in the item forms ("title_<key>", "value_<key>") and in `kelvo-cli records --json`.
enum class ItemField
{
    Name,
    Gender,
    Birthday,
    PatientId, // Spot Check: the medical id
    Id,        // Holter: the medical id
    Duration,
    HeartRate,
    Qrs,
    Qt, // QT/QTc
    St,
    Lead,
    Cable,
    Bandwidth,
    Spo2,
    PulseRate,
    Pi,
    Temperature,
    Steps,
    Distance,
    Calorie,
    Fat,
    Speed,
    TotalTime,
    Drops, // sleep: the drops below 90% and their time
    Average,
    Lowest,
    Systolic,
    Diastolic,
    HeartRateAndPulseRate,
    Spo2AndPi,
    BloodPressure,
    Glucose,
    Note,
};

const QString &itemFieldKey(ItemField field);

// What the list item of one stored record shows: the labelled values in the order of the item,
// the result labels with their face icons, the waveform for the thumbnail and the review, and
// which buttons apply. Built by RecordItemViewBuilder; the item widgets lay it out, and
// `kelvo-cli records --json` prints it as "shown".
struct RecordItemView
{
    struct Field
    {
        ItemField id;
        QString key;   // itemFieldKey(id)
        QString label; // as displayed, e.g. "Blood Oxygen(SpO2):"
        QString value; // "--" where nothing valid was measured
    };

    struct Result
    {
        QString key;  // "result_<key>" and "icon_<key>" in the form
        QString text; // as displayed; may be empty (an icon alone)
        QString icon; // resource path, empty for none
        // The findings the text joins with separator, each whole; empty when the text is one
        // finding. Exports that must cut a long text cut it between these.
        QStringList findings;
        QString separator;
    };

    int checkType = 0;
    QString timeText;
    QString userLetter;     // Daily Check: "A", "B" or empty (the model-53 user filter)
    QString userLetterIcon; // Daily Check: the user letter picture
    QVector<Field> fields;
    QVector<Result> results;

    bool hasVoice = false;       // the record's voice flag: the voice button applies
    bool reviewable = false;     // the review button applies (a waveform, or the sleep record's oxygen file)
    bool hasWave = false;        // a waveform was loaded: thumbnail, review and print
    bool waveIncomplete = false; // the detail file holds fewer samples than its header gives
    EcgDetailHeader header;      // of the detail file (RD70 records: empty)
    QVector<qint16> samples;
    double unitsPerMillivolt = EcgWaveform::HandheldUnitsPerMillivolt;
    int heartRate = 0; // of the waveform, for the measuring dialog
    QString leadName;  // the waveform's lead as the device names it, untranslated (exports)

    const Field *field(ItemField id) const;
    // The shown value; "--" when the item has no such field.
    QString value(ItemField id) const;
    // By form key: for the forms that place a field by object name.
    const Field *field(const QString &key) const;
    // The result texts as one line: the non-empty ones joined by "; ".
    QString resultText() const;
};
