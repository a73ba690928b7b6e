#pragma once

#include "db/PatientIndex.h"
#include "db/StoredRecord.h"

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
    // across every monitor), else "U:<user key>"; a linked group goes by its head's ID.
    QString id;
    QString name;
    QString medicalId;
    QStringList serialNumbers; // sorted
    int recordCount = 0;
    QString lastTime;    // "yyyyMMddHHmmss" of the newest record
    QStringList entries; // the IDs grouped here (more than one when linked)
};

// The patients first: every stored user and multi-test user, matched across monitors by
// medical ID (never by name alone) and grouped by the links the user made; searched by name
// (case- and accent-insensitive part), medical ID, serial number and a date range. The index
// is read once by reload() (a few grouped selects) and searched in memory, so a keystroke
// costs no query; a date range costs one.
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
    // Text folded for matching: case folded, accents dropped.
    static QString folded(const QString &text);

private:
    DbOperator &db;
    QVector<PatientSource> sources;
    QVector<PatientRow> rows;
    QVector<QString> foldedNames; // per row, the folded names of its entries
    QHash<QString, int> rowOfEntry;
};
