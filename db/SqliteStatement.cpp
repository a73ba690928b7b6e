/*
 * Runs one SQL statement on an SQLite connection through the Statement interface. The statement is
 * prepared once, on construction. Positions from 0 are turned into SQLite's 1-based parameter
 * indices. Calls go in the order bind, first, next as often as rows come, then reset. A failed
 * prepare leaves stmt null with the reason in errorText, so first reports failure. lastFailed
 * remembers a failed step, so next stops and exec reports it.
 */
#include "db/SqliteStatement.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3 *connection, const QString &sql) : db(connection), sqlText(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    // The length counts the terminating zero byte. A null connection is refused before SQLite is
    // called.
    if (!db || sqlite3_prepare_v3(db, utf8.constData(), utf8.size() + 1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
                   SQLITE_OK) {
        errorText = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("no connection");
        // Finalizing a null statement does nothing, so this is harmless when prepare set none.
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(stmt);
}

void SqliteStatement::bindNull(int pos)
{
    sqlite3_bind_null(stmt, pos + 1);
}

void SqliteStatement::bind(int pos, qint64 value)
{
    sqlite3_bind_int64(stmt, pos + 1, value);
}

void SqliteStatement::bind(int pos, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // A null QString is bound as empty text, not SQL NULL. SQLITE_TRANSIENT makes SQLite copy the
    // bytes, because utf8 is freed on return.
    sqlite3_bind_text(stmt, pos + 1, utf8.isNull() ? "" : utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

void SqliteStatement::bindLatin1(int pos, const QByteArray &text)
{
    // Latin-1 above 0x7f is not UTF-8: those few texts take the long way.
    for (const char c : text) {
        // Bytes below 0x80 are identical in Latin-1 and UTF-8 and are bound as they are. One byte
        // such as 0xE9 ("é") sends the whole text through QString to become valid UTF-8.
        if (uchar(c) >= 0x80) {
            bind(pos, QString::fromLatin1(text));
            return;
        }
    }
    sqlite3_bind_text(stmt, pos + 1, text.isNull() ? "" : text.constData(), text.size(), SQLITE_TRANSIENT);
}

void SqliteStatement::bindUtf8(int pos, const QByteArray &utf8)
{
    // With SQLITE_STATIC, SQLite keeps the caller's pointer, so those bytes must stay alive and
    // unchanged until the statement is rebound, reset for new values, or finalized.
    sqlite3_bind_text(stmt, pos + 1, utf8.isNull() ? "" : utf8.constData(), utf8.size(), SQLITE_STATIC);
}

bool SqliteStatement::step()
{
    const int result = sqlite3_step(stmt);
    if (result == SQLITE_ROW)
        return true;
    // SQLITE_DONE only ends the rows. Any other code records the error and resets the statement.
    if (result != SQLITE_DONE) {
        lastFailed = true;
        errorText = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_reset(stmt);
    }
    return false;
}

bool SqliteStatement::first()
{
    // Each run clears the failure left by the one before.
    lastFailed = false;
    if (!stmt) {
        lastFailed = true;
        return false;
    }
    return step();
}

bool SqliteStatement::next()
{
    return stmt && !lastFailed && step();
}

bool SqliteStatement::exec()
{
    // Only the first step runs: a statement that returns rows is stepped once, then reset.
    first();
    reset();
    return !lastFailed;
}

void SqliteStatement::reset()
{
    if (stmt)
        sqlite3_reset(stmt);
}

bool SqliteStatement::isBusy() const
{
    // True between a step that started the statement and its end or reset.
    return stmt && sqlite3_stmt_busy(stmt);
}

int SqliteStatement::columnIndex(const QString &name) const
{
    // Names are matched case-insensitively by a linear search; the result is -1 when absent or
    // when nothing was prepared.
    const int count = stmt ? sqlite3_column_count(stmt) : 0;
    for (int i = 0; i < count; ++i) {
        if (name.compare(QString::fromUtf8(sqlite3_column_name(stmt, i)), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

Statement::ColumnType SqliteStatement::type(int column) const
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return ColumnType::Null;
    case SQLITE_INTEGER:
        return ColumnType::Integer;
    case SQLITE_FLOAT:
        return ColumnType::Real;
    case SQLITE_BLOB:
        return ColumnType::Blob;
    default:
        return ColumnType::Text;
    }
}

const char *SqliteStatement::utf8(int column, int *size) const
{
    // The text is taken before the byte count, so the size is that of the UTF-8 form. A NULL
    // column gives a null pointer and size 0.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    *size = bytes ? sqlite3_column_bytes(stmt, column) : 0;
    return bytes;
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(stmt, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(stmt, column);
}

QString SqliteStatement::text(int column) const
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    // A NULL column becomes a null QString.
    return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(stmt, column)) : QString();
}
