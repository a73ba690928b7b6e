#pragma once

#include <QHash>
#include <QString>
#include <QVector>

class DbConnections;

// The records one owner holds of one check type on one device: a user of a device (tb_user)
// or a multi-test user of a device (keyed by medical id), without the records that have patient
// details typed for them. The patient index groups these. A record whose typed patient is a
// patient of the index is a source of its own: flowid is set then.
struct PatientSource
{
    QString userId; // the user key; for multi-test the medical id
    QString medicalId;
    QString name;
    QString serialNumber;
    int checkType = 0;
    int recordCount = 0;
    QString lastTime;  // "yyyyMMddHHmmss" of the newest record
    QVector<int> days; // yyyyMMdd of each day with a record, ascending: a date range needs no query
    QString flowid;    // the one record of a typed patient; empty for an owner's records
};

// A record with patient details typed for it (tb_reportuser), not a multi-test: whose patient
// it is is decided as its report decides it.
struct TypedRecordKey
{
    QString flowid;
    QString serialNumber;
    int checkType = 0;
    QString userId; // the record's owner key; empty for none
};

// Reads the owners of records for the patient index and keeps the links a user made between
// two index entries that are the same person (tb_patient_link: member -> head). Links only
// group entries: no record changes owner.
class PatientIndex
{
public:
    explicit PatientIndex(DbConnections &connections) : connections(connections) {}

    // Every owner with records, per device and type; false (logged) when a select fails.
    bool sources(QVector<PatientSource> *list);
    // Every record with typed patient details; false (logged) when the select fails.
    bool typedRecords(QVector<TypedRecordKey> *list);
    // Each linked entry with the head of its group.
    bool links(QHash<QString, QString> *heads);
    // Puts b's group into a's; one transaction.
    bool link(const QString &a, const QString &b);
    // Takes one entry out of its group; the others stay together.
    bool unlink(const QString &entry);

private:
    DbConnections &connections;
};
