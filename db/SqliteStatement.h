#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// A statement of the record store's busiest paths (storing and listing records), prepared once
// on a thread's connection and run through SQLite's own interface. Qt's binding builds a
// placeholder name for every bound value and hands text over as UTF-16 for SQLite to convert;
// here values are bound by position and text as UTF-8, SQLite's own form. Positions and
// columns count from 0, as in QSqlQuery.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isValid() const { return stmt != nullptr; }

    void bind(int pos, qint64 value);
    // A null QString is bound as '' (never NULL: NULL equals nothing, a key holding it could
    // never be found again).
    void bind(int pos, const QString &text);
    void bindLatin1(int pos, const QByteArray &text);
    // UTF-8 bytes bound without a copy: they must stay unchanged until the statement has run
    // (and be bound anew before it runs again).
    void bindUtf8(int pos, const QByteArray &utf8);
    // A number (bound as an integer) or text, as RawLayout::value() gives them.
    void bind(int pos, const QVariant &value);

    // Runs the statement to its first row; true when there is one. A failure, with the
    // connection's error text in error(), is false as well: check failed().
    bool first();
    // The next row; false at the end (or on a failure).
    bool next();
    // Runs a statement that gives no rows; false on a failure.
    bool exec();
    // Ends the current run, so that the statement holds no lock and can be run again.
    void reset();
    bool failed() const { return lastFailed; }
    QString error() const { return errorText; }

    // Whether a run is in progress (a row handed out and not yet reset).
    bool isBusy() const;
    // The first column of that name (as QSqlRecord::indexOf finds it), or -1.
    int columnIndex(const QString &name) const;

    bool isNull(int column) const;
    // SQLite's storage class of the column in this row (SQLITE_INTEGER, SQLITE_TEXT, ...).
    int type(int column) const;
    // A text column's UTF-8 bytes as SQLite holds them, valid until the next step (nullptr for NULL).
    const char *utf8(int column, int *size) const;
    qint64 integer(int column) const;
    QString text(int column) const;
    // The column as a QVariant the way QSqlQuery gives it: qlonglong, QString, or null.
    QVariant value(int column) const;

private:
    bool step();

    sqlite3 *db = nullptr;
    sqlite3_stmt *stmt = nullptr;
    bool lastFailed = false;
    QString errorText;
};
