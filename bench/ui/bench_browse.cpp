// Times what a clinician waits for when browsing a clinic's records: the record tree, filling
// the list for one node, and scrolling that list from top to bottom; with the peak memory.
//
//   QT_QPA_PLATFORM=offscreen bench_browse DATA-DIR CASE
//
// DATA-DIR is made on first use and reused: 10 devices, 200,000 records; device B00 holds 2,000
// ECG records with 30-second detail files, B01 20,000 oximeter records, the rest spread over the
// other types and devices. CASE is one of:
//   tree    build the tree model as the window does (all devices, types, users, counts)
//   window  open the main window on that data directory and paint it once
//   ecg     fill the list with B00's 2,000 ECG records and show it, then scroll it through
//   oxi     the same with B01's 20,000 oximeter records
// One case per process, so that each peak is its own. Prints "name: value" lines.

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/FontSubstitutes.h"
#include "records/CheckType.h"
#include "res/ResourceInit.h"
#include "support/PeakMemory.h"
#include "support/RecordFixture.h"
#include "support/TypedRecords.h"
#include "ui/MainWindow.h"
#include "ui/records/MyListWidget.h"
#include "ui/records/RecordListController.h"
#include "ui/records/RecordTreeModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int Devices = 10;
constexpr int TotalRecords = 200000;
constexpr int EcgRecords = 2000;
constexpr int OxiRecords = 20000;

QTextStream out(stdout);

QString serialOf(int device)
{
    return QStringLiteral("B%1").arg(device, 2, 10, QLatin1Char('0'));
}

template <typename Rec> QVector<Rec> timed(int count, int offset, void (*fill)(Rec &, int))
{
    QVector<Rec> list(count);
    for (int i = 0; i < count; ++i) {
        list[i].time = RecordFixture::at(offset + i);
        list[i].time.year = quint16(2010 + (offset + i) / 11760);
        list[i].time.month = quint8(1 + (offset + i) / 980 % 12);
        list[i].time.day = quint8(1 + (offset + i) / 35 % 28);
        fill(list[i], i);
    }
    return list;
}

bool makeData(const QString &dir)
{
    DbOperator *db = DbSingleton();
    const QVector<qint16> wave = RecordFixture::ecgSamples(7500);
    const RecordFixture files(dir);
    int stored = 0;
    for (int d = 0; d < Devices; ++d) {
        const QString sn = serialOf(d);
        if (!RecordFixture::storeDevice(sn, 0))
            return false;
        QVector<User> users;
        for (int u = 0; u < 5; ++u)
            users << RecordFixture::user(sn, QStringLiteral("User %1").arg(u), QStringLiteral("M%1").arg(u), u % 2,
                                         QDate(1950 + u, 1, 1));
        db->insertUsers(sn, users);
        if (d == 0) {
            const auto ecgs = timed<EcgRecord>(EcgRecords, 0, [](EcgRecord &r, int i) { r.way = quint8(1 + i % 4); });
            stored += db->insertEcg(sn, ecgs);
            for (const EcgRecord &r : ecgs)
                files.writeDetailFile(sn, r.time, RecordFixture::header(72, 96, 380, 410, 5, 0), wave);
            continue;
        }
        if (d == 1) {
            stored += insertOxi(db, sn, timed<OxiRecord>(OxiRecords, 0, [](OxiRecord &r, int i) {
                                    r.spo2 = qint8(90 + i % 10);
                                    r.pr = quint8(60 + i % 40);
                                    r.pi = quint8(i % 100);
                                }));
            continue;
        }
        // The rest: a share per device of oximeter, thermometer, blood pressure and per-user types.
        const int share = (TotalRecords - EcgRecords - OxiRecords) / (Devices - 2) / 5;
        stored +=
            insertOxi(db, sn, timed<OxiRecord>(share, 0, [](OxiRecord &r, int i) { r.spo2 = qint8(95 + i % 5); }));
        stored += insertTemp(
            db, sn, timed<TempRecord>(share, share, [](TempRecord &r, int i) { r.temp = qint16(360 + i % 20); }));
        stored += insertNibp(
            db, sn, timed<NibpRecord>(share, 2 * share, [](NibpRecord &r, int i) { r.sys = qint16(110 + i % 40); }));
        for (int u = 0; u < 5; ++u) {
            stored += insertDailyCheck(
                db, sn, users[u].userId,
                timed<DailyCheckRecord>(share / 5, 3 * share + u * share / 5,
                                        [](DailyCheckRecord &r, int i) { r.spo2 = qint8(95 + i % 5); }));
            stored += insertPedo(db, sn, users[u].userId,
                                 timed<PedoRecord>(share / 5, 4 * share + u * share / 5,
                                                   [](PedoRecord &r, int i) { r.steps = 1000 + i; }));
        }
    }
    out << "records stored: " << stored << "\n";
    return stored > 0;
}

int scrollThrough(MyListWidget &list)
{
    // One wheel notch (3 lines of 20 px in a per-pixel list) a step, each step painted.
    QScrollBar *bar = list.verticalScrollBar();
    QVector<qint64> steps;
    QElapsedTimer total;
    total.start();
    for (int value = 0; value <= bar->maximum(); value += 60) {
        QElapsedTimer step;
        step.start();
        bar->setValue(value);
        QCoreApplication::processEvents();
        list.viewport()->repaint();
        // What the event loop does after each step: the widgets given back are freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        steps << step.nsecsElapsed() / 1000;
    }
    std::sort(steps.begin(), steps.end());
    out << "scroll steps: " << steps.size() << "\n";
    out << "scroll total ms: " << total.elapsed() << "\n";
    out << "scroll step median ms: " << steps.at(steps.size() / 2) / 1000.0 << "\n";
    out << "scroll step p99 ms: " << steps.at(steps.size() * 99 / 100) / 1000.0 << "\n";
    out << "scroll step max ms: " << steps.last() / 1000.0 << "\n";
    out << "scroll steps over 16 ms: "
        << std::count_if(steps.cbegin(), steps.cend(), [](qint64 us) { return us > 16000; }) << "\n";
    return steps.size();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: bench_browse DATA-DIR tree|window|ecg|oxi\n";
        return 2;
    }
    initKzResources();
    FontSubstitutes::install();
    const QString dir = QFileInfo(args.at(1)).absoluteFilePath();
    const QString what = args.at(2);
    CfgSingleton()->setDataDir(dir);
    DbSingleton()->setDataDirectory(dir);
    const bool fresh = !QFileInfo::exists(dir + QStringLiteral("/db_kelvo.db"));
    if (!DbSingleton()->openDatabase() || (fresh && !makeData(dir)))
        return 1;

    QElapsedTimer timer;
    if (what == QLatin1String("tree")) {
        RecordTreeModel model;
        timer.start();
        model.build();
        out << "tree ms: " << timer.elapsed() << "\n";
        out << "tree devices: " << model.rowCount() << "\n";
    } else if (what == QLatin1String("window")) {
        timer.start();
        MainWindow window(DownloadOptions{dir});
        window.show();
        QCoreApplication::processEvents();
        window.repaint();
        out << "window shown ms: " << timer.elapsed() << "\n";
    } else if (what == QLatin1String("ecg") || what == QLatin1String("oxi")) {
        MyListWidget list;
        list.resize(1200, 800);
        RecordListController controller(&list);
        list.show();
        QCoreApplication::processEvents();
        const bool ecg = what == QLatin1String("ecg");
        timer.start();
        controller.setFilter(serialOf(ecg ? 0 : 1), QString(), ecg ? CheckType::Ecg : CheckType::Oximeter, QString());
        controller.fillList();
        QCoreApplication::processEvents();
        list.viewport()->repaint();
        out << "list rows: " << list.count() << "\n";
        out << "list shown ms: " << timer.elapsed() << "\n";
        // One item widget made from its stored record (rows far from the view, so none exists yet).
        QVector<qint64> makes;
        for (int row = list.count() / 2; row < list.count() / 2 + 20; ++row) {
            QElapsedTimer make;
            make.start();
            controller.itemAt(row);
            makes << make.nsecsElapsed() / 1000;
        }
        std::sort(makes.begin(), makes.end());
        out << "item made median ms: " << makes.at(makes.size() / 2) / 1000.0 << "\n";
        scrollThrough(list);
    } else {
        QTextStream(stderr) << "bench_browse: unknown case " << what << "\n";
        return 2;
    }
    out << "peak MB: " << peakKilobytes() / 1024.0 << "\n";
    return 0;
}
