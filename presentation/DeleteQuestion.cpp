/*
 * Builds the confirmation texts of the delete boxes. Each fills a translated template with the
 * record count worded by RecordListCaption::count and the owner worded by
 * RecordListCaption::whose, so the question names the same device, type and user the list shows.
 */
#include "presentation/DeleteQuestion.h"

#include "presentation/RecordListCaption.h"

QString DeleteQuestion::allOfDevice(const QString &device, int records)
{
    return tr("Delete all %1 of the device %2?\nThis cannot be undone.")
        .arg(RecordListCaption::count(records), device.trimmed());
}

QString DeleteQuestion::allOfList(const QString &device, const QString &type, const QString &user, int records)
{
    return tr("Delete all %1 of %2?\nThis cannot be undone.")
        .arg(RecordListCaption::count(records), RecordListCaption::whose(device, type, user));
}

QString DeleteQuestion::selected(const QString &device, const QString &type, const QString &user, int records)
{
    // One record takes a sentence of its own; otherwise %n is filled from records, so a
    // translation can pick the plural form that fits the count.
    const QString what = records == 1 ? tr("the selected record") : tr("the %n selected records", nullptr, records);
    return tr("Delete %1 of %2?\nThis cannot be undone.").arg(what, RecordListCaption::whose(device, type, user));
}

QString DeleteQuestion::record(const QString &device, const QString &type, const QString &time)
{
    // whose gets an empty user here, so only the device and type are named, and the trimmed time
    // fills %2.
    return tr("Delete the record of %1 (%2)?\nThis cannot be undone.")
        .arg(RecordListCaption::whose(device, type, QString()), time.trimmed());
}

QString DeleteQuestion::patient(const QString &device, const QString &patient, int records)
{
    return tr("Delete the patient %1 and their %2 on %3?\nThis cannot be undone.")
        .arg(patient.trimmed(), RecordListCaption::count(records), device.trimmed());
}
