/*
 * Rebuilds a report's patient fields from the user row the store holds for the record. It starts
 * from a copy of the edited user, so every other field of it is kept.
 */
#include "report/SyncedPatient.h"

#include "db/DbOperator.h"
#include "presentation/RecordItemViewBuilder.h"

ReportUser SyncedPatient::of(DbOperator &store, const StoredRecord &record, const ReportUser &edited)
{
    // A multi-test record names its patient by medical id; the user row is keyed by serial + id.
    const QString userKey =
        record.checkType == CheckType::MultiTest ? record.serialNumber + record.userId : record.userId;
    const ReportUser placeholder = RecordItemViewBuilder::placeholderUser();
    ReportUser patient = edited;
    User owner;
    // With an empty key or no stored user, the texts are cleared, height and weight go to zero,
    // and sex and birthday take the placeholder user's values.
    if (userKey.isEmpty() || !store.queryUser(userKey, &owner)) {
        patient.medicalId.clear();
        patient.name.clear();
        patient.sex = placeholder.sex;
        patient.birthday = placeholder.birthday;
        patient.height = 0;
        patient.weight = 0;
        return patient;
    }
    patient.medicalId = owner.medicalId;
    patient.name = owner.name.trimmed();
    patient.sex = owner.sex;
    patient.birthday = owner.birthday;
    patient.height = owner.height;
    patient.weight = owner.weight;
    return patient;
}
