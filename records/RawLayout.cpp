/*
 * Reads and writes single fields of a record held as bytes, driven by a RawField's offset, width,
 * signedness and text flag; value() and setValue() wrap number() and setNumber() in a QVariant,
 * and field() finds a field by its column name.
 */
#include "records/RecordLayout.h"

QVariant RawLayout::value(const QByteArray &record, const RawField &field) const
{
    if (field.isText) {
        // An empty text is "", never a null value: it is stored as '' like every other text.
        const QString text = QString::fromLatin1(le::readText(record, field.offset, field.width));
        return text.isNull() ? QString(QLatin1String("")) : text;
    }
    // 1- and 2-byte fields fit an int; 4-byte fields go in a qlonglong so an unsigned value above
    // 2^31 stays positive.
    switch (field.width) {
    case 1:
    case 2:
        return int(number(record, field));
    case 4:
        return qlonglong(number(record, field));
    default:
        return QVariant();
    }
}

qint64 RawLayout::number(const QByteArray &record, const RawField &field)
{
    switch (field.width) {
    case 1:
        // An offset past the record's end reads as 0, because le::read returns zero when the bytes
        // are not there.
        return field.isSigned ? le::read<qint8>(record, field.offset) : le::read<quint8>(record, field.offset);
    case 2:
        return field.isSigned ? le::read<qint16>(record, field.offset) : le::read<quint16>(record, field.offset);
    case 4:
        return field.isSigned ? qint64(le::read<qint32>(record, field.offset))
                              : qint64(le::read<quint32>(record, field.offset));
    default:
        return 0;
    }
}

bool RawLayout::setValue(QByteArray &record, const RawField &field, const QVariant &value) const
{
    if (field.isText)
        return le::writeText(record, field.offset, field.width, value.toString().toLatin1());
    return setNumber(record, field, value.toLongLong());
}

bool RawLayout::setNumber(QByteArray &record, const RawField &field, qint64 number)
{
    switch (field.width) {
    case 1:
        // The unsigned cast keeps the low bits, so signed and unsigned fields are written alike:
        // -1 in a 2-byte field becomes 0xFFFF.
        return le::write<quint8>(record, field.offset, quint8(number));
    case 2:
        return le::write<quint16>(record, field.offset, quint16(number));
    case 4:
        return le::write<quint32>(record, field.offset, quint32(number));
    default:
        return false;
    }
}

const RawField *RawLayout::field(const QString &column) const
{
    for (const RawField &candidate : fields) {
        if (candidate.column == column)
            return &candidate;
    }
    return nullptr;
}
