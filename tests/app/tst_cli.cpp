/*
 * Runs kelvo-cli as a child process, each case in a fresh ChildHome, and checks its exit code,
 * stdout and stderr for help, version, usage errors, option forms and data-directory handling. The
 * expected codes are 0 for success, 1 for a command that fails at run time and 2 for a usage
 * error. Most cases also check that config.ini is still absent afterwards, or byte-for-byte and
 * time-for-time unchanged.
 */
#include "ChildHome.h"

#include <QtTest>

// kelvo-cli reads config.ini but never writes it; --data-dir only changes this run.
class TestCli : public QObject
{
    Q_OBJECT
private:
    // code stays -1 when the child times out or crashes, so such a run never matches an expected
    // exit code.
    struct Result
    {
        int code = -1;
        QString out;
        QString err;
    };

    static Result run(const ChildHome &home, const QStringList &args)
    {
        QProcess cli;
        cli.setProcessEnvironment(home.environment());
        cli.start(binPath("kelvo-cli"), args);
        Result result;
        // The child gets 30 seconds. On a timeout or a crash, out and err stay empty as well.
        if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit)
            return result;
        result.code = cli.exitCode();
        result.out = QString::fromUtf8(cli.readAllStandardOutput());
        result.err = QString::fromUtf8(cli.readAllStandardError());
        return result;
    }

    static void writeConfig(const ChildHome &home, const QByteArray &content)
    {
        // The app data folder is made first, since ChildHome itself only creates run.
        QDir().mkpath(home.appDataDir());
        QFile config(home.configPath());
        // QVERIFY in a helper returns only from the helper, so the calling test goes on even after
        // a failed open.
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(content);
    }

private slots:
    void helpAndVersion()
    {
        ChildHome home;
        const Result version = run(home, {"--version"});
        QCOMPARE(version.code, 0);
        // KZ_VERSION_TEXT is a string-literal macro given to the build; it is joined to the other
        // literals at compile time.
        QCOMPARE(version.out, QString("kelvo-cli " KZ_VERSION_TEXT "\n"));
        const Result help = run(home, {"--help"});
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.contains("--data-dir DIR"));
        QVERIFY(help.out.contains("paths"));
        // Both spellings of help for one command must print the same usage line.
        for (const QStringList &args : {QStringList{"help", "paths"}, QStringList{"paths", "--help"}}) {
            const Result paths = run(home, args);
            QCOMPARE(paths.code, 0);
            QVERIFY2(paths.out.startsWith("kelvo-cli [--data-dir DIR] paths\n"), qPrintable(args.join(' ')));
        }
        // Even --help and --version must not create config.ini.
        QVERIFY(!QFile::exists(home.configPath()));
    }

    void usageErrors_data()
    {
        // Each row holds the arguments and the exact first line expected on stderr. usageErrors
        // expects exit code 2 for every row.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message"); // the first line on stderr
        QTest::newRow("no command") << QStringList()
                                    << "Usage: kelvo-cli [--data-dir DIR] [--store URL] <command> [options]";
        QTest::newRow("unknown command") << QStringList{"frobnicate"}
                                         << "kelvo-cli: unknown command frobnicate (see kelvo-cli --help)";
        QTest::newRow("unknown option") << QStringList{"--colour", "paths"}
                                        << "kelvo-cli: unknown or incomplete option --colour (see kelvo-cli --help)";
        QTest::newRow("data dir without value")
            << QStringList{"--data-dir"} << "kelvo-cli: unknown or incomplete option --data-dir (see kelvo-cli --help)";
        // An empty value counts as a missing one and gives the same message.
        QTest::newRow("empty data dir") << QStringList{"--data-dir", "", "paths"}
                                        << "kelvo-cli: unknown or incomplete option --data-dir (see kelvo-cli --help)";
        QTest::newRow("store without value")
            << QStringList{"--store"} << "kelvo-cli: unknown or incomplete option --store (see kelvo-cli --help)";
        // A plain file path is refused, since --store takes only a server URL.
        QTest::newRow("store not a server")
            << QStringList{"--store", "/home/kelvo/db_kelvo.db", "records", "--serial", "SN"}
            << "kelvo-cli: --store expects a server URL (postgresql://user@host:port/database)";
        QTest::newRow("help on an unknown command")
            << QStringList{"help", "frobnicate"} << "kelvo-cli: unknown command frobnicate (see kelvo-cli --help)";
        QTest::newRow("extra argument") << QStringList{"paths", "extra"}
                                        << "kelvo-cli paths: unexpected argument extra";
        // Each command's options are its own: one of another command, a short one, a flag given
        // a value and an option without its value are usage errors naming what was typed.
        QTest::newRow("option of another command")
            << QStringList{"paths", "--json"} << "kelvo-cli paths: unexpected argument --json";
        QTest::newRow("unknown option of a command")
            << QStringList{"devices", "--stored", "--bogus"} << "kelvo-cli devices: unexpected argument --bogus";
        QTest::newRow("short option") << QStringList{"records", "-s", "SN"}
                                      << "kelvo-cli records: unexpected argument -s";
        QTest::newRow("flag with a value")
            << QStringList{"tree", "--json=yes"} << "kelvo-cli tree: unexpected value after '--json'.";
        QTest::newRow("option without its value")
            << QStringList{"export", "--serial", "SN", "--edf"} << "kelvo-cli export: missing value after '--edf'.";
        QTest::newRow("screening list missing")
            << QStringList{"holter", "--serial", "SN", "--time", "20260304100000", "--screen"}
            << "kelvo-cli holter: missing value after '--screen'.";
        // --all and --serial exclude each other. Whichever of them comes second is reported as the
        // unexpected argument.
        QTest::newRow("--all after a serial")
            << QStringList{"download", "--serial", "SN", "--all"} << "kelvo-cli download: unexpected argument --all";
        QTest::newRow("a serial after --all")
            << QStringList{"download", "--all", "--serial", "SN"} << "kelvo-cli download: unexpected argument --serial";
        // A check type that has no report is also a usage error, with exit code 2.
        QTest::newRow("report type without report")
            << QStringList{"report", "--serial", "SN", "--time", "20260304100000", "--type", "2", "--pdf", "x.pdf"}
            << "kelvo-cli report: no report for check type 2";
        QTest::newRow("sync without folder") << QStringList{"sync"} << "kelvo-cli sync: expects exactly one FOLDER";
        QTest::newRow("sync of two folders")
            << QStringList{"sync", "a", "b"} << "kelvo-cli sync: unexpected argument b";
        QTest::newRow("import without folder")
            << QStringList{"import"} << "kelvo-cli import: expects one FOLDER[;FOLDER...]";
        // Once taken for a folder of that name.
        QTest::newRow("import with an option")
            << QStringList{"import", "--recursive"} << "kelvo-cli import: unexpected argument --recursive";
        // --move takes exactly one non-empty directory. Repeating it and leaving it empty both
        // give the same message.
        QTest::newRow("data dir moved twice") << QStringList{"data-dir", "--move", "a", "--move", "b"}
                                              << "kelvo-cli data-dir: expects nothing or --move NEWDIR";
        QTest::newRow("data dir moved nowhere")
            << QStringList{"data-dir", "--move", ""} << "kelvo-cli data-dir: expects nothing or --move NEWDIR";
    }

    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        ChildHome home;
        const Result result = run(home, args);
        QCOMPARE(result.code, 2);
        // Only the first line of stderr is compared, so any lines after it may vary.
        QCOMPARE(result.err.section('\n', 0, 0), message);
        QVERIFY(!QFile::exists(home.configPath()));
    }

    // The forms every option parser knows: a value after "=", and "--" before an argument that
    // only looks like an option.
    void optionForms_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // In these rows parsing succeeds and the command itself fails with code 1. That proves the
        // value reached the command: NOPE as the serial, and "--odd" and "--help" as folder names
        // after "--".
        QTest::newRow("value after =") << QStringList{"records", "--serial=NOPE"} << 1
                                       << "kelvo-cli records: no device NOPE is stored";
        QTest::newRow("folder after --") << QStringList{"sync", "--", "--odd"} << 1
                                         << "kelvo-cli sync: --odd is not a download folder (no dev.dat)";
        QTest::newRow("--help after --") << QStringList{"sync", "--", "--help"} << 1
                                         << "kelvo-cli sync: --help is not a download folder (no dev.dat)";
    }

    void optionForms()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        ChildHome home;
        const Result result = run(home, args);
        QCOMPARE(result.code, code);
        // Unlike usageErrors, the whole of stderr must be exactly the one message line.
        QCOMPARE(result.err, message + "\n");
    }

    void missingDataDirIsCreated()
    {
        ChildHome home;
        QTemporaryDir elsewhere;
        // The path holds a space and two folder levels that do not exist yet. paths must create
        // them and report the data, log and database paths under them, writing nothing to stderr.
        const QString dataDir = elsewhere.filePath("new/data dir");
        const Result result = run(home, {"--data-dir", dataDir, "paths"});
        QCOMPARE(result.code, 0);
        QVERIFY(QFileInfo(dataDir).isDir());
        QVERIFY(result.out.contains("data: " + dataDir + "\n"));
        QVERIFY(result.out.contains("log: " + dataDir + "/KelvoZevuvuz.log\n"));
        QVERIFY(result.out.contains("database: " + dataDir + "/db_kelvo.db\n"));
        QCOMPARE(result.err, QString());
        QVERIFY(!QFile::exists(home.configPath()));
    }

    void dataDirThatIsAFileFails()
    {
        ChildHome home;
        QTemporaryDir elsewhere;
        const QString file = elsewhere.filePath("plain");
        // Opening for writing creates the empty file, and the temporary QFile closes it at once.
        QFile(file).open(QIODevice::WriteOnly);
        const Result result = run(home, {"--data-dir", file, "paths"});
        QCOMPARE(result.code, 1);
        // A file standing where the data directory should be is a run-time failure with code 1,
        // not a usage error.
        QVERIFY(result.err.contains("is not a directory"));
    }

    void configIsReadNeverWritten()
    {
        ChildHome home;
        QTemporaryDir configured;
        // The configured dataDir applies whenever no --data-dir is given.
        writeConfig(home, "[General]\ndataDir=" + configured.path().toUtf8() + "\nlanguage=4\n");
        const QByteArray before = home.read(home.configPath());
        const QDateTime modified = QFileInfo(home.configPath()).lastModified();

        const Result plain = run(home, {"paths"});
        QCOMPARE(plain.code, 0);
        QVERIFY(plain.out.contains("data: " + configured.path() + "\n"));
        QVERIFY(plain.out.contains("config: " + home.configPath() + "\n"));

        QTemporaryDir other;
        QCOMPARE(run(home, {"--data-dir", other.path(), "paths"}).code, 0);

        QCOMPARE(home.read(home.configPath()), before);
        // Comparing the modification time as well as the bytes catches a rewrite that leaves the
        // content the same.
        QCOMPARE(QFileInfo(home.configPath()).lastModified(), modified);
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
