#pragma once

#include "db/Statement.h"

struct sqlite3;
struct sqlite3_stmt;

// A Statement on a SQLite connection, run through SQLite's own interface. Qt's binding builds a
// placeholder name for every bound value and hands text over as UTF-16 for SQLite to convert;
// here values are bound by position and text as UTF-8, SQLite's own form. Only the connection
// code makes these; every other part of db/ sees a Statement.
class SqliteStatement final : public Statement
{
public:
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement() override;

    bool isValid() const override { return stmt != nullptr; }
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

    bool isBusy() const override;
    int columnIndex(const QString &name) const override;
    ColumnType type(int column) const override;
    const char *utf8(int column, int *size) const override;
    qint64 integer(int column) const override;
    double real(int column) const override;
    QString text(int column) const override;

private:
    bool step();

    sqlite3 *db = nullptr;
    sqlite3_stmt *stmt = nullptr;
    QString sqlText;
    bool lastFailed = false;
    QString errorText;
};
