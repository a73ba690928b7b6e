#pragma once

#include "db/StoredRecord.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

class DbOperator;

// The patients the records of one device refer to, gathered while the records are exported
// (a device has few): a stored user (tb_user), a multi-test user's report details, or the
// report details typed for a record that has no stored user. A record of no one (the lists of
// an ECG recorder, oximeter or thermometer), or of a placeholder without details, is the
// monitor's unnamed user's: one Patient identified by the serial number, the same in every
// export, since an Observation of vital signs needs its subject.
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

    // A stored user by key (cached, including the keys that are not stored); null when none.
    const Person *storedUser(const QString &key);
    const Person *multiTestUser(const StoredRecord &record);
    const Person *reportUser(const StoredRecord &record);
    QString urlOf(const Person &person, QString *key);

    DbOperator &store;
    QString serial;
    QSet<QString> withDetails;
    bool multiTestUsersRead = false;
    QHash<QString, Person> multiTestUsers; // by medical id
    QHash<QString, Person> users;          // by user key; an empty key when not stored
    QHash<QString, Person> reportUsers;    // by flowid
    QHash<QString, Person> byUrl;          // every patient found
    QMap<QString, Person> kept;            // the patients of the bundle, by system and key
    Person monitorUser;                    // of the records of no one
};
