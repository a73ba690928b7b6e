// The model-53 Daily Check filter without a widget: the values its boxes offer and the records
// each choice in them keeps, on records and detail files made in the test.
#include "db/DbOperator.h"
#include "presentation/DailyCheckFilterKeys.h"
#include "records/CheckType.h"
#include "support/RecordFixture.h"
#include "support/TypedRecords.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int Regular = 0;   // the result byte of a regular heart beat
constexpr int Irregular = 4; // of an irregular one
constexpr int NoWaveform = -1;

// Minute, user letter code (1 "A", 2 "B", 0 none) and result byte of each record.
const struct
{
    int minute;
    int letter;
    int result;
} Records[] = {
    {0, 1, Regular}, {1, 2, Regular}, {2, 1, Irregular}, {3, 2, Irregular}, {4, 1, NoWaveform}, {5, 0, Irregular},
};

} // namespace

class TestDailyCheckFilter : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QVector<StoredRecord> records; // newest first, as the list shows them
    DailyCheckFilterKeys keys;

private slots:
    void initTestCase();
    void boxesOfferTheListsValues();
    void choiceKeepsRecords_data();
    void choiceKeepsRecords();
};

void TestDailyCheckFilter::initTestCase()
{
    QVERIFY(dir.isValid());
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    QVERIFY(RecordFixture::storeDevice("K53", 53));
    const User user = RecordFixture::user("K53", " ", QString(), 0, QDate(1980, 1, 1));
    QCOMPARE(DbSingleton()->insertUsers("K53", {user}), 1);
    const RecordFixture fixture(dir.path());
    QVector<DailyCheckRecord> dailies;
    for (const auto &made : Records) {
        DailyCheckRecord daily;
        daily.time = RecordFixture::at(made.minute);
        daily.bpFlag = quint8(made.letter);
        dailies << daily;
        if (made.result != NoWaveform)
            QVERIFY(fixture.writeDetailFile("K53", daily.time,
                                            RecordFixture::header(70, 90, 370, 400, 0, made.result, 2),
                                            RecordFixture::ecgSamples(500), true));
    }
    QCOMPARE(insertDailyCheck(DbSingleton(), "K53", user.userId, dailies), int(std::size(Records)));
    records = DbSingleton()->queryRecords(CheckType::DailyCheck, "K53");
    QCOMPARE(records.size(), int(std::size(Records)));
    keys = DailyCheckFilterKeys(dir.path(), records);
}

void TestDailyCheckFilter::boxesOfferTheListsValues()
{
    // Distinct values in list order (newest first); a record without a value adds none.
    QCOMPARE(keys.resultChoices(), QStringList({"All Results", "Irregular heart beat", "Regular heart beat"}));
    QCOMPARE(keys.userChoices(), QStringList({"All Users", "A", "B"}));
    QCOMPARE(DailyCheckFilterKeys().resultChoices(), QStringList("All Results"));
}

void TestDailyCheckFilter::choiceKeepsRecords_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QList<int>>("kept"); // minutes, in list order

    const QString allResults = DailyCheckFilterKeys::allResultsText();
    const QString allUsers = DailyCheckFilterKeys::allUsersText();
    QTest::newRow("all results of all users") << allResults << allUsers << QList<int>{5, 4, 3, 2, 1, 0};
    QTest::newRow("one user, also without a waveform") << allResults << "A" << QList<int>{4, 2, 0};
    QTest::newRow("one result, also without a user") << "Irregular heart beat" << allUsers << QList<int>{5, 3, 2};
    QTest::newRow("result and user") << "Irregular heart beat"
                                     << "B" << QList<int>{3};
    QTest::newRow("a record without a waveform has no result") << "Regular heart beat"
                                                               << "A" << QList<int>{0};
    QTest::newRow("a value no record has") << "Regular heart beat"
                                           << "C" << QList<int>{};
}

void TestDailyCheckFilter::choiceKeepsRecords()
{
    QFETCH(QString, result);
    QFETCH(QString, user);
    QFETCH(QList<int>, kept);

    QList<int> minutes;
    for (const StoredRecord &record : keys.kept(records, DailyCheckFilterKeys::Choice::fromTexts(result, user)))
        minutes << record.time.minute;
    QCOMPARE(minutes, kept);
}

QTEST_GUILESS_MAIN(TestDailyCheckFilter)
#include "tst_dailycheckfilter.moc"
