#pragma once

#include "db/StoredRecord.h"

#include <QJsonObject>
#include <QString>
#include <QVector>

// The Observations of one record: one per measured value the record's list item shows as a
// number (ValueTexts), none for a value it shows as "--". Heart and pulse rate, SpO2, body
// temperature, blood pressure, glucose and steps; an object temperature, PI, ECG intervals, sleep
// summaries and Holter recordings are not sent.
class FhirObservations
{
public:
    struct Context
    {
        QString dataDirectory; // for the detail files of ECG and Daily Check records
        int modelCode = 0;     // model 53 writes the wide detail header
        QString deviceUrl;     // the full URL of the monitor's Device entry
    };

    explicit FhirObservations(const Context &context);

    // Whether records of a type can give any Observation (sleep summaries and Holter cannot).
    static bool carriesMeasurements(int checkType);
    // The entries of the record's Observations, of the patient at subjectUrl.
    QVector<QJsonObject> of(const StoredRecord &record, const QString &subjectUrl) const;

private:
    Context context;
};
