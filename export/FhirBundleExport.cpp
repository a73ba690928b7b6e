/*
 * Writes the selected measurements of one stored device as a FHIR Bundle file. The Device entry
 * goes first. Then, for each check type that can carry measurements, FhirObservations turns each
 * selected record into Observation entries, with the subject URL taken from FhirPatients. Patient
 * entries come last, because a patient is kept only once it has at least one Observation. All
 * entries stream through one FhirBundleWriter, and its commit() decides the outcome; a
 * cancellation or an unreadable record type returns before commit() is reached.
 */
#include "export/FhirBundleExport.h"

#include "db/DbOperator.h"
#include "export/FhirBundleWriter.h"
#include "export/FhirJson.h"
#include "export/FhirObservations.h"
#include "export/FhirPatients.h"
#include "presentation/DeviceVersionText.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"

#include <QJsonArray>

namespace {

QJsonObject deviceResource(const StoredDevice &device)
{
    const QString serial = device.info.serialNumber();
    QJsonObject resource{
        {QStringLiteral("resourceType"), QStringLiteral("Device")},
        {QStringLiteral("identifier"), QJsonArray{FhirJson::identifier(FhirJson::serialSystem(), serial)}},
        {QStringLiteral("serialNumber"), serial}};
    // deviceName is written only when DevFilter knows a model for this hardware major, serial and
    // branch code; an empty name leaves the field out.
    const QString model = DevFilter::modelName(device.info.hwMajor, serial, device.branchCode);
    if (!model.isEmpty()) {
        resource.insert(QStringLiteral("deviceName"),
                        QJsonArray{QJsonObject{{QStringLiteral("name"), model},
                                               {QStringLiteral("type"), QStringLiteral("model-name")}}});
    }
    // A device stored before its identity was read has no version.
    if (device.info.appVer != 0) {
        resource.insert(QStringLiteral("version"),
                        QJsonArray{QJsonObject{{QStringLiteral("value"), DeviceVersionText::text(device.info)}}});
    }
    return resource;
}

} // namespace

Outcome FhirBundleExport::write(DbOperator &store, const Selection &selection, const QString &path,
                                const JobProgress *progress)
{
    DbOperator *db = &store;
    StoredDevice device;
    // An unknown serial is refused before the writer is created, so nothing is written for it.
    if (!db->queryDevice(selection.serialNumber, &device))
        return Outcome(Outcome::Status::Refused, QStringLiteral("device %1 is not stored").arg(selection.serialNumber));

    FhirBundleWriter writer(path);
    const Outcome opened = writer.open();
    if (!opened.ok())
        return opened;
    const QString deviceId = FhirJson::resourceId(FhirJson::serialSystem(), selection.serialNumber);
    // written turns false at the first failed add and stays false. Every later add is then skipped
    // by the &&, and each callback returns false.
    bool written = writer.add(FhirJson::entry(deviceId, deviceResource(device)));

    FhirPatients patients(store, selection.serialNumber);
    // The device's hwMajor serves as the context's modelCode, which picks the detail header width
    // of Daily Check records.
    const FhirObservations observations({selection.dataDirectory, device.info.hwMajor, FhirJson::fullUrl(deviceId)});
    for (const CheckTypeInfo &type : checkTypeTable()) {
        if (!FhirObservations::carriesMeasurements(type.code))
            continue;
        const int visited =
            db->forEachRecord(type.code, selection.serialNumber, QString(), [&](const StoredRecord &rec) {
                if (!selection.flowids.isEmpty() && !selection.flowids.contains(rec.flowid))
                    return true;
                QString key;
                // The patient is resolved before the user filter because the filter also accepts
                // the patient's key. For example, a multi-test user's key is the serial followed
                // by the record's userId, so the selection may name either that key or the userId.
                const QString patient = patients.patientOf(rec, &key);
                if (!selection.userKey.isEmpty() && key != selection.userKey && rec.userId != selection.userKey)
                    return true;
                const QVector<QJsonObject> entries = observations.of(rec, patient);
                // A record whose values all fall outside their ranges keeps no patient, so no
                // Patient without an Observation is written.
                if (!entries.isEmpty())
                    patients.keep(patient);
                for (const QJsonObject &entry : entries)
                    written = written && writer.add(entry);
                return written && !JobProgress::cancelled(progress);
            });
        if (JobProgress::cancelled(progress))
            return Outcome(Outcome::Status::Cancelled,
                           QStringLiteral("cancelled")); // the writer, never committed, drops its file
        if (visited < 0)
            return Outcome(Outcome::Status::Io, QStringLiteral("the %1 records of %2 could not be read")
                                                    .arg(QString::fromLatin1(type.name), selection.serialNumber));
    }
    for (const QJsonObject &entry : patients.entries())
        written = written && writer.add(entry);
    // A write that failed on the way shows in the commit, with the file's own error.
    return writer.commit();
}

QString FhirBundleExport::fileName(const Selection &selection)
{
    return selection.serialNumber + QStringLiteral("_fhir.json");
}
