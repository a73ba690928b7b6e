/*
 * Checks the arithmetic of the Holter views without files or windows: how many report pages a
 * recording needs and how many lines each holds, how view-all paging splits strips into pages and
 * clamps a typed page, the ruler's seconds and millivolt texts between two points, and how strip
 * navigation moves by minute and by matched strip.
 */
#include "holter/EcgRuler.h"
#include "holter/HolterReportLayout.h"
#include "holter/StripNavigator.h"
#include "holter/ViewAllPaging.h"

#include <QtTest>

// The arithmetic behind the Holter pages and dialogs: report pages, view-all paging, the
// ruler's read-outs and the strip navigation.
class TestHolterPages : public QObject
{
    Q_OBJECT
private slots:
    void reportPages_data();
    void reportPages();
    void viewAllPaging();
    void typedPageOutsideRange_data();
    void typedPageOutsideRange();
    void rulerNeverNegative_data();
    void rulerNeverNegative();
    void stripNavigation();
};

void TestHolterPages::reportPages_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lastLines");
    // Lines are 30 seconds, two a minute, so a page of 30 lines holds 15 minutes: 1440 / 15 = 96
    // ECG pages plus the summary makes 97; 20 minutes leave 5 minutes, 10 lines, on the last page.
    QTest::newRow("24 h, 15 min a page") << 30 << 1440 << 97 << 30;
    QTest::newRow("24 h, 30 min a page") << 60 << 1440 << 49 << 60;
    QTest::newRow("20 min, 15 min a page") << 30 << 20 << 3 << 10;
    QTest::newRow("20 min, 30 min a page") << 60 << 20 << 2 << 40;
    // With no minutes only the summary page, index 0, remains and it holds no lines; 45 is no
    // known setting and lays out as 30 lines.
    QTest::newRow("no minute: the summary alone") << 30 << 0 << 1 << 0;
    QTest::newRow("another setting counts as 15 min") << 45 << 20 << 3 << 10;
}

void TestHolterPages::reportPages()
{
    QFETCH(int, lines);
    QFETCH(int, minutes);
    QFETCH(int, pages);
    QFETCH(int, lastLines);
    // Samples at 7500 a minute; page indexes start at 0 for the summary, so pages - 1 is the last
    // and pages is past the end.
    const HolterReportLayout layout(lines, minutes, qint64(minutes) * 7500);
    QCOMPARE(layout.pageCount(), pages);
    QCOMPARE(layout.linesOn(pages - 1), lastLines);
    QCOMPARE(layout.linesOn(pages), 0);
    // With more than two pages the first ECG page is full.
    if (pages > 2)
        QCOMPARE(layout.linesOn(1), layout.linesPerPage());
}

void TestHolterPages::viewAllPaging()
{
    // 59 strips at 15 a page give 15, 15, 15 and 14 on four pages; page() is 1-based, firstStrip()
    // a 0-based strip index.
    ViewAllPaging paging(59);
    QCOMPARE(paging.pageCount(), 4);
    QCOMPARE(paging.page(), 1);
    QVERIFY(!paging.previous());
    QCOMPARE(paging.stripsOnPage(), 15);
    QVERIFY(paging.next());
    QVERIFY(paging.next());
    QVERIFY(paging.next());
    QCOMPARE(paging.page(), 4);
    QVERIFY(!paging.next());
    QCOMPARE(paging.firstStrip(), 45);
    QCOMPARE(paging.stripsOnPage(), 14); // and one empty, disabled time button
}

void TestHolterPages::typedPageOutsideRange_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("shown");
    QTest::newRow("0 shows the first") << 0 << 1;
    QTest::newRow("-3 shows the first") << -3 << 1;
    QTest::newRow("in range") << 3 << 3;
    QTest::newRow("5 of 4 shows the last") << 5 << 4;
    QTest::newRow("huge shows the last") << 1000000 << 4;
}

void TestHolterPages::typedPageOutsideRange()
{
    QFETCH(int, typed);
    QFETCH(int, shown);
    ViewAllPaging paging(59);
    // setPage clamps to 1..pageCount and returns the page it shows.
    QCOMPARE(paging.setPage(typed), shown);
    QCOMPARE(paging.page(), shown);
}

void TestHolterPages::rulerNeverNegative_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("units");
    // The third argument is the plot's extent: 1000 spans 10 s, so points 200 apart read 2.00s and
    // 2.80mv, whichever comes first.
    QTest::newRow("in order") << 100.0 << 300.0 << "2.00s"
                              << "2.80mv";
    QTest::newRow("dragged past the other") << 300.0 << 100.0 << "2.00s"
                                            << "2.80mv";
    QTest::newRow("same place") << 250.0 << 250.0 << "0.00s"
                                << "0.00mv";
    // -50 and 1200 clamp to 0 and 1000, the whole plot.
    QTest::newRow("outside the plot counts as its edge") << -50.0 << 1200.0 << "10.00s"
                                                         << "14.00mv";
}

void TestHolterPages::rulerNeverNegative()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, seconds);
    QFETCH(QString, units);
    QCOMPARE(EcgRuler::secondsText(a, b, 1000.0), seconds);
    QCOMPARE(EcgRuler::unitsText(a, b, 1000.0), units);
    // A zero extent still gives no negative seconds.
    QVERIFY(!EcgRuler::secondsText(a, b, 0.0).startsWith('-'));
}

void TestHolterPages::stripNavigation()
{
    // Ten strips, starting at 0, with the matched strips given out of order; nextMatched goes
    // first to the lowest, 2, and two more steps reach the highest, 7.
    StripNavigator nav(10, 0, {7, 2, 5});
    QVERIFY(!nav.previousMinute());
    QVERIFY(!nav.previousMatched());
    QVERIFY(nav.nextMatched());
    QCOMPARE(nav.current(), 2);
    QVERIFY(nav.nextMatched());
    QVERIFY(nav.nextMatched());
    QCOMPARE(nav.current(), 7);
    QVERIFY(!nav.nextMatched()); // on the last matched strip nothing happens
    QCOMPARE(nav.current(), 7);
    // nextMinute moves from 7 to 8, and previousMatched then returns to 7.
    QVERIFY(nav.nextMinute());
    QVERIFY(nav.previousMatched());
    QCOMPARE(nav.current(), 7);
    // No matches, starting on the last strip 9: nextMinute refuses and the position stays.
    StripNavigator last(10, 9);
    QVERIFY(!last.nextMinute());
    QCOMPARE(last.current(), 9);
}

QTEST_GUILESS_MAIN(TestHolterPages)
#include "tst_holterpages.moc"
