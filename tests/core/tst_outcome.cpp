/*
 * Checks Outcome values. fromErrno maps an errno to a status and a worded reason, and joins the
 * reason to the caller's description with ": " when one is given. A default Outcome is a success
 * with empty text. A failure built without text is worded by its status. prefixed puts a label
 * before the text but keeps the status. The value also survives a round trip through QVariant.
 */
#include "common/utility/Outcome.h"

#include <QtTest>

#include <cerrno>

// The outcome value: what an errno means to the user, and the wording of a failure without a
// text of its own.
class TestOutcome : public QObject
{
    Q_OBJECT
private slots:
    void fromErrno_data();
    void fromErrno();
    void defaultIsOk();
    void statusWordsAFailureWithoutDetail();
    void prefixedKeepsStatus();
    void travelsInAVariant();
};

void TestOutcome::fromErrno_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");

    const int full = int(Outcome::Status::Full);
    const int permission = int(Outcome::Status::Permission);
    const int io = int(Outcome::Status::Io);
    // With a description, the reason follows it after ": ". With an empty one (next rows), the
    // reason stands alone.
    QTest::newRow("full disk") << ENOSPC << "x.pdf could not be written" << full
                               << "x.pdf could not be written: the disk is full";
    QTest::newRow("quota used up") << EDQUOT << "" << full << "the disk quota is used up";
    QTest::newRow("no rights") << EACCES << "" << permission << "permission denied";
    QTest::newRow("not permitted") << EPERM << "" << permission << "permission denied";
    // EROFS counts as a permission failure, with wording of its own.
    QTest::newRow("read-only file system") << EROFS << "" << permission << "the file system is read-only";
    QTest::newRow("disk error") << EIO << "" << io << "the disk reported an input/output error";
    // errno 0 still makes a failure: an Io status with the "incomplete" wording.
    QTest::newRow("no errno: a file cut short") << 0 << "" << io << "the file came out incomplete";
    // ENOTDIR is an Io failure, not a permission one.
    QTest::newRow("a path through a file") << ENOTDIR << "the folder a/b could not be made" << io
                                           << "the folder a/b could not be made: a part of the path is not a folder";
}

void TestOutcome::fromErrno()
{
    QFETCH(int, error);
    QFETCH(QString, what);
    QFETCH(int, status);
    QFETCH(QString, text);

    // Every row yields a failure, errno 0 included.
    const Outcome outcome = Outcome::fromErrno(error, what);
    QVERIFY(!outcome.ok());
    QCOMPARE(int(outcome.status()), status);
    QCOMPARE(outcome.text(), text);
}

void TestOutcome::defaultIsOk()
{
    QVERIFY(Outcome().ok());
    QVERIFY(Outcome::success().ok());
    QVERIFY(Outcome().text().isEmpty());
}

void TestOutcome::statusWordsAFailureWithoutDetail()
{
    // An empty text falls back to the status wording. A non-empty text, as in the third case, is
    // kept unchanged.
    QCOMPARE(Outcome(Outcome::Status::TimeOut, QString()).text(), QStringLiteral("the monitor stopped answering"));
    QCOMPARE(Outcome(Outcome::Status::Full, QString()).text(), QStringLiteral("the disk is full"));
    QCOMPARE(Outcome(Outcome::Status::Io, QStringLiteral("the cable was pulled while reading ecg.dat")).text(),
             QStringLiteral("the cable was pulled while reading ecg.dat"));
}

void TestOutcome::prefixedKeepsStatus()
{
    // The result is the label, then ": ", then the old text, and the status is unchanged.
    const Outcome cut = Outcome(Outcome::Status::TimeOut, QStringLiteral("the monitor stopped answering"))
                            .prefixed(QStringLiteral("KD000001"));
    QCOMPARE(cut.status(), Outcome::Status::TimeOut);
    QCOMPARE(cut.text(), QStringLiteral("KD000001: the monitor stopped answering"));
    // Nothing to say of a success.
    QVERIFY(Outcome().prefixed(QStringLiteral("KD000001")).text().isEmpty());
}

void TestOutcome::travelsInAVariant()
{
    // Queued signals carry it between threads.
    const Outcome pulled(Outcome::Status::Io, QStringLiteral("the cable was pulled while reading waveFile"));
    // Both the status and the text must come back out of the variant.
    const QVariant carried = QVariant::fromValue(pulled);
    QCOMPARE(carried.value<Outcome>().status(), Outcome::Status::Io);
    QCOMPARE(carried.value<Outcome>().text(), pulled.text());
}

QTEST_GUILESS_MAIN(TestOutcome)
#include "tst_outcome.moc"
