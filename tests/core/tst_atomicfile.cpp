// The writer of every report and export file: a target replaced only by a complete file, the
// mode a new or replaced file gets, the kinds of target written through or refused, and the
// reason of a failure in one line.
#include "common/utility/AtomicFile.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

// Registers Outcome::Status as a metatype so refusedTargets_data can carry it in a QTest data
// column and QFETCH can read it back.
Q_DECLARE_METATYPE(Outcome::Status)

class TestAtomicFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void modeOfTheFile_data();
    void modeOfTheFile();
    void linkToARegularFileIsWrittenThrough();
    void refusedTargets_data();
    void refusedTargets();
    void failureBeforeTheCommit();
    void fullDisk_data();
    void fullDisk();
    void readOnlyFileSystem();

private:
    // Returns "<unreadable>" rather than an empty array when the file cannot be opened, so a
    // failed comparison tells a missing file apart from an empty one.
    static QByteArray read(const QString &path);
    // Keeps only the permission, setuid, setgid and sticky bits of st_mode (mask 07777), so a
    // result compares directly with 0644; -1 means stat failed. stat follows links, so for a link
    // this is the mode of the file it names.
    static int modeOf(const QString &path);
    // The names of dir but the ones given: a temporary file left behind shows here.
    static QStringList others(const QString &dir, const QStringList &known);

    // Shared by every test of the class: the fifo, folder, node and links that refusedTargets
    // makes on its first row stay there for the later rows.
    QTemporaryDir dir;
    // Holds the umask found at start so cleanupTestCase can put it back; 022 is only its value
    // before initTestCase runs.
    mode_t oldUmask = 022;
};

QByteArray TestAtomicFile::read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

int TestAtomicFile::modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

QStringList TestAtomicFile::others(const QString &path, const QStringList &known)
{
    QStringList names =
        QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : known)
        names.removeAll(name);
    return names;
}

void TestAtomicFile::initTestCase()
{
    QVERIFY(dir.isValid());
    // Every test starts from a known umask of 022; umask returns the previous mask, which is kept
    // for cleanupTestCase.
    oldUmask = ::umask(022);
}

void TestAtomicFile::cleanupTestCase()
{
    ::umask(oldUmask);
}

void TestAtomicFile::modeOfTheFile_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("existingMode"); // -1: no file there yet
    QTest::addColumn<int>("expectedMode");
    // A new file is expected to get 0666 less the umask: 0666 & ~022 = 0644, 0666 & ~077 = 0600,
    // 0666 & ~002 = 0664. The rows with an existing file expect its mode kept, whatever the umask.
    QTest::newRow("new file, umask 022") << 022 << -1 << 0644;
    QTest::newRow("new file, umask 077") << 077 << -1 << 0600;
    QTest::newRow("new file, umask 002") << 002 << -1 << 0664;
    QTest::newRow("0644 file kept under umask 077") << 077 << 0644 << 0644;
    QTest::newRow("0640 file kept under umask 022") << 022 << 0640 << 0640;
    QTest::newRow("0600 file kept under umask 000") << 0 << 0600 << 0600;
}

void TestAtomicFile::modeOfTheFile()
{
    QFETCH(int, umask);
    QFETCH(int, existingMode);
    QFETCH(int, expectedMode);
    // The data tag names the file, so each row writes its own target in the shared folder.
    const QString path = dir.filePath(QStringLiteral("mode-%1.csv").arg(QTest::currentDataTag()));
    if (existingMode >= 0) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // chmod sets the old file's mode exactly, whatever the umask, so the row starts from the
        // mode it names.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(existingMode)), 0);
    }
    ::umask(mode_t(umask));
    AtomicFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("new"), qint64(3));
    // The umask goes back to 022 right after the commit and before any check, because a failing
    // QVERIFY returns at once and would leave this row's mask in force for the rest of the run.
    const Outcome committed = file.commit();
    ::umask(022);
    QVERIFY2(committed.ok(), qPrintable(committed.text()));
    QCOMPARE(read(path), QByteArray("new"));
    QCOMPARE(modeOf(path), expectedMode);
}

// The link stays a link and the file it names gets the new bytes (and keeps its mode).
void TestAtomicFile::linkToARegularFileIsWrittenThrough()
{
    // The real file lives in a second folder so that others() can show that no temporary file was
    // left beside it.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString real = elsewhere.filePath("real.pdf");
    {
        QFile old(real);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // 0640 differs from the 0644 a new file gets under umask 022, so the check at the end tells a
    // kept mode from a fresh one.
    QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    const QString link = dir.filePath("link.pdf");
    QVERIFY(QFile::link(real, link));

    AtomicFile file(link);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("new");
    const Outcome committed = file.commit();
    QVERIFY2(committed.ok(), qPrintable(committed.text()));
    QVERIFY(QFileInfo(link).isSymLink());
    // The link must still name the same file, i.e. it was not replaced by a regular file of its
    // own.
    QCOMPARE(QFileInfo(link).symLinkTarget(), real);
    QCOMPARE(read(real), QByteArray("new"));
    QCOMPARE(modeOf(real), 0640);
    QCOMPARE(others(elsewhere.path(), {"real.pdf"}), QStringList());
}

void TestAtomicFile::refusedTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<Outcome::Status>("status");
    // dir already exists when the data function runs, so the paths are fixed here although the
    // files behind them are made only on the first row of refusedTargets.
    const QString base = dir.path();
    // A null device of the test's own (where one can be made), never the system's.
    QTest::newRow("device node") << base + "/node"
                                 << "it is not a regular file" << Outcome::Status::Refused;
    QTest::newRow("link to a device node") << base + "/node-link"
                                           << "it is not a regular file" << Outcome::Status::Refused;
    QTest::newRow("FIFO") << base + "/fifo"
                          << "it is not a regular file" << Outcome::Status::Refused;
    QTest::newRow("folder") << base + "/folder"
                            << "it is a folder" << Outcome::Status::Refused;
    QTest::newRow("link to nothing") << base + "/dangling"
                                     << "it is a link to nothing" << Outcome::Status::Refused;
    // These two rows expect Io rather than Refused: the target itself cannot be looked at because
    // a part of its path is missing or is a file.
    QTest::newRow("missing folder") << base + "/missing/x.pdf"
                                    << "the folder does not exist" << Outcome::Status::Io;
    QTest::newRow("a file as folder") << base + "/plain/x.pdf"
                                      << "a part of the path is not a folder" << Outcome::Status::Io;
}

void TestAtomicFile::refusedTargets()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QFETCH(Outcome::Status, status);
    const QString base = dir.path();
    // The fixtures are made once, by the first row that finds no fifo; later rows reuse them.
    if (!QFileInfo::exists(base + "/fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(base + "/fifo").constData(), 0644), 0);
        QVERIFY(QDir(base).mkdir("folder"));
        ::mknod(QFile::encodeName(base + "/node").constData(), S_IFCHR | 0666, makedev(1, 3));
        QVERIFY(QFile::link(base + "/node", base + "/node-link"));
        // Nothing is ever created at "gone", so this link names nothing.
        QVERIFY(QFile::link(base + "/gone", base + "/dangling"));
        QFile plain(base + "/plain");
        // An empty regular file is enough to make "plain/x.pdf" a path with a part that is not a
        // folder.
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    if (target.contains("/node") && !QFileInfo::exists(base + "/node"))
        QSKIP("a device node cannot be made here; run as root to test one");
    // Every name in the folder before the attempt: a refused open must add, remove or rename
    // nothing.
    const QStringList before = others(base, {});
    // isSymLink is asked first because isDir and exists follow links; a dangling link thus reads
    // "link", not "none". The kind is compared after the attempt to show the target was not
    // replaced.
    const auto kindOf = [](const QString &path) {
        const QFileInfo info(path);
        return QString(info.isSymLink() ? "link" : info.isDir() ? "dir" : info.exists() ? "other" : "none");
    };
    const QString kind = kindOf(target);

    AtomicFile file(target);
    // The reason is the bare phrase and failure() prefixes the target, e.g. ".../fifo could not be
    // written: it is not a regular file".
    QVERIFY(!file.open(QIODevice::WriteOnly));
    QCOMPARE(file.reason(), reason);
    QCOMPARE(file.failure(), target + " could not be written: " + reason);
    QVERIFY(!file.isOpen());
    // A commit after a failed open still gives an Outcome, with the row's status and the same text
    // as failure().
    const Outcome committed = file.commit();
    QCOMPARE(committed.status(), status);
    QCOMPARE(committed.text(), file.failure());
    QCOMPARE(others(base, {}), before);
    QCOMPARE(kindOf(target), kind);
}

// Nothing reaches the target before commit(); a cancel, a close or the destructor drops the
// file and leaves the old target.
void TestAtomicFile::failureBeforeTheCommit()
{
    const QString path = dir.filePath("kept.json");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // Names already in the shared folder, kept.json and files of earlier tests among them, so
    // others() below shows only what this test adds.
    const QStringList known = others(dir.path(), {});
    {
        AtomicFile dropped(path);
        QVERIFY(dropped.open(QIODevice::WriteOnly));
        dropped.write(QByteArray(200 * 1024, 'x')); // more than the writer keeps in memory
        // While the writer is open, exactly one extra name, its temporary file, exists and the
        // target still reads "old".
        QCOMPARE(others(dir.path(), known).size(), 1);
        QCOMPARE(read(path), QByteArray("old"));
    }
    // By here the destructor has run; the final others() check covers both that and the close()
    // case.
    AtomicFile closed(path);
    QVERIFY(closed.open(QIODevice::WriteOnly));
    closed.write("new");
    closed.close();
    // A commit after close() must fail and leave the target untouched.
    QVERIFY(!closed.commit().ok());
    QCOMPARE(read(path), QByteArray("old"));
    QCOMPARE(others(dir.path(), known), QStringList());
}

void TestAtomicFile::fullDisk_data()
{
    QTest::addColumn<int>("bytes");
    QTest::newRow("a few bytes: the fault shows at the flush") << 10;
    QTest::newRow("megabytes: the fault shows on the way") << 3 * 1024 * 1024;
}

// On a full disk the reason is said in words, no temporary file stays and the old target keeps
// its bytes.
void TestAtomicFile::fullDisk()
{
    QFETCH(int, bytes);
    FullDisk disk;
    // The test is skipped, with the reason given by whyNot(), where no full disk can be set up.
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.whyNot()));
    QVERIFY(disk.put("target.csv", "old"));
    // fill() comes after target.csv holds "old", so the old target exists but there is no room for
    // the new bytes.
    QVERIFY(disk.fill());
    AtomicFile file(disk.filePath("target.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray data(bytes, 'n');
    file.write(data);
    const Outcome committed = file.commit();
    QCOMPARE(committed.status(), Outcome::Status::Full);
    QCOMPARE(file.reason(), QStringLiteral("the disk is full"));
    QCOMPARE(committed.text(), disk.filePath("target.csv") + " could not be written: the disk is full");
    // Exactly these two names: the temporary file was removed after the failed commit.
    QCOMPARE(disk.names(), (QStringList{"filler", "target.csv"}));
    QFile target(disk.filePath("target.csv"));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("old"));
}

// A file system mounted read-only: named, not "Unknown error".
void TestAtomicFile::readOnlyFileSystem()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray path = QFile::encodeName(folder.path());
    // Mounting a read-only tmpfs over the temporary folder needs privileges; without them the test
    // is skipped.
    if (::mount("tmpfs", path.constData(), "tmpfs", MS_RDONLY, "size=64k") != 0)
        QSKIP("a tmpfs cannot be mounted here; run as root to test a read-only file system");
    AtomicFile file(folder.filePath("report.pdf"));
    // The result is kept and the tmpfs detached before any check, so a failing QVERIFY cannot
    // leave it mounted over the folder.
    const bool opened = file.open(QIODevice::WriteOnly);
    ::umount2(path.constData(), MNT_DETACH);
    QVERIFY(!opened);
    QCOMPARE(file.reason(), QStringLiteral("the file system is read-only"));
    // A read-only file system is expected to count as a Permission failure.
    QCOMPARE(file.outcome().status(), Outcome::Status::Permission);
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
