#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// A prepared statement of the record store, the one way db/ runs SQL. The interface holds
// nothing of an engine: values are bound by position, rows are stepped through, columns read as
// integers, texts or variants; an engine implements it (SqliteStatement today). Positions and
// columns count from 0.
class Statement
{
public:
    // A column's storage class in the current row.
    enum class ColumnType
    {
        Null,
        Integer,
        Real,
        Text,
        Blob,
    };

    Statement() = default;
    virtual ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    virtual bool isValid() const = 0;
    // The SQL it runs, for the log.
    virtual QString sql() const = 0;

    virtual void bindNull(int pos) = 0;
    virtual void bind(int pos, qint64 value) = 0;
    // A null QString is bound as '' (never NULL: NULL equals nothing, a key holding it could
    // never be found again).
    virtual void bind(int pos, const QString &text) = 0;
    virtual void bindLatin1(int pos, const QByteArray &text) = 0;
    // UTF-8 bytes bound without a copy: they must stay unchanged until the statement has run
    // (and be bound anew before it runs again).
    virtual void bindUtf8(int pos, const QByteArray &utf8) = 0;
    // A number (bound as an integer) or text, as RawLayout::value() gives them; an invalid
    // QVariant is NULL.
    void bind(int pos, const QVariant &value);
    // values bound from position 0 on.
    void bindAll(const QVariantList &values);

    // Runs the statement to its first row; true when there is one. A failure, with the
    // connection's error text in error(), is false as well: check failed().
    virtual bool first() = 0;
    // The next row; false at the end (or on a failure).
    virtual bool next() = 0;
    // Runs a statement that gives no rows; false on a failure.
    virtual bool exec() = 0;
    // Ends the current run, so that the statement holds no lock and can be run again.
    virtual void reset() = 0;
    virtual bool failed() const = 0;
    virtual QString error() const = 0;

    // exec() and first() that log a failure as "<what> <error>" with the SQL.
    bool run(const char *what);
    bool firstRow(const char *what);

    // Whether a run is in progress (a row handed out and not yet reset).
    virtual bool isBusy() const = 0;
    // The first column of that name (compared without case), or -1.
    virtual int columnIndex(const QString &name) const = 0;

    virtual ColumnType type(int column) const = 0;
    bool isNull(int column) const { return type(column) == ColumnType::Null; }
    // A text column's UTF-8 bytes as the engine holds them, valid until the next step (nullptr
    // for NULL).
    virtual const char *utf8(int column, int *size) const = 0;
    virtual qint64 integer(int column) const = 0;
    virtual double real(int column) const = 0;
    virtual QString text(int column) const = 0;
    // The column as a QVariant: qlonglong, double, QString, or a null QString for NULL.
    QVariant value(int column) const;
    // The same by column name (an invalid QVariant for a name the row does not have).
    QVariant value(const QString &name) const;
};
