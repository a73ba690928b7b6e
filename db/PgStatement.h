#pragma once

#include "db/Statement.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>

class QSqlDatabase;

// A Statement on a PostgreSQL connection, run through Qt's driver. Statements with values are
// prepared on the server once ("?" become $1, $2, ...) and run with the values bound by
// position; statements without (transactions, savepoints, the schema) are sent as they are,
// since the server prepares only queries. A result is read whole, so that a listing may run
// inside another on the same connection. Only the connection code makes these.
class PgStatement final : public Statement
{
public:
    PgStatement(const QSqlDatabase &db, const QString &sql);

    bool isValid() const override { return valid; }
    QString sql() const override { return sqlText; }

    using Statement::bind;
    void bindNull(int pos) override;
    void bind(int pos, qint64 value) override;
    void bind(int pos, const QString &text) override;
    void bindLatin1(int pos, const QByteArray &text) override;
    void bindUtf8(int pos, const QByteArray &utf8) override;

    bool first() override;
    bool next() override;
    bool exec() override;
    void reset() override;
    bool failed() const override { return lastFailed; }
    QString error() const override { return errorText; }

    bool isBusy() const override { return busy; }
    // The server names a result's columns only when it runs: asked before, the statement runs
    // with the values bound so far, and the next first() hands out that run's rows.
    int columnIndex(const QString &name) const override;
    ColumnType type(int column) const override;
    const char *utf8(int column, int *size) const override;
    qint64 integer(int column) const override;
    double real(int column) const override;
    QString text(int column) const override;

private:
    bool run();
    void setValue(int pos, const QVariant &value);
    void rowChanged();

    QSqlQuery query;
    QString sqlText;
    bool prepared = false;
    bool valid = false;
    QVector<QVariant> values;
    QSqlRecord columns;
    bool lastFailed = false;
    QString errorText;
    bool busy = false;
    // A run made to learn the columns, whose rows the next first() hands out.
    bool ranAhead = false;
    // Each column's UTF-8 bytes of the current row, made when asked.
    mutable QVector<QByteArray> utf8Row;
    mutable QVector<bool> utf8Made;
};
