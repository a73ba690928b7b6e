#include "presentation/ReportUserSource.h"

#include "db/DbOperator.h"
#include "presentation/RecordItemViewBuilder.h"
#include "records/CheckType.h"

namespace {

// A row stored under the placeholder's id was saved by an earlier patient dialog or Holter
// summary, which put Male and 1 January 2000 (1970) where nothing was known: those mean nothing
// there.
void forgetMadeUpDetails(ReportUser &user)
{
    if (!RecordItemViewBuilder::isPlaceholder(user))
        return;
    if (user.sex == 0)
        user.sex = RecordItemViewBuilder::UnknownSex;
    if (user.birthday == QDate(2000, 1, 1) || user.birthday == QDate(1970, 1, 1))
        user.birthday = QDate();
}

// What the stored report patient does not carry (an imported ".ini" holds only some details) is
// the owner's.
void fillFromOwner(ReportUser &user, const User &owner)
{
    if (user.name.trimmed().isEmpty())
        user.name = owner.name.trimmed();
    if (user.medicalId.isEmpty())
        user.medicalId = owner.medicalId;
    if (!RecordItemViewBuilder::genderSource(user.sex))
        user.sex = owner.sex;
    if (!user.birthday.isValid())
        user.birthday = owner.birthday;
}

} // namespace

ReportUserSource::ReportUserSource(DbOperator &recordStore) : store(recordStore) {}

ReportUserSource::ReportUserSource(DbOperator &recordStore, const QString &serialNumber)
    : store(recordStore), listed(true), withDetails(store.reportUserFlowids(serialNumber))
{
}

RecordPatient ReportUserSource::patientOf(DbOperator &store, const StoredRecord &record)
{
    return ReportUserSource(store).patientOf(record);
}

const User &ReportUserSource::storedUser(const QString &key)
{
    auto found = owners.find(key);
    if (found == owners.end()) {
        User user;
        if (key.isEmpty() || !store.queryUser(key, &user))
            user = User();
        found = owners.insert(key, user);
    }
    return found.value();
}

RecordPatient ReportUserSource::patientOf(const StoredRecord &record)
{
    if (record.checkType == CheckType::MultiTest)
        return multiTestPatient(record);
    RecordPatient patient;
    patient.owner = storedUser(record.userId);
    const bool owned = !patient.owner.userId.isEmpty();
    ReportUser typed;
    if ((!listed || withDetails.contains(record.flowid)) && store.queryReportUser(record.flowid, &typed)) {
        forgetMadeUpDetails(typed);
        if (owned)
            fillFromOwner(typed, patient.owner);
        patient.source = RecordPatient::Source::OwnDetails;
        patient.user = typed;
        return patient;
    }
    patient.source = owned ? RecordPatient::Source::Owner : RecordPatient::Source::NoOne;
    patient.user = RecordItemViewBuilder::reportUserOf(record, owned ? &patient.owner : nullptr);
    return patient;
}

RecordPatient ReportUserSource::multiTestPatient(const StoredRecord &record)
{
    RecordPatient patient;
    patient.user = RecordItemViewBuilder::placeholderUser();
    // The user key of a medical id: the serial number and the id (the monitor's xusr.dat users).
    if (!record.userId.isEmpty())
        patient.owner = storedUser(record.serialNumber + record.userId);
    ReportUser &user = patient.user;
    MultiTestReportUser multi;
    if (store.queryMultiTestReportUser(record.serialNumber, record.time.toText(), &multi, &user.remarks)) {
        patient.source = RecordPatient::Source::MultiTestUser;
        user.userId = multi.medicalId;
        copyPatientFields(multi, &user);
    } else if (!patient.owner.userId.isEmpty()) {
        // Report details are made when the records are stored; a store without them still
        // knows the person.
        const User &owner = patient.owner;
        patient.source = RecordPatient::Source::Owner;
        user.userId = record.userId;
        user.medicalId = record.userId;
        user.name = owner.name.trimmed();
        user.sex = owner.sex;
        user.birthday = owner.birthday;
        user.height = owner.height;
        user.weight = owner.weight;
    }
    return patient;
}
