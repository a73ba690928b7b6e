/*
 * Tests Config against the real settings file at Config::settingsFile(), which init() removes so
 * each test starts with none. It covers the defaults for a missing, empty or blank file, how
 * setLastSaveDir cuts a path, the per-device folders, a full save and reload, a failing save, and
 * reads of the data directory from threads while another sets it. The save test reads the file
 * back through QSettings to check the exact set of keys.
 */
#include "common/config/Config.h"

#include <QThread>
#include <QtTest>

#include <atomic>

class TestConfig : public QObject
{
    Q_OBJECT
private:
    // Loading creates the configured data directory, so it must lie inside the test's own space.
    QTemporaryDir elsewhere;

private slots:
    // init runs before each test function and each data row, so a file saved by one test cannot
    // change the defaults seen by the next.
    void init() { QFile::remove(Config::settingsFile()); }

    void defaults_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing file") << false << QByteArray();
        QTest::newRow("empty file") << true << QByteArray();
        // A blank dataDir must give the same default as no file: appLocalDataDir() + "/DATA".
        QTest::newRow("blank data directory") << true << QByteArray("[General]\ndataDir=\n");
    }

    void defaults()
    {
        QFETCH(bool, fileExists);
        QFETCH(QByteArray, content);
        if (fileExists) {
            // The folder holding the settings file may not exist yet on a fresh run.
            QDir().mkpath(Config::appLocalDataDir());
            QFile file(Config::settingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const Config cfg;
        QCOMPARE(cfg.getTemp(), true);
        QCOMPARE(cfg.getDistance(), true);
        QCOMPARE(cfg.getLanguage(), 1);
        QCOMPARE(cfg.isChineseEdition(), false);
        QCOMPARE(cfg.isFirstStart(), true);
        QCOMPARE(cfg.getTotalLinesPerPage(), 30);
        QCOMPARE(cfg.isMaxSize(), false);
        QCOMPARE(cfg.getWireLog(), false);
        // The invalid QSize(-1, -1) is the default window size.
        QCOMPARE(cfg.getMainwindowSize(), QSize(-1, -1));
        QVERIFY(cfg.getMainwindowSplitter().isEmpty());
        QCOMPARE(cfg.getMainwindowPos(), QPoint(0, 0));
        QCOMPARE(cfg.getEcgScaleX(), 60.0);
        QCOMPARE(cfg.getEcgScaleY(), 150.0);
        QCOMPARE(cfg.getLastSaveDir(), QDir::currentPath());
        QCOMPARE(cfg.getDataDir(), Config::appLocalDataDir() + "/DATA");
        // Reading the settings makes no folder: a run on another data directory leaves this one
        // alone; the run that opens it makes it.
        QVERIFY(!QFileInfo::exists(cfg.getDataDir()));
        // Loading never writes the file.
        QCOMPARE(QFile::exists(Config::settingsFile()), fileExists);
    }

    void setLastSaveDir_data()
    {
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<QString>("stored");
        // The text before the last '/' is kept: "/home/u/exports/report.pdf" gives
        // "/home/u/exports", "/report.pdf" gives an empty string, a trailing slash is cut alone,
        // and text with no '/' is kept whole.
        QTest::newRow("file in a folder") << "/home/u/exports/report.pdf"
                                          << "/home/u/exports";
        QTest::newRow("file at the root") << "/report.pdf"
                                          << "";
        QTest::newRow("no slash kept as is") << "report.pdf"
                                             << "report.pdf";
        QTest::newRow("trailing slash") << "/home/u/exports/"
                                        << "/home/u/exports";
        QTest::newRow("backslashes are not separators") << "C:\\exports\\a.pdf"
                                                        << "C:\\exports\\a.pdf";
    }

    void setLastSaveDir()
    {
        QFETCH(QString, filePath);
        QFETCH(QString, stored);
        Config cfg;
        cfg.setLastSaveDir(filePath);
        QCOMPARE(cfg.getLastSaveDir(), stored);
    }

    void deviceFolders()
    {
        Config cfg;
        cfg.setDataDir("D");
        // Each device's folders are dataDir/serial/ecg and dataDir/serial/temp.
        QCOMPARE(cfg.getEcgDir("1234"), QString("D/1234/ecg"));
        QCOMPARE(cfg.getTempDir("1234"), QString("D/1234/temp"));
    }

    void saveWritesEveryKeyAndReadsBack()
    {
        {
            Config cfg;
            cfg.setTemp(false);
            cfg.setDistance(false);
            cfg.setLanguage(4);
            cfg.setDataDir(elsewhere.filePath("kelvo data"));
            cfg.setFirstStart(false);
            cfg.setLastSaveDir("/home/u/exports/report.pdf");
            cfg.setMaxSize(true);
            cfg.setMainwindowPos(QPoint(12, 34));
            cfg.setMainwindowSize(QSize(1024, 700));
            // The length 11 is given because the literal begins with a zero byte and a length-less
            // QByteArray would stop there; the check is that the binary value survives the INI
            // file.
            cfg.setMainwindowSplitter(QByteArray("\x00\xff splitter", 11));
            cfg.setTotalLinesPerPage(42);
            cfg.setWireLog(true);
            cfg.setArchiveLimitMiB(512);
            QVERIFY(cfg.saveConfig());
        }

        // The file is read through QSettings directly, not through Config, to see the keys as they
        // are on disk.
        QSettings raw(Config::settingsFile(), QSettings::IniFormat);
        const QStringList expectedKeys = {"appVersion",    "temp",           "distance",           "language",
                                          "dataDir",       "firstStart",     "lastSaveDir",        "maxSize",
                                          "mainwindowPos", "mainwindowSize", "mainwindowSplitter", "totalLinesPerPage",
                                          "wireLog",       "archiveLimitMiB"};
        QStringList keys = raw.allKeys();
        // Both lists are sorted because the order of allKeys need not be the order of writing.
        keys.sort();
        QStringList sortedExpected = expectedKeys;
        sortedExpected.sort();
        QCOMPARE(keys, sortedExpected);
        // Saving writes the version text compiled into the build.
        QCOMPARE(raw.value("appVersion").toString(), QString(KZ_VERSION_TEXT));

        const Config loaded;
        QCOMPARE(loaded.getTemp(), false);
        QCOMPARE(loaded.getDistance(), false);
        QCOMPARE(loaded.getLanguage(), 4);
        QCOMPARE(loaded.getDataDir(), elsewhere.filePath("kelvo data"));
        QVERIFY(!QFileInfo::exists(loaded.getDataDir()));
        QCOMPARE(loaded.isFirstStart(), false);
        QCOMPARE(loaded.getLastSaveDir(), QString("/home/u/exports"));
        QCOMPARE(loaded.isMaxSize(), true);
        QCOMPARE(loaded.getMainwindowPos(), QPoint(12, 34));
        QCOMPARE(loaded.getMainwindowSize(), QSize(1024, 700));
        QCOMPARE(loaded.getMainwindowSplitter(), QByteArray("\x00\xff splitter", 11));
        QCOMPARE(loaded.getTotalLinesPerPage(), 42);
        QCOMPARE(loaded.getWireLog(), true);
        QCOMPARE(loaded.getArchiveLimitMiB(), 512);
        // The drawing scales are not settings: they start fresh every time.
        QCOMPARE(loaded.getEcgScaleX(), 60.0);
        QCOMPARE(loaded.getEcgScaleY(), 150.0);
    }

    // config.ini cannot be written (a folder stands in its place): the save says so.
    void saveReportsFailure()
    {
        // A folder at the settings path stops the file from being written; once it is removed, the
        // same Config saves and the file holds language 4.
        QVERIFY(QDir().mkpath(Config::settingsFile()));
        Config cfg;
        cfg.setLanguage(4);
        QVERIFY(!cfg.saveConfig());
        QVERIFY(QDir().rmdir(Config::settingsFile()));
        QVERIFY(cfg.saveConfig());
        QCOMPARE(QSettings(Config::settingsFile(), QSettings::IniFormat).value("language").toInt(), 4);
    }

    // Worker threads read the data directory while the interface thread may set it: every read
    // is one of the values set, whole.
    void valuesAcrossThreads()
    {
        Config cfg;
        // The two values differ in length, so a read that mixed them would match neither.
        const QString first = QString(200, QLatin1Char('a'));
        const QString second = QString(300, QLatin1Char('b'));
        cfg.setDataDir(first);
        std::atomic<bool> stop{false};
        std::atomic<int> torn{0};
        QList<QThread *> readers;
        for (int i = 0; i < 3; ++i) {
            // Each reader spins until stop, counting any value that is neither of the two.
            readers << QThread::create([&] {
                while (!stop) {
                    const QString read = cfg.getDataDir();
                    if (read != first && read != second)
                        ++torn;
                }
            });
            readers.last()->start();
        }
        // 20000 alternating sets while the readers run; odd i sets first, even i sets second.
        for (int i = 0; i < 20000; ++i)
            cfg.setDataDir(i % 2 ? first : second);
        stop = true;
        for (QThread *reader : readers) {
            // Each reader gets up to 10 seconds to stop and is deleted only once it has finished.
            QVERIFY(reader->wait(10000));
            delete reader;
        }
        QCOMPARE(torn.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
