#include "presentation/PatientDirectory.h"

#include "db/DbOperator.h"
#include "db/RecordTable.h"

#include <algorithm>

QString PatientDirectory::entryId(const PatientSource &source)
{
    return source.medicalId.isEmpty() ? QStringLiteral("U:") + source.userId : QStringLiteral("M:") + source.medicalId;
}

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

bool PatientDirectory::reload()
{
    rows.clear();
    foldedNames.clear();
    rowOfEntry.clear();
    QHash<QString, QString> heads;
    if (!db.patientSources(&sources) || !db.patientLinks(&heads))
        return false;
    for (const PatientSource &source : qAsConst(sources)) {
        const QString entry = entryId(source);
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
        row.recordCount += source.recordCount;
        row.lastTime = std::max(row.lastTime, source.lastTime);
        const QString name = folded(source.name);
        if (!foldedNames[index].contains(name))
            foldedNames[index] += QLatin1Char('\n') + name;
    }
    for (PatientRow &row : rows) {
        std::sort(row.serialNumbers.begin(), row.serialNumbers.end());
        std::sort(row.entries.begin(), row.entries.end());
    }
    return true;
}

QVector<PatientRow> PatientDirectory::search(const QString &text, const QDate &from, const QDate &to)
{
    const QString needle = folded(text.trimmed());
    QSet<QString> owners;
    const bool inRange = from.isValid() || to.isValid();
    if (inRange) {
        const QString low = from.isValid() ? from.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("000000")
                                           : QStringLiteral("00000000000000");
        const QString high = to.isValid() ? to.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("235959")
                                          : QStringLiteral("99999999999999");
        if (!db.patientOwnersBetween(low, high, &owners))
            return {};
    }
    QSet<int> inRangeRows;
    if (inRange) {
        for (const PatientSource &source : qAsConst(sources)) {
            if (owners.contains(source.serialNumber + QLatin1Char('\n') + source.userId))
                inRangeRows.insert(rowOfEntry.value(entryId(source), -1));
        }
    }
    QVector<PatientRow> found;
    for (int i = 0; i < rows.size(); ++i) {
        const PatientRow &row = rows.at(i);
        if (inRange && !inRangeRows.contains(i))
            continue;
        bool match = needle.isEmpty() || foldedNames.at(i).contains(needle) || folded(row.medicalId).contains(needle) ||
                     folded(row.id).contains(needle);
        for (int s = 0; !match && s < row.serialNumbers.size(); ++s)
            match = folded(row.serialNumbers.at(s)).contains(needle);
        if (match)
            found.append(row);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const PatientRow &a, const PatientRow &b) { return a.lastTime > b.lastTime; });
    return found;
}

const PatientRow *PatientDirectory::patient(const QString &id) const
{
    const int index = rowOfEntry.value(id, -1);
    return index < 0 ? nullptr : &rows.at(index);
}

QVector<StoredRecord> PatientDirectory::records(const QString &patientId)
{
    QVector<StoredRecord> list;
    const PatientRow *row = patient(patientId);
    if (!row)
        return list;
    for (const PatientSource &source : qAsConst(sources)) {
        // Records of device-level types belong to no user.
        const RecordTable *table = recordTable(source.checkType);
        if (!row->entries.contains(entryId(source)) || !table ||
            table->selectForm == RecordTable::SelectForm::DeviceLevel)
            continue;
        db.forEachRecord(source.checkType, source.serialNumber, source.userId, [&list](const StoredRecord &rec) {
            list.append(rec);
            return true;
        });
    }
    // Newest first; the time's digits order as the times do.
    QVector<QPair<QString, int>> order;
    order.reserve(list.size());
    for (int i = 0; i < list.size(); ++i)
        order.append({list.at(i).time.toText(), i});
    std::stable_sort(order.begin(), order.end(),
                     [](const QPair<QString, int> &a, const QPair<QString, int> &b) { return a.first > b.first; });
    QVector<StoredRecord> sorted;
    sorted.reserve(list.size());
    for (const auto &entry : qAsConst(order))
        sorted.append(list.at(entry.second));
    return sorted;
}
