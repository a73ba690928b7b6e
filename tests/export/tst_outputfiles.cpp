// Every kelvo-cli command that writes a report or an export: on a full disk and onto targets
// that are not regular files, exit 1 with the reason in one line, no temporary file left behind
// and the old target unchanged; through a link to a file; with the mode the umask gives a new
// file, and the mode of a file replaced kept.
#include "holter/HolterFileBuilder.h"
#include "support/FullDisk.h"
#include "support/RecordFixture.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "support/TypedRecords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

// Runs the command-line binary as a child process on a data directory filled in initTestCase() and
// checks its exit code, standard error and the files left at the target.
class TestOutputFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fullDisk_data();
    void fullDisk();
    void linkToAFileIsWrittenThrough_data();
    void linkToAFileIsWrittenThrough();
    void deviceNodeRefused_data();
    void deviceNodeRefused();
    void modeOfTheFile_data();
    void modeOfTheFile();

private:
    // Returns the child's exit code and stores its standard error in errors; a child still running
    // after two minutes gives -1 and leaves errors as it was.
    int run(const QStringList &args, QString *errors) const;
    static void commands();

    QTemporaryDir dir;
};

namespace {

// The Holter recording's time, passed as it is to --time by the holter and export --edf commands.
const char HolterTime[] = "20240307140509";
constexpr int EcgMinute = 1;
constexpr int SleepMinute = 2;

// A file that cannot be opened reads as a fixed marker, which matches neither the old contents nor
// the size checks.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

int TestOutputFiles::run(const QStringList &args, QString *errors) const
{
    QProcess cli;
    // KZ_BIN_DIR has to name the directory holding the binary; --data-dir points the child at this
    // test's temporary directory, where the fixture records are.
    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli", QStringList{"--data-dir", dir.path()} + args);
    // A timeout leaves errors unset, and the -1 fails every comparison of the exit code.
    if (!cli.waitForFinished(120000))
        return -1;
    *errors = QString::fromUtf8(cli.readAllStandardError());
    return cli.exitCode();
}

// Device F0: a 30-second ECG record, a sleep record with its SpO2 series, a two-minute Holter
// recording.
void TestOutputFiles::initTestCase()
{
    QVERIFY(dir.isValid());
    CfgSingleton()->setDataDir(dir.path());
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    DbOperator *db = DbSingleton();
    const RecordFixture fixture(dir.path());
    // The device must exist before users and records are stored for its serial.
    QVERIFY(RecordFixture::storeDevice("F0", 0));
    const User ann = RecordFixture::user("F0", "Ann Lee", "M7", 1, QDate(1950, 2, 3));
    QCOMPARE(db->insertUsers("F0", {ann}), 1);

    EcgRecord ecg;
    ecg.time = RecordFixture::at(EcgMinute);
    ecg.way = 1;
    QCOMPARE(db->insertEcg("F0", {ecg}), 1);
    // 30 * 250 samples for the 30-second ECG record, at 250 samples per second.
    QVERIFY(fixture.writeDetailFile("F0", ecg.time, RecordFixture::header(72, 96, 380, 410, 5, 0),
                                    RecordFixture::ecgSamples(30 * 250)));

    SlmRecord night;
    night.time = RecordFixture::at(SleepMinute);
    night.totalTime = 3600;
    QCOMPARE(insertSlm(db, "F0", {night}), 1);
    QByteArray series;
    // 1800 two-byte entries, 3600 bytes in all, written as the sleep record's file under its time
    // text.
    for (int i = 0; i < 1800; ++i)
        series += QByteArray(1, char(95)) + QByteArray(1, char(60));
    QVERIFY(fixture.writeFile("F0", night.time.toText(), series));

    HolterFileBuilder holter;
    holter.lengthSeconds = 120;
    holter.strips.resize(2);
    // Two packed beats for the two strips resized above.
    holter.wave = HolterFileBuilder::packedBeats(2);
    QVERIFY(db->insertHolter("F0", HolterTime, ann, 120));
    QVERIFY(fixture.writeFile("F0", HolterTime, holter.build()));
    // Everything is in place and the database closed before any command is run in a child process.
    DbSingleton()->closeDatabase();
}

// Each writing command; "TARGET" stands for the file written.
void TestOutputFiles::commands()
{
    // Every row holds full arguments with one argument equal to TARGET; the tests replace that
    // argument with the path they want written.
    QTest::addColumn<QStringList>("args");
    const QString ecg = RecordFixture::at(EcgMinute).toText();
    const QString night = RecordFixture::at(SleepMinute).toText();
    QTest::newRow("report --pdf") << QStringList{"report", "--serial", "F0", "--time", ecg, "--pdf", "TARGET"};
    QTest::newRow("report --all") << QStringList{"report", "--serial", "F0", "--all", "--type", "1", "--pdf", "TARGET"};
    QTest::newRow("report --jpg") << QStringList{"report", "--serial", "F0", "--time", ecg, "--jpg", "TARGET"};
    QTest::newRow("report --csv") << QStringList{"report", "--serial", "F0",    "--time", night,
                                                 "--type", "64",       "--csv", "TARGET"};
    QTest::newRow("holter --pdf") << QStringList{"holter", "--serial", "F0", "--time", HolterTime, "--pdf", "TARGET"};
    QTest::newRow("export --edf") << QStringList{"export", "--serial", "F0", "--time", HolterTime, "--edf", "TARGET"};
    QTest::newRow("export --csv") << QStringList{"export", "--serial", "F0", "--csv", "TARGET"};
    QTest::newRow("export --fhir") << QStringList{"export", "--serial", "F0", "--fhir", "TARGET"};
    QTest::newRow("trend --pdf") << QStringList{"trend", "--serial", "F0", "--pdf", "TARGET"};
    QTest::newRow("trend --png") << QStringList{"trend", "--serial", "F0", "--png", "TARGET"};
}

void TestOutputFiles::fullDisk_data()
{
    // All four tests run over the same ten commands.
    commands();
}

void TestOutputFiles::fullDisk()
{
    QFETCH(QStringList, args);
    FullDisk disk;
    // Without a mounted full-disk area there is nothing to test, and the test is skipped with the
    // reason FullDisk gives.
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.whyNot()));
    const QString target = disk.filePath("target");
    QVERIFY(disk.put("target", "the old file"));
    QVERIFY(disk.fill());
    // The anchored pattern replaces only an argument that is exactly TARGET, not one that merely
    // contains it.
    args.replaceInStrings(QRegularExpression("^TARGET$"), target);
    QString errors;
    QCOMPARE(run(args, &errors), 1);
    QVERIFY2(errors.endsWith(target + " could not be written: the disk is full\n"), qPrintable(errors));
    // The reason must take one line: with the newline at the end checked above, there is no other
    // line in the output.
    QVERIFY2(errors.count('\n') == 1, qPrintable(errors));
    // No temporary file may be left beside the target; only the filler and the old target remain.
    QCOMPARE(disk.names(), (QStringList{"filler", "target"}));
    QCOMPARE(readAll(target), QByteArray("the old file"));

    // With room again the same command writes its file over the old one.
    QVERIFY(QFile::remove(disk.filePath("filler")));
    // errors is filled again by this run, so the emptiness check sees only the second run's
    // output.
    QCOMPARE(run(args, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QVERIFY(readAll(target).size() > 100);
    // After a successful run no temporary name is left either.
    QCOMPARE(disk.names(), QStringList{"target"});
}

void TestOutputFiles::linkToAFileIsWrittenThrough_data()
{
    commands();
}

// A link at the target stays; the regular file it names gets the new contents.
void TestOutputFiles::linkToAFileIsWrittenThrough()
{
    QFETCH(QStringList, args);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString file = out.filePath("file");
    const QString link = out.filePath("link");
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    // The target given to the command is the link, not the file.
    QVERIFY(QFile::link(file, link));
    args.replaceInStrings(QRegularExpression("^TARGET$"), link);
    QString errors;
    QCOMPARE(run(args, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    // The link still names the same file, so the command did not replace the link with a regular
    // file.
    QCOMPARE(QFileInfo(link).symLinkTarget(), file);
    QVERIFY(readAll(file).size() > 100);
    // Only the two entries remain, so nothing was written beside them, not even hidden files.
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{"file", "link"}));
}

void TestOutputFiles::deviceNodeRefused_data()
{
    commands();
}

// A device node at the target, and a link to one, is neither replaced nor written into: the
// command says why. The node is a null device of the test's own, never the system's.
void TestOutputFiles::deviceNodeRefused()
{
    QFETCH(QStringList, args);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString node = out.filePath("node");
    // Making a character device node needs privileges; without them the test is skipped.
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        QSKIP("a device node cannot be made here; run as root to test one");
    const QString link = out.filePath("link");
    QVERIFY(QFile::link(node, link));
    // The node and a link to it are each tried as the target, with a fresh copy of the arguments
    // each time.
    for (const QString &target : {node, link}) {
        QStringList withTarget = args;
        withTarget.replaceInStrings(QRegularExpression("^TARGET$"), target);
        QString errors;
        QCOMPARE(run(withTarget, &errors), 1);
        QVERIFY2(errors.endsWith(target + " could not be written: it is not a regular file\n"), qPrintable(errors));
        QVERIFY2(errors.count('\n') == 1, qPrintable(errors));
        struct stat st;
        // After each run the node is still a character device and the link still a link, so
        // neither was replaced.
        QVERIFY(::stat(QFile::encodeName(node).constData(), &st) == 0 && S_ISCHR(st.st_mode));
        QVERIFY(QFileInfo(link).isSymLink());
    }
    // Sorting by name makes the order fixed for the comparison.
    QCOMPARE(
        QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
        (QStringList{"link", "node"}));
}

void TestOutputFiles::modeOfTheFile_data()
{
    commands();
}

void TestOutputFiles::modeOfTheFile()
{
    QFETCH(QStringList, args);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString fresh = out.filePath("new");
    const QString kept = out.filePath("kept");
    {
        QFile old(kept);
        QVERIFY(old.open(QIODevice::WriteOnly));
    }
    // The file to be replaced starts with 0664, which the umask of its case would not give a new
    // file.
    QVERIFY(QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                            QFileDevice::WriteGroup | QFileDevice::ReadOther));
    // Only the permission bits, masked with 07777, are compared; -1 means stat failed.
    const auto modeOf = [](const QString &path) {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    QCOMPARE(modeOf(kept), 0664);
    // With umask 027 a new file gets 0666 & ~027 = 0640; the replaced file keeps 0664 even under
    // umask 077, which would give a new file 0600.
    const struct
    {
        QString path;
        mode_t umask;
        int mode;
    } cases[] = {{fresh, 027, 0640}, {kept, 077, 0664}};
    // umask() returns the mask it replaces; that value is put back after each run.
    const mode_t before = ::umask(022);
    // The umask is process-wide and the child inherits it, so it is set just before the child
    // starts and restored as soon as it has finished.
    for (const auto &c : cases) {
        QStringList withTarget = args;
        withTarget.replaceInStrings(QRegularExpression("^TARGET$"), c.path);
        ::umask(c.umask); // the child's
        QString errors;
        const int code = run(withTarget, &errors);
        ::umask(before);
        QCOMPARE(code, 0);
        // The mode is read after the umask is restored, from the file the child left.
        QCOMPARE(modeOf(c.path), c.mode);
    }
}

QTEST_GUILESS_MAIN(TestOutputFiles)
#include "tst_outputfiles.moc"
