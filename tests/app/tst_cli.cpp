#include "ChildHome.h"

#include <QtTest>

// kelvo-cli reads config.ini but never writes it; --data-dir only changes this run.
class TestCli : public QObject
{
    Q_OBJECT
private:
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
        if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit)
            return result;
        result.code = cli.exitCode();
        result.out = QString::fromUtf8(cli.readAllStandardOutput());
        result.err = QString::fromUtf8(cli.readAllStandardError());
        return result;
    }

    static void writeConfig(const ChildHome &home, const QByteArray &content)
    {
        QDir().mkpath(home.appDataDir());
        QFile config(home.configPath());
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(content);
    }

private slots:
    void helpAndVersion()
    {
        ChildHome home;
        const Result version = run(home, {"--version"});
        QCOMPARE(version.code, 0);
        QCOMPARE(version.out, QString("kelvo-cli " KZ_VERSION_TEXT "\n"));
        const Result help = run(home, {"--help"});
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.contains("--data-dir DIR"));
        QVERIFY(help.out.contains("paths"));
        for (const QStringList &args : {QStringList{"help", "paths"}, QStringList{"paths", "--help"}}) {
            const Result paths = run(home, args);
            QCOMPARE(paths.code, 0);
            QVERIFY2(paths.out.startsWith("kelvo-cli [--data-dir DIR] paths\n"), qPrintable(args.join(' ')));
        }
        QVERIFY(!QFile::exists(home.configPath()));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no command") << QStringList();
        QTest::newRow("unknown command") << QStringList{"frobnicate"};
        QTest::newRow("unknown option") << QStringList{"--colour", "paths"};
        QTest::newRow("data dir without value") << QStringList{"--data-dir"};
        QTest::newRow("empty data dir") << QStringList{"--data-dir", "", "paths"};
        QTest::newRow("help on an unknown command") << QStringList{"help", "frobnicate"};
        QTest::newRow("extra argument") << QStringList{"paths", "extra"};
    }

    void usageErrors()
    {
        QFETCH(QStringList, args);
        ChildHome home;
        const Result result = run(home, args);
        QCOMPARE(result.code, 2);
        QVERIFY(!result.err.isEmpty());
        QVERIFY(!QFile::exists(home.configPath()));
    }

    void missingDataDirIsCreated()
    {
        ChildHome home;
        QTemporaryDir elsewhere;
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
        QFile(file).open(QIODevice::WriteOnly);
        const Result result = run(home, {"--data-dir", file, "paths"});
        QCOMPARE(result.code, 1);
        QVERIFY(result.err.contains("is not a directory"));
    }

    void configIsReadNeverWritten()
    {
        ChildHome home;
        QTemporaryDir configured;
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
        QCOMPARE(QFileInfo(home.configPath()).lastModified(), modified);
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
