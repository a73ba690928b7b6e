// Times a 10-year daily trend: 3,650 cuff records (and as many glucose records) turned into
// their series and the blood-pressure page drawn, as the trend dialog and kelvo-cli do.
//
//   QT_QPA_PLATFORM=offscreen bench_trends [RUNS] [PAGE.png]
//
// Prints "name: value" lines, the slowest of RUNS (default 5) for each step; PAGE.png, when
// given, is the page drawn.

#include "bench/trends/TenYears.h"
#include "presentation/TrendSeries.h"
#include "report/TrendReportHelper.h"
#include "res/ResourceInit.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <algorithm>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    initKzResources();
    QTextStream out(stdout);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const QVector<StoredRecord> records = trendbench::tenYears();

    qint64 slowestBuild = 0;
    qint64 slowestDraw = 0;
    QImage page;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const TrendSeries series = TrendBuilder::build(records, TrendQuantity::BloodPressure, TrendPeriod());
        slowestBuild = std::max(slowestBuild, timer.nsecsElapsed());
        timer.restart();
        TrendReportHelper pages;
        pages.setContent(
            {{series}, {QStringLiteral("Device: BENCH")}, QString(), QStringLiteral("BENCH"), QString(), 1});
        page = pages.pageImage(0, 5.0f);
        slowestDraw = std::max(slowestDraw, timer.nsecsElapsed());
        if (run == 0)
            out << "points: " << series.points.size() << "\n";
    }
    out << "build_ms: " << slowestBuild / 1e6 << "\n";
    out << "draw_ms: " << slowestDraw / 1e6 << "\n";
    out << "total_ms: " << (slowestBuild + slowestDraw) / 1e6 << "\n";
    if (argc > 2 && !page.save(QString::fromLocal8Bit(argv[2])))
        return 1;
    return 0;
}
