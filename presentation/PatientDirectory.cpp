/*
 * Groups stored records into patients for the patient search. reload() reads the database's
 * patient sources, adds one source for each record that has typed patient details, and gives each
 * source an entry ID. It then merges the entries into rows, following the database's links from an
 * entry to its head. search() filters the rows by folded text and by record day, and records()
 * reads back one row's records. Both use what reload() built, so reload() must run first.
 */
#include "presentation/PatientDirectory.h"

#include "db/DbOperator.h"
#include "db/RecordTable.h"

#include <algorithm>
#include <limits>
#include <memory>

// The prefix keeps the two kinds of ID apart: a medical ID "123" gives "M:123", and without one
// the user ID is prefixed "U:".
QString PatientDirectory::entryId(const PatientSource &source)
{
    return source.medicalId.isEmpty() ? QStringLiteral("U:") + source.userId : QStringLiteral("M:") + source.medicalId;
}

// Folding makes search blind to accents and case. Compatibility decomposition splits a letter from
// its accents, the non-spacing marks are dropped and the rest is case-folded, so "Élise" becomes
// "elise".
QString PatientDirectory::folded(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    }
    return out.toCaseFolded();
}

QString PatientDirectory::entryId(const RecordPatient &patient, const QString &flowid)
{
    const QString medicalId = patient.user.medicalId.trimmed();
    // This is the same "M:" entry an owner source gets when the typed ID is the owner's, so both
    // land in one row.
    if (!medicalId.isEmpty())
        return QStringLiteral("M:") + medicalId; // the owner's too when it is the owner's ID
    const QString name = patient.user.name.trimmed();
    // No medical ID on either side: the owner's own details (or none typed) are the owner.
    if (!patient.owner.userId.isEmpty() && name == patient.owner.name.trimmed())
        return QStringLiteral("U:") + patient.owner.userId;
    // A typed name that is not the owner's makes a patient of this record alone, keyed "R:" plus
    // the flowid. An empty entry comes back when no case above applies, and reload() skips it.
    return name.isEmpty() ? QString() : QStringLiteral("R:") + flowid;
}

void PatientDirectory::addTypedPatients(QVector<TypedRecordKey> typed)
{
    // One source of report patients per device: it reads which records have details once.
    std::sort(typed.begin(), typed.end(),
              [](const TypedRecordKey &a, const TypedRecordKey &b) { return a.serialNumber < b.serialNumber; });
    std::unique_ptr<ReportUserSource> reportPatients;
    QString device;
    for (const TypedRecordKey &key : qAsConst(typed)) {
        // After sorting, each device's keys are adjacent, so a new ReportUserSource is built only
        // when the serial changes.
        if (!reportPatients || device != key.serialNumber) {
            device = key.serialNumber;
            reportPatients = std::make_unique<ReportUserSource>(db, device);
        }
        StoredRecord record;
        record.flowid = key.flowid;
        record.serialNumber = key.serialNumber;
        record.checkType = key.checkType;
        record.userId = key.userId;
        // The flowid's first 14 characters are read as the record's device time text; its first 8
        // give the day number that search() compares.
        record.time = DeviceDateTime::fromText(key.flowid.left(14));
        const RecordPatient patient = reportPatients->patientOf(record);
        const QString entry = entryId(patient, key.flowid);
        // records() uses this map to send the typed record to the patient it names instead of its
        // owner.
        typedEntries.insert(key.flowid, entry);
        PatientSource source;
        source.userId = key.userId;
        source.medicalId = patient.user.medicalId.trimmed();
        source.name = patient.user.name.trimmed();
        source.serialNumber = key.serialNumber;
        source.checkType = key.checkType;
        // Each typed record becomes a source of its own with one record and one day. Its non-empty
        // flowid tells records() that it is not an owner's source.
        source.recordCount = 1;
        source.lastTime = key.flowid.left(14);
        source.days = {key.flowid.left(8).toInt()};
        source.flowid = key.flowid;
        sources.append(source);
        sourceEntries.append(entry);
    }
}

bool PatientDirectory::reload()
{
    // All derived state is cleared first, so a failed read leaves no rows or lookups from the
    // previous load.
    rows.clear();
    foldedNames.clear();
    rowOfEntry.clear();
    sourceEntries.clear();
    typedEntries.clear();
    QHash<QString, QString> heads;
    QVector<TypedRecordKey> typed;
    if (!db.patientSources(&sources) || !db.patientTypedRecords(&typed) || !db.patientLinks(&heads))
        return false;
    // The owner sources' entries are appended first and addTypedPatients appends its sources and
    // entries together, so sourceEntries stays index-aligned with sources.
    for (const PatientSource &source : qAsConst(sources))
        sourceEntries.append(entryId(source));
    addTypedPatients(typed);
    for (int i = 0; i < sources.size(); ++i) {
        const PatientSource &source = sources.at(i);
        const QString &entry = sourceEntries.at(i);
        if (entry.isEmpty())
            continue;
        // An entry without a link is its own head. The row is keyed by the head, and rowOfEntry
        // maps both the head and every merged entry to the row, so a lookup by either finds it.
        const QString id = heads.value(entry, entry);
        int index = rowOfEntry.value(id, -1);
        if (index < 0) {
            index = rows.size();
            rowOfEntry.insert(id, index);
            PatientRow row;
            row.id = id;
            rows.append(row);
            foldedNames.append(QString());
        }
        PatientRow &row = rows[index];
        rowOfEntry.insert(entry, index);
        if (!row.entries.contains(entry))
            row.entries.append(entry);
        // The name and medical ID of the newest records stand for the patient.
        if (row.name.isEmpty() || source.lastTime > row.lastTime) {
            if (!source.name.isEmpty())
                row.name = source.name;
            if (!source.medicalId.isEmpty())
                row.medicalId = source.medicalId;
        }
        if (!row.serialNumbers.contains(source.serialNumber))
            row.serialNumbers.append(source.serialNumber);
        // lastTime is compared as text, whose digits order as the times do.
        row.recordCount += source.recordCount;
        row.lastTime = std::max(row.lastTime, source.lastTime);
        // Each distinct folded name is added after a newline, so search matches any name the
        // patient has had. A name already contained in an earlier one adds nothing, because it
        // matches anyway.
        const QString name = folded(source.name);
        if (!foldedNames[index].contains(name))
            foldedNames[index] += QLatin1Char('\n') + name;
    }
    for (PatientRow &row : rows) {
        // Sorting makes a row's serials and entries independent of the order the sources came in.
        std::sort(row.serialNumbers.begin(), row.serialNumbers.end());
        std::sort(row.entries.begin(), row.entries.end());
    }
    return true;
}

QVector<PatientRow> PatientDirectory::search(const QString &text, const QDate &from, const QDate &to)
{
    const QString needle = folded(text.trimmed());
    // The day filter applies only when at least one end is given, and a missing end is left open.
    const bool inRange = from.isValid() || to.isValid();
    // Dates become year*10000+month*100+day, the same form as the day numbers of the sources.
    const auto day = [](const QDate &date) { return date.year() * 10000 + date.month() * 100 + date.day(); };
    const int low = from.isValid() ? day(from) : 0;
    const int high = to.isValid() ? day(to) : std::numeric_limits<int>::max();
    QSet<int> inRangeRows;
    for (int i = 0; inRange && i < sources.size(); ++i) {
        const QVector<int> &days = sources.at(i).days;
        // lower_bound needs each source's days in ascending order. The first day not before low is
        // in range when it is not after high.
        const auto first = std::lower_bound(days.cbegin(), days.cend(), low);
        if (first != days.cend() && *first <= high)
            inRangeRows.insert(rowOfEntry.value(sourceEntries.at(i), -1));
    }
    QVector<PatientRow> found;
    for (int i = 0; i < rows.size(); ++i) {
        const PatientRow &row = rows.at(i);
        if (inRange && !inRangeRows.contains(i))
            continue;
        // An empty needle keeps every row. Otherwise any folded name, the medical ID, the row ID
        // with its prefix, or any serial may contain it.
        bool match = needle.isEmpty() || foldedNames.at(i).contains(needle) || folded(row.medicalId).contains(needle) ||
                     folded(row.id).contains(needle);
        for (int s = 0; !match && s < row.serialNumbers.size(); ++s)
            match = folded(row.serialNumbers.at(s)).contains(needle);
        if (match)
            found.append(row);
    }
    // The stable sort puts the newest rows first and keeps the row order among equal times.
    std::stable_sort(found.begin(), found.end(),
                     [](const PatientRow &a, const PatientRow &b) { return a.lastTime > b.lastTime; });
    return found;
}

const PatientRow *PatientDirectory::patient(const QString &id) const
{
    // Any entry of a row finds it, not only its head. The pointer into rows is only good until the
    // next reload().
    const int index = rowOfEntry.value(id, -1);
    return index < 0 ? nullptr : &rows.at(index);
}

QVector<StoredRecord> PatientDirectory::records(const QString &patientId)
{
    QVector<StoredRecord> list;
    const PatientRow *row = patient(patientId);
    if (!row)
        return list;
    // Each device's records of a type (of one owner) are read once. From an owner's records
    // those without typed details are the owner's; one with them is the patient's it names.
    struct Walk
    {
        int checkType;
        QString serialNumber;
        QString userId;
        bool whole; // the records without typed details belong to this patient
    };
    QVector<Walk> walks;
    QHash<QString, int> walkOf;
    for (int i = 0; i < sources.size(); ++i) {
        const PatientSource &source = sources.at(i);
        const RecordTable *table = recordTable(source.checkType);
        // Only this row's sources are walked, and only types that have a record table.
        if (!row->entries.contains(sourceEntries.at(i)) || !table)
            continue;
        // Records of device-level types belong to no user, unless details were typed for one.
        const bool deviceLevel = table->selectForm == RecordTable::SelectForm::DeviceLevel;
        // An owner source of a device-level type is skipped; a typed one is walked with no user.
        if (deviceLevel && source.flowid.isEmpty())
            continue;
        const QString userId = deviceLevel ? QString() : source.userId;
        const QString key =
            QString::number(source.checkType) + QLatin1Char('\n') + source.serialNumber + QLatin1Char('\n') + userId;
        int index = walkOf.value(key, -1);
        if (index < 0) {
            index = walks.size();
            walkOf.insert(key, index);
            walks.append({source.checkType, source.serialNumber, userId, false});
        }
        // The flag is set when any of the walk's sources is an owner's (empty flowid), so the
        // untyped records of that type, device and user go to this patient.
        walks[index].whole = walks[index].whole || source.flowid.isEmpty();
    }
    for (const Walk &walk : qAsConst(walks)) {
        db.forEachRecord(walk.checkType, walk.serialNumber, walk.userId, [&](const StoredRecord &rec) {
            const auto typed = typedEntries.constFind(rec.flowid);
            // An untyped record is kept when the walk is whole. A typed one is kept only when its
            // entry belongs to this row, whatever the flag.
            if (typed == typedEntries.cend() ? walk.whole : row->entries.contains(typed.value()))
                list.append(rec);
            return true;
        });
    }
    // Newest first; the time's digits order as the times do.
    QVector<QPair<QString, int>> order;
    order.reserve(list.size());
    for (int i = 0; i < list.size(); ++i)
        order.append({list.at(i).time.toText(), i});
    // Only the time text and the index are sorted, and the records are then copied in that order.
    // The stable sort keeps the database order among equal times.
    std::stable_sort(order.begin(), order.end(),
                     [](const QPair<QString, int> &a, const QPair<QString, int> &b) { return a.first > b.first; });
    QVector<StoredRecord> sorted;
    sorted.reserve(list.size());
    for (const auto &entry : qAsConst(order))
        sorted.append(list.at(entry.second));
    return sorted;
}
