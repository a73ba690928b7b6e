#include "db/DbConnections.h"

#include "common/Constants.h"
#include "common/config/Config.h"
#include "common/utility/LogTag.h"
#include "db/PgStatement.h"
#include "db/ServerUrl.h"
#include "db/SqlDialect.h"
#include "db/SqliteStatement.h"
#include "db/StoreBackups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QTextStream>
#include <QThread>

#include <iterator>

// Resources of a static library are registered by hand.
static void initSchemaResource()
{
    Q_INIT_RESOURCE(db_kelvo);
}

struct DbConnections::PerThread
{
    QString name;
    QString path;
    int generation = -1;
    bool opened = false;
    int depth = 0;
    int pins = 0;
    QHash<QString, Statement *> statements;
    QMetaObject::Connection finished;
};

namespace {
constexpr int BusyTimeoutMs = 10000;
}

DbConnections::DbConnections()
{
    initSchemaResource();
}

DbConnections::~DbConnections()
{
    // The process-wide operator is never destroyed; a test-made instance cleans its own thread
    // and must not be called back by threads that end after it.
    {
        QMutexLocker locker(&lock);
        for (PerThread *entry : qAsConst(threads))
            QObject::disconnect(entry->finished);
    }
    closeAll();
    // Each thread's entry goes with us (their connections are closed or were never opened).
    QMutexLocker locker(&lock);
    for (PerThread *entry : qAsConst(threads)) {
        qDeleteAll(entry->statements);
        delete entry;
    }
    threads.clear();
}

void DbConnections::setDatabaseFile(const QString &file)
{
    QMutexLocker locker(&lock);
    path = file;
}

QString DbConnections::databasePath() const
{
    QMutexLocker locker(&lock);
    return path;
}

void DbConnections::dropConnection(PerThread *entry)
{
    // Finalised before the connection closes: SQLite keeps a connection open while any of its
    // statements lives.
    qDeleteAll(entry->statements);
    entry->statements.clear();
    if (QSqlDatabase::contains(entry->name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(entry->name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(entry->name);
    }
    entry->opened = false;
    entry->depth = 0;
}

DbConnections::PerThread *DbConnections::current()
{
    QThread *thread = QThread::currentThread();
    QMutexLocker locker(&lock);
    const QString wantedPath = path;
    PerThread *entry = threads.value(thread);
    // A call or a transaction in progress keeps what it prepared; the change waits for the next.
    if (entry && (entry->pins > 0 || entry->depth > 0))
        return entry;
    if (entry && entry->generation == generation && entry->path == wantedPath)
        return entry;
    if (entry) {
        dropConnection(entry);
    } else {
        entry = new PerThread;
        bool mainNameTaken = false;
        for (const PerThread *other : qAsConst(threads))
            mainNameTaken = mainNameTaken || other->name == QLatin1String(kz::DbConnectionName);
        entry->name = mainNameTaken ? QStringLiteral("%1_%2")
                                          .arg(QLatin1String(kz::DbConnectionName))
                                          .arg(quintptr(QThread::currentThreadId()))
                                    : QString::fromLatin1(kz::DbConnectionName);
        threads.insert(thread, entry);
        // finished is emitted by the ending thread itself, so its connection is removed there.
        entry->finished = QObject::connect(thread, &QThread::finished, [this, thread] { release(thread); });
    }
    entry->generation = generation;
    entry->path = wantedPath;

    if (wantedPath.isEmpty()) {
        // Nothing to open before the program has said where its data directory is.
        LOG_ERR << "open database failed: no data directory set";
        return entry;
    }
    const bool server = ServerUrl::isServerUrl(wantedPath);
    QSqlDatabase db =
        QSqlDatabase::addDatabase(server ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), entry->name);
    entry->opened = connect(db, wantedPath);
    const bool needSchema = entry->opened && !schemaDone.contains(wantedPath);
    if (needSchema)
        schemaDone.insert(wantedPath);
    // Held while the schema is applied: a close from another thread meanwhile must not drop the
    // connection under it (the nested calls would otherwise reconnect halfway).
    ++entry->pins;
    locker.unlock();
    if (entry->opened)
        setUp(db);
    if (needSchema)
        applySchema();
    locker.relock();
    --entry->pins;
    return entry;
}

bool DbConnections::connect(QSqlDatabase &db, const QString &target)
{
    if (ServerUrl::isServerUrl(target)) {
        QString why;
        if (!db.isValid()) {
            LOG_ERR << "open database failed: Qt's PostgreSQL driver (QPSQL) is missing";
            return false;
        }
        if (!ServerUrl::configure(db, target, &why)) {
            LOG_ERR << "open database failed:" << why;
            return false;
        }
    } else {
        QDir().mkpath(QFileInfo(target).absolutePath());
        db.setDatabaseName(target);
        // The driver ignores them; they are kept in the settings rather than in the program.
        QSettings settings(Config::settingsFile(), QSettings::IniFormat);
        db.setUserName(settings.value(QStringLiteral("dbUserName"), QStringLiteral("revu")).toString());
        db.setPassword(settings.value(QStringLiteral("dbPassword"), QStringLiteral("revu")).toString());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    }
    if (db.open())
        return true;
    LOG_ERR << "open database failed:" << target << db.lastError().text();
    return false;
}

void DbConnections::pin()
{
    ++current()->pins;
}

void DbConnections::unpin()
{
    QMutexLocker locker(&lock);
    if (PerThread *entry = threads.value(QThread::currentThread()))
        entry->pins = qMax(0, entry->pins - 1);
}

sqlite3 *DbConnections::handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
               ? *static_cast<sqlite3 *const *>(handle.constData())
               : nullptr;
}

const SqlDialect &DbConnections::dialectOf(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QPSQL") ? SqlDialect::postgres() : SqlDialect::sqlite();
}

std::unique_ptr<Statement> DbConnections::prepareOnce(const QSqlDatabase &db, const QString &sql)
{
    std::unique_ptr<Statement> statement;
    if (dialectOf(db).isServer())
        statement = std::make_unique<PgStatement>(db, sql);
    else
        statement = std::make_unique<SqliteStatement>(handleOf(db), sql);
    if (statement->isValid())
        return statement;
    LOG_ERR << "prepare failed:" << statement->error() << "\n" << sql;
    return nullptr;
}

void DbConnections::setUp(const QSqlDatabase &db)
{
    for (const QString &sql : dialectOf(db).connectionSetup()) {
        if (const std::unique_ptr<Statement> setting = prepareOnce(db, sql))
            setting->exec();
    }
}

void DbConnections::checkpoint(PerThread *entry, const QString &databaseFile)
{
    // Other threads keep their connections until their next call, so the log outlives this
    // connection: fold it into the database file now, so that db_kelvo.db alone (what the
    // data-directory move copies) holds every committed record.
    if (databaseFile.isEmpty() || ServerUrl::isServerUrl(databaseFile) ||
        !QFileInfo(databaseFile + QStringLiteral("-wal")).size())
        return;
    const QString pragma = SqlDialect::checkpointSql();
    if (entry && entry->opened) {
        if (const std::unique_ptr<Statement> fold = prepareOnce(QSqlDatabase::database(entry->name, false), pragma))
            fold->exec();
        return;
    }
    const QString name = QStringLiteral("%1_checkpoint_%2")
                             .arg(QLatin1String(kz::DbConnectionName))
                             .arg(quintptr(QThread::currentThreadId()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databaseFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        if (db.open()) {
            if (const std::unique_ptr<Statement> fold = prepareOnce(db, pragma))
                fold->exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void DbConnections::release(QThread *thread)
{
    QMutexLocker locker(&lock);
    PerThread *entry = threads.take(thread);
    if (!entry)
        return;
    dropConnection(entry);
    delete entry;
}

QSqlDatabase DbConnections::database()
{
    PerThread *entry = current();
    return QSqlDatabase::database(entry->name, false);
}

const SqlDialect &DbConnections::dialect()
{
    return ServerUrl::isServerUrl(current()->path) ? SqlDialect::postgres() : SqlDialect::sqlite();
}

int &DbConnections::transactionDepth()
{
    return current()->depth;
}

bool DbConnections::isOpen()
{
    return current()->opened;
}

Statement *DbConnections::statement(const QString &sql)
{
    PerThread *entry = current();
    if (!entry->opened)
        return nullptr;
    Statement *statement = entry->statements.value(sql);
    if (statement)
        return statement;
    statement = prepareOnce(QSqlDatabase::database(entry->name, false), sql).release();
    if (statement)
        entry->statements.insert(sql, statement);
    return statement;
}

std::unique_ptr<Statement> DbConnections::prepare(const QString &sql)
{
    PerThread *entry = current();
    return entry->opened ? prepareOnce(QSqlDatabase::database(entry->name, false), sql) : nullptr;
}

namespace {

// The schema resource as a whole is step 1; each later change is a step of its own, applied once
// to databases of the version before it.
constexpr int SchemaVersion = DbConnections::CurrentSchemaVersion;

// Step 2: the record tree counts records per device and type, and per user, on every start.
const char *const indexStep[] = {
    "create index if not exists ix_devCheck_sn_checkType on tb_devCheck (sn, checkType)",
    "create index if not exists ix_check_userid on tb_check (userid)",
};

// Step 3: entries of the patient index the user linked as one person (member -> head of group).
const char *const patientLinkStep[] = {
    "create table if not exists tb_patient_link (member text primary key, head text not null)",
};

// One statement of the schema run on its own; false (logged) when it fails.
bool runOnce(const QSqlDatabase &db, const QString &sql, const char *what)
{
    const std::unique_ptr<Statement> statement = DbConnections::prepareOnce(db, sql);
    return statement && statement->run(what);
}

// The stored schema version, -1 when it cannot be read.
int schemaVersion(const QSqlDatabase &db)
{
    const std::unique_ptr<Statement> query =
        DbConnections::prepareOnce(db, DbConnections::dialectOf(db).schemaVersionSql());
    if (!query || !query->firstRow("schema version failed: "))
        return -1;
    const int version = int(query->integer(0));
    query->reset();
    return version;
}

// Whether a statement of the schema resource is already in effect in a database an earlier
// version made (one that never recorded a schema version): its added columns, and the one table
// created without "if not exists". Anything else that fails is a real error.
bool alreadyInEffect(const QSqlDatabase &db, const QString &statement)
{
    static const QRegularExpression addColumn(QStringLiteral("^alter\\s+table\\s+(\\w+)\\s+add\\s+column\\s+(\\w+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression createTable(QStringLiteral("^create\\s+table\\s+(?!if\\s)(\\w+)"),
                                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch column = addColumn.match(statement);
    if (column.hasMatch()) {
        const std::unique_ptr<Statement> query =
            DbConnections::prepareOnce(db, DbConnections::dialectOf(db).tableColumnsSql());
        if (!query)
            return false;
        query->bind(0, column.captured(1));
        bool found = false;
        for (bool row = query->first(); row && !found; row = query->next())
            found = query->text(0).compare(column.captured(2), Qt::CaseInsensitive) == 0;
        query->reset();
        return found;
    }
    const QRegularExpressionMatch table = createTable.match(statement);
    if (table.hasMatch()) {
        const std::unique_ptr<Statement> query =
            DbConnections::prepareOnce(db, DbConnections::dialectOf(db).tableExistsSql());
        if (!query)
            return false;
        query->bind(0, table.captured(1));
        const bool exists = query->first() && query->integer(0) > 0;
        query->reset();
        return exists;
    }
    return false;
}

// Whether the database holds the record tables already (made by an earlier version), as
// opposed to a new, empty file.
bool hasRecordTables(const QSqlDatabase &db)
{
    const std::unique_ptr<Statement> query =
        DbConnections::prepareOnce(db, DbConnections::dialectOf(db).tableExistsSql());
    if (!query)
        return false;
    query->bind(0, QStringLiteral("tb_check"));
    const bool exists = query->first() && query->integer(0) > 0;
    query->reset();
    return exists;
}

} // namespace

bool DbConnections::applySchema()
{
    QSqlDatabase db = database();
    if (!db.isOpen())
        return false;
    const SqlDialect &sql = dialectOf(db);
    const int found = schemaVersion(db);
    if (found >= SchemaVersion)
        return true;
    // A database file of an earlier version is kept as it was before its first step changes it
    // (a server's databases are its administrator's to back up).
    QString why;
    if (!sql.isServer() && found >= 0 && hasRecordTables(db) && !StoreBackups::keep(databasePath(), nullptr, &why)) {
        LOG_ERR << "schema not applied, no backup:" << why;
        return false;
    }

    QFile resource(QStringLiteral(":/res/db/db_kelvo_ddl.sql"));
    if (!resource.open(QIODevice::ReadOnly)) {
        LOG_ERR << "schema resource missing";
        return false;
    }
    QTextStream stream(&resource);
    stream.setCodec("UTF-8");
    const QStringList pieces = stream.readAll().split(QLatin1Char(';'));
    resource.close();
    // One write transaction: all of the step or nothing, one disk sync, and a second connection
    // doing the same waits for this one and then finds the step done.
    if (!runOnce(db, sql.beginSql(0), "schema transaction failed: "))
        return false;
    const QString lock = sql.schemaLockSql();
    if (!lock.isEmpty() && !runOnce(db, lock, "schema lock failed: ")) {
        runOnce(db, sql.rollbackSql(0).constFirst(), "rollback failed: ");
        return false;
    }
    const int version = schemaVersion(db);
    bool ok = version >= 0;
    for (int i = 0; ok && version < 1 && i + 1 < pieces.size(); ++i) {
        QString statement = pieces.at(i).trimmed();
        statement.remove(QChar(0xFEFF));
        statement = sql.schemaStatement(statement);
        if (statement.isEmpty() || alreadyInEffect(db, statement))
            continue;
        ok = runOnce(db, statement, "schema statement failed: ");
    }
    for (int i = 0; ok && version < 2 && i < int(std::size(indexStep)); ++i)
        ok = runOnce(db, sql.schemaStatement(QString::fromLatin1(indexStep[i])), "schema statement failed: ");
    for (int i = 0; ok && version < 3 && i < int(std::size(patientLinkStep)); ++i)
        ok = runOnce(db, sql.schemaStatement(QString::fromLatin1(patientLinkStep[i])), "schema statement failed: ");
    if (ok && version < SchemaVersion)
        ok = runOnce(db, sql.setSchemaVersionSql(SchemaVersion), "schema version failed: ");
    if (ok)
        ok = runOnce(db, sql.commitSql(0), "schema not applied: ");
    if (!ok) {
        LOG_ERR << "schema not applied";
        for (const QString &undo : sql.rollbackSql(0))
            runOnce(db, undo, "rollback failed: ");
    }
    return ok;
}

void DbConnections::closeAll()
{
    QThread *thread = QThread::currentThread();
    PerThread *entry = nullptr;
    QString lastPath;
    {
        QMutexLocker locker(&lock);
        entry = threads.value(thread);
        lastPath = path;
    }
    // Outside the lock: the checkpoint may wait for another thread's transaction to end.
    checkpoint(entry, lastPath);
    QMutexLocker locker(&lock);
    ++generation;
    schemaDone.clear();
    if (entry)
        dropConnection(entry);
}
