#include "records/DeviceDateTime.h"
#include "records/DeviceInfo.h"
#include "records/HolterHeader.h"
#include "support/FullDisk.h"
#include "support/SimEnv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/time.h>

// kelvo-cli download and sync, run as the user runs them, against generated monitors.
class TestCliSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void downloadTheOnlyMonitor();
    void downloadChoice_data();
    void downloadChoice();
    void downloadFailureSaysWhy_data();
    void downloadFailureSaysWhy();
    void syncFolder_data();
    void syncFolder();
    void syncAgain_data();
    void syncAgain();
    void syncRefusesOtherFolders();
    void killedSyncRunsAgain_data();
    void killedSyncRunsAgain();
    void refusedListFiles_data();
    void refusedListFiles();
    void staleWorkCopyRemovedAtStart();
    void linksOutRefusedDamagedCopiesReplaced();

private:
    struct Run
    {
        int exitCode = -1;
        bool crashed = false;
        QStringList out;
        QString err;
    };
    // Runs in the test's folder, so that relative FOLDER arguments are typed as a user would.
    Run cli(const QStringList &args, const QStringList &monitors, const QString &dataDir,
            const QProcessEnvironment &extra = QProcessEnvironment(), int timeoutMs = 120000);
    QString image(int model, const QString &serial);
    // A download folder as a finished download leaves it: the device files and "dev.dat".
    QString downloadFolder(const QString &imageFolder, int model, const QString &serial, const QString &where);
    // Rows per table of a data directory's database, and name and checksum of every file of
    // one of its folders: what two runs must agree on.
    static QMap<QString, int> tableRows(const QString &dataDir);
    static QStringList fileSums(const QString &folder);
    // Every row of every table but tb_device (written again by each sync: the most recently
    // synchronised device is listed first), with its rowid, which a row written again changes.
    static QStringList tableDump(const QString &dataDir);
    // Name, size, modification time (ns), inode and checksum of every file of a folder.
    static QStringList fileStates(const QString &folder);

    QTemporaryDir dir;
};

void TestCliSync::initTestCase()
{
    QVERIFY(dir.isValid());
}

TestCliSync::Run TestCliSync::cli(const QStringList &args, const QStringList &monitors, const QString &dataDir,
                                  const QProcessEnvironment &extra, int timeoutMs)
{
    Run run;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KELVO_HID_LIBRARY", SimEnv::libraryPath());
    env.insert("KELVO_SIM_DEVICES", monitors.join(':'));
    env.remove("KELVO_SIM_TRACE");
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir.path());
    process.start(QString::fromLocal8Bit(qgetenv("KZ_BIN_DIR")) + "/kelvo-cli",
                  QStringList{"--data-dir", dataDir} + args);
    if (!process.waitForFinished(timeoutMs))
        return run;
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString TestCliSync::image(int model, const QString &serial)
{
    const QString folder = dir.filePath("img_" + serial);
    if (QFileInfo::exists(folder))
        return folder;
    const bool made = SimEnv::makeImage({"--model", QString::number(model), "--serial", serial, "--out", folder,
                                         "--users", "2", "--records", "3", "--holter-minutes", "1"});
    return made ? folder : QString();
}

QString TestCliSync::downloadFolder(const QString &imageFolder, int model, const QString &serial, const QString &where)
{
    QDir().mkpath(where);
    for (const QString &name : QDir(imageFolder).entryList(QDir::Files)) {
        if (name != "device.json" && !QFile::copy(imageFolder + "/" + name, where + "/" + name))
            return QString();
    }
    DeviceInfo info;
    info.hwMajor = quint8(model);
    info.sn = serial.toLatin1();
    return SimEnv::writeFile(where, "dev.dat", DeviceInfo::deviceFileBytes(info, "13050001")) ? where : QString();
}

QMap<QString, int> TestCliSync::tableRows(const QString &dataDir)
{
    QMap<QString, int> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rows");
        db.setDatabaseName(dataDir + "/db_kelvo.db");
        if (db.open()) {
            QStringList tables;
            QSqlQuery list("select name from sqlite_master where type = 'table'", db);
            while (list.next())
                tables << list.value(0).toString();
            for (const QString &table : tables) {
                QSqlQuery count(QStringLiteral("select count(*) from \"%1\"").arg(table), db);
                rows[table] = count.next() ? count.value(0).toInt() : -1;
            }
        }
    }
    QSqlDatabase::removeDatabase("rows");
    return rows;
}

QStringList TestCliSync::fileSums(const QString &folder)
{
    QStringList sums;
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        QFile file(folder + "/" + name);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        sums << name + " " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
    }
    return sums;
}

QStringList TestCliSync::tableDump(const QString &dataDir)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "dump");
        db.setDatabaseName(dataDir + "/db_kelvo.db");
        if (db.open()) {
            QStringList tables;
            QSqlQuery list("select name from sqlite_master where type = 'table' and name != 'tb_device' order by name",
                           db);
            while (list.next())
                tables << list.value(0).toString();
            for (const QString &table : tables) {
                QSqlQuery query(QStringLiteral("select rowid, * from \"%1\" order by rowid").arg(table), db);
                while (query.next()) {
                    QStringList values{table};
                    for (int i = 0; i < query.record().count(); ++i)
                        values << query.value(i).toString();
                    rows << values.join('|');
                }
            }
        }
    }
    QSqlDatabase::removeDatabase("dump");
    return rows;
}

QStringList TestCliSync::fileStates(const QString &folder)
{
    QStringList states;
    const QStringList sums = fileSums(folder);
    for (const QString &sum : sums) {
        const QString name = sum.section(' ', 0, 0);
        struct stat info
        {
        };
        if (stat(QFile::encodeName(folder + "/" + name).constData(), &info) != 0)
            return {};
        states << QStringLiteral("%1 %2 %3.%4 %5")
                      .arg(sum)
                      .arg(qlonglong(info.st_size))
                      .arg(qlonglong(info.st_mtim.tv_sec))
                      .arg(qlonglong(info.st_mtim.tv_nsec))
                      .arg(qulonglong(info.st_ino));
    }
    return states;
}

void TestCliSync::downloadTheOnlyMonitor()
{
    const QString monitor = image(49, "CLI049");
    QVERIFY(!monitor.isEmpty());
    const QString data = dir.filePath("data_only");
    const Run run = cli({"download"}, {monitor}, data);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Not a terminal: plain progress lines, then the summary.
    QVERIFY(run.out.contains("files 1/6"));
    QVERIFY(run.out.contains("files 6/6"));
    const int summary = run.out.indexOf("device: CLI049 (model 49)");
    QVERIFY(summary > 0);
    QCOMPARE(run.out.at(summary - 1), QStringLiteral("downloaded: 6/6"));
    QCOMPARE(run.out.mid(summary), (QStringList{"device: CLI049 (model 49)", "files kept: 3", "records stored: 3",
                                                "  new 3, changed 0, unchanged 0", "  ECG (1): 3", "users: 4"}));
    QCOMPARE(QDir(data + "/CLI049").entryList(QDir::Files).size(), 3);
    QVERIFY(!QFileInfo::exists(data + "/temp_CLI049"));
}

void TestCliSync::downloadChoice_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("monitors");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // on standard output or standard error

    QTest::newRow("the chosen one of two")
        << QStringList{"download", "--serial", "CLI002"} << 2 << 0 << "device: CLI002 (model 2)";
    QTest::newRow("two without a choice")
        << QStringList{"download"} << 2 << 2 << "several monitors attached, choose one with --serial: CLI049, CLI002";
    // The second of the two: --all went on past the first.
    QTest::newRow("every one with --all") << QStringList{"download", "--all"} << 2 << 0 << "device: CLI002 (model 2)";
    QTest::newRow("--all and a serial") << QStringList{"download", "--serial", "CLI002", "--all"} << 2 << 2
                                        << "unexpected argument --all";
    QTest::newRow("a serial that is not attached")
        << QStringList{"download", "--serial", "NOPE"} << 2 << 1 << "no monitor with serial number NOPE";
    QTest::newRow("no monitor") << QStringList{"download"} << 0 << 1 << "no monitor found";
    QTest::newRow("unknown option") << QStringList{"download", "--fast"} << 1 << 2 << "unexpected argument --fast";
}

void TestCliSync::downloadChoice()
{
    QFETCH(QStringList, args);
    QFETCH(int, monitors);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    const QStringList all{image(49, "CLI049"), image(2, "CLI002")};
    QVERIFY(!all.contains(QString()));
    static int row = 0;
    const Run run = cli(args, all.mid(0, monitors), dir.filePath(QStringLiteral("data_choice%1").arg(++row)));
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains(message) || run.err.contains(message), qPrintable(run.out.join('\n') + run.err));
}

void TestCliSync::downloadFailureSaysWhy_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QString>("dataDir"); // "fresh", "full disk" or "folder taken"
    QTest::addColumn<QString>("reason");

    QTest::newRow("cable pulled") << QJsonObject{{"unplugAfterReports", 300}} << "fresh"
                                  << "the cable was pulled while reading ";
    QTest::newRow("monitor falls silent") << QJsonObject{{"stopAfterReports", 300}} << "fresh"
                                          << "the monitor stopped answering while reading ";
    QTest::newRow("full disk") << QJsonObject() << "full disk"
                               << "could not be written: the disk is full";
    QTest::newRow("download folder's name taken by a file") << QJsonObject() << "folder taken"
                                                            << "could not be made: file exists";
}

// A download that fails says why on one line of standard error, without a developer trace.
void TestCliSync::downloadFailureSaysWhy()
{
    QFETCH(QJsonObject, faults);
    QFETCH(QString, dataDir);
    QFETCH(QString, reason);

    static int row = 0;
    const QString serial = QStringLiteral("CLIF%1").arg(++row);
    const QString monitor = dir.filePath("img_" + serial);
    QVERIFY(SimEnv::makeImage({"--model", "0", "--serial", serial, "--out", monitor, "--users", "1", "--records", "3",
                               "--holter-minutes", "1"}));
    if (!faults.isEmpty())
        QVERIFY(SimEnv::writeFaults(monitor, faults));
    FullDisk disk;
    QString data = dir.filePath("data_fail_" + serial);
    if (dataDir == "full disk") {
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.whyNot()));
        data = disk.path();
        QVERIFY(disk.fill());
    } else if (dataDir == "folder taken") {
        QVERIFY(SimEnv::writeFile(data, "temp_" + serial, "not the program's"));
    }

    const Run run = cli({"download"}, {monitor}, data);
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    const QString line = lines.first();
    QVERIFY2(line.startsWith("kelvo-cli download: " + serial + ": the download failed: "), qPrintable(line));
    QVERIFY2(line.contains(reason), qPrintable(line));
    QVERIFY2(line.endsWith("; nothing was stored"), qPrintable(line));
    // A file the program did not make stays.
    QCOMPARE(QFileInfo(data + "/temp_" + serial).isFile(), dataDir == "folder taken");
}

void TestCliSync::syncFolder_data()
{
    QTest::addColumn<bool>("insideDataDir");

    QTest::newRow("a folder elsewhere is left as it is") << false;
    QTest::newRow("a download folder of the data directory is used up") << true;
}

void TestCliSync::syncFolder()
{
    QFETCH(bool, insideDataDir);

    const QString monitor = image(49, "CLI049");
    const QString data = dir.filePath(insideDataDir ? "data_sync_in" : "data_sync_out");
    const QString where = insideDataDir ? data + "/temp_CLI049" : dir.filePath("copy_CLI049");
    const QString folder = downloadFolder(monitor, 49, "CLI049", where);
    QVERIFY(!folder.isEmpty());
    const QStringList before = fileStates(folder);
    QVERIFY(!before.isEmpty());

    const Run run = cli({"sync", folder}, {}, data);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(run.out, (QStringList{"device: CLI049 (model 49)", "files kept: 3", "records stored: 3",
                                   "  new 3, changed 0, unchanged 0", "  ECG (1): 3", "users: 4"}));
    QCOMPARE(QDir(data + "/CLI049").entryList(QDir::Files).size(), 3);
    if (insideDataDir)
        QVERIFY(!QFileInfo::exists(folder));
    else
        QCOMPARE(fileStates(folder), before); // byte for byte, times and all
    // Nothing of the work copy is left in the data directory; the raw archive keeps the folder.
    QCOMPARE(QDir(data).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), (QStringList{"CLI049", "archive"}));
}

void TestCliSync::syncAgain_data()
{
    QTest::addColumn<bool>("insideDataDir"); // else the same folder elsewhere, synchronised again
    QTest::addColumn<bool>("changeRecord");  // one ECG record's values differ the second time
    QTest::addColumn<QString>("counts");

    QTest::newRow("the same folder elsewhere writes nothing") << false << false << "  new 0, changed 0, unchanged 3";
    QTest::newRow("the same download again writes nothing") << true << false << "  new 0, changed 0, unchanged 3";
    QTest::newRow("a changed record in a folder elsewhere is written again")
        << false << true << "  new 0, changed 1, unchanged 2";
    QTest::newRow("a changed record in a new download is written again")
        << true << true << "  new 0, changed 1, unchanged 2";
}

// A second sync of what is stored already: records stored with the same values are not written
// again, placed files are neither copied nor renamed, and the summary says so.
void TestCliSync::syncAgain()
{
    QFETCH(bool, insideDataDir);
    QFETCH(bool, changeRecord);
    QFETCH(QString, counts);

    static int row = 0;
    const QString data = dir.filePath(QStringLiteral("data_again%1").arg(++row));
    const QString where = insideDataDir ? data + "/temp_CLI049" : dir.filePath(QStringLiteral("again%1").arg(row));
    const QString monitor = image(49, "CLI049");
    QVERIFY(!downloadFolder(monitor, 49, "CLI049", where).isEmpty());
    Run run = cli({"sync", where}, {}, data);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QStringList rowsBefore = tableDump(data);
    const QStringList filesBefore = fileStates(data + "/CLI049");
    const QStringList archiveBefore = fileStates(data + "/archive/CLI049");
    QVERIFY(!rowsBefore.isEmpty());
    QCOMPARE(archiveBefore.size(), 2); // the archive and its manifest
    QCOMPARE(filesBefore.size(), 3);

    if (insideDataDir)
        QVERIFY(!downloadFolder(monitor, 49, "CLI049", where).isEmpty());
    QString changedFlowid;
    if (changeRecord) {
        QFile list(where + "/ecg.dat");
        QVERIFY(list.open(QIODevice::ReadWrite));
        QByteArray bytes = list.readAll();
        QVERIFY(bytes.size() >= 10);
        bytes[8] = char(bytes[8] ^ 1); // a value after the 7-byte time of the first record
        QVERIFY(list.seek(0) && list.write(bytes) == bytes.size());
        changedFlowid = DeviceDateTime::fromBytes(bytes).toText() + "CLI049";
    }
    run = cli({"sync", where}, {}, data);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains("files kept: 0"), qPrintable(run.out.join('\n')));
    QVERIFY2(run.out.contains("records stored: 3"), qPrintable(run.out.join('\n')));
    QVERIFY2(run.out.contains(counts), qPrintable(run.out.join('\n')));
    QCOMPARE(fileStates(data + "/CLI049"), filesBefore);
    // The same files are archived once; a changed list is a new archive beside the first.
    const QStringList archiveAfter = fileStates(data + "/archive/CLI049");
    QCOMPARE(archiveAfter.size(), changeRecord ? 4 : 2);
    QCOMPARE(archiveAfter.first(), archiveBefore.first());

    const QStringList rowsAfter = tableDump(data);
    if (!changeRecord) {
        QCOMPARE(rowsAfter, rowsBefore);
        return;
    }
    // Only the changed record's rows are new; the other rows are untouched.
    const auto otherRows = [&](const QStringList &rows) {
        QStringList kept;
        for (const QString &line : rows) {
            if (!line.contains(changedFlowid))
                kept << line;
        }
        return kept;
    };
    QCOMPARE(otherRows(rowsAfter), otherRows(rowsBefore));
    const QString ecgBefore = rowsBefore.filter("tb_ecg|").filter(changedFlowid).value(0);
    const QString ecgAfter = rowsAfter.filter("tb_ecg|").filter(changedFlowid).value(0);
    QVERIFY(!ecgBefore.isEmpty() && !ecgAfter.isEmpty());
    QVERIFY(ecgAfter.section('|', 2) != ecgBefore.section('|', 2));
}

void TestCliSync::syncRefusesOtherFolders()
{
    const QString plain = dir.filePath("no_dev_dat");
    QVERIFY(SimEnv::writeFile(plain, "ecg.dat", QByteArray(10, '\0')));
    Run run = cli({"sync", plain}, {}, dir.filePath("data_refused"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("is not a download folder"));

    // A device record cut short: no device row, nothing synchronised.
    const QString cut = dir.filePath("cut_dev_dat");
    QVERIFY(SimEnv::writeFile(cut, "dev.dat", QByteArray(12, '\1')));
    QVERIFY(SimEnv::writeFile(cut, "ecg.dat", QByteArray(10, '\1')));
    // Named as typed, not after the work copy that is gone by now.
    run = cli({"sync", "cut_dev_dat"}, {}, dir.filePath("data_refused"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("kelvo-cli sync: cut_dev_dat holds no readable dev.dat"), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());

    // A serial that could climb out of the data directory is not accepted.
    const QString sly = downloadFolder(image(49, "CLI049"), 49, "../../x", dir.filePath("sly"));
    QVERIFY(!sly.isEmpty());
    run = cli({"sync", sly}, {}, dir.filePath("data_refused"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("is not acceptable"), qPrintable(run.err));

    // Nor one that names a folder the program keeps for itself: the device's folder would pass
    // for a staging folder, or for the download folder of monitor CLI049.
    for (const QString serial : {"sync_ABC123", "temp_CLI049", "archive"}) {
        const QString reserved = downloadFolder(image(49, "CLI049"), 49, serial, dir.filePath("reserved_" + serial));
        QVERIFY(!reserved.isEmpty());
        run = cli({"sync", reserved}, {}, dir.filePath("data_refused"));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("is not acceptable"), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(dir.filePath("data_refused/" + serial)));
    }

    run = cli({"sync"}, {}, dir.filePath("data_refused"));
    QCOMPARE(run.exitCode, 2);
}

void TestCliSync::killedSyncRunsAgain_data()
{
    QTest::addColumn<QString>("killInto"); // "device": moves into the device's folder; "holter"
    QTest::addColumn<int>("after");        // the rename of the Holter recording to its time name

    QTest::newRow("killed after the first file is placed") << "device" << 1;
    QTest::newRow("killed while placing files") << "device" << 4;
    QTest::newRow("killed once the Holter recording has its time name") << "holter" << 1;
}

// A sync of a download folder of the data directory is killed at an exact step; the same
// command run again finishes the job, with the rows and files of a sync never cut short.
void TestCliSync::killedSyncRunsAgain()
{
    QFETCH(QString, killInto);
    QFETCH(int, after);
    const QString killLibrary = QString::fromLocal8Bit(qgetenv("KZ_KILL_LIB"));
    if (killLibrary.isEmpty())
        QSKIP("no kill library on this platform");

    const QString serial = "CLI000";
    const QString monitor = image(0, serial);
    QVERIFY(!monitor.isEmpty());
    const QString clean = dir.filePath("data_kill_clean");
    if (!QFileInfo::exists(clean)) {
        const QString folder = downloadFolder(monitor, 0, serial, clean + "/temp_" + serial);
        QVERIFY(!folder.isEmpty());
        QCOMPARE(cli({"sync", folder}, {}, clean).exitCode, 0);
    }
    static int row = 0;
    const QString data = dir.filePath(QStringLiteral("data_kill%1").arg(++row));
    const QString folder = downloadFolder(monitor, 0, serial, data + "/temp_" + serial);
    QVERIFY(!folder.isEmpty());
    HolterHeader holter;
    QVERIFY(HolterHeader::readFile(folder + "/waveFile", &holter));

    QProcessEnvironment kill;
    kill.insert("LD_PRELOAD", killLibrary);
    kill.insert("KZ_KILL_RENAME_INTO",
                killInto == "device" ? data + "/" + serial + "/" : folder + "/" + holter.timeText());
    kill.insert("KZ_KILL_RENAME_AFTER", QString::number(after));
    const Run killed = cli({"sync", folder}, {}, data, kill);
    QVERIFY2(killed.crashed, qPrintable(killed.err));

    const Run again = cli({"sync", folder}, {}, data);
    QVERIFY2(again.exitCode == 0, qPrintable(again.err));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(tableRows(data), tableRows(clean));
    QCOMPARE(fileSums(data + "/" + serial), fileSums(clean + "/" + serial));
}

void TestCliSync::refusedListFiles_data()
{
    QTest::addColumn<bool>("insideDataDir");
    QTest::addColumn<int>("model");    // 49: ecg.dat and the user lists; 19: also 1rec.dat
    QTest::addColumn<QString>("name"); // the file of the folder that is replaced
    // "fifo", "broken link", "oversized": larger than any monitor's, "link out": moved out of the
    // folder and linked back, "link inside": moved within the folder and linked back.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("message"); // empty: nothing is refused

    QTest::newRow("FIFO in a download folder of the data directory") << true << 49 << "ecg.dat"
                                                                     << "fifo"
                                                                     << "could not be stored";
    QTest::newRow("FIFO in a folder elsewhere") << false << 49 << "ecg.dat"
                                                << "fifo"
                                                << "ecg.dat is not a regular file";
    QTest::newRow("broken link in a folder elsewhere") << false << 49 << "ecg.dat"
                                                       << "broken link"
                                                       << "ecg.dat is not a regular file";
    QTest::newRow("oversized list in a download folder of the data directory") << true << 49 << "ecg.dat"
                                                                               << "oversized"
                                                                               << "could not be stored";
    QTest::newRow("oversized list in a folder elsewhere") << false << 49 << "ecg.dat"
                                                          << "oversized"
                                                          << "could not be stored";
    QTest::newRow("list a link out of a folder elsewhere") << false << 49 << "ecg.dat"
                                                           << "link out"
                                                           << "ecg.dat links out of its folder";
    QTest::newRow("list a link out of a download folder of the data directory") << true << 49 << "ecg.dat"
                                                                                << "link out"
                                                                                << "ecg.dat links out of its folder";
    QTest::newRow("usr.dat a link out of a folder elsewhere") << false << 49 << "usr.dat"
                                                              << "link out"
                                                              << "usr.dat links out of its folder";
    QTest::newRow("xusr.dat a link out of a folder elsewhere") << false << 49 << "xusr.dat"
                                                               << "link out"
                                                               << "xusr.dat links out of its folder";
    QTest::newRow("dev.dat a link out of a folder elsewhere") << false << 49 << "dev.dat"
                                                              << "link out"
                                                              << "dev.dat links out of its folder";
    QTest::newRow("multi-test list a link out of a folder elsewhere") << false << 19 << "1rec.dat"
                                                                      << "link out"
                                                                      << "1rec.dat links out of its folder";
    QTest::newRow("list a link to a file of a folder elsewhere") << false << 49 << "ecg.dat"
                                                                 << "link inside"
                                                                 << "";
}

// A list that is no regular file (reading a FIFO would wait for ever), larger than any
// monitor's or a link out of its folder is refused unread: the sync ends, says it failed, and
// stores the other lists. A link to another file of the folder is read as that file.
void TestCliSync::refusedListFiles()
{
    QFETCH(bool, insideDataDir);
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(QString, list);
    QFETCH(QString, message);

    static int row = 0;
    const QString serial = QStringLiteral("CLI%1").arg(model, 3, 10, QLatin1Char('0'));
    const QString data = dir.filePath(QStringLiteral("data_refused_list%1").arg(++row));
    const QString where = insideDataDir ? data + "/temp_" + serial : dir.filePath(QStringLiteral("refused%1").arg(row));
    const QString folder = downloadFolder(image(model, serial), model, serial, where);
    QVERIFY(!folder.isEmpty());
    const QString path = folder + "/" + name;
    const QString moved = list == "link inside" ? folder + "/kept/" + name
                                                : dir.filePath(QStringLiteral("moved%1_%2").arg(row).arg(name));
    if (list.startsWith("link")) {
        QVERIFY(QDir().mkpath(QFileInfo(moved).path()));
        QVERIFY(QFile::rename(path, moved));
    } else
        QVERIFY(QFile::remove(path));
    if (list == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (list == "broken link")
        QVERIFY(QFile::link(folder + "/gone.dat", path));
    else if (list == "link out")
        QVERIFY(QFile::link(moved, path));
    else if (list == "link inside")
        QVERIFY(QFile::link("kept/" + name, path));
    else
        QVERIFY(SimEnv::writeFile(folder, name, QByteArray(65535 * 10 + 1, '\1')));
    // A folder among the files (a user's notes, say) is no list and no reason to refuse.
    QVERIFY(QDir(folder).mkdir("notes"));

    const Run run = cli({"sync", folder}, {}, data, QProcessEnvironment(), 30000);
    QCOMPARE(run.exitCode, message.isEmpty() ? 0 : 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    if (message == "could not be stored" || message.isEmpty())
        QVERIFY2(run.out.contains("users: 4"), qPrintable(run.out.join('\n')));
    if (message.isEmpty())
        QVERIFY2(run.out.contains("  ECG (1): 3"), qPrintable(run.out.join('\n')));
}

// A work copy that a killed "kelvo-cli sync FOLDER" left in the data directory is removed by
// the next start once it has lain untouched for a while; a recent one is left alone, and so is
// every folder the program did not mark as its own, whatever its name.
void TestCliSync::staleWorkCopyRemovedAtStart()
{
    const QString data = dir.filePath("data_stale");
    const auto leaveFolder = [&](const QString &name, int ageSeconds, bool marked) {
        const QString copy = data + "/" + name;
        if (!SimEnv::writeFile(copy, "ecg.dat", QByteArray(10, '\1')) ||
            (marked && !SimEnv::writeFile(copy, ".kelvo-staging", "staging folder of kelvo-cli sync\n")))
            return false;
        timeval times[2]{};
        times[0].tv_sec = times[1].tv_sec = time(nullptr) - ageSeconds;
        return utimes(QFile::encodeName(copy).constData(), times) == 0;
    };
    QVERIFY(leaveFolder("sync_Old123", 3600, true));
    QVERIFY(leaveFolder("sync_New123", 0, true));
    QVERIFY(leaveFolder("sync_backup", 3600, false));
    QVERIFY(leaveFolder("sync_photos", 3600, false));
    QVERIFY(QDir().mkpath(data + "/temp_CLI049"));

    QCOMPARE(cli({"devices", "--stored"}, {}, data).exitCode, 0);
    QStringList left = QDir(data).entryList({"sync_*", "temp_*"}, QDir::Dirs);
    QCOMPARE(left, (QStringList{"sync_backup", "sync_New123", "sync_photos", "temp_CLI049"}));
    QVERIFY(QFileInfo(data + "/sync_backup/ecg.dat").isFile());
    QVERIFY(QFileInfo(data + "/sync_photos/ecg.dat").isFile());
}

// sync FOLDER never follows a link out of the folder (a private key once became a
// "waveform"): it says so and fails. A placed copy that differs from the folder's (cut by a
// full disk, say) is replaced by it, the old one kept aside as NAME.old.
void TestCliSync::linksOutRefusedDamagedCopiesReplaced()
{
    const QString data = dir.filePath("data_links");
    const QString folder = downloadFolder(image(49, "CLI049"), 49, "CLI049", dir.filePath("links_CLI049"));
    QVERIFY(!folder.isEmpty());
    Run run = cli({"sync", folder}, {}, data);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QStringList placed = QDir(data + "/CLI049").entryList(QDir::Files, QDir::Name);
    QCOMPARE(placed.size(), 3);

    const QString damaged = data + "/CLI049/" + placed.at(0);
    QVERIFY(QFile::resize(damaged, 5));
    QFile key(dir.filePath("id_key"));
    const QByteArray secret = "-----BEGIN PRIVATE KEY-----";
    QVERIFY(key.open(QIODevice::WriteOnly) && key.write(secret) == secret.size());
    key.close();
    QVERIFY(QFile::remove(folder + "/" + placed.at(1)));
    QVERIFY(QFile::link(key.fileName(), folder + "/" + placed.at(1)));
    QVERIFY(QFile::remove(data + "/CLI049/" + placed.at(1)));

    run = cli({"sync", folder}, {}, data);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("links out of its folder"), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(data + "/CLI049/" + placed.at(1)));
    QFile replaced(damaged);
    QFile original(folder + "/" + placed.at(0));
    QVERIFY(replaced.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    QCOMPARE(replaced.readAll(), original.readAll());
    QCOMPARE(QFileInfo(damaged + ".old").size(), qint64(5));
}

QTEST_GUILESS_MAIN(TestCliSync)
#include "tst_clisync.moc"
