/*
 * Checks LogHelper. Each line is "yyyy-MM-dd HH:mm:ss message" in UTF-8 ending in CRLF, and its
 * digits do not depend on the default locale. When the helper opens, a file over 30 MiB is emptied
 * and a smaller one is appended to. When the file cannot be opened, lines are dropped. Lines
 * written from several threads stay whole. The process-wide singleton has no path until setFile
 * names one, and it creates that file only with the first line. init removes the log before every
 * test, so each test starts with no file.
 */
#include "common/config/Config.h"
#include "common/utility/LogHelper.h"

#include <QtTest>

#include <thread>
#include <vector>

class TestLogHelper : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    // Every test except the singleton one writes this one file in the scratch folder.
    QString logPath() const { return dir.filePath("KelvoZevuvuz.log"); }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        // An unreadable or missing file reads as empty instead of failing the test, so the checks
        // that follow report the problem.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // QtTest calls init before every test function and every data row, so no row sees a log left
    // by another.
    void init() { QFile::remove(logPath()); }

    void lineFormat()
    {
        LogHelper log(logPath());
        QVERIFY(log.isOpened());
        log.writeLog(QStringLiteral("Data dir:/tmp/Grüße"));
        const QByteArray content = readAll(logPath());
        const QRegularExpression line("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} Data dir:/tmp/Grüße\r\n$");
        QVERIFY2(line.match(QString::fromUtf8(content)).hasMatch(), content.constData());
        // The literal is split so that 'e' does not extend the \x9f hex escape. The two parts are
        // the UTF-8 bytes of "Grüße".
        QVERIFY(content.contains("Gr\xc3\xbc\xc3\x9f"
                                 "e"));
    }

    void formatLine_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("download result in the afternoon")
            << QDateTime(QDate(2026, 5, 5), QTime(14, 3, 9)) << "Download result:1"
            << QByteArray("2026-05-05 14:03:09 Download result:1\r\n");
        QTest::newRow("24-hour clock late in the evening")
            << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)) << "x" << QByteArray("2026-12-31 23:59:59 x\r\n");
        // Even an empty message keeps the single space after the time.
        QTest::newRow("empty message keeps the blank")
            << QDateTime(QDate(2026, 1, 2), QTime(0, 0, 0)) << "" << QByteArray("2026-01-02 00:00:00 \r\n");
    }

    void formatLine()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, message);
        QFETCH(QByteArray, line);
        // Month and digits must not follow the system locale.
        const QLocale before;
        // The Egyptian Arabic locale has its own digits and month names, so any use of the default
        // locale inside formatLine would change the bytes.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const QByteArray formatted = LogHelper::formatLine(time, message);
        // The locale is restored before the compare, so a failing row does not leave it set for
        // later tests.
        QLocale::setDefault(before);
        QCOMPARE(formatted, line);
    }

    void sizeRuleAtStart_data()
    {
        QTest::addColumn<qint64>("sizeBefore");
        QTest::addColumn<bool>("kept");
        // -1 stands for "create no file at all" in the test body below.
        QTest::newRow("no file yet") << qint64(-1) << true;
        QTest::newRow("small log appended") << qint64(100) << true;
        // 31457280 is 30 × 1024 × 1024. The limit is inclusive: this size is kept, and one byte
        // more empties the file.
        QTest::newRow("exactly 30 MiB appended") << qint64(31457280) << true;
        QTest::newRow("one byte over emptied") << qint64(31457281) << false;
    }

    void sizeRuleAtStart()
    {
        QFETCH(qint64, sizeBefore);
        QFETCH(bool, kept);
        if (sizeBefore >= 0) {
            QFile file(logPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sparse: the blocks are never written, so 30 MiB costs nothing on disk.
            QVERIFY(file.resize(sizeBefore));
        }
        // Only the length of this line is used (26 bytes): the real timestamp differs, but its
        // width does not.
        const QByteArray line = "2026-01-01 00:00:00 next\r\n";
        {
            // The helper is scoped so that it is gone before the file size is read.
            LogHelper log(logPath());
            QVERIFY(log.isOpened());
            log.writeLog(QStringLiteral("next"));
        }
        // For example, 100 kept gives 126; 31457281 emptied gives 26; no file (-1) gives 0 + 26.
        const qint64 expected = (kept ? qMax<qint64>(sizeBefore, 0) : 0) + line.size();
        QCOMPARE(QFileInfo(logPath()).size(), expected);
    }

    void unopenedLogDropsLines()
    {
        // This helper does not create missing folders. Opening fails and the path stays absent.
        LogHelper log(dir.filePath("missing/folder/KelvoZevuvuz.log"));
        QVERIFY(!log.isOpened());
        log.writeLog(QStringLiteral("lost"));
        QVERIFY(!QFile::exists(dir.filePath("missing/folder/KelvoZevuvuz.log")));
    }

    void linesStayWholeAcrossThreads()
    {
        const int threads = 4;
        // 4 × 250 = 1000 lines, each padded with 40 x's so that a torn or interleaved line is easy
        // to spot.
        const int perThread = 250;
        {
            LogHelper log(logPath());
            std::vector<std::thread> writers;
            for (int t = 0; t < threads; ++t) {
                writers.emplace_back([&log, t] {
                    for (int i = 0; i < perThread; ++i)
                        log.writeLog(QStringLiteral("thread %1 line %2 %3").arg(t).arg(i).arg(QString(40, QChar('x'))));
                });
            }
            for (auto &w : writers)
                w.join();
        }
        const QList<QByteArray> lines = readAll(logPath()).split('\n');
        // The text after the final newline is an empty piece, hence 1000 + 1.
        QCOMPARE(lines.size(), threads * perThread + 1);
        QVERIFY(lines.last().isEmpty());
        // Splitting on '\n' leaves each '\r' at the end of its piece. Any line mixed with another
        // fails this match.
        const QRegularExpression whole("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} thread \\d line \\d+ x{40}\r$");
        for (int i = 0; i < lines.size() - 1; ++i)
            QVERIFY2(whole.match(QString::fromUtf8(lines.at(i))).hasMatch(), lines.at(i).constData());
    }

    // Nothing below the windows looks up where the log goes: the process's log writes nowhere
    // until start-up names its file, and makes that file (and its folder) with the first line.
    void singletonWritesWhereStartUpNamesIt()
    {
        // The path the configured data folder would give. It is removed first, so its absence
        // below shows that nothing was written there.
        const QString configured = LogHelper::fileIn(CfgSingleton()->getDataDir());
        QFile::remove(configured); // of an earlier run in this test's home
        LogHelper *log = LogSingleton();
        // Every call returns the same object.
        QCOMPARE(log, LogSingleton());
        // Until start-up calls setFile, the path is empty and lines go nowhere.
        QCOMPARE(log->path(), QString());
        log->writeLog(QStringLiteral("nowhere"));
        QVERIFY(!log->isOpened());
        QVERIFY(!QFileInfo::exists(configured));

        const QString named = dir.filePath("run/DATA/KelvoZevuvuz.log");
        log->setFile(named);
        QCOMPARE(log->path(), named);
        // Naming the file does not create it. The first line does, folders included.
        QVERIFY(!QFileInfo::exists(named));
        log->writeLog(QStringLiteral("first line"));
        QVERIFY(log->isOpened());
        // The singleton outlives this test, so it is flushed before the file is read.
        log->flush();
        QVERIFY(readAll(named).endsWith(" first line\r\n"));
        // The line written before setFile is not kept and replayed into the named file.
        QVERIFY(!readAll(named).contains("nowhere"));
    }
};

QTEST_GUILESS_MAIN(TestLogHelper)
#include "tst_loghelper.moc"
