#include "common/config/Config.h"
#include "common/platform/DataDirLock.h"
#include "common/platform/SingleInstanceGuard.h"
#include "db/DbOperator.h"
#include "db/StoreBackups.h"
#include "support/RecordFixture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sqlite3.h>

// Backups of the database: the dated ones kept before it is rewritten as a whole, and
// kelvo-cli backup and restore.
class TestStoreBackups : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void restoreGivesBackTheBackedUpRecords();
    void restoreOverADamagedDatabase();
    void restoreRefused_data();
    void restoreRefused();
    void failedBackupLeavesNothing();
    void backupBeforeSchemaStep_data();
    void backupBeforeSchemaStep();
    void keepsTheLastFew();

private:
    QString dataDir() const { return base->filePath("DATA"); }
    QString database() const { return dataDir() + "/db_kelvo.db"; }
    int runCli(const QStringList &args, QByteArray *err = nullptr) const;
    static bool exec(const QString &path, const char *sql);
    // Every row of every table, table by table in rowid order: equal dumps, equal records.
    static QStringList dump(const QString &path);
    // Name and checksum of every file below folder but the database's companions and the lock.
    static QMap<QString, QByteArray> files(const QString &folder);
    static void storeEcgs(int from, int to);
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> base;
};

int TestStoreBackups::runCli(const QStringList &args, QByteArray *err) const
{
    QProcess cli;
    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli", QStringList{"--data-dir", dataDir()} + args);
    if (!cli.waitForFinished(60000))
        return -100;
    if (err)
        *err = cli.readAllStandardError();
    return cli.exitCode();
}

bool TestStoreBackups::exec(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    bool done =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

QStringList TestStoreBackups::dump(const QString &path)
{
    QStringList rows;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {"cannot open"};
    }
    QStringList tables;
    sqlite3_stmt *list = nullptr;
    sqlite3_prepare_v2(db, "select name from sqlite_master where type = 'table' order by name", -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    for (const QString &table : tables) {
        sqlite3_stmt *query = nullptr;
        sqlite3_prepare_v2(db, QString("select * from \"%1\" order by rowid").arg(table).toUtf8().constData(), -1,
                           &query, nullptr);
        while (sqlite3_step(query) == SQLITE_ROW) {
            QStringList row{table};
            for (int c = 0; c < sqlite3_column_count(query); ++c)
                row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(query, c)));
            rows << row.join('|');
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return rows;
}

QMap<QString, QByteArray> TestStoreBackups::files(const QString &folder)
{
    QMap<QString, QByteArray> sums;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        if (name.endsWith("-wal") || name.endsWith("-shm") || it.fileName() == ".kelvo-in-use")
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            sums[name] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    return sums;
}

void TestStoreBackups::storeEcgs(int from, int to)
{
    QVector<EcgRecord> ecgs;
    for (int n = from; n < to; ++n)
        ecgs.append({RecordFixture::at(n)});
    QCOMPARE(DbSingleton()->insertEcg("SN0001", ecgs), to - from);
}

void TestStoreBackups::init()
{
    base = std::make_unique<QTemporaryDir>();
    QVERIFY(base->isValid());
    QVERIFY(QDir().mkpath(dataDir()));
    DbSingleton()->setDataDirectory(dataDir());
    QVERIFY(RecordFixture::storeDevice("SN0001", 2));
    storeEcgs(0, 3);
    // kelvo-cli works on the file alone, as it would beside the program.
    DbSingleton()->closeDatabase();
}

void TestStoreBackups::cleanup()
{
    DbSingleton()->closeDatabase();
}

void TestStoreBackups::restoreGivesBackTheBackedUpRecords()
{
    const QString backup = base->filePath("saved.db");
    QCOMPARE(runCli({"backup", backup}), 0);
    const QStringList backedUp = dump(database());
    QVERIFY(backedUp.size() > 3);
    QCOMPARE(dump(backup), backedUp);
    // A backup stands alone: reading it makes nothing beside it.
    storeEcgs(3, 5);
    DbSingleton()->closeDatabase();
    const QStringList later = dump(database());

    QByteArray err;
    QCOMPARE(runCli({"restore", backup}, &err), 0);
    QCOMPARE(dump(database()), backedUp);
    QVERIFY(!QFileInfo::exists(backup + "-wal") && !QFileInfo::exists(backup + "-shm"));
    // The database as it was before the restore is kept.
    const QStringList kept = StoreBackups::list(database());
    QCOMPARE(kept.size(), 1);
    QCOMPARE(dump(kept.first()), later);
    // The record store works on the restored file.
    DbSingleton()->setDataDirectory(dataDir());
    QCOMPARE(DbSingleton()->recordCount("SN0001", 1), 3);
}

void TestStoreBackups::restoreOverADamagedDatabase()
{
    const QString backup = base->filePath("saved.db");
    QCOMPARE(runCli({"backup", backup}), 0);
    const QStringList backedUp = dump(database());
    QByteArray damaged;
    {
        QFile file(database());
        QVERIFY(file.open(QIODevice::ReadWrite) && file.size() > 5 * 4096);
        QVERIFY(file.seek(3 * 4096) && file.write(QByteArray(2 * 4096, '\x5a')) == 2 * 4096);
        QVERIFY(file.seek(0));
        damaged = file.readAll();
    }
    QByteArray err;
    QCOMPARE(runCli({"restore", backup}, &err), 0);
    QCOMPARE(dump(database()), backedUp);
    // The damaged file is kept byte for byte beside the dated backups, not among them.
    const QStringList kept = QDir(StoreBackups::folder(database())).entryList({"db_kelvo-*-asis.db"}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(read(StoreBackups::folder(database()) + "/" + kept.first()), damaged);
    QVERIFY(StoreBackups::list(database()).isEmpty());
}

void TestStoreBackups::restoreRefused_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("why");
    QTest::newRow("the program runs") << "program"
                                      << "the program is running";
    QTest::newRow("another kelvo-cli uses the data directory") << "shared lock"
                                                               << "another process";
    QTest::newRow("no such file") << "missing"
                                  << "is not a file";
    QTest::newRow("not a database") << "text"
                                    << "not a sound database";
    QTest::newRow("a damaged backup") << "damaged"
                                      << "not a sound database";
    QTest::newRow("a database of another program") << "foreign"
                                                   << "not a record store";
    QTest::newRow("a newer schema") << "newer"
                                    << "newer version";
}

void TestStoreBackups::restoreRefused()
{
    QFETCH(QString, refusal);
    QFETCH(QString, why);
    const QString backup = base->filePath("saved.db");
    QCOMPARE(runCli({"backup", backup}), 0);
    // The database differs from the backup: a restore would show.
    DbSingleton()->setDataDirectory(dataDir());
    storeEcgs(3, 5);
    DbSingleton()->closeDatabase();

    std::unique_ptr<SingleInstanceGuard> program;
    DataDirLock cli;
    if (refusal == "program") {
        // Where the program (not this test) keeps its lock.
        program = std::make_unique<SingleInstanceGuard>(qEnvironmentVariable("XDG_DATA_HOME") + "/KelvoZevuvuz");
        QVERIFY(!program->isAnotherRunning());
    } else if (refusal == "shared lock") {
        QCOMPARE(cli.take(dataDir(), DataDirLock::Mode::Shared), DataDirLock::Result::Taken);
    } else if (refusal == "missing") {
        QVERIFY(QFile::remove(backup));
    } else if (refusal == "text") {
        QFile file(backup);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("not a database\n") > 0);
    } else if (refusal == "damaged") {
        QFile file(backup);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.size() > 5 * 4096);
        QVERIFY(file.seek(3 * 4096) && file.write(QByteArray(2 * 4096, '\x5a')) == 2 * 4096);
    } else if (refusal == "foreign") {
        QVERIFY(QFile::remove(backup));
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(backup).constData(), &db), SQLITE_OK);
        QCOMPARE(
            sqlite3_exec(db, "create table tb_other (x); insert into tb_other values (1)", nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    } else if (refusal == "newer") {
        QVERIFY(exec(backup, "pragma user_version = 99"));
    }
    const QMap<QString, QByteArray> before = files(dataDir());
    const QMap<QString, QByteArray> beside = files(base->path());

    QByteArray err;
    QCOMPARE(runCli({"restore", backup}, &err), 1);
    QVERIFY2(err.contains(why.toUtf8()), err.constData());
    QCOMPARE(err.count('\n'), 1);
    // Nothing changed: no backup kept, nothing left behind, the database as it was.
    QCOMPARE(files(dataDir()), before);
    QCOMPARE(files(base->path()), beside);
}

void TestStoreBackups::failedBackupLeavesNothing()
{
    const QMap<QString, QByteArray> before = files(base->path());
    QByteArray err;
    QCOMPARE(runCli({"backup", base->filePath("missing/saved.db")}, &err), 1);
    QCOMPARE(err.count('\n'), 1);
    QCOMPARE(files(base->path()), before);
    QVERIFY(!QFileInfo::exists(base->filePath("missing")));
}

void TestStoreBackups::backupBeforeSchemaStep_data()
{
    QTest::addColumn<QByteArray>("makeOld"); // SQL that turns the database into an earlier version's
    QTest::addColumn<int>("backups");
    QTest::newRow("schema 1, before the indexes") << QByteArray("drop index ix_devCheck_sn_checkType;"
                                                                "drop index ix_check_userid;"
                                                                "pragma user_version = 1")
                                                  << 1;
    QTest::newRow("no schema version recorded") << QByteArray("pragma user_version = 0") << 1;
    QTest::newRow("the current schema") << QByteArray() << 0;
}

void TestStoreBackups::backupBeforeSchemaStep()
{
    QFETCH(QByteArray, makeOld);
    QFETCH(int, backups);
    if (!makeOld.isEmpty())
        QVERIFY(exec(database(), makeOld.constData()));
    const QStringList old = dump(database());

    DbOperator store;
    store.setDataDirectory(dataDir());
    QVERIFY(store.openDatabase());
    const QStringList kept = StoreBackups::list(database());
    QCOMPARE(kept.size(), backups);
    if (backups) {
        QCOMPARE(dump(kept.first()), old);
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(kept.first()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *version = nullptr;
        sqlite3_prepare_v2(db, "pragma user_version", -1, &version, nullptr);
        QCOMPARE(sqlite3_step(version), SQLITE_ROW);
        const int keptVersion = sqlite3_column_int(version, 0);
        sqlite3_finalize(version);
        sqlite3_close(db);
        QVERIFY(keptVersion < DbConnections::CurrentSchemaVersion);
    }
    // Once stepped, the database is kept no more on opening.
    store.closeDatabase();
    DbOperator again;
    again.setDataDirectory(dataDir());
    QVERIFY(again.openDatabase());
    QCOMPARE(StoreBackups::list(database()).size(), backups);
}

void TestStoreBackups::keepsTheLastFew()
{
    const QString folder = StoreBackups::folder(database());
    QVERIFY(QDir().mkpath(folder));
    // Files of other names are not the program's to remove.
    for (const char *name : {"notes.txt", "db_kelvo-old.db", "db_kelvo-20200101-000000.db.bak"})
        QVERIFY(QFile(folder + "/" + name).open(QIODevice::WriteOnly));
    QStringList made;
    for (int n = 0; n < StoreBackups::Kept + 2; ++n) {
        QString keptAs;
        QString why;
        QVERIFY2(StoreBackups::keep(database(), &keptAs, &why), qPrintable(why));
        made << keptAs;
    }
    QCOMPARE(StoreBackups::list(database()), made.mid(2));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), StoreBackups::Kept + 3);
}

QTEST_GUILESS_MAIN(TestStoreBackups)
#include "tst_storebackups.moc"
