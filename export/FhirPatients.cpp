#include "export/FhirPatients.h"

#include "common/Constants.h"
#include "db/DbOperator.h"
#include "export/FhirJson.h"
#include "records/CheckType.h"

#include <QJsonArray>

FhirPatients::FhirPatients(DbOperator &recordStore, const QString &serialNumber)
    : store(recordStore), serial(serialNumber), withDetails(store.reportUserFlowids(serialNumber))
{
    monitorUser = {FhirJson::monitorUserSystem(), serialNumber, QString(), 2, QDate()};
}

QString FhirPatients::patientOf(const StoredRecord &record, QString *key)
{
    const Person *person = nullptr;
    if (record.checkType == CheckType::MultiTest) {
        person = multiTestUser(record);
    } else {
        // The stored user is the person the monitor measured; a record's own report details
        // make a patient only for a record without one.
        person = record.userId.isEmpty() ? nullptr : storedUser(record.userId);
        if (!person && withDetails.contains(record.flowid))
            person = reportUser(record);
    }
    return urlOf(person ? *person : monitorUser, key);
}

const FhirPatients::Person *FhirPatients::storedUser(const QString &key)
{
    auto found = users.find(key);
    if (found == users.end()) {
        Person person;
        User user;
        if (store.queryUser(key, &user)) {
            person = {FhirJson::userSystem(), key, user.name.trimmed(), user.sex, user.birthday};
        }
        found = users.insert(key, person);
    }
    return found->key.isEmpty() ? nullptr : &found.value();
}

const FhirPatients::Person *FhirPatients::multiTestUser(const StoredRecord &record)
{
    if (record.userId.isEmpty())
        return nullptr;
    // A multi-test record carries the medical id; the user key is the serial number and that id
    // (xusr.dat users), stored in tb_user when the monitor's user list was.
    if (const Person *stored = storedUser(serial + record.userId))
        return stored;
    if (!multiTestUsersRead) {
        multiTestUsersRead = true;
        for (const MultiTestReportUser &user : store.multiTestUsers(serial)) {
            multiTestUsers.insert(user.medicalId, {FhirJson::userSystem(), serial + user.medicalId, user.name.trimmed(),
                                                   user.sex, user.birthday});
        }
    }
    const auto found = multiTestUsers.constFind(record.userId);
    return found == multiTestUsers.constEnd() ? nullptr : &found.value();
}

const FhirPatients::Person *FhirPatients::reportUser(const StoredRecord &record)
{
    auto found = reportUsers.find(record.flowid);
    if (found == reportUsers.end()) {
        Person person;
        ReportUser user;
        if (store.queryReportUser(record.flowid, &user)) {
            const bool placeholder = user.userId == QLatin1String(kz::PlaceholderUserId);
            const bool stored = !placeholder && !user.userId.isEmpty();
            const Person *owner = stored ? storedUser(user.userId) : nullptr;
            if (owner)
                person = *owner;
            else if (!user.name.trimmed().isEmpty() || user.birthday.isValid())
                person = {FhirJson::reportPatientSystem(), record.flowid, user.name.trimmed(), user.sex, user.birthday};
        }
        found = reportUsers.insert(record.flowid, person);
    }
    return found->key.isEmpty() ? nullptr : &found.value();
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
