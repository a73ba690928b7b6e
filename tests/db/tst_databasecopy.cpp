/*
 * Fills a scratch record store with one device and three ECG records, then checks
 * DatabaseCopy::make by counting rows in the copy with a separate read-only SQLite connection.
 * Copying a second time over an existing copy must give the same counts. A missing source, a file
 * that is not SQLite, and a database without the store's tables must each be refused with a
 * one-line reason.
 */
#include "db/DatabaseCopy.h"
#include "db/DbOperator.h"
#include "support/RecordFixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

// The checked copy of the record store's database that a move of the data directory relies on.
class TestDatabaseCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copyHoldsEveryRecord();
    void refusedSources_data();
    void refusedSources();

private:
    static qint64 rows(const QString &path, const char *table);

    QTemporaryDir dir;
};

// Returns the row count, or -1 when the file cannot be opened read-only or the query fails.
qint64 TestDatabaseCopy::rows(const QString &path, const char *table)
{
    sqlite3 *db = nullptr;
    qint64 count = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *query = nullptr;
        // The table name is appended as is. Callers pass only fixed literals.
        const QByteArray sql = QByteArray("select count(*) from ") + table;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW)
            count = sqlite3_column_int64(query, 0);
        // Finalizing a null statement is a no-op in SQLite, so this runs even when prepare failed.
        sqlite3_finalize(query);
    }
    // SQLite requires the handle to be closed even when the open failed; a null handle is
    // harmless.
    sqlite3_close(db);
    return count;
}

void TestDatabaseCopy::initTestCase()
{
    QVERIFY(dir.isValid());
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(RecordFixture::storeDevice("SN0001", 2));
    QVector<EcgRecord> ecgs;
    for (int n = 0; n < 3; ++n)
        ecgs.append({RecordFixture::at(n)});
    QCOMPARE(DbSingleton()->insertEcg("SN0001", ecgs), 3);
}

void TestDatabaseCopy::copyHoldsEveryRecord()
{
    // Made while the store is open: the records still in its write-ahead log come along.
    const QString copy = dir.filePath("copy.db");
    QString why;
    QVERIFY2(DatabaseCopy::make(DbSingleton()->databasePath(), copy, &why), qPrintable(why));
    // All three ECG records and the one device reach the copy.
    QCOMPARE(rows(copy, "tb_ecg"), 3);
    QCOMPARE(rows(copy, "tb_device"), 1);
    // Made again over the first copy.
    QVERIFY2(DatabaseCopy::make(DbSingleton()->databasePath(), copy, &why), qPrintable(why));
    // Still 3, not 6: the second copy replaces the first instead of adding to it.
    QCOMPARE(rows(copy, "tb_ecg"), 3);
}

void TestDatabaseCopy::refusedSources_data()
{
    QTest::addColumn<QByteArray>("content"); // of the source file; null: no source at all
    QTest::newRow("no source") << QByteArray();
    QTest::newRow("not a database") << QByteArray("a text file, not SQLite\n");
    QTest::newRow("a database without the store's tables") << QByteArray("empty database");
}

void TestDatabaseCopy::refusedSources()
{
    QFETCH(QByteArray, content);
    const QString source = dir.filePath("source.db");
    QFile::remove(source);
    // This row's content is a marker, not file bytes: a real SQLite file is made whose only table
    // is "other".
    if (content == "empty database") {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(source).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "create table other (x)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    } else if (!content.isNull()) {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    QString why;
    QVERIFY(!DatabaseCopy::make(source, dir.filePath("refused.db"), &why));
    // Every refusal explains itself, on a single line.
    QVERIFY(!why.isEmpty());
    QVERIFY(!why.contains('\n'));
}

QTEST_GUILESS_MAIN(TestDatabaseCopy)
#include "tst_databasecopy.moc"
