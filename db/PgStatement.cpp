/*
 * Implements the Statement interface on a Qt SQL query against PostgreSQL. Bound values are kept
 * by position and handed to the query only when run() executes, and SQL without "?" is sent as raw
 * text. first() runs the statement unless columnIndex() already ran it ahead. Each row change
 * drops the cached UTF-8 copies that utf8() hands out.
 */
#include "db/PgStatement.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>

namespace {

// Whether the SQL holds a "?" outside quotes: a value to bind.
bool hasPlaceholder(const QString &sql)
{
    // Null outside quotes, else the quote that opened the current literal or identifier. A doubled
    // quote closes and reopens it, so "select '?'" has no placeholder and "where a = ?" has one.
    QChar quote;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('?')) {
            return true;
        }
    }
    return false;
}

} // namespace

PgStatement::PgStatement(const QSqlDatabase &db, const QString &sql) : query(db), sqlText(sql)
{
    prepared = hasPlaceholder(sql);
    // An unprepared statement is valid once the connection is open; its SQL is checked only when
    // it runs.
    valid = db.isOpen() && (!prepared || query.prepare(sql));
    if (!valid) {
        lastFailed = true;
        // The error comes from the connection when it is closed, else from the failed prepare.
        errorText = db.isOpen() ? query.lastError().text() : db.lastError().text();
    }
}

void PgStatement::setValue(int pos, const QVariant &value)
{
    if (pos < 0)
        return;
    // Binding position 3 first grows values to four entries; the positions never bound stay
    // invalid QVariants, and those are bound too.
    if (pos >= values.size())
        values.resize(pos + 1);
    values[pos] = value;
    // Values bound anew: a run made ahead no longer answers for them.
    ranAhead = false;
}

void PgStatement::bindNull(int pos)
{
    // A null string variant, which Qt's driver sends as NULL.
    setValue(pos, QVariant(QVariant::String));
}

void PgStatement::bind(int pos, qint64 value)
{
    setValue(pos, QVariant(qlonglong(value)));
}

void PgStatement::bind(int pos, const QString &text)
{
    // Qt's driver sends a null QString as NULL; the interface promises ''.
    setValue(pos, text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text));
}

void PgStatement::bindLatin1(int pos, const QByteArray &text)
{
    bind(pos, QString::fromLatin1(text));
}

void PgStatement::bindUtf8(int pos, const QByteArray &utf8)
{
    bind(pos, QString::fromUtf8(utf8));
}

bool PgStatement::run()
{
    busy = false;
    ranAhead = false;
    if (!valid)
        return false;
    // Drops any result still held from an earlier run before executing again.
    query.finish();
    bool ok = false;
    if (prepared) {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        ok = query.exec();
    } else {
        ok = query.exec(sqlText);
    }
    lastFailed = !ok;
    errorText = ok ? QString() : query.lastError().text();
    // The column names of this run, which columnIndex looks names up in.
    columns = ok ? query.record() : QSqlRecord();
    rowChanged();
    return ok;
}

void PgStatement::rowChanged()
{
    utf8Made.fill(false, columns.count());
    utf8Row.resize(columns.count());
}

bool PgStatement::first()
{
    // A run made ahead by columnIndex already holds the result for the current values.
    if (!ranAhead && !run())
        return false;
    ranAhead = false;
    busy = query.next();
    rowChanged();
    return busy;
}

bool PgStatement::next()
{
    if (!busy)
        return false;
    busy = query.next();
    rowChanged();
    return busy;
}

bool PgStatement::exec()
{
    const bool ok = run();
    query.finish();
    return ok;
}

void PgStatement::reset()
{
    query.finish();
    busy = false;
    ranAhead = false;
}

int PgStatement::columnIndex(const QString &name) const
{
    // Runs only when no result is open. A failed run leaves columns empty, so every name then
    // gives -1.
    if (!busy && !ranAhead) {
        auto *self = const_cast<PgStatement *>(this);
        self->ranAhead = self->run();
    }
    // QSqlRecord compares names without case, as the server folded them.
    return columns.indexOf(name);
}

Statement::ColumnType PgStatement::type(int column) const
{
    const QVariant value = query.value(column);
    if (value.isNull())
        return ColumnType::Null;
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return ColumnType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return ColumnType::Real;
    case QMetaType::QByteArray:
        return ColumnType::Blob;
    default:
        return ColumnType::Text;
    }
}

const char *PgStatement::utf8(int column, int *size) const
{
    // The bytes are made once per column per row. Out-of-range and null columns give nullptr with
    // size 0.
    if (column < 0 || column >= utf8Row.size() || query.isNull(column)) {
        if (size)
            *size = 0;
        return nullptr;
    }
    if (!utf8Made.at(column)) {
        utf8Row[column] = query.value(column).toString().toUtf8();
        utf8Made[column] = true;
    }
    if (size)
        *size = utf8Row.at(column).size();
    return utf8Row.at(column).constData();
}

qint64 PgStatement::integer(int column) const
{
    return query.value(column).toLongLong();
}

double PgStatement::real(int column) const
{
    return query.value(column).toDouble();
}

QString PgStatement::text(int column) const
{
    const QVariant value = query.value(column);
    return value.isNull() ? QString() : value.toString();
}
