#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

class DbConnections;

// The records one owner holds of one check type on one device: a user of a device (tb_user)
// or a multi-test user of a device (keyed by medical id). The patient index groups these.
struct PatientSource
{
    QString userId; // the user key; for multi-test the medical id
    QString medicalId;
    QString name;
    QString serialNumber;
    int checkType = 0;
    int recordCount = 0;
    QString lastTime; // "yyyyMMddHHmmss" of the newest record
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
    // "serial\nuser key" of the owners with a record whose time lies in [from, to]
    // (both "yyyyMMddHHmmss").
    bool ownersBetween(const QString &from, const QString &to, QSet<QString> *owners);
    // Each linked entry with the head of its group.
    bool links(QHash<QString, QString> *heads);
    // Puts b's group into a's; one transaction.
    bool link(const QString &a, const QString &b);
    // Takes one entry out of its group; the others stay together.
    bool unlink(const QString &entry);

private:
    DbConnections &connections;
};
