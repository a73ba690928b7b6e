/*
 * Checks SingleInstanceGuard on a lock folder. A first guard creates the lock file and sees no
 * other copy. A second guard made while the first lives sees it. Once the first is destroyed, a
 * new guard is alone again. A lock file that names a process which has already ended counts as
 * stale and does not block.
 */
#include "common/platform/SingleInstanceGuard.h"

#include <QtTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;

private slots:
    void secondGuardSeesTheFirst()
    {
        const QString lockDir = dir.filePath("live");
        {
            const SingleInstanceGuard first(lockDir);
            QVERIFY(!first.isAnotherRunning());
            QVERIFY(QFile::exists(first.lockFilePath()));
            const SingleInstanceGuard second(lockDir);
            QVERIFY(second.isAnotherRunning());
        }
        // The first copy has ended: the next start is the only one again.
        const SingleInstanceGuard next(lockDir);
        QVERIFY(!next.isAnotherRunning());
    }

    void lockOfADeadProcessIsStale()
    {
        QProcess finished;
        finished.start("true", QStringList());
        QVERIFY(finished.waitForFinished());
        // processId() returns 0 once the process has ended, and then 999999 is written instead.
        const qint64 deadPid = finished.processId() ? finished.processId() : 999999;

        const QString lockDir = dir.filePath("stale");
        QVERIFY(QDir().mkpath(lockDir));
        QFile lock(lockDir + "/KelvoZevuvuz.lock");
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The lock holds the process id, the name and the host, one per line. Naming this host
        // leaves the dead process as the only reason to treat the lock as stale.
        lock.write(QByteArray::number(deadPid) + "\nKelvoZevuvuz\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();

        const SingleInstanceGuard guard(lockDir);
        QVERIFY(!guard.isAnotherRunning());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
