#pragma once

#include "db/StoredRecord.h"
#include "presentation/ReportUserSource.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QVector>

class DbOperator;

// The patients the records of one device refer to, gathered while the records are exported
// (a device has few). A record's patient is the one its report names (ReportUserSource's rule):
// a stored user (tb_user) when the report shows that user's details, otherwise the details the
// report shows, as a report patient of their own (of the record, or of a multi-test user's
// medical id). A record of no one (the lists of an ECG recorder, oximeter or thermometer), or
// of a placeholder without details, is the monitor's unnamed user's: one Patient identified by
// the serial number, the same in every export, since an Observation of vital signs needs its
// subject.
class FhirPatients
{
public:
    FhirPatients(DbOperator &store, const QString &serialNumber);

    // The full URL of the record's patient; *key gets the user key the patient is known by (its
    // identifier: the serial number for the monitor's unnamed user).
    QString patientOf(const StoredRecord &record, QString *key = nullptr);
    // Makes the patient of a URL from patientOf() one of entries().
    void keep(const QString &url);
    // One entry per patient kept, in the order of their identifiers.
    QVector<QJsonObject> entries() const;

private:
    struct Person
    {
        QString system;
        QString key;
        QString name;
        int sex = 2;
        QDate birthday;
    };

    Person personOf(const StoredRecord &record, const RecordPatient &patient) const;
    QString urlOf(const Person &person, QString *key);

    QString serial;
    ReportUserSource source;
    QHash<QString, Person> byUrl; // every patient found
    QMap<QString, Person> kept;   // the patients of the bundle, by system and key
    Person monitorUser;           // of the records of no one
};
