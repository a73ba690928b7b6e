#include "presentation/TrendSeries.h"
#include "report/ReportDocument.h"
#include "report/TrendChart.h"
#include "report/TrendReportHelper.h"

#include <QtTest>

namespace {

// A series built straight from points: the page draws what it is given.
TrendSeries seriesOf(TrendQuantity quantity, const QVector<QPair<double, double>> &values, int daysApart)
{
    TrendSeries series = TrendBuilder::build({}, quantity, TrendPeriod());
    for (int i = 0; i < values.size(); ++i) {
        TrendPoint point;
        point.time = QDateTime(QDate(2024, 3, 1).addDays(i * daysApart), QTime(8, 0));
        point.value = values[i].first;
        point.second = values[i].second;
        series.points.append(point);
    }
    return series;
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}

} // namespace

using Pixels = QVector<QPoint>;
Q_DECLARE_METATYPE(TrendSeries)

class TestTrendPage : public QObject
{
    Q_OBJECT
private slots:
    void pointsLandWhereTheValuesSay_data();
    void pointsLandWhereTheValuesSay();
    void pdfHasAPagePerSeries();
};

// At 5 px/mm the plot is 150..975 px across and 310..810 px down (30 mm, 62 mm, 165 x 100 mm).
// The value axis runs between whole steps around the values and the normal limits.
void TestTrendPage::pointsLandWhereTheValuesSay_data()
{
    QTest::addColumn<TrendSeries>("series");
    QTest::addColumn<Pixels>("first");  // systolic or the single value
    QTest::addColumn<Pixels>("second"); // diastolic
    QTest::addColumn<QPoint>("shaded");

    // 60..160 mmHg (steps of 20; 140 and 90 lie inside), days 0, 1, 2.
    // 100 → 810 - 0.4 * 500 = 610; 130 → 460; 160 → 310; 60 → 810; 80 → 710; 100 → 610.
    QTest::newRow("blood pressure") << seriesOf(TrendQuantity::BloodPressure, {{100, 60}, {130, 80}, {160, 100}}, 1)
                                    << Pixels{{150, 610}, {562, 460}, {975, 310}}
                                    << Pixels{{150, 810}, {562, 710}, {975, 610}} << QPoint(300, 500);
    // 3..9 mmol/L (the normal 3.9..7.2 inside), days 0, 2, 4: 5.0 → 810 - 2/6 * 500 = 643.
    // 5.5 mmol/L at x 200 is in the shaded band, off the line and the grid.
    QTest::newRow("glucose") << seriesOf(TrendQuantity::Glucose, {{3.0, 0}, {5.0, 0}, {9.0, 0}}, 2)
                             << Pixels{{150, 810}, {562, 643}, {975, 310}} << Pixels() << QPoint(200, 602);
}

void TestTrendPage::pointsLandWhereTheValuesSay()
{
    QFETCH(TrendSeries, series);
    QFETCH(Pixels, first);
    QFETCH(Pixels, second);
    QFETCH(QPoint, shaded);
    TrendReportHelper page;
    page.setContent({{series}, {QStringLiteral("Name: Test")}, QString(), QStringLiteral("KZT1"), QString(), 1});
    const QImage image = page.pageImage(0, 5.0f);
    QCOMPARE(image.size(), QSize(1050, 1485));
    for (const QPoint &at : first)
        QVERIFY2(near(image.pixelColor(at), TrendChart::FirstColour), qPrintable(image.pixelColor(at).name()));
    for (const QPoint &at : second)
        QVERIFY2(near(image.pixelColor(at), TrendChart::SecondColour), qPrintable(image.pixelColor(at).name()));
    QVERIFY2(near(image.pixelColor(shaded), TrendChart::NormalShade), qPrintable(image.pixelColor(shaded).name()));
}

void TestTrendPage::pdfHasAPagePerSeries()
{
    QTemporaryDir dir;
    TrendReportHelper pages;
    pages.setContent({{seriesOf(TrendQuantity::Spo2, {{97, 0}, {95, 0}}, 1),
                       seriesOf(TrendQuantity::PulseRate, {{60, 0}, {70, 0}}, 1)},
                      {},
                      QString(),
                      QStringLiteral("KZT1"),
                      QString(),
                      1});
    const QString path = dir.filePath(QStringLiteral("trend.pdf"));
    QVERIFY(ReportDocument::writePdf({&pages}, path, QStringLiteral("Trends")).ok());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
}

QTEST_MAIN(TestTrendPage)
#include "tst_trendpage.moc"
