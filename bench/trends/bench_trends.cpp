// Times a 10-year daily trend: 3,650 cuff records (and as many glucose records) turned into
// their series and the blood-pressure page drawn, as the trend dialog and kelvo-cli do.
//
//   QT_QPA_PLATFORM=offscreen bench_trends [RUNS] [PAGE.png]
//
// Prints "name: value" lines, the slowest of RUNS (default 5) for each step; PAGE.png, when
// given, is the page drawn.

#include "presentation/TrendSeries.h"
#include "records/ListRecords.h"
#include "report/TrendReportHelper.h"
#include "res/ResourceInit.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Days = 3650;

QVector<StoredRecord> tenYears()
{
    QVector<StoredRecord> records;
    const QDateTime first(QDate(2015, 1, 1), QTime(8, 0));
    for (int d = 0; d < Days; ++d) {
        // A slow drift with a weekly swing, some readings over 140/90.
        const double wave = std::sin(d / 7.0) * 8 + std::sin(d / 365.0) * 12;
        NibpRecord cuff;
        cuff.time = DeviceDateTime::fromDateTime(first.addDays(d));
        cuff.sys = qint16(125 + wave);
        cuff.dia = qint8(78 + wave / 2);
        cuff.pr = qint8(70 + int(wave) / 3);
        StoredRecord bp;
        bp.checkType = CheckType::NibpUser;
        bp.flowid = QStringLiteral("B%1").arg(d);
        bp.time = cuff.time;
        bp.bytes = records::toBytes(cuff);
        records.append(bp);

        GlucoseRecord sugar;
        sugar.time = DeviceDateTime::fromDateTime(first.addDays(d).addSecs(3600));
        sugar.glucose = quint16(55 + wave);
        StoredRecord glucose;
        glucose.checkType = CheckType::GlucoseUser;
        glucose.flowid = QStringLiteral("G%1").arg(d);
        glucose.time = sugar.time;
        glucose.bytes = records::toBytes(sugar);
        records.append(glucose);
    }
    return records;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    initKzResources();
    QTextStream out(stdout);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const QVector<StoredRecord> records = tenYears();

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
        pages.setContent({{series}, {QStringLiteral("Device: BENCH")}, QString(), QStringLiteral("BENCH"), QString(), 1});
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
