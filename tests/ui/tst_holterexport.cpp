/*
 * Runs ReportDispatch::run on Holter recordings of one stored device, "HX", with every dialog
 * driven through DialogSeam. The tests queue DialogSeam's answers (a folder, a print target, a
 * cancelled progress) and then read back the texts it has shown. initTestCase builds one store
 * that all tests share: a device, one user and three Holter recordings. Only the first two
 * recordings get a waveform file, written with HolterFileBuilder. init resets DialogSeam before
 * each test, so no queued answer or shown text carries over. PDF tests check fileJobsEnded before
 * looking at the output folder, and page counts come from running pdfinfo.
 */
#include "holter/HolterFileBuilder.h"
#include "support/FileJobs.h"
#include "support/RecordFixture.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "ui/DialogSeam.h"
#include "ui/ReportDispatch.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The main window's PDF of Holter recordings: one report file per selected recording, named
// after the device and the recording's start, in the folder the user chose; and its print: the
// same report pages of every selected recording in one print.
class TestHolterExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { DialogSeam::reset(); }
    void oneFilePerRecording();
    void missingRecordingSaysSo();
    void cancelledFolderWritesNothing();
    void cancelledProgressLeavesNoFile();
    void printGivesTheReportPages();
    void printOfAMissingRecordingSaysWhy();

private:
    // Keeps HX's stored Holter records whose time text is in times, in the order queryRecords
    // returns them, not the order of times; a time that is not stored is dropped without notice.
    QVector<StoredRecord> recordings(const QStringList &times) const;
    QTemporaryDir dir;
};

QVector<StoredRecord> TestHolterExport::recordings(const QStringList &times) const
{
    QVector<StoredRecord> found;
    for (const StoredRecord &record : DbSingleton()->queryRecords(CheckType::Holter, "HX")) {
        if (times.contains(record.time.toText()))
            found << record;
    }
    return found;
}

void TestHolterExport::initTestCase()
{
    QVERIFY(dir.isValid());
    // The config and the database both get the temporary folder before the database is opened, so
    // records and their files live under the same root.
    CfgSingleton()->setDataDir(dir.path());
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    QVERIFY(RecordFixture::storeDevice("HX", 0));
    const User ann = RecordFixture::user("HX", "Ann Lee", "M7", 1, QDate(1950, 2, 3));
    QCOMPARE(DbSingleton()->insertUsers("HX", {ann}), 1);
    // Recording files are named by their time alone inside the device's folder; the
    // missing-recording messages below expect exactly dir/HX/<time>.
    QDir().mkpath(dir.filePath("HX"));
    // two recordings with their files (the builder's start is fixed; the file name is the key)
    for (const QString time : {"20240307140509", "20240308140509"}) {
        QVERIFY(DbSingleton()->insertHolter("HX", time, ann, 300));
        HolterFileBuilder file;
        file.lengthSeconds = 300;
        // Five packed minutes match lengthSeconds 300 (5 × 60).
        file.wave = HolterFileBuilder::packedMinutes(5);
        QFile out(dir.filePath("HX/" + time));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.build());
    }
    // Stored in the database with no file on disk, so both failure tests can point at this
    // recording.
    QVERIFY(DbSingleton()->insertHolter("HX", "20240309140509", ann, 300)); // no file
}

void TestHolterExport::oneFilePerRecording()
{
    QTemporaryDir out;
    DialogSeam::answerNextFile(out.path());
    ReportDispatch::run(ReportDispatch::Output::Pdf,
                        {"HX", CheckType::Holter, recordings({"20240307140509", "20240308140509"})}, nullptr);
    QVERIFY(fileJobsEnded());
    // entryList sorts by name, so the two expected names compare in a fixed order whatever order
    // the jobs wrote them in.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files, QDir::Name),
             (QStringList{"HX_Holter_20240307140509.pdf", "HX_Holter_20240308140509.pdf"}));
    // One shown text means the run ends after the folder dialog with no message box on success.
    QCOMPARE(DialogSeam::shown().size(), 1); // the folder dialog, no box
    QVERIFY2(DialogSeam::shown().first().startsWith("Select directory: "), qPrintable(DialogSeam::shown().first()));
}

void TestHolterExport::missingRecordingSaysSo()
{
    QTemporaryDir out;
    DialogSeam::answerNextFile(out.path());
    ReportDispatch::run(ReportDispatch::Output::Pdf, {"HX", CheckType::Holter, recordings({"20240309140509"})},
                        nullptr);
    QVERIFY(fileJobsEnded());
    QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
    // An exact match: the failure line, a newline, then the native-separator path of the absent
    // file followed by " is not there".
    QCOMPARE(DialogSeam::shown().last(), "Message: Create PDF file failed.\n" +
                                             QDir::toNativeSeparators(dir.filePath("HX/20240309140509")) +
                                             " is not there");
}

void TestHolterExport::cancelledFolderWritesNothing()
{
    // No answer is queued, so the folder dialog gets none; its text is the only one recorded and
    // no report job starts.
    ReportDispatch::run(ReportDispatch::Output::Pdf, {"HX", CheckType::Holter, recordings({"20240307140509"})},
                        nullptr);
    QCOMPARE(DialogSeam::shown().size(), 1);
}

// Runs pdfinfo on the file and returns the number on its "Pages:" line. It returns -1 when the
// tool does not finish within 30 s or its output has no such line, for example when the file is
// absent, so the checks that use it then fail.
int pageCount(const QString &pdf)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    if (!info.waitForFinished(30000))
        return -1;
    const QRegularExpressionMatch pages =
        QRegularExpression("Pages:\\s+(\\d+)\\n").match(QString::fromUtf8(info.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// Cancel in the progress dialog: no report file, complete or partial, and no box.
void TestHolterExport::cancelledProgressLeavesNoFile()
{
    QTemporaryDir out;
    DialogSeam::answerNextFile(out.path());
    // Queued before the run, so it is the progress dialog opened during this run that gets
    // cancelled.
    DialogSeam::cancelNextProgress();
    ReportDispatch::run(ReportDispatch::Output::Pdf,
                        {"HX", CheckType::Holter, recordings({"20240307140509", "20240308140509"})}, nullptr);
    QVERIFY(fileJobsEnded());
    // Hidden and System are listed too, so a leftover temporary or partial file would make the
    // list non-empty.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    QCOMPARE(DialogSeam::shown().size(), 1); // the folder dialog, no box
}

void TestHolterExport::printGivesTheReportPages()
{
    // The pages of each recording as its own report file has them, one recording after the other.
    QTemporaryDir out;
    DialogSeam::answerNextFile(out.path());
    const QVector<StoredRecord> both = recordings({"20240307140509", "20240308140509"});
    ReportDispatch::run(ReportDispatch::Output::Pdf, {"HX", CheckType::Holter, both}, nullptr);
    QVERIFY(fileJobsEnded());
    const int first = pageCount(out.filePath("HX_Holter_20240307140509.pdf"));
    const int second = pageCount(out.filePath("HX_Holter_20240308140509.pdf"));
    // More than one page each, so the sum check below tells a full print from one that drops pages
    // after the first.
    QVERIFY(first > 1 && second > 1);

    // Cleared between the two runs, so shown() afterwards holds only the print run's texts.
    DialogSeam::reset();
    const QString printed = out.filePath("printed.pdf");
    DialogSeam::answerNextPrint(printed);
    ReportDispatch::run(ReportDispatch::Output::Print, {"HX", CheckType::Holter, both}, nullptr);
    QCOMPARE(DialogSeam::shown(), QStringList("Print: ")); // the print dialog, no box
    // If each report file has 3 pages, the print must have 6.
    QCOMPARE(pageCount(printed), first + second);
    QProcess text;
    // Extracts only page 1 ("-f 1 -l 1") and writes it to standard output ("-").
    text.start("pdftotext", {"-f", "1", "-l", "1", printed, "-"});
    QVERIFY(text.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains("Holter ECG Report"));
}

void TestHolterExport::printOfAMissingRecordingSaysWhy()
{
    QTemporaryDir out;
    DialogSeam::answerNextPrint(out.filePath("printed.pdf"));
    ReportDispatch::run(ReportDispatch::Output::Print, {"HX", CheckType::Holter, recordings({"20240309140509"})},
                        nullptr);
    // Only the start is checked: the failure line and the missing file's path; any text after the
    // path is free.
    QVERIFY2(DialogSeam::shown().last().startsWith("Message: Print failed\n" +
                                                   QDir::toNativeSeparators(dir.filePath("HX/20240309140509"))),
             qPrintable(DialogSeam::shown().last()));
    // A failed print leaves no output file behind.
    QVERIFY(!QFile::exists(out.filePath("printed.pdf")));
}

QTEST_MAIN(TestHolterExport)
#include "tst_holterexport.moc"
