#include "db/DbOperator.h"
#include "records/CheckType.h"
#include "support/RecordFixture.h"
#include "sync/MoveFileThread.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sqlite3.h>

// Moving the data directory: whole when it works, nothing lost and nothing doubled when it fails.
class TestDataDirMove : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void moveTakesEveryFileAndTheDatabase();
    void recordsStillInTheWriteAheadLogMove();
    void failureHalfWayPutsEverythingBack_data();
    void failureHalfWayPutsEverythingBack();
    void refusedTargets_data();
    void refusedTargets();
    void threadReportsProgressAndFinish();

private:
    // Relative path and checksum of every file below folder.
    static QMap<QString, QByteArray> files(const QString &folder);
    QString oldDir() const { return base->filePath("DATA"); }
    QString newDir() const { return base->filePath("disk2/NEW"); }
    // What the data directory holds once a move has begun: the database is kept among its backups.
    QMap<QString, QByteArray> beforeWithBackup() const
    {
        QMap<QString, QByteArray> sums = before;
        sums["backups/db_kelvo-<time>.db"] = "db";
        return sums;
    }

    std::unique_ptr<QTemporaryDir> base;
    QMap<QString, QByteArray> before;
};

void TestDataDirMove::init()
{
    base = std::make_unique<QTemporaryDir>();
    QVERIFY(base->isValid());
    QDir().mkpath(oldDir());
    DbSingleton()->setDataDirectory(oldDir());
    QVERIFY(RecordFixture::storeDevice("SN0001", 2));
    QVector<EcgRecord> ecgs;
    for (int n = 0; n < 5; ++n)
        ecgs.append({RecordFixture::at(n)});
    QCOMPARE(DbSingleton()->insertEcg("SN0001", ecgs), 5);
    RecordFixture fixture(oldDir());
    for (int n = 0; n < 5; ++n)
        QVERIFY(fixture.writeFile("SN0001", RecordFixture::at(n).toText(), QByteArray(1000 + n, char('a' + n))));
    QVERIFY(fixture.writeFile("SN0001/ecg", "nested", "deep"));
    QVERIFY(fixture.writeFile("SN0002", "x.wav", "voice"));
    QDir().mkpath(oldDir() + "/empty");
    // Records written since the last checkpoint are in the write-ahead log until the close.
    before = files(oldDir());
    QVERIFY(before.contains("db_kelvo.db"));
    QCOMPARE(before.size(), 8);
}

QMap<QString, QByteArray> TestDataDirMove::files(const QString &folder)
{
    QMap<QString, QByteArray> sums;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        // The database's companions come and go with its connections, the lock file with the
        // processes that use the folder.
        if (name.endsWith("-wal") || name.endsWith("-shm") || name == ".kelvo-in-use")
            continue;
        QFile file(path);
        static const QRegularExpression backup("^backups/db_kelvo-\\d{8}-\\d{6}(-\\d+)?\\.db$");
        if (backup.match(name).hasMatch())
            sums["backups/db_kelvo-<time>.db"] = "db";
        else if (file.open(QIODevice::ReadOnly))
            sums[name] = name == "db_kelvo.db" ? QByteArray("db")
                                               : QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    return sums;
}

void TestDataDirMove::moveTakesEveryFileAndTheDatabase()
{
    MoveFileThread mover(*DbSingleton(), oldDir(), newDir());
    QVERIFY2(mover.moveNow(), qPrintable(mover.error()));
    QCOMPARE(files(newDir()), beforeWithBackup());
    QVERIFY(!QFileInfo::exists(oldDir()));
    QVERIFY(QFileInfo(newDir() + "/empty").isDir());
    // The record store works on the copy now.
    QCOMPARE(DbSingleton()->databasePath(), newDir() + "/db_kelvo.db");
    QCOMPARE(DbSingleton()->recordCount("SN0001", CheckType::Ecg), 5);
}

// Another connection in a read transaction keeps the write-ahead log from being folded into the
// database file: the records committed after its start are only in the log, and must move too.
void TestDataDirMove::recordsStillInTheWriteAheadLogMove()
{
    // The first records and the tables folded in: the database file alone looks whole.
    DbSingleton()->closeDatabase();
    sqlite3 *reader = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(oldDir() + "/db_kelvo.db").constData(), &reader, SQLITE_OPEN_READONLY,
                             nullptr),
             SQLITE_OK);
    QCOMPARE(sqlite3_exec(reader, "begin; select count(*) from tb_devCheck;", nullptr, nullptr, nullptr), SQLITE_OK);
    QVector<EcgRecord> later;
    for (int n = 5; n < 25; ++n)
        later.append({RecordFixture::at(n)});
    QCOMPARE(DbSingleton()->insertEcg("SN0001", later), 20);

    MoveFileThread mover(*DbSingleton(), oldDir(), newDir());
    const bool moved = mover.moveNow();
    sqlite3_exec(reader, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    QVERIFY2(moved, qPrintable(mover.error()));
    QCOMPARE(DbSingleton()->databasePath(), newDir() + "/db_kelvo.db");
    QCOMPARE(DbSingleton()->recordCount("SN0001", CheckType::Ecg), 25);
    QVERIFY(!QFileInfo::exists(oldDir() + "/db_kelvo.db-wal"));
}

void TestDataDirMove::failureHalfWayPutsEverythingBack_data()
{
    QTest::addColumn<int>("failAt");
    QTest::newRow("first file") << 0;
    QTest::newRow("half the files") << 3;
    QTest::newRow("last file") << 6;
}

void TestDataDirMove::failureHalfWayPutsEverythingBack()
{
    QFETCH(int, failAt);
    MoveFileThread mover(*DbSingleton(), oldDir(), newDir());
    int calls = 0;
    QStringList seenTwice;
    // A disk that fills up: the move of file failAt fails. At each call every file moved so far
    // must be in exactly one of the two places.
    mover.setFileMover([&](const QString &from, const QString &to) {
        if (QFileInfo::exists(from) == QFileInfo::exists(to))
            seenTwice << from;
        return calls++ == failAt ? false : MoveFileThread::moveFile(from, to);
    });
    QVERIFY(!mover.moveNow());
    QCOMPARE(calls, failAt + 1);
    QVERIFY(seenTwice.isEmpty());
    QVERIFY2(mover.error().contains("back in"), qPrintable(mover.error()));
    QCOMPARE(files(oldDir()), beforeWithBackup());
    QVERIFY(files(newDir()).isEmpty());
    QCOMPARE(DbSingleton()->databasePath(), oldDir() + "/db_kelvo.db");
    QCOMPARE(DbSingleton()->recordCount("SN0001", CheckType::Ecg), 5);
}

void TestDataDirMove::refusedTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("check");
    QTest::addColumn<bool>("ok");
    QTest::newRow("subdirectory") << "DATA/sub" << int(MoveFileThread::Check::Subdirectory) << false;
    QTest::newRow("subdirectory, cleaned path")
        << "DATA/./x/../sub" << int(MoveFileThread::Check::Subdirectory) << false;
    // "link" leads into the data directory: a folder still to be made below it lies inside too.
    QTest::newRow("subdirectory through a link") << "link/sub" << int(MoveFileThread::Check::Subdirectory) << false;
    QTest::newRow("the same folder moves nothing") << "DATA/" << int(MoveFileThread::Check::Same) << true;
    QTest::newRow("target holds a name of the data") << "full" << int(MoveFileThread::Check::NotEmpty) << false;
    QTest::newRow("target is a file") << "afile" << int(MoveFileThread::Check::NotCreatable) << false;
}

void TestDataDirMove::refusedTargets()
{
    QFETCH(QString, target);
    QDir().mkpath(base->filePath("full/SN0001"));
    QFile(base->filePath("afile")).open(QIODevice::WriteOnly);
    QVERIFY(QFile::link(oldDir(), base->filePath("link")));
    const QString path = base->filePath(target);
    QFETCH(int, check);
    QCOMPARE(int(MoveFileThread::check(oldDir(), path)), check);
    MoveFileThread mover(*DbSingleton(), oldDir(), path);
    QTEST(mover.moveNow(), "ok");
    if (check == int(MoveFileThread::Check::Subdirectory))
        QVERIFY2(mover.error().contains("inside the data directory"), qPrintable(mover.error()));
    QCOMPARE(files(oldDir()), before);
    QVERIFY(!QFileInfo::exists(oldDir() + "/sub"));
    QCOMPARE(DbSingleton()->recordCount("SN0001", CheckType::Ecg), 5);
}

void TestDataDirMove::threadReportsProgressAndFinish()
{
    const int total = MoveFileThread::countEntries(oldDir());
    MoveFileThread mover(*DbSingleton(), oldDir(), newDir());
    QSignalSpy progress(&mover, &MoveFileThread::progress);
    QSignalSpy finished(&mover, &MoveFileThread::moveFinish);
    mover.start();
    QVERIFY(finished.wait(60000));
    QVERIFY(mover.wait(60000));
    QVERIFY(mover.succeeded());
    // The backup kept before the move and its folder move too.
    QCOMPARE(progress.last().at(0).toInt(), total + 2);
    QCOMPARE(files(newDir()), beforeWithBackup());
    QCOMPARE(DbSingleton()->recordCount("SN0001", CheckType::Ecg), 5);
}

QTEST_GUILESS_MAIN(TestDataDirMove)
#include "tst_datadirmove.moc"
