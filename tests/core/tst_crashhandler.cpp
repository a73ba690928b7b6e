/*
 * Runs crash_child, a helper built beside the test, once per row with a report folder, a fallback
 * folder and a fault kind, and checks what the crash handler did. The child must end as a crash
 * and print a notice on stderr; it must write exactly one report, named by a 14-digit stamp, into
 * the first usable folder, with the signal, address, pid and a backtrace. With no usable folder
 * only the notice is expected.
 */
#include <QtTest>

#include <sys/resource.h>

// The fault handler in a child process: where the report goes, what it says, and that the
// process still ends as a crash.
class TestCrashHandler : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;

    // Only regular files ending in ".dmp" count as reports.
    static QStringList dumps(const QString &folder) { return QDir(folder).entryList({"*.dmp"}, QDir::Files); }

private slots:
    void initTestCase()
    {
        // The child must leave its report, not a core file.
        const rlimit noCore = {0, 0};
        // Soft and hard limits of 0; the child started by QProcess inherits them.
        QCOMPARE(::setrlimit(RLIMIT_CORE, &noCore), 0);
    }

    void reportAndNotice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("reportDirUsable");
        QTest::addColumn<bool>("fallbackUsable");
        QTest::addColumn<QString>("signalLine");
        QTest::newRow("floating point fault in the report folder") << "fpe" << true << true << "signal: SIGFPE (8)";
        QTest::newRow("illegal instruction in the report folder") << "ill" << true << true << "signal: SIGILL (4)";
        QTest::newRow("bus error in the report folder") << "bus" << true << true << "signal: SIGBUS (7)";
        QTest::newRow("report folder unusable, fallback taken") << "segv" << false << true << "signal: SIGSEGV (11)";
        // The empty signal line is never used: this row returns before any report is read.
        QTest::newRow("no folder usable, notice only") << "abort" << false << false << "";
    }

    void reportAndNotice()
    {
        QFETCH(QString, kind);
        QFETCH(bool, reportDirUsable);
        QFETCH(bool, fallbackUsable);
        QFETCH(QString, signalLine);

        // Each row gets its own folders from its data tag, so a report of one row cannot show up
        // in another.
        const QString base = dir.filePath(QTest::currentDataTag());
        const QString reportDir = base + "/install";
        const QString fallbackDir = base + "/local";
        // A folder that does not exist stands for one the process cannot write to: the tests
        // may run as root, for whom permission bits do not count.
        if (reportDirUsable)
            QVERIFY(QDir().mkpath(reportDir));
        if (fallbackUsable)
            QVERIFY(QDir().mkpath(fallbackDir));

        QProcess child;
        // The arguments go in the order crash_child reads them: report folder, fallback folder,
        // kind.
        child.start(QCoreApplication::applicationDirPath() + "/crash_child", {reportDir, fallbackDir, kind});
        QVERIFY2(child.waitForStarted(30000), qPrintable(child.errorString()));
        // The pid is read while the child is known to exist and is compared later with the
        // report's "pid:" line.
        const qint64 pid = child.processId();
        QVERIFY(child.waitForFinished(30000));
        // CrashExit shows the handler let the process die by the signal instead of exiting
        // normally.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QByteArray err = child.readAllStandardError();
        QVERIFY2(err.startsWith("Software crash\nerror code:"), err.constData());
        QVERIFY(err.contains(". address:"));

        if (!reportDirUsable && !fallbackUsable) {
            QVERIFY2(err.contains("crash dump file could not be saved\n"), err.constData());
            return;
        }
        const QString savedIn = reportDirUsable ? reportDir : fallbackDir;
        // The expected notice has no space between "in" and the folder.
        QVERIFY2(err.contains("crash dump file already saved in" + savedIn.toUtf8() + "\n"), err.constData());
        if (reportDirUsable)
            QVERIFY(dumps(fallbackDir).isEmpty());
        const QStringList written = dumps(savedIn);
        QCOMPARE(written.size(), 1);
        // The name is the 14-digit stamp tested in tst_crashstamp, e.g. "20260302090507.dmp".
        QVERIFY2(QRegularExpression("^\\d{14}\\.dmp$").match(written.first()).hasMatch(), qPrintable(written.first()));

        QFile report(savedIn + "/" + written.first());
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray text = report.readAll();
        QVERIFY2(text.contains(signalLine.toLatin1() + "\n"), text.constData());
        QVERIFY(text.contains("address: 0x"));
        QVERIFY(text.contains("pid: " + QByteArray::number(pid) + "\n"));
        QVERIFY(text.contains("backtrace:\n"));
    }
};

QTEST_GUILESS_MAIN(TestCrashHandler)
#include "tst_crashhandler.moc"
