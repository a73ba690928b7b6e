#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

// One ECG lead ready for an EDF+ file: the samples as the views draw them with their scale and
// rate, when it started, whose it is, which monitor made it, and what was found in it.
struct EdfRecording
{
    struct Annotation
    {
        qint64 onsetSeconds = 0; // from the start of the recording
        QString text;
    };

    QVector<qint16> samples;
    int samplesPerSecond = 250;
    double unitsPerMillivolt = 1000.0;
    QString lead; // the device's name of the lead, untranslated ("LEAD II"); empty when unknown

    QDateTime start;

    // Patient subfields; empty (or 0, or an invalid date) where unknown.
    QString patientCode;
    int sex = 0; // 1 male, 2 female
    QDate birthday;
    QString patientName;

    QString serialNumber;
    QString modelName;

    QVector<Annotation> annotations;
};
