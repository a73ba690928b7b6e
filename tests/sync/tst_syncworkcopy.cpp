/*
 * Tests the temporary copy a sync imports from, the sweep that removes copies left by killed runs,
 * and how a download's files are placed over existing ones. A SyncWorkCopy is made in a data
 * folder and filled from a source folder. It holds a sibling ".lock" file and a marker file, and
 * it is gone once destroyed. removeStale is static and returns how many copies it deleted; the
 * data rows cross lock state, age and marker. DownloadFolder::placeFiles is checked through the
 * bytes of the placed file and its ".old" sibling.
 */
#include "sync/DownloadFolder.h"
#include "sync/SyncWorkCopy.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/time.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool age(const QString &path, int seconds)
{
    timeval times[2]{};
    // Sets both the access and the modification time that many seconds in the past, so a folder
    // looks that old to an age check.
    times[0].tv_sec = times[1].tv_sec = time(nullptr) - seconds;
    return utimes(QFile::encodeName(path).constData(), times) == 0;
}

// A lock file as a process that has ended leaves it: its own content with a process id that
// no process can have (above the kernel's largest).
bool writeDeadOwnersLock(const QString &path)
{
    QByteArray content;
    {
        // QLockFile writes its own content first, so only the process id will differ from a real
        // lock. Leaving the scope unlocks and deletes the file, which is written back afterwards.
        QLockFile lock(path);
        if (!lock.tryLock(0))
            return false;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        content = file.readAll();
    }
    QFile pidMax(QStringLiteral("/proc/sys/kernel/pid_max"));
    if (!pidMax.open(QIODevice::ReadOnly))
        return false;
    // pid_max bounds process ids on Linux, so one past it names no process: pid_max 4194304 gives
    // 4194305.
    const qint64 deadPid = pidMax.readAll().trimmed().toLongLong() + 1;
    // Replaces only the first line, the process id, and keeps the newline and everything after it.
    content = QByteArray::number(deadPid) + content.mid(content.indexOf('\n'));
    return writeFile(path, content);
}

} // namespace

// The copies "kelvo-cli sync FOLDER" imports from, and the clean-up of those that killed runs
// left behind.
class TestSyncWorkCopy : public QObject
{
    Q_OBJECT

private slots:
    void copyImportsAndGoes();
    void copyRefusesFifo();
    void removeStale_data();
    void removeStale();
    void placedCopyReplacedOnlyWhenItDiffers_data();
    void placedCopyReplacedOnlyWhenItDiffers();
};

void TestSyncWorkCopy::copyImportsAndGoes()
{
    QTemporaryDir data;
    QTemporaryDir source;
    QVERIFY(writeFile(source.filePath("dev.dat"), "d") && writeFile(source.filePath("20240101120000"), "w"));
    QString copyPath;
    {
        SyncWorkCopy copy(data.path());
        QVERIFY(copy.isValid());
        copyPath = copy.path();
        QString error;
        QVERIFY2(copy.copyFilesFrom(source.path(), &error), qPrintable(error));
        QCOMPARE(QDir(copyPath).entryList(QDir::Files), (QStringList{"20240101120000", "dev.dat"}));
        QVERIFY(QFileInfo::exists(copyPath + ".lock"));
        // Marked as the program's from the start: only so may a later start remove it.
        QVERIFY(QFileInfo(copyPath + "/.kelvo-staging").isFile());
        // In use: however old, it stays.
        QVERIFY(age(copyPath, 3600));
        QCOMPARE(SyncWorkCopy::removeStale(data.path()), 0);
        QVERIFY(QFileInfo::exists(copyPath));
    }
    // Destroying the copy removed its folder, its lock file and its marker, hidden ones included,
    // so the listing is empty.
    QCOMPARE(QDir(data.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

void TestSyncWorkCopy::copyRefusesFifo()
{
    QTemporaryDir data;
    QTemporaryDir source;
    QVERIFY(writeFile(source.filePath("dev.dat"), "d"));
    // Opening a FIFO for reading waits for a writer, so the copy has to refuse it by its file
    // type; the error names the file.
    QCOMPARE(mkfifo(QFile::encodeName(source.filePath("ecg.dat")).constData(), 0600), 0);
    SyncWorkCopy copy(data.path());
    QString error;
    QVERIFY(!copy.copyFilesFrom(source.path(), &error));
    QVERIFY2(error.endsWith("ecg.dat is not a regular file"), qPrintable(error));
}

void TestSyncWorkCopy::removeStale_data()
{
    QTest::addColumn<QString>("lock"); // "none", "dead owner", "held"
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("marked"); // holds the marker a staging folder is made with
    QTest::addColumn<bool>("removed");

    // Only a folder that is old, marked and not locked by a running process is removed; each other
    // row lacks one of these.
    QTest::newRow("old, no lock") << "none" << 600 << true << true;
    QTest::newRow("old, lock of an ended process") << "dead owner" << 600 << true << true;
    QTest::newRow("old, lock of a running process") << "held" << 600 << true << false;
    QTest::newRow("recent, no lock: its lock may be on the way") << "none" << 0 << true << false;
    QTest::newRow("recent, lock of an ended process") << "dead owner" << 0 << true << false;
    QTest::newRow("old, no marker: a folder of the user's") << "none" << 3600 << false << false;
    QTest::newRow("old, dead owner's lock but no marker") << "dead owner" << 3600 << false << false;
}

void TestSyncWorkCopy::removeStale()
{
    QFETCH(QString, lock);
    QFETCH(int, ageSeconds);
    QFETCH(bool, marked);
    QFETCH(bool, removed);

    QTemporaryDir data;
    const QString copy = data.filePath("sync_Ab12Cd");
    QVERIFY(QDir().mkpath(copy) && writeFile(copy + "/ecg.dat", QByteArray(10, '\1')));
    if (marked)
        QVERIFY(writeFile(copy + "/.kelvo-staging", "staging folder of kelvo-cli sync\n"));
    // Neither a download folder nor another name is ever touched.
    QVERIFY(QDir().mkpath(data.filePath("temp_SN1")) && age(data.filePath("temp_SN1"), 3600));
    QVERIFY(QDir().mkpath(data.filePath("sync_long_name")) && age(data.filePath("sync_long_name"), 3600));
    // Declared outside the branches, so a lock taken in the "held" row stays held until
    // removeStale has run.
    QLockFile held(copy + ".lock");
    if (lock == "held")
        QVERIFY(held.tryLock(0));
    else if (lock == "dead owner")
        QVERIFY(writeDeadOwnersLock(copy + ".lock"));
    // Aged last, because writing ecg.dat and the marker into the folder refreshed its modification
    // time.
    QVERIFY(age(copy, ageSeconds));

    // The count of removed folders is 1 or 0 here; the two other folders stay whatever their age.
    QCOMPARE(SyncWorkCopy::removeStale(data.path()), removed ? 1 : 0);
    QCOMPARE(QFileInfo::exists(copy), !removed);
    QVERIFY(QFileInfo::exists(data.filePath("temp_SN1")));
    QVERIFY(QFileInfo::exists(data.filePath("sync_long_name")));
    // A removed copy takes its lock file with it, and a kept copy keeps its contents.
    if (removed)
        QVERIFY(!QFileInfo::exists(copy + ".lock"));
    else
        QCOMPARE(QDir(copy).entryList(QDir::Files | QDir::Hidden).contains("ecg.dat"), true);
}

void TestSyncWorkCopy::placedCopyReplacedOnlyWhenItDiffers_data()
{
    QTest::addColumn<QByteArray>("placed");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("the same file stays") << QByteArray("wave bytes") << false;
    QTest::newRow("a cut copy is replaced") << QByteArray("wave") << true;
    // Same size with one byte changed, so placement has to compare content and not only size.
    QTest::newRow("a damaged copy of the same size is replaced") << QByteArray("wave byteX") << true;
}

// A download placed again: a copy in the device's folder that differs from the new one (only
// names were compared once) gives way to it and is kept aside; the same one is left alone.
void TestSyncWorkCopy::placedCopyReplacedOnlyWhenItDiffers()
{
    QFETCH(QByteArray, placed);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString download = dir.filePath("temp_SN1");
    const QString target = dir.filePath("SN1");
    QVERIFY(QDir().mkpath(download) && QDir().mkpath(target));
    QVERIFY(writeFile(download + "/20260101000000", "wave bytes"));
    QVERIFY(writeFile(target + "/20260101000000", placed));
    // 1 only when the existing copy was replaced; a copy equal to the download counts 0.
    QCOMPARE(DownloadFolder::placeFiles(download, target), replaced ? 1 : 0);
    QFile now(target + "/20260101000000");
    QVERIFY(now.open(QIODevice::ReadOnly));
    QCOMPARE(now.readAll(), QByteArray("wave bytes"));
    // The replaced copy is kept aside with ".old" appended and holds its earlier bytes.
    QFile aside(target + "/20260101000000.old");
    QCOMPARE(aside.exists(), replaced);
    if (replaced) {
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), placed);
    }
}

QTEST_GUILESS_MAIN(TestSyncWorkCopy)
#include "tst_syncworkcopy.moc"
