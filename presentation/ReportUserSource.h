#pragma once

#include "db/StoredRecord.h"
#include "records/User.h"

#include <QHash>
#include <QSet>
#include <QString>

class DbOperator;

// Whose details a record's report, list item and exports show, and where they come from.
struct RecordPatient
{
    enum class Source
    {
        MultiTestUser, // a multi-test record: the report details of its medical id
        OwnDetails,    // details typed for the record, completed by its owner's
        Owner,         // the stored user the record belongs to
        NoOne,         // none of these: the placeholder
    };
    Source source = Source::NoOne;
    ReportUser user; // as the report shows them
    User owner;      // the stored user of the record (a multi-test record: of its medical id); userId "" for none
};

// The one rule for the patient of a record, used by the reports, the list items, the CSV
// listing and the FHIR and EDF exports alike:
// - a multi-test record: the report details of its medical id (with the record's remark);
//   without them, the stored user of that medical id;
// - any other record: the details typed for it, with what they leave out taken from its
//   owner; without them, its stored owner;
// - otherwise the placeholder (gender and birth date unknown).
// A source made for a device serves listings of any length: which records have details of their
// own is read once, and each owner once.
class ReportUserSource
{
public:
    ReportUserSource(DbOperator &store, const QString &serialNumber);

    RecordPatient patientOf(const StoredRecord &record);
    ReportUser userFor(const StoredRecord &record) { return patientOf(record).user; }

    // One record, without reading the device's list first.
    static RecordPatient patientOf(DbOperator &store, const StoredRecord &record);

private:
    explicit ReportUserSource(DbOperator &store);
    // The stored user of a key (cached); an empty user when none is stored.
    const User &storedUser(const QString &key);
    RecordPatient multiTestPatient(const StoredRecord &record);

    DbOperator &store;
    bool listed = false;         // withDetails holds the device's records with details of their own
    QSet<QString> withDetails;   // flowids
    QHash<QString, User> owners; // by user key; an empty user when not stored
};
