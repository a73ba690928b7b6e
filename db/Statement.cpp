/*
 * The engine-free half of Statement: it maps QVariant values onto the typed bind calls, wraps
 * exec() and first() with logging, and reads a column back as a QVariant through type() and the
 * typed getters. Every call here goes through the pure virtuals an engine supplies.
 */
#include "db/Statement.h"

#include "common/utility/LogTag.h"

Statement::~Statement() = default;

void Statement::bind(int pos, const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        bindNull(pos);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        bind(pos, qint64(value.toLongLong()));
        break;
    case QMetaType::QByteArray:
        bindLatin1(pos, value.toByteArray());
        break;
    // A double, and every other type not listed above, lands here and is bound as its text.
    default:
        bind(pos, value.toString());
        break;
    }
}

void Statement::bindAll(const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        bind(i, values[i]);
}

bool Statement::run(const char *what)
{
    if (exec())
        return true;
    LOG_ERR << what << error() << "\n" << sql();
    return false;
}

bool Statement::firstRow(const char *what)
{
    if (first())
        return true;
    if (failed())
        LOG_ERR << what << error() << "\n" << sql();
    // Reset even when there was simply no row, so the statement is left idle and can run again.
    reset();
    return false;
}

QVariant Statement::value(int column) const
{
    switch (type(column)) {
    case ColumnType::Null:
        return QVariant(QVariant::String);
    case ColumnType::Integer:
        return qlonglong(integer(column));
    case ColumnType::Real:
        return real(column);
    case ColumnType::Text:
    case ColumnType::Blob:
        break;
    }
    return text(column);
}

QVariant Statement::value(const QString &name) const
{
    const int column = columnIndex(name);
    return column >= 0 ? value(column) : QVariant();
}
