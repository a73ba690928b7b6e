#include "presentation/RecordTimeText.h"

#include <QtTest>

class TestRecordTimeText : public QObject
{
    Q_OBJECT
private slots:
    void text_data();
    void text();
};

void TestRecordTimeText::text_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("English: 12-hour time first") << int(QLocale::English) << false << "02:05 PM Mar 4, 2026";
    QTest::newRow("English with seconds") << int(QLocale::English) << true << "02:05:09 PM Mar 4, 2026";
    QTest::newRow("German: date first, 24-hour time") << int(QLocale::German) << false << "M\u00e4rz 4, 2026 14:05";
    QTest::newRow("French") << int(QLocale::French) << true << "mars 4, 2026 14:05:09";
}

void TestRecordTimeText::text()
{
    QFETCH(int, language);
    QFETCH(bool, seconds);
    QFETCH(QString, text);
    const QDateTime time(QDate(2026, 3, 4), QTime(14, 5, 9));
    QCOMPARE(RecordTimeText::text(time, QLocale::Language(language), seconds), text);
}

QTEST_GUILESS_MAIN(TestRecordTimeText)
#include "tst_recordtimetext.moc"
