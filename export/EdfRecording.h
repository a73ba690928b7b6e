#pragma once

#include "records/DeviceDateTime.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// One ECG lead ready for an EDF+ file: the samples as the views draw them with their scale and
// rate, when it started, whose it is, which monitor made it, and what was found in it.
struct EdfRecording
{
    struct Annotation
    {
        qint64 onsetSeconds = 0; // from the start of the recording
        QString text;
        // The findings text joins with separator, each whole; empty when text is one finding.
        // A text too long for one annotation is cut between them.
        QStringList findings;
        QString separator;
    };

    QVector<qint16> samples;
    int samplesPerSecond = 250;
    double unitsPerMillivolt = 1000.0;
    QString lead; // the device's name of the lead, untranslated ("LEAD II"); empty when unknown

    // The monitor's clock reading, without a zone, as EDF+ keeps it (a time in the hour skipped
    // at the start of summer time included).
    DeviceDateTime start;
    QString prefiltering; // "HP:0.5Hz LP:40Hz"; empty when the record does not say

    // Patient subfields; empty (or 0, or an invalid date) where unknown.
    QString patientCode;
    int sex = 0; // 1 male, 2 female
    QDate birthday;
    QString patientName;

    QString serialNumber;
    QString modelName;

    QVector<Annotation> annotations;
};
