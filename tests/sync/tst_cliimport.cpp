/*
 * Runs the kelvo-cli binary from KZ_BIN_DIR as a child process, as a user would, with HOME and
 * XDG_DATA_HOME pointed into a fresh temporary folder so that config.ini and any default data live
 * there. init makes that folder before every test function, and cli collects the exit code and
 * both output streams. Each test builds device export folders with ExportFolderBuilder, runs
 * import, records or data-dir, and then checks the printed counts, the files on disk and that
 * config.ini holds exactly what it should.
 */
#include "ExportFolderBuilder.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// kelvo-cli import and data-dir, run as the user runs them, each with a home of its own.
class TestCliImport : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so every case starts from a new, empty home. Resetting the
    // unique_ptr deletes the previous QTemporaryDir, which removes its folder with it.
    void init();
    void importPrintsPerDeviceFolder();
    void importSaysWhatItCouldNotRead();
    void dataDirPrintsAndMoves();
    void dataDirMoveRefused_data();
    void dataDirMoveRefused();

private:
    // Outcome of one kelvo-cli run. exitCode stays -1 when the process did not finish within the
    // timeout, so a hang fails any check for 0, 1 or 2.
    struct Run
    {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Run cli(const QStringList &args);
    QString configFile() const { return home->filePath("share/KelvoZevuvuz/config.ini"); }

    std::unique_ptr<QTemporaryDir> home;
};

void TestCliImport::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
}

// Starts kelvo-cli with the system environment plus HOME and XDG_DATA_HOME redirected into the
// test's home, so the program's config.ini resolves to configFile(). It waits up to 120 s; on
// timeout it returns the default Run without reading any output.
TestCliImport::Run TestCliImport::cli(const QStringList &args)
{
    Run run;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home->path());
    env.insert("XDG_DATA_HOME", home->filePath("share"));
    process.setProcessEnvironment(env);
    process.start(QString::fromLocal8Bit(qgetenv("KZ_BIN_DIR")) + "/kelvo-cli", args);
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void TestCliImport::importPrintsPerDeviceFolder()
{
    ExportFolderBuilder a(home->filePath("usb"), "Kelvo_A", "SNA0001");
    a.ecg({0, 1, 2});
    a.list("Daily Check/1dlc.dat", QVector<DailyCheckRecord>{{ExportFolderBuilder::at(5)}});
    const QString data = home->filePath("data");
    // Two sources joined by ';', and the second of them does not exist.
    const QString sources = home->filePath("usb") + ";" + home->filePath("missing");
    for (int pass = 0; pass < 2; ++pass) {
        const Run run = cli({"--data-dir", data, "import", sources});
        // The missing folder is reported and fails the run; the other one is imported all the same.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("missing"), qPrintable(run.err));
        QVERIFY2(run.out.contains("SNA0001: ECG 3, Daily Check 1"), qPrintable(run.out));
        // On the second pass nothing new is copied, yet the per-serial counts are still printed,
        // so a repeated import does not copy its files again.
        QVERIFY(run.out.contains(pass == 0 ? "9 file(s) copied" : "0 file(s) copied"));
    }
    // Without the missing folder, the same import exits 0.
    const Run ok = cli({"--data-dir", data, "import", home->filePath("usb")});
    QCOMPARE(ok.exitCode, 0);
    // Three lines are expected with --type 1, although the import counted four records in all (3
    // ECG, 1 Daily Check).
    const Run records = cli({"--data-dir", data, "records", "--serial", "SNA0001", "--type", "1"});
    QCOMPARE(records.exitCode, 0);
    QCOMPARE(records.out.split('\n', Qt::SkipEmptyParts).size(), 3);
}

// A FIFO named devi.dat is refused at once (it once made the import wait for ever); a cut
// usr.dat, a list that links out of its folder and a FIFO in place of an ".ini" are said, and
// each fails the run while the rest is imported.
void TestCliImport::importSaysWhatItCouldNotRead()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs need a Unix file system");
#else
    ExportFolderBuilder fifo(home->filePath("usb"), "Kelvo_A", "SNA0001");
    // The builder has already written devi.dat. mkfifo fails on an existing path, so the file is
    // removed first to let the FIFO take its name.
    QVERIFY(QFile::remove(fifo.folder + "/devi.dat"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo.folder + "/devi.dat").constData(), 0600), 0);
    ExportFolderBuilder cut(home->filePath("usb"), "Kelvo_B", "SNB0001");
    cut.ecg({0});
    cut.list("Daily Check/1dlc.dat", QVector<DailyCheckRecord>{{ExportFolderBuilder::at(5)}});
    // Cuts usr.dat to 7 bytes, so SNB0001's user file is damaged while its ECG and list still
    // import; the output must still say 3 files were copied.
    QVERIFY(QFile::resize(cut.folder + "/usr.dat", 7));
    ExportFolderBuilder linked(home->filePath("usb"), "Kelvo_C", "SNC0001");
    linked.ecg({0});
    // The check for 0 also proves that ecg({0}) left no file at this .ini name, since mkfifo would
    // fail on one.
    QCOMPARE(
        ::mkfifo(QFile::encodeName(linked.folder + "/ECG/" + ExportFolderBuilder::at(0).toText() + ".ini").constData(),
                 0600),
        0);
    linked.list("Daily Check/1dlc.dat", QVector<DailyCheckRecord>{{ExportFolderBuilder::at(5)}});
    const QString outside = home->filePath("1dlc.dat");
    // Moves the Daily Check list out of the device folder and leaves a symbolic link to it in its
    // place. The file can still be read, but it lies outside the export.
    QVERIFY(QFile::rename(linked.folder + "/Daily Check/1dlc.dat", outside));
    QVERIFY(QFile::link(outside, linked.folder + "/Daily Check/1dlc.dat"));
    const Run run = cli({"--data-dir", home->filePath("data"), "import", home->filePath("usb")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("devi.dat is not a regular file"), qPrintable(run.err));
    QVERIFY2(run.err.contains("usr.dat is damaged"), qPrintable(run.err));
    QVERIFY2(run.out.contains("SNB0001: ECG 1, 3 file(s) copied"), qPrintable(run.out));
    QVERIFY2(run.err.contains("1dlc.dat links out of its folder"), qPrintable(run.err));
    QVERIFY2(run.err.contains(".ini is not a regular file"), qPrintable(run.err));
    QVERIFY2(run.out.contains("SNC0001: ECG 1, 3 file(s) copied, 1 file(s) not read"), qPrintable(run.out));
#endif
}

// config.ini is seeded with two keys unrelated to the data directory, so the test can see that the
// move rewrites only dataDir.
void TestCliImport::dataDirPrintsAndMoves()
{
    const QString oldDir = home->filePath("DATA");
    QDir().mkpath(QFileInfo(configFile()).path());
    {
        QSettings config(configFile(), QSettings::IniFormat);
        config.setValue("dataDir", oldDir);
        config.setValue("temp", false);
        config.setValue("mainwindowSize", QSize(800, 600));
    }
    ExportFolderBuilder a(home->filePath("usb"), "Kelvo_A", "SNA0001");
    a.ecg({0});
    QCOMPARE(cli({"import", home->filePath("usb")}).exitCode, 0);
    // data-dir with no option prints the folder config.ini names, in native separators.
    QCOMPARE(cli({"data-dir"}).out.trimmed(), QDir::toNativeSeparators(oldDir));

    const QString newDir = home->filePath("disk2/DATA");
    const Run move = cli({"data-dir", "--move", newDir});
    QVERIFY2(move.exitCode == 0, qPrintable(move.err));
    QCOMPARE(cli({"data-dir"}).out.trimmed(), QDir::toNativeSeparators(newDir));
    // The old folder itself is gone after the move, not just emptied.
    QVERIFY(!QFileInfo::exists(oldDir));
    QVERIFY(QFileInfo(newDir + "/SNA0001/" + ExportFolderBuilder::at(0).toText()).isFile());
    const Run records = cli({"records", "--serial", "SNA0001"});
    QCOMPARE(records.exitCode, 0);
    QVERIFY(records.out.contains(ExportFolderBuilder::at(0).toText().left(8)));
    // Only dataDir was written.
    QSettings config(configFile(), QSettings::IniFormat);
    QCOMPARE(config.allKeys(), QStringList({"dataDir", "mainwindowSize", "temp"}));
    QCOMPARE(config.value("temp").toBool(), false);
}

// Exit code 1 is expected for a move into a subdirectory of the old folder. Exit code 2 is
// expected for combining --data-dir with the move, or for leaving NEWDIR out.
void TestCliImport::dataDirMoveRefused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("into a subdirectory") << QStringList{"data-dir", "--move", "DATA/sub"} << 1;
    QTest::newRow("with --data-dir") << QStringList{"--data-dir", "DATA", "data-dir", "--move", "other"} << 2;
    QTest::newRow("without NEWDIR") << QStringList{"data-dir", "--move"} << 2;
}

void TestCliImport::dataDirMoveRefused()
{
    QFETCH(QStringList, args);
    const QString oldDir = home->filePath("DATA");
    QDir().mkpath(QFileInfo(configFile()).path());
    {
        QSettings config(configFile(), QSettings::IniFormat);
        config.setValue("dataDir", oldDir);
    }
    // Rows give relative names. Those starting with DATA, and the name other, are made absolute
    // under the test's home, so DATA/sub becomes <home>/DATA/sub; data-dir and --move stay as
    // given.
    for (QString &arg : args) {
        if (arg.startsWith("DATA") || arg == "other")
            arg = home->filePath(arg);
    }
    QFile before(configFile());
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray config = before.readAll();
    const Run run = cli(args);
    // QTEST compares the exit code against the exitCode column of the current row.
    QTEST(run.exitCode, "exitCode");
    QFile after(configFile());
    QVERIFY(after.open(QIODevice::ReadOnly));
    // config.ini must be byte for byte as before, and neither target folder may appear: a refused
    // move writes nothing.
    QCOMPARE(after.readAll(), config);
    QVERIFY(!QFileInfo::exists(home->filePath("DATA/sub")));
    QVERIFY(!QFileInfo::exists(home->filePath("other")));
}

QTEST_GUILESS_MAIN(TestCliImport)
#include "tst_cliimport.moc"
