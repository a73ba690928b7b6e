/*
 * Tests CheckedFile's two static checks on files the test makes itself. read() gets a size bound
 * and a regular file, a missing path, a folder and, on Unix, a FIFO, a link to /dev/zero and a
 * link to a regular file; each row names the expected status and a phrase the error must contain,
 * and a successful read is followed by readHead. staysInside() is asked whether a path, after
 * links and "..", lies inside a folder, a sibling whose name begins the same way included.
 */
#include "common/utility/CheckedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// The one opener of files that came from a monitor: what it refuses, and that it never waits.
class TestCheckedFile : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void staysInside_data();
    void staysInside();

private:
    // Shared by all rows; each row takes its file name from its data tag, so the names do not
    // clash.
    QTemporaryDir dir;
};

void TestCheckedFile::read_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("maxSize");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");

    using S = CheckedFile::Status;
    // The content is 10 bytes: bounds 16 and 10 pass and 9 gives TooLarge, so the bound is
    // inclusive.
    QTest::newRow("a regular file within its bound") << "file" << qint64(16) << int(S::Ok) << "";
    QTest::newRow("a regular file of exactly its bound") << "file" << qint64(10) << int(S::Ok) << "";
    QTest::newRow("one byte past its bound") << "file" << qint64(9) << int(S::TooLarge) << "larger than";
    QTest::newRow("no bound") << "file" << qint64(CheckedFile::NoLimit) << int(S::Ok) << "";
    QTest::newRow("not there") << "missing" << qint64(16) << int(S::Missing) << "";
    QTest::newRow("a folder") << "folder" << qint64(16) << int(S::NotRegular) << "not a regular file";
#ifdef Q_OS_UNIX
    // A FIFO with no writer would block a plain open; the row expects NotRegular, so the refusal
    // must come without waiting on it.
    QTest::newRow("a FIFO, never waited on") << "fifo" << qint64(16) << int(S::NotRegular) << "not a regular file";
    // No bound is given and /dev/zero never ends, so only the not-regular refusal can stop the
    // read.
    QTest::newRow("a link to /dev/zero") << "zero" << qint64(CheckedFile::NoLimit) << int(S::NotRegular)
                                         << "not a regular file";
    QTest::newRow("a link to a regular file") << "link" << qint64(16) << int(S::Ok) << "";
#endif
}

void TestCheckedFile::read()
{
    QFETCH(QString, kind);
    QFETCH(qint64, maxSize);
    QFETCH(int, status);
    QFETCH(QString, said);
    // Spaces become underscores and the slash of "a link to /dev/zero" is removed, so every tag is
    // one file name.
    const QString path = dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_').remove('/'));
    const QByteArray content = "0123456789";
    if (kind == "file" || kind == "link") {
        // For a link the bytes go to path + ".target" and path becomes a link to that file.
        QFile file(kind == "file" ? path : path + ".target");
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        if (kind == "link")
            QVERIFY(QFile::link(file.fileName(), path));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    }
#ifdef Q_OS_UNIX
    else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "zero") {
        QVERIFY(QFile::link("/dev/zero", path));
    }
#endif
    QByteArray read;
    QString error;
    QCOMPARE(int(CheckedFile::read(path, maxSize, &read, &error)), status);
    QVERIFY2(error.contains(said), qPrintable(error));
    // An empty phrase matches any error in contains(), so this check is what demands no error text
    // on success.
    QCOMPARE(error.isEmpty(), said.isEmpty());
    // On any failure the output must stay empty.
    QCOMPARE(read, status == int(CheckedFile::Status::Ok) ? content : QByteArray());
    if (status == int(CheckedFile::Status::Ok)) {
        QByteArray head;
        // readHead with 4 returns the first four bytes, "0123".
        QCOMPARE(CheckedFile::readHead(path, 4, &head), CheckedFile::Status::Ok);
        QCOMPARE(head, QByteArray("0123"));
    }
}

void TestCheckedFile::staysInside_data()
{
    QTest::addColumn<QString>("target"); // under the root that holds the folder "in"
    QTest::addColumn<bool>("inside");
    QTest::newRow("a file of the folder") << "in/a" << true;
    QTest::newRow("a link to a file of the folder") << "in/b" << true;
    QTest::newRow("a link out of the folder") << "in/out" << false;
    // Names the file beside "in" by climbing out with "..".
    QTest::newRow("a name climbing out") << "in/../secret" << false;
    // "in2" begins with "in", so comparing the strings as prefixes would wrongly accept this path.
    QTest::newRow("a folder named like it") << "in2/a" << false;
}

void TestCheckedFile::staysInside()
{
    QFETCH(QString, target);
    QFETCH(bool, inside);
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath("in")) && QDir().mkpath(root.filePath("in2")));
    for (const QString &name : {QStringLiteral("in/a"), QStringLiteral("in2/a"), QStringLiteral("secret")}) {
        QFile file(root.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(root.filePath("in/a"), root.filePath("in/b")));
    QVERIFY(QFile::link(root.filePath("secret"), root.filePath("in/out")));
    QCOMPARE(CheckedFile::staysInside(root.filePath(target), root.filePath("in")), inside);
}

QTEST_GUILESS_MAIN(TestCheckedFile)
#include "tst_checkedfile.moc"
