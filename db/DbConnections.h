#pragma once

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class QThread;
class SqlDialect;
class Statement;
struct sqlite3;

// One connection per thread to the same record store: a SQLite database file, or a database on a
// PostgreSQL server (ServerUrl). A Qt SQL connection may only be
// used by the thread that opened it, and the record store is called from the interface thread,
// device worker threads and the import and move threads. The first connection keeps the name
// "db_kelvo"; the others are "db_kelvo_<thread id>" and are removed when their thread finishes.
// A connection follows the database file set from above: when it changes, or after close(), each
// thread reconnects on its next use.
class DbConnections
{
public:
    // The schema version this program brings databases to; a newer one is not ours to open.
    static constexpr int CurrentSchemaVersion = 3;

    // Holds the calling thread's connection, and the statements prepared on it, for the span of
    // one call of the record store: a close or a new database file asked for by another thread
    // takes effect at this thread's next call, never in the middle of one. Nests. An open
    // transaction holds the connection the same way until it ends.
    class Pin
    {
    public:
        explicit Pin(DbConnections &owner) : connections(owner) { connections.pin(); }
        ~Pin() { connections.unpin(); }
        Pin(const Pin &) = delete;
        Pin &operator=(const Pin &) = delete;

    private:
        DbConnections &connections;
    };

    DbConnections();
    ~DbConnections();

    // The calling thread's open connection (connecting on first use). Invalid if opening failed.
    QSqlDatabase database();
    // Whether the calling thread's connection is open (connecting if needed).
    bool isOpen();
    // A statement prepared once on the calling thread's connection and kept for reuse until the
    // connection is dropped; nullptr (logged) on failure.
    Statement *statement(const QString &sql);
    // A statement of the calling thread's connection of the caller's own, e.g. for a listing
    // inside a listing of the same select; nullptr (logged) on failure.
    std::unique_ptr<Statement> prepare(const QString &sql);
    // The SQL of the calling thread's engine.
    const SqlDialect &dialect();
    // How many transactions the calling thread has open (an outer one and savepoints inside).
    int &transactionDepth();
    // Brings the calling thread's database to the current schema version (SQLite's user_version,
    // the server's version table), each step once. False, with a trace, when a step fails: the database is then left as
    // it was.
    bool applySchema();
    // Every thread drops its connection; the calling thread's goes now, the others on next use.
    // The write-ahead log is folded into the database file first, so the file may be copied.
    void closeAll();

    // The SQL of a connection's engine.
    static const SqlDialect &dialectOf(const QSqlDatabase &db);
    // A statement of its own on a given connection (e.g. one opened for a single step).
    static std::unique_ptr<Statement> prepareOnce(const QSqlDatabase &db, const QString &sql);

    // The file every thread connects to, or a server URL (see ServerUrl); empty (nothing opens)
    // until set.
    void setDatabaseFile(const QString &file);
    QString databasePath() const;

private:
    struct PerThread;
    PerThread *current();
    void pin();
    void unpin();
    void release(QThread *thread);
    static void dropConnection(PerThread *entry);
    static sqlite3 *handleOf(const QSqlDatabase &db);
    static bool connect(QSqlDatabase &db, const QString &target);
    static void setUp(const QSqlDatabase &db);
    static void checkpoint(PerThread *entry, const QString &databaseFile);

    mutable QMutex lock;
    QHash<QThread *, PerThread *> threads;
    QSet<QString> schemaDone;
    int generation = 0;
    QString path;
};
