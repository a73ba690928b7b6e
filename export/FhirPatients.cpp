#include "export/FhirPatients.h"

#include "db/DbOperator.h"
#include "export/FhirJson.h"

#include <QJsonArray>

namespace {

// The report shows the stored user as stored: name, medical id, gender (any unknown coding
// alike) and birth date.
bool showsStoredUser(const ReportUser &shown, const User &user)
{
    const auto known = [](int sex) { return sex == 0 || sex == 1 ? sex : 2; };
    return shown.name.trimmed() == user.name.trimmed() && shown.medicalId == user.medicalId &&
           known(shown.sex) == known(user.sex) && shown.birthday == user.birthday;
}

} // namespace

FhirPatients::FhirPatients(DbOperator &store, const QString &serialNumber)
    : serial(serialNumber), source(store, serialNumber)
{
    monitorUser = {FhirJson::monitorUserSystem(), serialNumber, QString(), 2, QDate()};
}

QString FhirPatients::patientOf(const StoredRecord &record, QString *key)
{
    return urlOf(personOf(record, source.patientOf(record)), key);
}

FhirPatients::Person FhirPatients::personOf(const StoredRecord &record, const RecordPatient &patient) const
{
    using Source = RecordPatient::Source;
    const ReportUser &user = patient.user;
    Person shown{FhirJson::userSystem(), patient.owner.userId, user.name.trimmed(), user.sex, user.birthday};
    const bool owned = !patient.owner.userId.isEmpty();
    switch (patient.source) {
    case Source::NoOne:
        return monitorUser;
    case Source::Owner:
        return shown;
    case Source::MultiTestUser:
        // A multi-test user is known by the serial number and the medical id, whether or not the
        // monitor's user list was stored; report details that differ from the stored user's are
        // a patient of their own.
        if (!owned || showsStoredUser(user, patient.owner))
            return {FhirJson::userSystem(), serial + record.userId, shown.name, shown.sex, shown.birthday};
        return {FhirJson::reportPatientSystem(), serial + record.userId, shown.name, shown.sex, shown.birthday};
    case Source::OwnDetails:
        // Details typed for a record name its owner while they are the owner's; otherwise they
        // are the record's own patient, and of no one when they name nobody.
        if (owned && showsStoredUser(user, patient.owner))
            return shown;
        if (!owned && shown.name.isEmpty() && !shown.birthday.isValid())
            return monitorUser;
        return {FhirJson::reportPatientSystem(), record.flowid, shown.name, shown.sex, shown.birthday};
    }
    return monitorUser;
}

QString FhirPatients::urlOf(const Person &person, QString *key)
{
    if (key)
        *key = person.key;
    const QString url = FhirJson::fullUrl(FhirJson::resourceId(person.system, person.key));
    byUrl.insert(url, person);
    return url;
}

void FhirPatients::keep(const QString &url)
{
    const auto found = byUrl.constFind(url);
    if (found != byUrl.constEnd())
        kept.insert(found->system + QLatin1Char('|') + found->key, found.value());
}

QVector<QJsonObject> FhirPatients::entries() const
{
    QVector<QJsonObject> list;
    for (const Person &person : kept) {
        QJsonObject patient{
            {QStringLiteral("resourceType"), QStringLiteral("Patient")},
            {QStringLiteral("identifier"), QJsonArray{FhirJson::identifier(person.system, person.key)}}};
        // The name as typed, whole: a comma in it is part of the name, not a family/given split.
        if (!person.name.isEmpty())
            patient.insert(QStringLiteral("name"), QJsonArray{QJsonObject{{QStringLiteral("text"), person.name}}});
        // The store's coding: 0 male, 1 female, anything else not known.
        patient.insert(QStringLiteral("gender"), person.sex == 0   ? QStringLiteral("male")
                                                 : person.sex == 1 ? QStringLiteral("female")
                                                                   : QStringLiteral("unknown"));
        if (person.birthday.isValid())
            patient.insert(QStringLiteral("birthDate"), person.birthday.toString(Qt::ISODate));
        list.append(FhirJson::entry(FhirJson::resourceId(person.system, person.key), patient));
    }
    return list;
}
