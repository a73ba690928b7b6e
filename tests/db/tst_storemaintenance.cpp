/*
 * Tests the record store's upkeep on a database of 300 ECG records, built afresh in a temporary
 * data directory before each case. maintain runs the command-line tool's maintain command in a
 * child process and checks its printed report against free-page counts and file sizes read
 * directly through SQLite. vacuumRefusedWhileInUse holds either the program's single-instance
 * guard or a shared data-directory lock, so the tool must refuse its vacuum.
 * statisticsAfterLargeImport checks afterImport on both sides of LargeImport, and
 * logBoundedWithReaderOpen keeps a Qt SQL reader open while the singleton writes, then measures
 * the write-ahead log.
 */
#include "common/platform/DataDirLock.h"
#include "common/platform/SingleInstanceGuard.h"
#include "db/DbOperator.h"
#include "support/RecordFixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <memory>

// Upkeep of the record store: kelvo-cli maintain with its figures, the statistics after a large
// import, and a write-ahead log that stays bounded while another connection reads.
class TestStoreMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Closes the singleton's connection after every case, including the cases that reopen it
    // themselves.
    void cleanup() { DbSingleton()->closeDatabase(); }
    void maintain_data();
    void maintain();
    void vacuumRefusedWhileInUse_data();
    void vacuumRefusedWhileInUse();
    void statisticsAfterLargeImport_data();
    void statisticsAfterLargeImport();
    void logBoundedWithReaderOpen();

private:
    QString dataDir() const { return base->filePath("DATA"); }
    QString database() const { return dataDir() + "/db_kelvo.db"; }
    // Returns the tool's exit code, or -100 if it has not finished within two minutes; out and err
    // receive its two streams.
    int runCli(const QStringList &args, QByteArray *out, QByteArray *err) const;
    // A table of kilobytes of filler made and dropped again: its pages stay free in the file.
    bool freePages(int kilobytes) const;
    // Runs one statement and returns the first column of its first row, or -1 if opening,
    // preparing or stepping fails.
    qint64 pragma(const char *sql) const;
    // Inserts fixture records from up to but not including to, all for SN0001, and fails the test
    // unless every one is stored.
    static void storeEcgs(int from, int to);

    // Replaced in every init, so each case gets an empty directory and the previous one is deleted
    // with its files.
    std::unique_ptr<QTemporaryDir> base;
};

int TestStoreMaintenance::runCli(const QStringList &args, QByteArray *out, QByteArray *err) const
{
    QProcess cli;
    // KZ_BIN_DIR must name the directory holding the built tool; the data directory is always
    // passed explicitly.
    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli", QStringList{"--data-dir", dataDir()} + args);
    // On timeout nothing is read and -100 comes back, so the callers' QCOMPARE against 0 or 1
    // fails.
    if (!cli.waitForFinished(120000))
        return -100;
    *out = cli.readAllStandardOutput();
    *err = cli.readAllStandardError();
    return cli.exitCode();
}

bool TestStoreMaintenance::freePages(int kilobytes) const
{
    sqlite3 *db = nullptr;
    // The recursive CTE counts from 1 to kilobytes and inserts one 1024-byte random blob per row,
    // so 4096 gives about 4 MiB of pages; dropping the table in the same exec leaves them on the
    // freelist.
    const QByteArray sql = QString("create table filler (x); "
                                   "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                                   "insert into filler select randomblob(1024) from n; drop table filler")
                               .arg(kilobytes)
                               .toUtf8();
    // The exec runs only if the open succeeded; sqlite3_close is still called because open can
    // return a handle on failure, and close accepts null.
    const bool done =
        sqlite3_open_v2(QFile::encodeName(database()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

qint64 TestStoreMaintenance::pragma(const char *sql) const
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *query = nullptr;
    qint64 value = -1;
    // Opened read-only, so a probe cannot change the freelist or file size it measures.
    if (sqlite3_open_v2(QFile::encodeName(database()).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW)
        value = sqlite3_column_int64(query, 0);
    // Both calls accept null, so this cleanup holds whichever step failed.
    sqlite3_finalize(query);
    sqlite3_close(db);
    return value;
}

void TestStoreMaintenance::storeEcgs(int from, int to)
{
    QVector<EcgRecord> ecgs;
    for (int n = from; n < to; ++n)
        ecgs.append({RecordFixture::at(n)});
    // Example: storeEcgs(300, 45000) expects insertEcg to report 44700 records.
    QCOMPARE(DbSingleton()->insertEcg("SN0001", ecgs), to - from);
}

void TestStoreMaintenance::init()
{
    base = std::make_unique<QTemporaryDir>();
    QVERIFY(base->isValid());
    QVERIFY(QDir().mkpath(dataDir()));
    DbSingleton()->setDataDirectory(dataDir());
    QVERIFY(RecordFixture::storeDevice("SN0001", 2));
    // These 300 records are the count checked after maintenance.
    storeEcgs(0, 300);
    // Leaves the file to the raw SQLite helpers and the child process, each of which opens its own
    // connection.
    DbSingleton()->closeDatabase();
}

void TestStoreMaintenance::maintain_data()
{
    QTest::addColumn<int>("freedKilobytes");
    QTest::addColumn<bool>("vacuumed");
    QTest::newRow("4 MiB freed: vacuumed") << 4096 << true;
    // The tool's threshold only has to lie between these two rows.
    QTest::newRow("64 KiB freed: not worth a vacuum") << 64 << false;
}

void TestStoreMaintenance::maintain()
{
    QFETCH(int, freedKilobytes);
    QFETCH(bool, vacuumed);
    QVERIFY(freePages(freedKilobytes));
    const qint64 sizeBefore = QFileInfo(database()).size();
    const qint64 freeBefore = pragma("pragma freelist_count");
    // Free pages counted, not kilobytes: with pages up to 4 KiB, 4096 KiB of filler leaves at
    // least 1024 pages, the floor here.
    QVERIFY(freeBefore >= freedKilobytes / 4);

    QByteArray out, err;
    QCOMPARE(runCli({"maintain"}, &out, &err), 0);
    QVERIFY2(err.isEmpty(), err.constData());
    // The report must open with the integrity check and then analyze; the time line is anchored
    // below with $, so it must come last.
    QVERIFY2(out.startsWith("integrity check: ok\nanalyze: done\n"), out.constData());
    // The reported free pages must equal the count read here before the run.
    QVERIFY2(out.contains(QString("\nfree pages: %1 of ").arg(freeBefore).toUtf8()), out.constData());
    QCOMPARE(out.contains("\nvacuum: done\n"), vacuumed);
    QCOMPARE(out.contains("\nvacuum: not needed"), !vacuumed);
    QVERIFY2(QRegularExpression("\ntime: \\d+\\.\\d\\d s\n$").match(QString::fromUtf8(out)).hasMatch(),
             out.constData());
    const qint64 sizeAfter = QFileInfo(database()).size();
    // The size line's left side must be the size before the run; its right side is checked only
    // when a vacuum ran.
    QVERIFY2(out.contains(QString("\nsize: ").toUtf8()) && out.contains(QString("(%1 -> ").arg(sizeBefore).toUtf8()),
             out.constData());
    // sqlite_stat1 has rows only once ANALYZE has run, which both rows require.
    QVERIFY(pragma("select count(*) from sqlite_stat1") > 0);
    QCOMPARE(pragma("select count(*) from tb_ecg"), 300);
    if (vacuumed) {
        QCOMPARE(pragma("pragma freelist_count"), 0);
        // Example: 4096 KiB freed requires the file to shrink by at least 4096 * 1024 / 2 =
        // 2097152 bytes.
        QVERIFY(sizeAfter <= sizeBefore - freedKilobytes * 1024 / 2);
        // ANALYZE took a free page or two for its statistics table.
        const QRegularExpressionMatch freed =
            QRegularExpression("\npages freed: (\\d+)\n").match(QString::fromUtf8(out));
        QVERIFY2(freed.hasMatch(), out.constData());
        QVERIFY(freed.captured(1).toLongLong() <= freeBefore && freed.captured(1).toLongLong() >= freeBefore - 4);
        QVERIFY2(out.contains(QString(" -> %1 bytes)\n").arg(sizeAfter).toUtf8()), out.constData());
    } else {
        // Without a vacuum the freelist stays, less up to the same four pages ANALYZE may take.
        QVERIFY(pragma("pragma freelist_count") >= freeBefore - 4);
        QVERIFY2(out.contains("\npages freed: 0\n"), out.constData());
    }
}

void TestStoreMaintenance::vacuumRefusedWhileInUse_data()
{
    QTest::addColumn<bool>("program");
    QTest::addColumn<QByteArray>("why");
    QTest::newRow("the program runs") << true << QByteArray("the program is running");
    QTest::newRow("another kelvo-cli uses the data directory") << false << QByteArray("another process");
}

void TestStoreMaintenance::vacuumRefusedWhileInUse()
{
    QFETCH(bool, program);
    QFETCH(QByteArray, why);
    QVERIFY(freePages(4096));
    const qint64 freeBefore = pragma("pragma freelist_count");
    // Only one holder is made per row; it is released when the function returns, after the tool
    // has finished.
    std::unique_ptr<SingleInstanceGuard> guard;
    DataDirLock other;
    if (program) {
        guard = std::make_unique<SingleInstanceGuard>(qEnvironmentVariable("XDG_DATA_HOME") + "/KelvoZevuvuz");
        QVERIFY(!guard->isAnotherRunning());
    } else {
        // A shared lock on the data directory stands for another tool process using it.
        QCOMPARE(other.take(dataDir(), DataDirLock::Mode::Shared), DataDirLock::Result::Taken);
    }
    QByteArray out, err;
    // Exit code 1, with the reason on exactly one stderr line, while the integrity check still
    // reports ok.
    QCOMPARE(runCli({"maintain"}, &out, &err), 1);
    QVERIFY2(err.contains(why) && err.count('\n') == 1, err.constData());
    QVERIFY2(out.contains("integrity check: ok\n") && out.contains("\nvacuum: refused\n"), out.constData());
    QVERIFY(pragma("pragma freelist_count") >= freeBefore - 4);
}

void TestStoreMaintenance::statisticsAfterLargeImport_data()
{
    QTest::addColumn<int>("added");
    QTest::addColumn<bool>("analyzed");
    QTest::newRow("one record short") << StoreMaintenance::LargeImport - 1 << false;
    // The boundary is inclusive: LargeImport records analyze, one fewer does not.
    QTest::newRow("a large import") << StoreMaintenance::LargeImport << true;
}

void TestStoreMaintenance::statisticsAfterLargeImport()
{
    QFETCH(int, added);
    QFETCH(bool, analyzed);
    DbSingleton()->setDataDirectory(dataDir());
    QCOMPARE(DbSingleton()->afterImport(added), analyzed);
    // Closed before the probe so the read-only connection reads what afterImport left; init never
    // analyzes, so rows appear only when it did.
    DbSingleton()->closeDatabase();
    QCOMPARE(pragma("select count(*) from sqlite_stat1") > 0, analyzed);
}

void TestStoreMaintenance::logBoundedWithReaderOpen()
{
    DbSingleton()->setDataDirectory(dataDir());
    QVERIFY(DbSingleton()->openDatabase());
    // The window's connection: open for good, reading between the writes.
    QSqlDatabase reader = QSqlDatabase::addDatabase("QSQLITE", "reader");
    reader.setDatabaseName(database());
    QVERIFY(reader.open());
    auto read = [&reader] {
        QSqlQuery query(reader);
        // -1 on any failure, so the comparisons below fail rather than pass on a stale value.
        return query.exec("select count(*) from tb_ecg") && query.next() ? query.value(0).toInt() : -1;
    };
    QCOMPARE(read(), 300);
    // A large import in one transaction: its log is larger than the bound.
    const int large = 45000;
    // 44700 records in one insertEcg call; the log must exceed 5 MiB afterwards, with the reader
    // still open.
    storeEcgs(300, large);
    const QString wal = database() + "-wal";
    // The failure message prints the log size in bytes.
    QVERIFY2(QFileInfo(wal).size() > 5 * 1024 * 1024, qPrintable(QString::number(QFileInfo(wal).size())));
    QCOMPARE(read(), large);
    // Ten single-record inserts, each followed by a read that must already see it.
    for (int n = large; n < large + 10; ++n) {
        storeEcgs(n, n + 1);
        QCOMPARE(read(), n + 1);
    }
    // The bound is 4 MiB, plus 64 KiB of slack.
    QVERIFY2(QFileInfo(wal).size() <= 4 * 1024 * 1024 + 64 * 1024, qPrintable(QString::number(QFileInfo(wal).size())));
    reader.close();
    // Drops the last handle before removeDatabase, which Qt warns about while a connection is
    // still referenced.
    reader = QSqlDatabase();
    QSqlDatabase::removeDatabase("reader");
}

QTEST_GUILESS_MAIN(TestStoreMaintenance)
#include "tst_storemaintenance.moc"
