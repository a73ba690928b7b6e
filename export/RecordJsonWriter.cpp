/*
 * Writes records as one JSON array through a JsonTextWriter, laid out as
 * QJsonDocument::toJson(Indented) would lay out the whole array. typeKeys() prepares once per
 * check type the quoted code, the quoted name and the column keys in sorted order. The constructor
 * opens the array, each append() adds one object, and finish() closes the array. The buffer goes
 * out to the stream whenever it reaches FlushSize and once more at the end, so calls must run
 * constructor, append()..., finish().
 */
#include "export/RecordJsonWriter.h"

#include "db/StoredRecord.h"
#include "presentation/RecordItemView.h"
#include "records/LittleEndian.h"

#include <QFileDevice>
#include <QTextStream>

#include <algorithm>

namespace {

// Declared, and written in append(), in QJsonObject's key order: UTF-16 puts 'T' (0x54) before 't'
// (0x74), so "checkType" comes before "checktime".
const JsonTextWriter::Key checkTypeKey(QStringLiteral("checkType"));
const JsonTextWriter::Key checktimeKey(QStringLiteral("checktime"));
const JsonTextWriter::Key flowidKey(QStringLiteral("flowid"));
const JsonTextWriter::Key shownKey(QStringLiteral("shown"));
const JsonTextWriter::Key timeKey(QStringLiteral("time"));
const JsonTextWriter::Key typeNameKey(QStringLiteral("typeName"));
const JsonTextWriter::Key userIdKey(QStringLiteral("userId"));
const JsonTextWriter::Key valuesKey(QStringLiteral("values"));

} // namespace

RecordJsonWriter::TypeKeys RecordJsonWriter::typeKeys(const CheckTypeInfo &info)
{
    TypeKeys keys;
    keys.code = QByteArray::number(info.code);
    keys.typeName = JsonTextWriter::quoted(QString::fromLatin1(info.name));
    QVector<const RawField *> order;
    for (const RawField &field : info.layout.fields)
        order.append(&field);
    // The sort is stable, so fields that share a column keep their layout order and the loop below
    // can keep the last of them.
    std::stable_sort(order.begin(), order.end(),
                     [](const RawField *a, const RawField *b) { return a->column < b->column; });
    // For example, two fields both named HR, at offsets 0 and 4, leave one key whose value is read
    // at offset 4.
    for (int i = 0; i < order.size(); ++i) {
        // A column listed twice holds its later value, in its place.
        if (i + 1 < order.size() && order[i + 1]->column == order[i]->column)
            continue;
        keys.fields.append({JsonTextWriter::Key(order[i]->column), order[i]});
    }
    return keys;
}

// The buffer starts at FlushSize plus 64 KiB (327680 bytes), so a record that crosses the flush
// threshold fits before the buffer has to grow.
RecordJsonWriter::RecordJsonWriter(QTextStream &stream) : out(stream), json(FlushSize + (64 << 10))
{
    // Text already queued in the stream must come before the bytes that write() puts straight onto
    // its device.
    out.flush();
    json.beginArray();
}

void RecordJsonWriter::append(const TypeKeys &keys, const StoredRecord &rec, const QString &checktime,
                              const QString &time, const RecordItemView &view)
{
    json.beginObject();
    json.rawMember(checkTypeKey, keys.code);
    json.member(checktimeKey, checktime);
    json.member(flowidKey, rec.flowid);
    json.key(shownKey);
    writeShown(view);
    json.member(timeKey, time);
    json.rawMember(typeNameKey, keys.typeName);
    json.member(userIdKey, rec.userId);
    json.key(valuesKey);
    writeValues(keys, rec.bytes);
    json.end();
    // Output is flushed by size only; a short listing stays in memory until finish().
    if (json.size() >= FlushSize)
        write();
}

void RecordJsonWriter::finish()
{
    json.end();
    write();
    // Pushes the device's own buffering out so that a file is complete once finish() returns.
    if (QFileDevice *file = qobject_cast<QFileDevice *>(out.device()))
        file->flush();
}

void RecordJsonWriter::write()
{
    // Bytes go straight to the device, skipping the stream's codec; a stream with no device gets
    // the text decoded from UTF-8.
    if (out.device())
        out.device()->write(json.data(), json.size());
    else
        out << QString::fromUtf8(json.data(), json.size());
    // Keeps the buffer's memory and the open array for the next records.
    json.clear();
}

// The labels in QJsonObject's order, its keys sorted by UTF-16 code units as QString compares
// them; a key inserted twice holds the later value, in its place; "result" is inserted last.
void RecordJsonWriter::writeShown(const RecordItemView &view)
{
    static const QString resultKey = QStringLiteral("result");
    // Insertion sort: the few fields of an item are mostly in order already.
    QVarLengthArray<const RecordItemView::Field *, 16> order;
    for (const RecordItemView::Field &field : view.fields) {
        int at = order.size();
        order.append(&field);
        // The comparison is strict, so equal labels keep their order and the last one stays last
        // for the skip below.
        for (; at > 0 && field.label < order[at - 1]->label; --at)
            order[at] = order[at - 1];
        order[at] = &field;
    }
    json.beginObject();
    bool resultDone = false;
    for (int i = 0; i < order.size(); ++i) {
        const QString &label = order[i]->label;
        if (i + 1 < order.size() && order[i + 1]->label == label)
            continue;
        // "result" goes before the first label not less than it. With "HR" and "SpO2" (uppercase
        // sorts first) none qualifies, so it is written after the loop. A field labelled "result"
        // itself is dropped.
        if (!resultDone && !(label < resultKey)) {
            resultDone = true;
            writeResult(view);
            if (label == resultKey)
                continue;
        }
        json.member(label, order[i]->value);
    }
    if (!resultDone)
        writeResult(view);
    json.end();
}

// RecordItemView::resultText() without building it: the non-empty texts joined by "; ".
void RecordJsonWriter::writeResult(const RecordItemView &view)
{
    static const JsonTextWriter::Key resultKey(QStringLiteral("result"));
    static const QString separator = QStringLiteral("; ");
    json.key(resultKey);
    json.beginString();
    bool first = true;
    for (const RecordItemView::Result &result : view.results) {
        // Empty texts add neither text nor separator: "A", "", "B" gives "A; B".
        if (result.text.isEmpty())
            continue;
        if (!first)
            json.stringPart(separator);
        first = false;
        json.stringPart(result.text);
    }
    json.endString();
}

void RecordJsonWriter::writeValues(const TypeKeys &keys, const QByteArray &record)
{
    json.beginObject();
    for (const TypeKeys::Key &key : keys.fields) {
        // Text columns are read as Latin-1 bytes and escaped per byte; the others are written as
        // numbers.
        if (key.field->isText) {
            json.key(key.name);
            json.latin1Value(le::readText(record, key.field->offset, key.field->width));
        } else
            json.member(key.name, RawLayout::number(record, *key.field));
    }
    json.end();
}
