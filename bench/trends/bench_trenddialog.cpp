// Times the trend dialog over a 10-year daily trend (3,650 cuff and 3,650 glucose records):
// the series built and the Qt Charts charts made and drawn once.
//
//   QT_QPA_PLATFORM=offscreen bench_trenddialog [SCREENSHOT.png]
//
// Prints "name: value" lines; SCREENSHOT.png, when given, is the dialog over two weeks of it.

#include "bench/trends/TenYears.h"
#include "res/ResourceInit.h"
#include "ui/report/TrendDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    initKzResources();
    QTextStream out(stdout);
    const QVector<StoredRecord> records = trendbench::tenYears();
    const TrendDialog::Patient patient{{QStringLiteral("Device: KZSCALE2"), QStringLiteral("User: Ann Lee")},
                                       QStringLiteral("KZSCALE2"),
                                       QString(),
                                       1};
    QElapsedTimer timer;
    timer.start();
    TrendDialog dialog(records, patient);
    dialog.resize(900, 1000);
    const QImage shown = dialog.grab().toImage();
    out << "dialog_ms: " << timer.nsecsElapsed() / 1e6 << "\n";
    out << "series: " << dialog.shownSeries().size() << "\n";
    if (argc > 1) {
        // The last fortnight reads better in a picture than ten years.
        QVector<StoredRecord> recent = records.mid(records.size() - 28);
        TrendDialog small(recent, patient);
        small.resize(900, 1360); // tall enough for the pulse chart too
        if (!small.grab().save(QString::fromLocal8Bit(argv[1])))
            return 1;
    }
    return shown.isNull() ? 1 : 0;
}
