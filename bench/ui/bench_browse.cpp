// Times what a clinician waits for when browsing a clinic's records: the record tree, filling
// the list for one node, and scrolling that list from top to bottom; with the peak memory.
//
//   QT_QPA_PLATFORM=offscreen bench_browse DATA-DIR CASE [--records N] [--busy]
//
// DATA-DIR is made on first use and reused: 10 devices, N records (default 200,000); device B00
// holds 2,000 ECG records with 30-second detail files, B01 20,000 oximeter records, the rest
// spread over the other types and devices. CASE is one of:
//   tree    build the tree model as the window does (all devices, types, users, counts)
//   window  open the main window on that data directory and paint it once
//   ecg     fill the list with B00's 2,000 ECG records and show it, then scroll it through
//   oxi     the same with B01's 20,000 oximeter records
//   one     a data directory of its own (made on first use) whose N records (default
//           1,000,000) are all oximeter records of device B00: open that one list, scroll its
//           first 2,000 steps and jump through it 200 times with the scroll bar
// --busy keeps another core busy (a thread that only counts) while the case runs: the list must
// hold its frames when the machine is not quiet. One case per process, so that each peak is its
// own. Prints "name: value" lines; open is the time from choosing the list to its first screen.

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
#include <atomic>
#include <climits>
#include <thread>

namespace {

constexpr int Devices = 10;
int totalRecords = 200000;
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
        const int share = (totalRecords - EcgRecords - OxiRecords) / (Devices - 2) / 5;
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

// The one-list directory: every record an oximeter record of B00.
bool makeOneList(int count)
{
    if (!RecordFixture::storeDevice(serialOf(0), 0))
        return false;
    int stored = 0;
    // In slices, so that making a million records holds no million at once.
    constexpr int Slice = 50000;
    for (int first = 0; first < count; first += Slice) {
        stored += insertOxi(DbSingleton(), serialOf(0),
                            timed<OxiRecord>(qMin(Slice, count - first), first, [](OxiRecord &r, int i) {
                                r.spo2 = qint8(90 + i % 10);
                                r.pr = quint8(60 + i % 40);
                            }));
    }
    out << "records stored: " << stored << "\n";
    return stored == count;
}

// Moves the scroll bar to each value in turn, each step painted as the event loop would.
void timeSteps(MyListWidget &list, const QVector<int> &values, const char *name)
{
    QScrollBar *bar = list.verticalScrollBar();
    QVector<qint64> steps;
    QElapsedTimer total;
    total.start();
    for (int value : values) {
        QElapsedTimer step;
        step.start();
        bar->setValue(value);
        QCoreApplication::processEvents();
        list.viewport()->repaint();
        // What the event loop does after each step: the widgets given back are freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        steps << step.nsecsElapsed() / 1000;
    }
    if (steps.isEmpty())
        return;
    std::sort(steps.begin(), steps.end());
    out << name << " steps: " << steps.size() << "\n";
    out << name << " total ms: " << total.elapsed() << "\n";
    out << name << " step median ms: " << steps.at(steps.size() / 2) / 1000.0 << "\n";
    out << name << " step p99 ms: " << steps.at(steps.size() * 99 / 100) / 1000.0 << "\n";
    out << name << " step max ms: " << steps.last() / 1000.0 << "\n";
    out << name
        << " steps over 16 ms: " << std::count_if(steps.cbegin(), steps.cend(), [](qint64 us) { return us > 16000; })
        << "\n";
}

// One wheel notch (3 lines of 20 px in a per-pixel list) a step, at most maxSteps.
void scrollThrough(MyListWidget &list, int maxSteps)
{
    QVector<int> values;
    for (int value = 0; value <= list.verticalScrollBar()->maximum() && values.size() < maxSteps; value += 60)
        values << value;
    timeSteps(list, values, "scroll");
}

// The scroll bar dragged to 200 places spread over the list, back and forth.
void jumpThrough(MyListWidget &list)
{
    const int maximum = list.verticalScrollBar()->maximum();
    QVector<int> values;
    for (int i = 0; i < 200; ++i)
        values << int(qint64(maximum) * ((i * 37) % 200) / 199);
    timeSteps(list, values, "jump");
}

// Shows the list of a filter: from the choice until its first screen is painted.
void openList(RecordListController &controller, MyListWidget &list, const QString &serial, int checkType)
{
    QElapsedTimer timer;
    timer.start();
    controller.setFilter(serial, QString(), checkType, QString());
    controller.fillList();
    out << "list asked ms: " << timer.elapsed() << "\n";
    while (controller.isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    list.viewport()->repaint();
    out << "list rows: " << list.count() << "\n";
    out << "list shown ms: " << timer.elapsed() << "\n";
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int records = args.indexOf(QStringLiteral("--records"));
    const bool busy = args.contains(QStringLiteral("--busy"));
    if (args.size() != 3 + (records > 0 ? 2 : 0) + (busy ? 1 : 0) || records == args.size() - 1) {
        QTextStream(stderr) << "usage: bench_browse DATA-DIR tree|window|ecg|oxi|one [--records N] [--busy]\n";
        return 2;
    }
    initKzResources();
    FontSubstitutes::install();
    const QString dir = QFileInfo(args.at(1)).absoluteFilePath();
    const QString what = args.at(2);
    if (!QStringList({"tree", "ecg", "oxi", "one"}).contains(what)) {
        QTextStream(stderr) << "bench_browse: unknown case " << what << "\n";
        return 2;
    }
    const bool one = what == QLatin1String("one");
    totalRecords = records > 0 ? args.at(records + 1).toInt() : one ? 1000000 : 200000;
    CfgSingleton()->setDataDir(dir);
    DbSingleton()->setDataDirectory(dir);
    const bool fresh = !QFileInfo::exists(dir + QStringLiteral("/db_kelvo.db"));
    if (!DbSingleton()->openDatabase() || (fresh && !(one ? makeOneList(totalRecords) : makeData(dir))))
        return 1;
    std::atomic<bool> done{false};
    std::thread spinner;
    if (busy) {
        spinner = std::thread([&done] {
            volatile quint64 count = 0;
            while (!done.load(std::memory_order_relaxed))
                count = count + 1;
        });
    }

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
    } else if (what == QLatin1String("ecg") || what == QLatin1String("oxi") || one) {
        MyListWidget list;
        list.resize(1200, 800);
        RecordListController controller(&list);
        list.show();
        QCoreApplication::processEvents();
        const bool ecg = what == QLatin1String("ecg");
        openList(controller, list, serialOf(ecg || one ? 0 : 1), ecg ? CheckType::Ecg : CheckType::Oximeter);
        out << "open peak MB: " << peakKilobytes() / 1024.0 << "\n";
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
        scrollThrough(list, one ? 2000 : INT_MAX);
        if (one)
            jumpThrough(list);
    }
    done = true;
    if (spinner.joinable())
        spinner.join();
    out << "peak MB: " << peakKilobytes() / 1024.0 << "\n";
    return 0;
}
