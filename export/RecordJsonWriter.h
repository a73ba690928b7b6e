#pragma once

#include "export/JsonTextWriter.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class QTextStream;
struct CheckTypeInfo;
struct RawField;
struct RecordItemView;
struct StoredRecord;

// A record listing as one JSON array, written record by record as QJsonDocument::toJson(Indented)
// writes the whole array (keys in its order, its number and escape forms): flowid, times, check
// type, user key, "shown" (the item's labels and texts, and "result") and "values" (the stored
// columns). Building a QJsonObject per record and serialising it cost several times the select
// itself; this keeps one buffer, written out whenever it holds FlushSize bytes.
class RecordJsonWriter
{
public:
    // What the JSON of every record of one check type shares, made once per listing.
    struct TypeKeys
    {
        struct Key
        {
            JsonTextWriter::Key name;
            const RawField *field;
        };
        QByteArray code;
        QByteArray typeName; // quoted
        QVector<Key> fields; // in the order of QJsonObject's keys, a repeated column once
    };
    static TypeKeys typeKeys(const CheckTypeInfo &info);

    // Whatever the stream holds goes out first; from then on the array is written to its device
    // as bytes, not through its text codec.
    explicit RecordJsonWriter(QTextStream &stream);

    // checktime is the record's key time as digits, time the same as the list writes it.
    void append(const TypeKeys &keys, const StoredRecord &rec, const QString &checktime, const QString &time,
                const RecordItemView &view);
    // Closes the array (an empty one too) and flushes it out.
    void finish();

    static constexpr int FlushSize = 256 << 10;

private:
    void write();
    void writeShown(const RecordItemView &view);
    void writeResult(const RecordItemView &view);
    void writeValues(const TypeKeys &keys, const QByteArray &record);

    QTextStream &out;
    JsonTextWriter json;
};
