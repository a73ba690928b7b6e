#include "export/RecordListCsv.h"

#include "common/utility/AtomicFile.h"
#include "db/DbOperator.h"
#include "db/RecordTable.h"
#include "export/CsvText.h"
#include "presentation/RecordItemViewBuilder.h"
#include "presentation/ReportUserSource.h"
#include "records/CheckType.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The label as a column header: without the colon the item puts after it.
QString headerOf(const RecordItemView::Field &field)
{
    QString label = field.label.trimmed();
    if (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    return label.trimmed();
}

// The columns of the list's shown texts, in the order the items show them: one per label, so
// that a column holds one quantity only ("Body temperature" and "Object temperature", the
// oximeter's "Blood Oxygen(SpO2)" and the checks' "SpO2" apart, though their items share a
// key). A label seen on some items only (ST, bandwidth) gets its column where it first appears.
struct ShownColumns
{
    QStringList labels;

    void add(const RecordItemView &view)
    {
        int at = -1; // where the next new label goes: after the column of the field before it
        for (int i = 0; i < view.fields.size(); ++i) {
            const QString label = headerOf(view.fields[i]);
            const int known = labels.indexOf(label);
            if (known >= 0) {
                at = known + 1;
                continue;
            }
            if (at < 0) {
                // The item's first fields: before the first of its labels already known.
                at = labels.size();
                for (int j = i + 1; j < view.fields.size() && at == labels.size(); ++j) {
                    const int later = labels.indexOf(headerOf(view.fields[j]));
                    if (later >= 0)
                        at = later;
                }
            }
            labels.insert(at, label);
            ++at;
        }
    }

    // The item's texts in the order of the columns; empty where it shows no such label.
    QStringList texts(const RecordItemView &view) const
    {
        QStringList line;
        line.reserve(labels.size());
        for (int i = 0; i < labels.size(); ++i)
            line << QString();
        for (const RecordItemView::Field &field : view.fields) {
            const int column = labels.indexOf(headerOf(field));
            if (column >= 0)
                line[column] = field.value;
        }
        return line;
    }
};

} // namespace

QString RecordListCsv::fileName(const Selection &selection)
{
    QString name = selection.serialNumber;
    if (selection.checkType != 0) {
        name += QLatin1Char('_');
        for (const QChar c : checkTypeName(selection.checkType)) {
            if (c.isLetterOrNumber())
                name += c;
            else if (!name.endsWith(QLatin1Char('_')))
                name += QLatin1Char('_');
        }
        while (name.endsWith(QLatin1Char('_')))
            name.chop(1);
    }
    return name + QStringLiteral(".csv");
}

Outcome RecordListCsv::write(DbOperator &store, const Selection &selection,
                             const RecordItemViewBuilder::Settings &settings, const QString &path,
                             const JobProgress *progress)
{
    DbOperator *db = &store;
    StoredDevice device;
    if (!db->queryDevice(selection.serialNumber, &device))
        return Outcome(
            Outcome::Status::Refused,
            QCoreApplication::translate("RecordListCsv", "no device %1 is stored").arg(selection.serialNumber));

    QVector<const CheckTypeInfo *> types;
    for (const CheckTypeInfo &info : checkTypeTable()) {
        if (selection.checkType != 0 && info.code != selection.checkType)
            continue;
        // Records of device-level types belong to no user; a user's list leaves them out.
        const RecordTable *table = recordTable(info.code);
        if (!selection.userKey.isEmpty() && table && table->selectForm == RecordTable::SelectForm::DeviceLevel)
            continue;
        types.append(&info);
    }

    const RecordItemViewBuilder shown(settings);
    const auto forEach =
        [&](const std::function<void(const CheckTypeInfo &, const StoredRecord &, const RecordItemView &)> &visit) {
            ReportUserSource patients(store, selection.serialNumber);
            for (const CheckTypeInfo *info : types) {
                const int listed = db->forEachRecord(
                    info->code, selection.serialNumber, selection.userKey, [&](const StoredRecord &rec) {
                        visit(*info, rec, shown.build(rec, device.info.hwMajor, patients.userFor(rec)));
                        return !JobProgress::cancelled(progress); // a cancelled list reads no further
                    });
                if (JobProgress::cancelled(progress))
                    return Outcome(Outcome::Status::Cancelled, QStringLiteral("cancelled"));
                if (listed < 0)
                    return Outcome(Outcome::Status::Io, QCoreApplication::translate(
                                                            "RecordListCsv", "the records of type %1 could not be read")
                                                            .arg(info->code));
            }
            return Outcome::success();
        };

    // First the columns: the shown labels of every item and the stored columns of every type
    // listed; then the lines.
    ShownColumns columns;
    QStringList valueColumns;
    const Outcome listed = forEach([&](const CheckTypeInfo &info, const StoredRecord &, const RecordItemView &view) {
        columns.add(view);
        for (const RawField &field : info.layout.fields) {
            if (!valueColumns.contains(field.column))
                valueColumns << field.column;
        }
    });
    if (!listed.ok())
        return listed;

    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.outcome();
    // "isoTime" beside the shown time: the same reading as ISO 8601 with this computer's UTC
    // offset, which sorts and joins without parsing month names or a 12-hour clock.
    QStringList header{QStringLiteral("flowid"),    QStringLiteral("checktime"),
                       QStringLiteral("checkType"), QStringLiteral("typeName"),
                       QStringLiteral("userId"),    QCoreApplication::translate("RecordListCsv", "Time"),
                       QStringLiteral("isoTime")};
    // The shown texts' headers in the user-interface language, as the list shows them; the
    // keys and the stored values' headers stay as they are.
    header << columns.labels << QCoreApplication::translate("RecordListCsv", "Result");
    for (const QString &column : valueColumns)
        header << QStringLiteral("values.") + column;
    file.write(CsvText::line(header));

    const Outcome lines = forEach([&](const CheckTypeInfo &info, const StoredRecord &rec, const RecordItemView &view) {
        QStringList line{rec.flowid, rec.time.toText(), QString::number(info.code), QString::fromLatin1(info.name),
                         rec.userId, view.timeText,     rec.time.isoText()};
        line << columns.texts(view);
        line << view.resultText();
        for (const QString &column : valueColumns) {
            const RawField *field = info.layout.field(column);
            line << (field ? info.layout.value(rec.bytes, *field).toString() : QString());
        }
        file.write(CsvText::line(line));
    });
    if (!lines.ok())
        return lines;
    if (JobProgress::cancelled(progress))
        return Outcome(Outcome::Status::Cancelled,
                       QStringLiteral("cancelled")); // the file, never committed, is dropped
    return file.commit();
}
