#pragma once

#include "records/DeviceDateTime.h"

#include <QJsonObject>
#include <QString>

// The pieces every resource of the FHIR bundle is made of: this program's identifier systems,
// the deterministic resource ids, codings, references and times.
class FhirJson
{
public:
    // Identifier systems of this program: a record's flowid (with the measurement after a '-'),
    // a user key, a monitor's serial number, a patient known only from one record's report, and
    // the one person a monitor without users measures.
    static QString flowidSystem() { return QStringLiteral("urn:kelvo-zevuvuz:flowid"); }
    static QString userSystem() { return QStringLiteral("urn:kelvo-zevuvuz:user"); }
    static QString serialSystem() { return QStringLiteral("urn:kelvo-zevuvuz:serial"); }
    static QString reportPatientSystem() { return QStringLiteral("urn:kelvo-zevuvuz:report-patient"); }
    // The unnamed user of a monitor's lists without users, by the monitor's serial number.
    static QString monitorUserSystem() { return QStringLiteral("urn:kelvo-zevuvuz:monitor-user"); }
    static QString dataAbsentReason()
    {
        return QStringLiteral("http://terminology.hl7.org/CodeSystem/data-absent-reason");
    }

    static QString loinc() { return QStringLiteral("http://loinc.org"); }
    static QString ucum() { return QStringLiteral("http://unitsofmeasure.org"); }

    // A name-based UUID (version 5) of system and value: the same identifier gives the same
    // resource id in every export, so a receiver updates a resource instead of adding a copy.
    static QString resourceId(const QString &system, const QString &value);
    static QString fullUrl(const QString &id) { return QStringLiteral("urn:uuid:") + id; }

    static QJsonObject identifier(const QString &system, const QString &value);
    static QJsonObject coding(const QString &system, const QString &code, const QString &display);
    static QJsonObject reference(const QString &fullUrl);
    // A FHIR dateTime with seconds and the UTC offset, which FHIR requires once a time is given.
    // The monitors keep local time without a zone; the offset is this machine's for that date
    // (summer time included; DeviceDateTime::isoText). Empty for a time that is not a real date.
    static QString dateTime(const DeviceDateTime &time);
    // { "fullUrl": ..., "resource": resource with its "id" }.
    static QJsonObject entry(const QString &id, QJsonObject resource);
};
