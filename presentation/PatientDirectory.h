#pragma once

#include "db/PatientIndex.h"
#include "db/StoredRecord.h"
#include "presentation/ReportUserSource.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class DbOperator;

// One patient of the index: the owners of records that are the same person.
struct PatientRow
{
    // Stable on the command line: "M:<medical id>" for owners with a medical id (one patient
    // across every monitor), else "U:<user key>", and "R:<flowid>" for patient details typed for
    // one record without a medical id; a linked group goes by its head's ID.
    QString id;
    QString name;
    QString medicalId;
    QStringList serialNumbers; // sorted
    int recordCount = 0;
    QString lastTime;    // "yyyyMMddHHmmss" of the newest record
    QStringList entries; // the IDs grouped here (more than one when linked)
};

// The patients first: every stored user, multi-test user and patient typed for a record,
// matched across monitors by medical ID (never by name alone) and grouped by the links the user
// made; searched by name (case- and accent-insensitive part), medical ID, serial number and a
// date range. A record with typed patient details belongs to the patient its report names
// (ReportUserSource): to its owner when they are the owner's details, else to the typed patient
// alone, never to both. The index is read once by reload() (a few grouped selects, with the
// days that have records) and searched in memory: neither a keystroke nor a date range costs a
// query.
class PatientDirectory
{
public:
    explicit PatientDirectory(DbOperator &db) : db(db) {}

    // Reads the owners and links again; false when the store could not be read.
    bool reload();
    // The patients whose name, medical ID, ID or a serial number contains text (every patient
    // for an empty text) and, when from or to is valid, who have a record within [from, to];
    // the most recent record first.
    QVector<PatientRow> search(const QString &text, const QDate &from = QDate(), const QDate &to = QDate());
    const QVector<PatientRow> &patients() const { return rows; }
    // The patient of an ID (its own, or of any entry of its group); nullptr when unknown.
    const PatientRow *patient(const QString &id) const;

    // Every record of the patient, of every type and monitor, newest first.
    QVector<StoredRecord> records(const QString &patientId);

    // The ID of an owner before links: see PatientRow::id.
    static QString entryId(const PatientSource &source);
    // The ID of the patient a record's report names (see PatientRow::id); empty for no one.
    static QString entryId(const RecordPatient &patient, const QString &flowid);
    // Text folded for matching: case folded, accents dropped.
    static QString folded(const QString &text);

private:
    // The records with typed details as sources of their own, each with the entry it joins.
    void addTypedPatients(QVector<TypedRecordKey> typed);

    DbOperator &db;
    QVector<PatientSource> sources;
    QVector<QString> sourceEntries;       // per source, its entry ID ("" for no one)
    QHash<QString, QString> typedEntries; // flowid of a record with typed details -> its entry
    QVector<PatientRow> rows;
    QVector<QString> foldedNames; // per row, the folded names of its entries
    QHash<QString, int> rowOfEntry;
};
