#include "ExportFolderBuilder.h"
#include "common/platform/DataDirLock.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// kelvo-cli data-dir --move against other processes of the program and against kills: the data
// are always whole in the folder config.ini names.
class TestCliDataDirMove : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void defaultDataDirUntouchedByOverride();
    void moveRefusedWhileInUse_data();
    void moveRefusedWhileInUse();
    void killedMoveSettled_data();
    void killedMoveSettled();
    void movedDataDirStoredAbsoluteWithItsLog_data();
    void movedDataDirStoredAbsoluteWithItsLog();

private:
    struct Run
    {
        int exitCode = -1;
        bool crashed = false;
        QString out;
        QString err;
    };
    Run cli(const QStringList &args, const QProcessEnvironment &extra = QProcessEnvironment());
    QString configFile() const { return home->filePath("share/KelvoZevuvuz/config.ini"); }
    QString oldDir() const { return home->filePath("DATA"); }
    QString newDir() const { return home->filePath("disk2/NEW"); }
    QString storedDataDir() const { return QSettings(configFile(), QSettings::IniFormat).value("dataDir").toString(); }
    // Rows per table of the database of a data directory.
    static QMap<QString, int> tableRows(const QString &dataDir);
    // Relative path and checksum of every file of a data directory but those that change with
    // each run (the database, compared by its rows, and the log).
    static QMap<QString, QByteArray> files(const QString &dataDir);

    std::unique_ptr<QTemporaryDir> home;
    QMap<QString, int> rowsBefore;
    QMap<QString, QByteArray> filesBefore;
    // The files once a move has begun: the database is kept among its backups first.
    QMap<QString, QByteArray> filesWithBackup() const
    {
        QMap<QString, QByteArray> sums = filesBefore;
        sums["backups/db_kelvo-<time>.db"] = "db";
        return sums;
    }
};

void TestCliDataDirMove::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    QDir().mkpath(QFileInfo(configFile()).path());
    {
        QSettings config(configFile(), QSettings::IniFormat);
        config.setValue("dataDir", oldDir());
    }
    ExportFolderBuilder a(home->filePath("usb"), "Kelvo_A", "SNA0001");
    a.ecg({0, 1, 2, 3, 4});
    ExportFolderBuilder b(home->filePath("usb"), "Kelvo_B", "SNB0002");
    b.ecg({5, 6});
    const Run import = cli({"import", home->filePath("usb")});
    QVERIFY2(import.exitCode == 0, qPrintable(import.err));
    QVERIFY(QDir().mkpath(oldDir() + "/SNA0001/ecg/deep"));
    QFile nested(oldDir() + "/SNA0001/ecg/deep/nested");
    QVERIFY(nested.open(QIODevice::WriteOnly) && nested.write("nested") == 6);
    nested.close();
    rowsBefore = tableRows(oldDir());
    filesBefore = files(oldDir());
    QVERIFY(rowsBefore.value("tb_devCheck") == 7);
    QVERIFY2(filesBefore.size() >= 10, qPrintable(QStringList(filesBefore.keys()).join(',')));
}

TestCliDataDirMove::Run TestCliDataDirMove::cli(const QStringList &args, const QProcessEnvironment &extra)
{
    Run run;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home->path());
    env.insert("XDG_DATA_HOME", home->filePath("share"));
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.start(QString::fromLocal8Bit(qgetenv("KZ_BIN_DIR")) + "/kelvo-cli", args);
    if (!process.waitForFinished(120000))
        return run;
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QMap<QString, int> TestCliDataDirMove::tableRows(const QString &dataDir)
{
    QMap<QString, int> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rows");
        db.setDatabaseName(dataDir + "/db_kelvo.db");
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (QFileInfo::exists(dataDir + "/db_kelvo.db") && db.open()) {
            QStringList tables;
            QSqlQuery list("select name from sqlite_master where type = 'table'", db);
            while (list.next())
                tables << list.value(0).toString();
            for (const QString &table : tables) {
                QSqlQuery count(QStringLiteral("select count(*) from \"%1\"").arg(table), db);
                if (count.next())
                    rows[table] = count.value(0).toInt();
            }
        }
    }
    QSqlDatabase::removeDatabase("rows");
    return rows;
}

QMap<QString, QByteArray> TestCliDataDirMove::files(const QString &dataDir)
{
    QMap<QString, QByteArray> sums;
    QDirIterator it(dataDir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(dataDir).relativeFilePath(path);
        if (name.startsWith("db_kelvo.db") || name == "KelvoZevuvuz.log" || name == ".kelvo-in-use")
            continue;
        // The database kept before a move, by the time it was made.
        static const QRegularExpression backup("^backups/db_kelvo-\\d{8}-\\d{6}(-\\d+)?\\.db$");
        if (backup.match(name).hasMatch()) {
            sums["backups/db_kelvo-<time>.db"] = "db";
            continue;
        }
        QFile file(path);
        sums[name] = file.open(QIODevice::ReadOnly)
                         ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                         : QByteArray("unreadable");
    }
    return sums;
}

// Run for the default data directory's sake: a run on another folder leaves it unmade.
void TestCliDataDirMove::defaultDataDirUntouchedByOverride()
{
    QFile::remove(configFile());
    const QString other = home->filePath("elsewhere");
    const Run run = cli({"--data-dir", other, "paths"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFileInfo(other).isDir());
    QVERIFY(!QFileInfo::exists(home->filePath("share/KelvoZevuvuz/DATA")));
}

void TestCliDataDirMove::moveRefusedWhileInUse_data()
{
    QTest::addColumn<bool>("exclusive"); // the lock the other process holds: a move, or a use
    QTest::newRow("another command reads the data directory") << false;
    QTest::newRow("another move runs") << true;
}

// The lock of the data directory, held by this test process as another command (shared) or a
// running move (exclusive) would hold it.
void TestCliDataDirMove::moveRefusedWhileInUse()
{
    QFETCH(bool, exclusive);
    const QByteArray configBefore = [this] {
        QFile file(configFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    {
        DataDirLock other;
        QCOMPARE(int(other.take(oldDir(), exclusive ? DataDirLock::Mode::Exclusive : DataDirLock::Mode::Shared)),
                 int(DataDirLock::Result::Taken));
        const Run move = cli({"data-dir", "--move", newDir()});
        QCOMPARE(move.exitCode, 1);
        QVERIFY2(move.err.contains(exclusive ? "is being moved by another process" : "another process"),
                 qPrintable(move.err));
        // Reading goes on beside another reader, never beside a move.
        const Run records = cli({"records", "--serial", "SNA0001"});
        QCOMPARE(records.exitCode, exclusive ? 1 : 0);
        QFile config(configFile());
        QVERIFY(config.open(QIODevice::ReadOnly));
        QCOMPARE(config.readAll(), configBefore);
        QCOMPARE(files(oldDir()), filesBefore);
        QCOMPARE(tableRows(oldDir()), rowsBefore);
        QVERIFY(files(newDir()).isEmpty());
    }
    // Once the other process has ended, the move runs.
    const Run move = cli({"data-dir", "--move", newDir()});
    QVERIFY2(move.exitCode == 0, qPrintable(move.err));
    QCOMPARE(files(newDir()), filesWithBackup());
    QCOMPARE(tableRows(newDir()), rowsBefore);
}

void TestCliDataDirMove::killedMoveSettled_data()
{
    // The move is killed right after the after-th rename whose destination contains killInto:
    // at each boundary between its steps.
    QTest::addColumn<QString>("killInto");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("settledIn"); // "old": undone; "new": completed
    // The settling start killed too, right after its first rename into this ("": not killed).
    QTest::addColumn<QString>("killSettleInto");
    QTest::newRow("journal in the old folder only") << ".kelvo-move.json" << 1 << "old"
                                                    << "";
    QTest::newRow("journal in both folders, nothing moved") << ".kelvo-move.json" << 2 << "old"
                                                            << "";
    QTest::newRow("first file of a device folder moved") << "NEW/SNA0001/" << 1 << "old"
                                                         << "";
    QTest::newRow("device folder half moved") << "NEW/SNA0001/" << 3 << "old"
                                              << "";
    QTest::newRow("device folder half moved, undoing killed") << "NEW/SNA0001/" << 3 << "old"
                                                              << "DATA/SNA0001/";
    QTest::newRow("second device folder moved") << "NEW/SNB0002/" << 3 << "old"
                                                << "";
    QTest::newRow("database copy named") << "NEW/db_kelvo.db" << 1 << "old"
                                         << "";
    QTest::newRow("switching journal in the new folder only") << ".kelvo-move.json" << 3 << "old"
                                                              << "";
    QTest::newRow("switching journal in both folders") << ".kelvo-move.json" << 4 << "old"
                                                       << "";
    QTest::newRow("config.ini switched, old database still there") << "config.ini" << 1 << "new"
                                                                   << "";
}

void TestCliDataDirMove::killedMoveSettled()
{
    QFETCH(QString, killInto);
    QFETCH(int, after);
    QFETCH(QString, settledIn);
    QFETCH(QString, killSettleInto);
    const QString killLibrary = QString::fromLocal8Bit(qgetenv("KZ_KILL_LIB"));
    if (killLibrary.isEmpty())
        QSKIP("no kill library on this platform");

    QProcessEnvironment kill;
    kill.insert("LD_PRELOAD", killLibrary);
    kill.insert("KZ_KILL_RENAME_INTO", killInto);
    kill.insert("KZ_KILL_RENAME_AFTER", QString::number(after));
    const Run killed = cli({"data-dir", "--move", newDir()}, kill);
    QVERIFY2(killed.crashed, qPrintable(killed.err));
    if (!killSettleInto.isEmpty()) {
        kill.insert("KZ_KILL_RENAME_INTO", killSettleInto);
        kill.insert("KZ_KILL_RENAME_AFTER", "1");
        const Run settling = cli({"paths"}, kill);
        QVERIFY2(settling.crashed, qPrintable(settling.err));
    }

    // Whatever the moment: the next start settles the move, and every record and file is in the
    // folder config.ini names, none left in the other.
    const Run settle = cli({"paths"});
    QVERIFY2(settle.exitCode == 0, qPrintable(settle.err));
    QVERIFY2(settle.err.contains(settledIn == "old" ? "was undone" : "was completed"), qPrintable(settle.err));
    const QString inUse = storedDataDir();
    QCOMPARE(inUse, settledIn == "old" ? oldDir() : newDir());
    const QString other = inUse == oldDir() ? newDir() : oldDir();
    QCOMPARE(tableRows(inUse), rowsBefore);
    QCOMPARE(files(inUse), filesWithBackup());
    QVERIFY(files(other).isEmpty());
    QVERIFY(!QFileInfo::exists(other + "/db_kelvo.db"));
    QVERIFY(!QFileInfo::exists(inUse + "/.kelvo-move.json"));
    const Run records = cli({"records", "--serial", "SNA0001"});
    QCOMPARE(records.exitCode, 0);
    QCOMPARE(records.out.split('\n', Qt::SkipEmptyParts).size(), 5);

    // An undone move simply runs again.
    if (inUse == oldDir()) {
        const Run again = cli({"data-dir", "--move", newDir()});
        QVERIFY2(again.exitCode == 0, qPrintable(again.err));
        QCOMPARE(storedDataDir(), newDir());
        QCOMPARE(tableRows(newDir()), rowsBefore);
        QCOMPARE(files(newDir()), filesWithBackup());
        QVERIFY(!QFileInfo::exists(oldDir()));
    }
}

void TestCliDataDirMove::movedDataDirStoredAbsoluteWithItsLog_data()
{
    QTest::addColumn<bool>("relative");  // NEWDIR given relative to the working folder
    QTest::addColumn<bool>("otherDisk"); // every file copied, as onto another file system
    QTest::newRow("relative path") << true << false;
    QTest::newRow("another disk") << false << true;
}

// config.ini names the folder wherever the next run starts, and the log goes on in the new folder
// (across disks the old log file is copied and removed: a log still open there writes into nothing).
void TestCliDataDirMove::movedDataDirStoredAbsoluteWithItsLog()
{
    QFETCH(bool, relative);
    QFETCH(bool, otherDisk);
    QProcessEnvironment extra;
    if (otherDisk) {
        const QString killLibrary = QString::fromLocal8Bit(qgetenv("KZ_KILL_LIB"));
        if (killLibrary.isEmpty())
            QSKIP("no kill library on this platform");
        extra.insert("LD_PRELOAD", killLibrary);
        extra.insert("KZ_OTHER_DISK", QFileInfo(home->path()).canonicalFilePath() + "/disk2/");
    }
    const QString workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(home->path()));
    const Run move = cli({"data-dir", "--move", relative ? QString("disk2/NEW") : newDir()}, extra);
    QVERIFY(QDir::setCurrent(workingFolder));
    QVERIFY2(move.exitCode == 0, qPrintable(move.err));
    QCOMPARE(storedDataDir(), QFileInfo(newDir()).canonicalFilePath());
    QCOMPARE(files(newDir()), filesWithBackup());
    QCOMPARE(tableRows(newDir()), rowsBefore);
    QFile log(newDir() + "/KelvoZevuvuz.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray lines = log.readAll();
    QVERIFY2(lines.contains("Data directory moved from"), lines.right(300).constData());
    QVERIFY(!QFileInfo::exists(oldDir() + "/KelvoZevuvuz.log"));
}

QTEST_GUILESS_MAIN(TestCliDataDirMove)
#include "tst_clidatadirmove.moc"
