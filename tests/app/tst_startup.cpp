/*
 * Starts the KelvoZevuvuz program offscreen, one child process per case, each in a fresh
 * ChildHome. The cases check the start-up log, the config written on quit, the single-instance
 * notice, failures to open the database or create the data location, the clean-up of stale sync
 * copies and crash reports. waitUntilRunning treats the log line "Data dir exists : " as the end
 * of start-up. stop ends the program with a signal and expects a normal exit with code 0. Cases
 * that read a message from stderr, and the second copy, run with KELVO_NO_MODAL set.
 */
#include "ChildHome.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/time.h>

// The program as a user starts it: one child process per case, offscreen, in a home of its own.
class TestStartup : public QObject
{
    Q_OBJECT
private:
    static const int Timeout = 30000;

    static void start(QProcess &process, const QProcessEnvironment &env)
    {
        process.setProcessEnvironment(env);
        // No arguments are passed, so everything the program sees comes from env.
        process.start(binPath("KelvoZevuvuz"), QStringList());
        QVERIFY2(process.waitForStarted(Timeout), qPrintable(process.errorString()));
    }

    // The last start-up log line is written right before the window shows.
    static void waitUntilRunning(const ChildHome &home)
    {
        // Polls the log for up to 30 seconds. read() gives nothing until the log exists.
        QTRY_VERIFY_WITH_TIMEOUT(home.read(home.logPath()).contains("Data dir exists : "), Timeout);
    }

    static void stop(QProcess &process, int signalNumber = SIGTERM)
    {
        ::kill(static_cast<pid_t>(process.processId()), signalNumber);
        QVERIFY(process.waitForFinished(Timeout));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    // Returns the second copy's stderr, or a fixed text the caller's contains() check fails on.
    // That check then prints the text, showing whether the copy hung or failed.
    static QByteArray runSecondInstance(const QProcessEnvironment &baseEnv)
    {
        QProcessEnvironment env = baseEnv;
        env.insert("KELVO_NO_MODAL", "1");
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(binPath("KelvoZevuvuz"), QStringList());
        if (!second.waitForFinished(Timeout))
            return "second instance did not leave";
        if (second.exitStatus() != QProcess::NormalExit || second.exitCode() != 0)
            return "second instance failed";
        return second.readAllStandardError();
    }

private slots:
    void initTestCase()
    {
        // The crash cases must leave their report, not a core file in the build tree.
        const rlimit noCore = {0, 0};
        // A core limit of zero keeps a crashing child from leaving a core file.
        QCOMPARE(::setrlimit(RLIMIT_CORE, &noCore), 0);
    }

    void quitSignalEndsLikeANormalQuit_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void quitSignalEndsLikeANormalQuit()
    {
        QFETCH(int, signalNumber);
        ChildHome home;
        QVERIFY(!QFile::exists(home.configPath()));

        QProcess app;
        start(app, home.environment());
        waitUntilRunning(home);

        const QByteArray log = home.read(home.logPath());
        // The log must hold exactly these three lines, each ending in CRLF and starting with a
        // date-time stamp. The final $ leaves no room for a fourth line.
        const QRegularExpression lines("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d Kelvo Zevuvuz start\\.\r\n"
                                       "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d Data dir:" +
                                       QRegularExpression::escape(home.dataDir()) +
                                       "\r\n"
                                       "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d Data dir exists : 1\r\n$");
        QVERIFY2(lines.match(QString::fromUtf8(log)).hasMatch(), log.constData());
        // Settings are written when the program ends, not before.
        QVERIFY(!QFile::exists(home.configPath()));

        stop(app, signalNumber);
        const QByteArray err = app.readAllStandardError();
        // Configuration must be saved exactly once on the way out through the signal.
        QCOMPARE(err.count("saveConfig() SETTING_FILE : "), 1);
        QVERIFY(err.contains("CfgSingleton.getDataDir() : " + home.dataDir().toUtf8()));

        QVERIFY(QFile::exists(home.configPath()));
        QSettings ini(home.configPath(), QSettings::IniFormat);
        for (const char *key : {"appVersion", "temp", "distance", "language", "dataDir", "firstStart", "lastSaveDir",
                                "maxSize", "mainwindowPos", "mainwindowSize", "totalLinesPerPage"})
            QVERIFY2(ini.contains(key), key);
        // A first start under LC_ALL=C saves language 1. The German case below saves 4.
        QCOMPARE(ini.value("firstStart").toBool(), false);
        QCOMPARE(ini.value("language").toInt(), 1);
        QCOMPARE(ini.value("dataDir").toString(), home.dataDir());
    }

    void secondInstanceLeavesConfigUntouched()
    {
        ChildHome home;
        // A config.ini with language 3 and firstStart=false exists before the first copy starts.
        // The second copy must give its notice in that language and touch neither the file nor the
        // log.
        QVERIFY(QDir().mkpath(home.appDataDir()));
        {
            QFile config(home.configPath());
            QVERIFY(config.open(QIODevice::WriteOnly));
            config.write("[General]\nlanguage=3\nfirstStart=false\n");
        }
        const QByteArray before = home.read(home.configPath());
        const QDateTime modified = QFileInfo(home.configPath()).lastModified();

        QProcess first;
        start(first, home.environment());
        waitUntilRunning(home);

        // French is configured, so the notice comes from the French translation.
        const QByteArray notice = runSecondInstance(home.environment());
        QVERIFY2(notice.contains("Kelvo Zevuvuz Pro: Kelvo Zevuvuz Pro est d\xc3\xa9j\xc3\xa0 en cours d'ex\xc3\xa9"
                                 "cution..."),
                 notice.constData());
        QCOMPARE(home.read(home.configPath()), before);
        QCOMPARE(QFileInfo(home.configPath()).lastModified(), modified);
        // The refused second copy writes no start line to the log.
        QCOMPARE(home.read(home.logPath()).count("Kelvo Zevuvuz start."), 1);

        stop(first);
        QSettings ini(home.configPath(), QSettings::IniFormat);
        // On quit, the first copy rewrites the file, which gains appVersion, but keeps language 3.
        QCOMPARE(ini.value("language").toInt(), 3);
        QVERIFY(ini.contains("appVersion"));
    }

    void firstStartOnGermanSystem()
    {
        ChildHome home;
        QProcessEnvironment env = home.environment();
        // Only the locale differs from the default environment. With no config.ini, this locale
        // alone decides the language saved on quit, 4 here.
        env.insert("LC_ALL", "de_DE.UTF-8");
        env.insert("LANG", "de_DE.UTF-8");

        QProcess first;
        start(first, env);
        waitUntilRunning(home);
        // The second copy also meets no config.ini yet, so it chooses German the same way.
        const QByteArray notice = runSecondInstance(env);
        QVERIFY2(notice.contains("Kelvo Zevuvuz Pro wird bereits ausgef\xc3\xbchrt..."), notice.constData());

        stop(first);
        QSettings ini(home.configPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("language").toInt(), 4);
        QCOMPARE(ini.value("firstStart").toBool(), false);
    }

    void unopenableDatabaseIsReported()
    {
        ChildHome home;
        const QString database = home.dataDir() + "/db_kelvo.db";
        // A folder at the database path makes the open fail without relying on file permissions.
        QVERIFY(QDir().mkpath(database)); // a folder where the database file belongs
        QProcessEnvironment env = home.environment();
        env.insert("KELVO_NO_MODAL", "1");
        QProcess app;
        start(app, env);
        QByteArray err;
        // stderr is collected across polls, because each read returns only what has arrived since
        // the last one.
        QTRY_VERIFY_WITH_TIMEOUT((err += app.readAllStandardError()).contains("could not be opened"), Timeout);
        QVERIFY2(
            err.contains("Records unavailable: The record database " + database.toUtf8() + " could not be opened."),
            err.constData());
        stop(app);
        QVERIFY(home.read(home.logPath()).contains("Database could not be opened: " + database.toUtf8()));
    }

    // A work copy that a killed "kelvo-cli sync FOLDER" left lies untouched: the program
    // removes it at start; a recent copy may belong to a running sync and stays, and a folder of
    // the same look that the program did not mark as its own is never touched.
    void staleSyncCopyRemovedAtStart()
    {
        ChildHome home;
        const QString old = home.dataDir() + "/sync_Old123";
        const QString recent = home.dataDir() + "/sync_New123";
        const QString users = home.dataDir() + "/sync_backup";
        // Two copies carry the marker and the third folder does not. old and users are then dated
        // an hour back, far past the 300-second default minimum age, while recent keeps its fresh
        // time.
        QVERIFY(QDir().mkpath(old) && QDir().mkpath(recent) && QDir().mkpath(users));
        for (const QString &copy : {old, recent}) {
            QFile marker(copy + "/.kelvo-staging");
            QVERIFY(marker.open(QIODevice::WriteOnly));
        }
        timeval times[2]{};
        // times[0] is the access time and times[1] the modification time; both are set an hour
        // back.
        times[0].tv_sec = times[1].tv_sec = time(nullptr) - 3600;
        QCOMPARE(utimes(QFile::encodeName(old).constData(), times), 0);
        QCOMPARE(utimes(QFile::encodeName(users).constData(), times), 0);

        QProcess app;
        start(app, home.environment());
        // Exactly one copy may be removed: recent is too young and users has no marker.
        QTRY_VERIFY_WITH_TIMEOUT(home.read(home.logPath()).contains("Removed 1 stale sync work copies."), Timeout);
        stop(app);
        QVERIFY(!QFileInfo::exists(old));
        QVERIFY(QFileInfo::exists(recent));
        QVERIFY(QFileInfo::exists(users));
    }

    // Without a record database the program first asks where the data directory lies (and what
    // to import): no database is made before that choice. With one, the window opens at once and
    // the record store is open.
    void firstUseAsksForTheDataDirectory()
    {
        ChildHome home;
        QProcess first;
        start(first, home.environment());
        waitUntilRunning(home);
        // The wait gives the program time to make a database if it were going to. None may exist
        // while the choice is pending, nor after quitting.
        QTest::qWait(500);
        QVERIFY(!QFileInfo::exists(home.dataDir() + "/db_kelvo.db"));
        stop(first);
        QVERIFY(!QFileInfo::exists(home.dataDir() + "/db_kelvo.db"));

        {
            // An empty file counts as an existing database, so the second start skips the question
            // and gives the file its schema.
            QFile database(home.dataDir() + "/db_kelvo.db");
            QVERIFY(database.open(QIODevice::WriteOnly));
        }
        QProcess second;
        start(second, home.environment());
        // The record store opened the (empty) file and gave it its schema.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(home.dataDir() + "/db_kelvo.db").size() > 0, Timeout);
        stop(second);
    }

    void unwritableDataLocationStillStarts()
    {
        ChildHome home;
        // A regular file where a parent folder should be: no user, root included, can create
        // the per-user data location below it.
        QTemporaryDir elsewhere;
        const QString blocker = elsewhere.filePath("blocker");
        QFile(blocker).open(QIODevice::WriteOnly);
        QProcessEnvironment env = home.environment();
        // The data location now lies below the regular file blocker.
        env.insert("XDG_DATA_HOME", blocker + "/share");
        env.insert("KELVO_NO_MODAL", "1");

        QProcess app;
        start(app, env);
        QByteArray err;
        // The program must still start and report the denied path on stderr.
        QTRY_VERIFY_WITH_TIMEOUT((err += app.readAllStandardError()).contains("permission denied"), Timeout);
        QVERIFY2(err.contains("Permission denied: Please relaunch the software with administrator privileges"),
                 err.constData());
        QVERIFY(err.contains("permission denied " + blocker.toUtf8() + "/share/KelvoZevuvuz"));

        stop(app);
        err += app.readAllStandardError();
        // Configuration is still saved once on quit, and the blocker is left a plain file.
        QCOMPARE(err.count("saveConfig() SETTING_FILE : "), 1);
        QVERIFY(QFileInfo(blocker).isFile());
    }

    void crashLeavesAReport_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("signalLine");
        // 11 and 6 are the usual Linux numbers of SIGSEGV and SIGABRT.
        QTest::newRow("segmentation fault") << "segv"
                                            << "signal: SIGSEGV (11)";
        QTest::newRow("abort") << "abort"
                               << "signal: SIGABRT (6)";
    }

    void crashLeavesAReport()
    {
        QFETCH(QString, kind);
        QFETCH(QString, signalLine);
        ChildHome home;
        QProcessEnvironment env = home.environment();
        // With KELVO_CRASH_TEST set, the program is expected to end with a crash exit in the way
        // kind names.
        env.insert("KELVO_CRASH_TEST", kind);

        const QDir binDir(qEnvironmentVariable("KZ_BIN_DIR"));
        // Dump files already present are listed, so only the one this run creates is examined.
        const QStringList before = binDir.entryList({"*.dmp"}, QDir::Files);
        // The window is widened by a second on each side, because the file name stamp has whole
        // seconds only.
        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);

        QProcess app;
        start(app, env);
        QVERIFY(app.waitForFinished(Timeout));
        QCOMPARE(app.exitStatus(), QProcess::CrashExit);
        const QDateTime ended = QDateTime::currentDateTime().addSecs(1);

        QStringList created = binDir.entryList({"*.dmp"}, QDir::Files);
        for (const QString &old : before)
            created.removeAll(old);
        // Exactly one new dump file must appear in KZ_BIN_DIR.
        QCOMPARE(created.size(), 1);
        const QString name = created.first();
        const QString path = binDir.filePath(name);
        const QByteArray report = home.read(path);
        QFile::remove(path);

        QVERIFY2(QRegularExpression("^\\d{14}\\.dmp$").match(name).hasMatch(), qPrintable(name));
        const QDateTime stamp = QLocale(QLocale::English).toDateTime(name.left(14), "yyyyMMddhhmmss");
        QVERIFY(stamp.isValid());
        // started loses its milliseconds, so a stamp in the same second still passes. For example,
        // started 12:00:04.700 becomes 12:00:04.000, and a stamp of 12:00:04 is accepted.
        QVERIFY2(stamp >= started.addMSecs(-started.time().msec()) && stamp <= ended, qPrintable(name));

        QVERIFY2(report.contains(signalLine.toLatin1() + "\n"), report.constData());
        QVERIFY(report.contains("time: " + stamp.toString("yyyy-MM-dd hh:mm:ss").toLatin1() + "\n"));
        QVERIFY(report.contains("address: 0x"));
        const int trace = report.indexOf("backtrace:\n");
        QVERIFY(trace > 0);
        // The backtrace must name frames of the program itself after its heading.
        QVERIFY2(report.indexOf("KelvoZevuvuz(", trace) > trace, report.constData());

        const QByteArray err = app.readAllStandardError();
        QVERIFY(err.contains("Software crash"));
        QVERIFY2(err.contains("crash dump file already saved in" + QDir::cleanPath(binDir.absolutePath()).toUtf8()),
                 err.constData());

        // The lock of the crashed copy must not pass for a running program.
        QProcess again;
        start(again, home.environment());
        waitUntilRunning(home);
        stop(again);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
