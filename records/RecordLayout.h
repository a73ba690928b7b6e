#pragma once

#include "records/DeviceDateTime.h"
#include "records/LittleEndian.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

#include <type_traits>
#include <variant>

// Every measurement record is a DeviceDateTime at offset 0 followed by fixed fields. Each record
// type describes its fields once, as a table of (column name, offset, member); the width and the
// signedness come from the member's type. One piece of code below reads, writes, lists and
// fills every record type from that table, and the record store uses the same column names.

// One field of a record type. Text fields give their width; numbers take it from the member.
template <typename Rec> struct RecordField
{
    using Member = std::variant<quint8 Rec::*, qint8 Rec::*, quint16 Rec::*, qint16 Rec::*, quint32 Rec::*,
                                qint32 Rec::*, QByteArray Rec::*>;
    const char *column;
    int offset;
    Member member;
    int textWidth = 0;
};

template <typename Rec> struct RecordLayout
{
    int size;
    QVector<RecordField<Rec>> fields;
    // Runs on every parsed record before anyone sees it (the NIBP year fix).
    void (*afterRead)(Rec &) = nullptr;
};

// The same description without the record type, for code that handles any record as bytes
// (the record store, the command-line listing).
struct RawField
{
    QString column;
    int offset = 0;
    int width = 0;
    bool isSigned = false;
    bool isText = false;
};

struct RawLayout
{
    int size = 0;
    QVector<RawField> fields;

    // The value of one field of a record held as bytes: a number, or a QString for text fields.
    QVariant value(const QByteArray &record, const RawField &field) const;
    // Stores a value into a record held as bytes; numbers are cut to the field's width.
    bool setValue(QByteArray &record, const RawField &field, const QVariant &value) const;
    // The same for number fields without a QVariant, for the paths that run once per record.
    static qint64 number(const QByteArray &record, const RawField &field);
    static bool setNumber(QByteArray &record, const RawField &field, qint64 number);
    const RawField *field(const QString &column) const;
};

namespace records {

template <typename Rec> bool parse(const QByteArray &bytes, Rec *out, int offset = 0)
{
    const RecordLayout<Rec> &layout = Rec::layout();
    if (!out || offset < 0 || offset + layout.size > bytes.size())
        return false;
    const QByteArray block = bytes.mid(offset, layout.size);
    Rec rec;
    rec.time = DeviceDateTime::fromBytes(block);
    for (const RecordField<Rec> &field : layout.fields) {
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(rec.*member)>;
                if constexpr (std::is_same<T, QByteArray>::value)
                    rec.*member = le::readText(block, field.offset, field.textWidth);
                else
                    rec.*member = le::read<T>(block, field.offset);
            },
            field.member);
    }
    if (layout.afterRead)
        layout.afterRead(rec);
    *out = rec;
    return true;
}

template <typename Rec> QByteArray toBytes(const Rec &rec)
{
    const RecordLayout<Rec> &layout = Rec::layout();
    QByteArray block(layout.size, '\0');
    rec.time.writeTo(block);
    for (const RecordField<Rec> &field : layout.fields) {
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(rec.*member)>;
                if constexpr (std::is_same<T, QByteArray>::value)
                    le::writeText(block, field.offset, field.textWidth, rec.*member);
                else
                    le::write<T>(block, field.offset, rec.*member);
            },
            field.member);
    }
    return block;
}

template <typename Rec> RawLayout rawLayout()
{
    const RecordLayout<Rec> &layout = Rec::layout();
    RawLayout raw;
    raw.size = layout.size;
    for (const RecordField<Rec> &field : layout.fields) {
        RawField rawField;
        rawField.column = QString::fromLatin1(field.column);
        rawField.offset = field.offset;
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(std::declval<Rec>().*member)>;
                if constexpr (std::is_same<T, QByteArray>::value) {
                    rawField.isText = true;
                    rawField.width = field.textWidth;
                } else {
                    rawField.width = int(sizeof(T));
                    rawField.isSigned = std::is_signed<T>::value;
                }
            },
            field.member);
        raw.fields.append(rawField);
    }
    return raw;
}

// The records of a list held in memory, in order; a block shorter than a record is not one.
template <typename Rec> QVector<Rec> parseAll(const QVector<QByteArray> &blocks)
{
    QVector<Rec> list;
    list.reserve(blocks.size());
    for (const QByteArray &block : blocks) {
        Rec rec;
        if (parse(block, &rec))
            list.append(rec);
    }
    return list;
}

// A list file's content: the records back to back, no header, no count.
template <typename Rec> QByteArray writeRecords(const QVector<Rec> &list)
{
    QByteArray bytes;
    bytes.reserve(list.size() * Rec::layout().size);
    for (const Rec &rec : list)
        bytes.append(toBytes(rec));
    return bytes;
}

} // namespace records
