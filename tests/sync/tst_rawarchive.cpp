/*
 * Checks that the raw archive of downloads lets kelvo-cli rebuild a store equal to the live one.
 * Most tests run the real kelvo-cli binary as a child process against generated monitor images,
 * then compare the SQLite rows from tableRows() and the file hashes from fileSum() between the
 * live and the rebuilt data directories. Other tests call RawArchive directly (write, list, prune,
 * extract, manifest) on small temporary folders to cover half-written archives, unchanged folders
 * and the size limit. The binary is found through KZ_BIN_DIR and the optional kill library through
 * KZ_KILL_LIB, both read from the test's own environment.
 */
#include "ExportFolderBuilder.h"
#include "db/DbOperator.h"
#include "device/RD70KelvoDevice.h"
#include "records/DeviceInfo.h"
#include "records/EcgRecordFile.h"
#include "support/SimEnv.h"
#include "sync/DownloadImporter.h"
#include "sync/ImportModel.h"
#include "sync/RawArchive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

// The raw archive of downloads and kelvo-cli rebuild, run as the user runs them, against
// generated monitors.
class TestRawArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rebuildEqualsLive_data();
    void rebuildEqualsLive();
    void rebuildSaysWhatDiffers_data();
    void rebuildSaysWhatDiffers();
    void killedArchiveNotCounted_data();
    void killedArchiveNotCounted();
    void rd70AndImportArchivedAndRebuilt();
    void halfArchive_data();
    void halfArchive();
    void unchangedFolderNotArchived_data();
    void unchangedFolderNotArchived();
    void sizeLimit_data();
    void sizeLimit();

private:
    // Outcome of one kelvo-cli run, filled by cli() only when the process finishes normally within
    // its timeout.
    struct Run
    {
        // Stays -1 when the process timed out or did not exit normally, so a check for exit code 0
        // fails in those cases.
        int exitCode = -1;
        // Standard output split into lines with empty lines dropped, so out.last() is the last
        // line that has text.
        QStringList out;
        QString err;
    };
    static QProcess *start(QProcess *process, const QStringList &args, const QStringList &monitors,
                           const QString &dataDir, const QProcessEnvironment &extra = QProcessEnvironment());
    Run cli(const QStringList &args, const QStringList &monitors, const QString &dataDir,
            const QProcessEnvironment &extra = QProcessEnvironment());
    // Generates a simulated monitor image, or reuses the one already made for this serial.
    QString image(int model, const QString &serial, int holterMinutes = 1);
    // A download folder as a finished download leaves it: the device files and "dev.dat".
    static QString downloadFolder(const QString &imageFolder, int model, const QString &serial, const QString &where);
    // Every row of every table but tb_device (its order follows the last sync), without rowids.
    static QStringList tableRows(const QString &dataDir);
    // SHA-256 of a file's whole content, or an empty array when the file cannot be opened, so two
    // unreadable files compare equal.
    static QByteArray fileSum(const QString &path);

    // Shared by every test and row: images are cached here, and each test gives every row its own
    // subfolder.
    QTemporaryDir dir;
};

void TestRawArchive::initTestCase()
{
    QVERIFY(dir.isValid());
}

QProcess *TestRawArchive::start(QProcess *process, const QStringList &args, const QStringList &monitors,
                                const QString &dataDir, const QProcessEnvironment &extra)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points kelvo-cli at the simulator library instead of a real HID library.
    env.insert("KELVO_HID_LIBRARY", SimEnv::libraryPath());
    // The monitors the simulator presents, as a colon-separated list of image folders; an empty
    // list means no monitor is attached.
    env.insert("KELVO_SIM_DEVICES", monitors.join(':'));
    // Keeps a trace setting from the caller's environment from reaching the child process.
    env.remove("KELVO_SIM_TRACE");
    // Inserted last so that any variable in extra overrides the ones set above.
    env.insert(extra);
    process->setProcessEnvironment(env);
    // The data directory is passed before the subcommand and its arguments, so every run works on
    // the store given by the test.
    process->start(QString::fromLocal8Bit(qgetenv("KZ_BIN_DIR")) + "/kelvo-cli",
                   QStringList{"--data-dir", dataDir} + args);
    return process;
}

TestRawArchive::Run TestRawArchive::cli(const QStringList &args, const QStringList &monitors, const QString &dataDir,
                                        const QProcessEnvironment &extra)
{
    Run run;
    QProcess process;
    start(&process, args, monitors, dataDir, extra);
    // The timeout is five minutes. If it times out or crashes, run is returned with exitCode -1
    // and empty output.
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString TestRawArchive::image(int model, const QString &serial, int holterMinutes)
{
    // The cache key is the serial alone, so a later call with the same serial gets the first
    // image, whatever model or holterMinutes it passes.
    const QString folder = dir.filePath("img_" + serial);
    if (QFileInfo::exists(folder))
        return folder;
    // Each image has two users and three records; an empty return tells the caller that generation
    // failed.
    const bool made =
        SimEnv::makeImage({"--model", QString::number(model), "--serial", serial, "--out", folder, "--users", "2",
                           "--records", "3", "--holter-minutes", QString::number(holterMinutes)});
    return made ? folder : QString();
}

QString TestRawArchive::downloadFolder(const QString &imageFolder, int model, const QString &serial,
                                       const QString &where)
{
    QDir().mkpath(where);
    for (const QString &name : QDir(imageFolder).entryList(QDir::Files)) {
        // device.json is part of the image, not of a download, so it is left out. QFile::copy does
        // not overwrite, so filling the same folder twice fails and returns an empty string.
        if (name != "device.json" && !QFile::copy(imageFolder + "/" + name, where + "/" + name))
            return QString();
    }
    // dev.dat carries the model as hwMajor and the serial, as the download would have written it.
    DeviceInfo info;
    info.hwMajor = quint8(model);
    info.sn = serial.toLatin1();
    return SimEnv::writeFile(where, "dev.dat", DeviceInfo::deviceFileBytes(info, "13050001")) ? where : QString();
}

QStringList TestRawArchive::tableRows(const QString &dataDir)
{
    QStringList rows;
    {
        // A named connection, opened inside its own block so the database and query objects are
        // destroyed before removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rows");
        db.setDatabaseName(dataDir + "/db_kelvo.db");
        // Read-only, so comparing a store never changes it. If the open fails, the result is an
        // empty list, which several tests check for.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QStringList tables;
            QSqlQuery list("select name from sqlite_master where type = 'table' and name != 'tb_device'", db);
            while (list.next())
                tables << list.value(0).toString();
            for (const QString &table : tables) {
                QSqlQuery query(QStringLiteral("select * from \"%1\"").arg(table), db);
                while (query.next()) {
                    // Each row becomes "table|value|value…" and the table name is always first, so
                    // rows from different tables never compare equal.
                    QStringList values{table};
                    for (int i = 0; i < query.record().count(); ++i)
                        values << query.value(i).toString();
                    rows << values.join('|');
                }
            }
        }
    }
    QSqlDatabase::removeDatabase("rows");
    // Sorted, so stores that hold the same rows compare equal whatever order they were inserted
    // in.
    rows.sort();
    return rows;
}

QByteArray TestRawArchive::fileSum(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

void TestRawArchive::rebuildEqualsLive_data()
{
    // Serials are derived from the model, so a repeated model downloads the same monitor again.
    QTest::addColumn<QList<int>>("models"); // downloaded in turn, each by kelvo-cli download
    QTest::addColumn<bool>("syncKept");     // and a download folder kept elsewhere, by kelvo-cli sync

    QTest::newRow("model 0, every type") << QList<int>{0} << false;
    QTest::newRow("model 2") << QList<int>{2} << false;
    QTest::newRow("model 5, Travix line") << QList<int>{5} << false;
    QTest::newRow("model 19, multi-test") << QList<int>{19} << false;
    QTest::newRow("model 49, ECG only") << QList<int>{49} << false;
    QTest::newRow("model 53, named users") << QList<int>{53} << false;
    QTest::newRow("model 54, history only") << QList<int>{54} << false;
    // Models 0, 49 and 0 again, plus a model-53 folder synced from outside the data directory.
    // That gives four archives, because the repeated download of RA000 is expected to count as its
    // own.
    QTest::newRow("two monitors, a kept folder and a second download") << QList<int>{0, 49, 0} << true;
}

void TestRawArchive::rebuildEqualsLive()
{
    QFETCH(QList<int>, models);
    QFETCH(bool, syncKept);
    // Counts rows so each row writes into its own equalN folder under the shared directory.
    static int row = 0;
    const QString data = dir.filePath(QStringLiteral("equal%1/data").arg(++row));
    int downloads = 0;
    for (int model : models) {
        // Three digits, zero-padded: model 0 gives "RA000" and model 49 gives "RA049".
        const QString serial = QStringLiteral("RA%1").arg(model, 3, 10, QLatin1Char('0'));
        const QString monitor = image(model, serial);
        QVERIFY(!monitor.isEmpty());
        const Run run = cli({"download"}, {monitor}, data);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        ++downloads;
    }
    if (syncKept) {
        // The kept folder lives outside the data directory, as a folder handed to kelvo-cli sync
        // would.
        const QString folder =
            downloadFolder(image(53, "RA053"), 53, "RA053", dir.filePath(QStringLiteral("kept%1").arg(row)));
        QVERIFY(!folder.isEmpty());
        const Run run = cli({"sync", folder}, {}, data);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        ++downloads;
    }
    // One archive per download or sync.
    QCOMPARE(RawArchive::list(data).size(), downloads);
    const QStringList live = tableRows(data);
    QVERIFY(!live.isEmpty());

    const QString rebuilt = dir.filePath(QStringLiteral("equal%1/rebuilt").arg(row));
    const Run run = cli({"rebuild", "--into", rebuilt}, {}, data);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out.join('\n')));
    // The rebuild's last output line reports the result of comparing the stores; an exit code of 0
    // alone is not taken as equality.
    QVERIFY(run.out.last().endsWith("; equal"));
    QCOMPARE(tableRows(rebuilt), live);
    // The files of the device folders too.
    for (const QString &serial : QDir(data).entryList({"RA*"}, QDir::Dirs)) {
        const QDir device(data + "/" + serial);
        QCOMPARE(QDir(rebuilt + "/" + serial).entryList(QDir::Files, QDir::Name),
                 device.entryList(QDir::Files, QDir::Name));
        for (const QString &name : device.entryList(QDir::Files))
            QCOMPARE(fileSum(rebuilt + "/" + serial + "/" + name), fileSum(device.filePath(name)));
    }
    // The rebuilt directory is expected to end up with the same number of archives as the live
    // one.
    QCOMPARE(RawArchive::list(rebuilt).size(), downloads);
}

void TestRawArchive::rebuildSaysWhatDiffers_data()
{
    QTest::addColumn<QString>("damage");
    // Checked as a prefix of the first standard output line; standard error is shown only when the
    // check fails.
    QTest::addColumn<QString>("firstLine"); // of standard output, or of standard error

    // The live store still opens but lost a download's archive: its records are missing.
    QTest::newRow("an archive removed") << "archive"
                                        << "missing RA049 ECG";
    // The live store cannot be read: what the archive holds is rebuilt all the same.
    QTest::newRow("database overwritten") << "database"
                                          << "extra RA000 ";
}

void TestRawArchive::rebuildSaysWhatDiffers()
{
    QFETCH(QString, damage);
    QFETCH(QString, firstLine);
    static int row = 0;
    const QString data = dir.filePath(QStringLiteral("differ%1/data").arg(++row));
    // Models 0 and 49, so two monitors and two archives.
    for (int model : {0, 49}) {
        const QString serial = QStringLiteral("RA%1").arg(model, 3, 10, QLatin1Char('0'));
        const Run run = cli({"download"}, {image(model, serial)}, data);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    }
    const QStringList before = tableRows(data);
    const QString database = data + "/db_kelvo.db";
    if (damage == "archive") {
        // Removes the second entry of the archive list; the row expects RA049's ECG records to be
        // reported missing.
        QVERIFY(QFile::remove(RawArchive::list(data).value(1)));
    } else {
        QFile file(database);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Overwrites the first 8192 bytes without truncating, which destroys the SQLite header at
        // the start of the file.
        QVERIFY(file.write(QByteArray(8192, '\x5a')) == 8192);
        file.close();
    }
    // Hash taken after the damage, so the later comparison shows that the rebuild did not write to
    // the live store.
    const QByteArray damaged = fileSum(database);

    const QString rebuilt = dir.filePath(QStringLiteral("differ%1/rebuilt").arg(row));
    const Run run = cli({"rebuild", "--into", rebuilt}, {}, data);
    // Exit code 1 signals that the stores differ, unlike the 0 of an equal rebuild.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.value(0).startsWith(firstLine), qPrintable(run.out.value(0) + run.err));
    QVERIFY(run.out.last().contains(" difference(s)"));
    // Nothing of the live store changed; the rebuilt one holds every record the archive has.
    QCOMPARE(fileSum(database), damaged);
    if (damage == "database")
        QCOMPARE(tableRows(rebuilt), before);
    else
        QVERIFY(tableRows(rebuilt).size() < before.size());
}

void TestRawArchive::killedArchiveNotCounted_data()
{
    QTest::addColumn<int>("renames"); // killed right after this many renames into the archive; 0: while writing
    // Archives that RawArchive::list counts right after the kill.
    QTest::addColumn<int>("whole");   // whole archives left by the killed run

    QTest::newRow("while the archive is written") << 0 << 0;
    // The archive is in place, its manifest not: a half, not counted until the next run reads
    // it and gives it its manifest.
    QTest::newRow("between the archive and its manifest") << 1 << 0;
    QTest::newRow("after the manifest is in place") << 2 << 1;
}

void TestRawArchive::killedArchiveNotCounted()
{
    QFETCH(int, renames);
    QFETCH(int, whole);
    // Rows with renames need the preload library; row 0 needs only QProcess::kill, so it runs
    // everywhere.
    const QString killLibrary = QString::fromLocal8Bit(qgetenv("KZ_KILL_LIB"));
    if (renames > 0 && killLibrary.isEmpty())
        QSKIP("no kill library on this platform");
    static int row = 0;
    const QString data = dir.filePath(QStringLiteral("kill%1/data").arg(++row));
    // A day-long Holter recording: megabytes to compress.
    const QString monitor = image(0, "RABIG", 1440);
    QVERIFY(!monitor.isEmpty());
    // The download folder sits inside the data directory, named temp_RABIG.
    const QString folder = downloadFolder(monitor, 0, "RABIG", data + "/temp_RABIG");
    QVERIFY(!folder.isEmpty());
    const QString archiveDir = RawArchive::archiveRoot(data) + "/RABIG";

    QProcess process;
    if (renames == 0) {
        start(&process, {"sync", folder}, {}, data);
        QVERIFY(process.waitForStarted());
        // Killed as soon as the temporary archive holds something.
        bool seen = false;
        // Polls for a hidden ".*.part" file of non-zero size, sleeping 200 microseconds between
        // looks, until it appears or the sync ends on its own.
        while (!seen && process.state() == QProcess::Running) {
            const QFileInfoList parts = QDir(archiveDir).entryInfoList({".*.part"}, QDir::Files | QDir::Hidden);
            seen = !parts.isEmpty() && parts.first().size() > 0;
            if (!seen)
                QThread::usleep(200);
        }
        process.kill();
        process.waitForFinished();
        // Checked after the kill, so a sync that finished too fast fails the row instead of
        // testing nothing.
        QVERIFY2(seen, "the sync ended before its archive was seen being written");
    } else {
        QProcessEnvironment kill;
        kill.insert("LD_PRELOAD", killLibrary);
        // The preload library is told to crash the process once it has done the given number of
        // renames into a path containing this archive folder.
        kill.insert("KZ_KILL_RENAME_INTO", "/archive/RABIG/");
        kill.insert("KZ_KILL_RENAME_AFTER", QString::number(renames));
        start(&process, {"sync", folder}, {}, data, kill);
        process.waitForFinished(300000);
        // The library ends the process by a crash, not by a normal exit.
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    }
    QCOMPARE(RawArchive::list(data).size(), whole);
    // The killed sync imported nothing.
    QVERIFY(tableRows(data).isEmpty());
    const QStringList placed = QDir(archiveDir).entryList({"*.tar.zst"}, QDir::Files);
    // Only the rows killed after a rename have a finished .tar.zst in place.
    QCOMPARE(placed.size(), renames > 0 ? 1 : 0);

    // Syncing the same folder again must succeed and leave exactly one whole archive.
    const Run rerun = cli({"sync", folder}, {}, data);
    QVERIFY2(rerun.exitCode == 0, qPrintable(rerun.err));
    const QStringList archives = RawArchive::list(data);
    // The archive the killed run put in place (with or without its manifest) is whole and
    // already holds these files: it is not written twice.
    QCOMPARE(archives.size(), 1);
    if (!placed.isEmpty())
        QCOMPARE(QFileInfo(archives.first()).fileName(), placed.first());
    // Only whole archives with their manifests, and no leftover of the one cut off.
    QCOMPARE(QDir(archiveDir).entryList(QDir::Files | QDir::Hidden).size(), 2 * archives.size());
    for (const QString &archive : archives) {
        QString error;
        // Extracts into a folder named "x" followed by the archive's file name, under this row's
        // folder, to prove the archive reads to its end.
        QVERIFY2(RawArchive::extract(archive,
                                     dir.filePath(QStringLiteral("kill%1/x").arg(row)) + QFileInfo(archive).fileName(),
                                     &error),
                 qPrintable(error));
    }
    const QString rebuilt = dir.filePath(QStringLiteral("kill%1/rebuilt").arg(row));
    const Run run = cli({"rebuild", "--into", rebuilt}, {}, data);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out.join('\n')));
}

// An RD70 download and an exported device folder are archived as they came (an RD70 with the
// identity it sent), once however often they come, and the rebuild takes each through its import.
void TestRawArchive::rd70AndImportArchivedAndRebuilt()
{
    const QString data = dir.filePath("rd70import/data");
    // This test runs in process against the database singleton, not through kelvo-cli.
    DbSingleton()->setDataDirectory(data);
    const QString rd70 = QString::fromLatin1(RD70KelvoDevice::Serial);
    // 500 samples, all of value 16384.
    const QVector<qint16> samples(500, 16384);
    // The same RD70 download twice; the archive list below still expects it only once.
    for (int download = 0; download < 2; ++download) {
        const QString folder = data + "/" + rd70 + "/temp";
        QVERIFY(QDir().mkpath(folder));
        // Two ECG record files a minute apart.
        for (int minute : {1, 2})
            QVERIFY(writeEcgRecordFile(folder + "/" + ecgRecordFileName(QDateTime(QDate(2024, 3, 5), QTime(8, minute))),
                                       70 + minute, {0}, samples));
        const DownloadImportResult result =
            DownloadImporter(*DbSingleton(), data).importDownload(RD70KelvoDevice::buildDevInfo("1.2.3"), folder);
        QVERIFY2(result.ok(), qPrintable(result.error()));
    }
    // An exported folder for serial RAIMP with two ECG records, imported twice below.
    ExportFolderBuilder exported(dir.filePath("rd70import/sources"), "Kelvo_RAIMP", "RAIMP");
    exported.ecg({1, 2});
    for (int import = 0; import < 2; ++import) {
        ImportModel model(*DbSingleton(), dir.filePath("rd70import/sources"), data);
        model.onStartImport();
        QVERIFY(model.allDone());
    }
    // Closed before the store is read by another connection and by the kelvo-cli rebuild.
    DbSingleton()->closeDatabase();
    const QStringList archives = RawArchive::list(data);
    QCOMPARE(archives.size(), 2);
    QCOMPARE(QFileInfo(archives.at(0)).dir().dirName(), QStringLiteral("RAIMP"));
    // RAIMP is listed first and the RD70 serial second, each in a folder named after its serial.
    QCOMPARE(QFileInfo(archives.at(1)).dir().dirName(), rd70);
    bool read = false;
    QStringList kept{ecgRecordFileName(QDateTime(QDate(2024, 3, 5), QTime(8, 1))),
                     ecgRecordFileName(QDateTime(QDate(2024, 3, 5), QTime(8, 2))), "dev.dat"};
    kept.sort();
    // The RD70 archive holds exactly the two record files and the dev.dat built from the identity
    // the RD70 sent. Both lists are sorted, so order does not matter.
    QCOMPARE(RawArchive::manifest(archives.at(1), &read).keys(), kept);
    QVERIFY(read);

    const QStringList live = tableRows(data);
    // At least the two RD70 records and the two exported ones.
    QVERIFY(live.filter("tb_ecg").size() >= 4);
    const QString rebuilt = dir.filePath("rd70import/rebuilt");
    const Run run = cli({"rebuild", "--into", rebuilt}, {}, data);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out.join('\n')));
    QVERIFY(run.out.last().endsWith("; equal"));
    QCOMPARE(tableRows(rebuilt), live);
    // The RD70's files are kept in an ecg subfolder of its serial folder, while the imported ones
    // sit directly under RAIMP.
    for (const QString &folder : {rd70 + "/ecg", QStringLiteral("RAIMP")}) {
        const QDir device(data + "/" + folder);
        QVERIFY(!device.entryList(QDir::Files).isEmpty());
        QCOMPARE(QDir(rebuilt + "/" + folder).entryList(QDir::Files, QDir::Name),
                 device.entryList(QDir::Files, QDir::Name));
    }
}

void TestRawArchive::halfArchive_data()
{
    QTest::addColumn<QString>("missing");     // what of the first archive is gone
    QTest::addColumn<bool>("damaged");        // the archive left is not readable to its end
    // When true, the second write returns the first archive's path instead of making a new one.
    QTest::addColumn<bool>("firstCompleted"); // the next write gives the first archive its manifest

    QTest::newRow("manifest missing: read and completed") << "manifest" << false << true;
    QTest::newRow("manifest missing, archive damaged: left alone") << "manifest" << true << false;
    QTest::newRow("archive missing: the manifest names nothing") << "archive" << false << false;
}

void TestRawArchive::halfArchive()
{
    QFETCH(QString, missing);
    QFETCH(bool, damaged);
    QFETCH(bool, firstCompleted);
    QTemporaryDir data;
    QTemporaryDir folder;
    // 100000 bytes, enough that truncating the archive to half its size cuts into its content.
    QVERIFY(SimEnv::writeFile(folder.path(), "a", QByteArray(100000, 'a')));
    QString error;
    const QString first = RawArchive::write(folder.path(), data.path(), "RA1", &error);
    QVERIFY2(!first.isEmpty(), qPrintable(error));
    // Removes one half of the pair: the manifest or the archive.
    QVERIFY(QFile::remove(missing == "manifest" ? RawArchive::manifestPath(first) : first));
    if (damaged) {
        QFile file(first);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Truncated to half its size, so it cannot be read to its end.
        QVERIFY(file.resize(file.size() / 2));
        file.close();
    }
    // A half is not counted.
    QVERIFY(RawArchive::list(data.path()).isEmpty());

    const QString second = RawArchive::write(folder.path(), data.path(), "RA1", &error);
    QVERIFY2(!second.isEmpty(), qPrintable(error));
    QCOMPARE(RawArchive::list(data.path()), QStringList{second});
    if (firstCompleted)
        QCOMPARE(second, first);
    // Nothing of the first is removed but a manifest that names nothing; a damaged archive
    // stays beside the new one, without a manifest.
    if (damaged) {
        QVERIFY(second != first);
        QVERIFY(QFileInfo::exists(first));
        QVERIFY(!QFileInfo::exists(RawArchive::manifestPath(first)));
    }
    // Archive plus manifest; the damaged archive left beside them makes three.
    QCOMPARE(QDir(QFileInfo(second).path()).entryList(QDir::Files | QDir::Hidden).size(), damaged ? 3 : 2);
}

void TestRawArchive::unchangedFolderNotArchived_data()
{
    // "name=content" writes a file at the top of the folder; "-name" removes that file from sub.
    QTest::addColumn<QString>("change"); // what happens to the folder before it is archived again
    QTest::addColumn<bool>("archived");  // whether a second archive is made

    QTest::newRow("unchanged") << "" << false;
    // "a" keeps its one byte but changes from 1 to 2.
    QTest::newRow("same size, other content") << "a=2" << true;
    QTest::newRow("a file more") << "c=1" << true;
    QTest::newRow("a file less") << "-b" << true;
}

void TestRawArchive::unchangedFolderNotArchived()
{
    QFETCH(QString, change);
    QFETCH(bool, archived);
    QTemporaryDir data;
    QTemporaryDir folder;
    QVERIFY(SimEnv::writeFile(folder.path(), "a", "1"));
    // One file at the top level and one in a subfolder, so the archive must keep relative paths.
    QVERIFY(SimEnv::writeFile(folder.path() + "/sub", "b", "1"));
    QString error;
    const QString first = RawArchive::write(folder.path(), data.path(), "RA1", &error);
    QVERIFY2(!first.isEmpty(), qPrintable(error));
    QVERIFY(QFileInfo::exists(RawArchive::manifestPath(first)));
    // The archive itself is made unreadable: the check goes by the manifest and the folder alone.
    QFile damaged(first);
    // Replaces the archive with plain text, so any decision about rewriting can only come from the
    // manifest and the folder.
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(damaged.write("not an archive") > 0);
    damaged.close();

    if (change.startsWith('-'))
        QVERIFY(QFile::remove(folder.path() + "/sub/" + change.mid(1)));
    else if (!change.isEmpty())
        QVERIFY(SimEnv::writeFile(folder.path(), change.section('=', 0, 0), change.section('=', 1).toLatin1()));
    const QString second = RawArchive::write(folder.path(), data.path(), "RA1", &error);
    QVERIFY2(!second.isEmpty(), qPrintable(error));
    QCOMPARE(RawArchive::list(data.path()).size(), archived ? 2 : 1);
    // An unchanged folder returns the first archive's path instead of a new one.
    QCOMPARE(second == first, !archived);
    if (archived) {
        // The new archive holds the folder as it is now.
        const QString into = data.filePath("x");
        QVERIFY2(RawArchive::extract(second, into, &error), qPrintable(error));
        QStringList names;
        // Paths relative to the extraction folder, such as "sub/b".
        QDirIterator it(into, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            names << QDir(into).relativeFilePath(it.next());
        names.sort();
        QStringList expected{"a", "sub/b"};
        if (change == "c=1")
            expected.insert(1, "c");
        if (change == "-b")
            expected.removeLast();
        QCOMPARE(names, expected);
        if (change == "a=2") {
            QFile a(into + "/a");
            QVERIFY(a.open(QIODevice::ReadOnly));
            QCOMPARE(a.readAll(), QByteArray("2"));
        }
    }
}

void TestRawArchive::sizeLimit_data()
{
    QTest::addColumn<QStringList>("downloads"); // "SERIAL:file=content,...", oldest first
    // -2 is not a size: it means one byte below the total of all archives.
    QTest::addColumn<qint64>("limit");          // bytes; 0: none
    // Indices into downloads, not positions after pruning.
    QTest::addColumn<QList<int>>("kept");       // the downloads whose archive stays

    // The first download is wholly inside the second, and the third's c differs from the second's.
    const QStringList three{"RA1:a=1,b=1", "RA1:a=1,b=1,c=1", "RA1:c=2"};
    QTest::newRow("no limit") << three << qint64(0) << QList<int>{0, 1, 2};
    QTest::newRow("within the limit") << three << qint64(1 << 20) << QList<int>{0, 1, 2};
    // The first is whole in the second; the second's c and the third's c differ.
    QTest::newRow("over: the oldest held elsewhere goes") << three << qint64(1) << QList<int>{1, 2};
    QTest::newRow("over: a changed file is the only copy")
        << QStringList{"RA1:a=1", "RA1:a=2"} << qint64(1) << QList<int>{0, 1};
    QTest::newRow("over: another monitor's archive does not count")
        << QStringList{"RA1:a=1", "RA2:a=1"} << qint64(1) << QList<int>{0, 1};
    QTest::newRow("over: oldest first, stops once within")
        << QStringList{"RA1:a=1", "RA1:a=1,b=1", "RA1:a=1,b=1,c=1"} << qint64(-2) << QList<int>{1, 2};
}

void TestRawArchive::sizeLimit()
{
    QFETCH(QStringList, downloads);
    QFETCH(qint64, limit);
    QFETCH(QList<int>, kept);
    QTemporaryDir data;
    QStringList archives;
    for (const QString &download : downloads) {
        QTemporaryDir folder;
        const QString serial = download.section(':', 0, 0);
        for (const QString &file : download.section(':', 1).split(',')) {
            // Incompressible enough that each archive has a size of its own.
            QByteArray content;
            // 2000 MD5 digests of 16 bytes each make 32000 bytes. They are seeded with the whole
            // "name=content" text, so the same spec always gives the same bytes and "c=1" differs
            // from "c=2".
            for (int i = 0; i < 2000; ++i)
                content += QCryptographicHash::hash(file.toLatin1() + QByteArray::number(i), QCryptographicHash::Md5);
            QVERIFY(SimEnv::writeFile(folder.path(), file.section('=', 0, 0), content));
        }
        QString error;
        // Appended before the check, so a failed write is caught through the empty last entry.
        archives << RawArchive::write(folder.path(), data.path(), serial, &error);
        QVERIFY2(!archives.last().isEmpty(), qPrintable(error));
    }
    qint64 total = 0;
    for (const QString &archive : archives)
        total += QFileInfo(archive).size();
    // -2: just below the total, so that removing the oldest is enough.
    const qint64 bytes = limit == -2 ? total - 1 : limit;
    RawArchive::prune(data.path(), bytes);
    QStringList expected;
    for (int index : kept)
        expected << archives.at(index);
    // Both lists are sorted, so only which archives remain counts, not the order list returns them
    // in.
    expected.sort();
    QStringList left = RawArchive::list(data.path());
    left.sort();
    QCOMPARE(left, expected);
}

// Runs without a GUI application object.
QTEST_GUILESS_MAIN(TestRawArchive)
#include "tst_rawarchive.moc"
