// Times the Daily Check list of a model-53 monitor with 9,000 records as a clinician meets it:
// a click on its node (until the list is shown, and until both filter boxes are filled with the
// values worked out beside it) and each choice in a filter box. For comparison, the same filter
// values worked out as a full item view per record (every detail file read whole), twice, as the
// boxes were once filled.
//
//   QT_QPA_PLATFORM=offscreen bench_dailyfilter DATA-DIR
//
// DATA-DIR is made on first use and reused: device V53 (model 53) with 9,000 Daily Checks of
// users A and B, each with a 30-second detail file. Prints "name: value" lines (medians of 5).

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/DailyCheckFilterKeys.h"
#include "presentation/FontSubstitutes.h"
#include "presentation/RecordItemViewBuilder.h"
#include "records/CheckType.h"
#include "res/ResourceInit.h"
#include "support/PeakMemory.h"
#include "support/RecordFixture.h"
#include "support/TypedRecords.h"
#include "ui/records/MyListWidget.h"
#include "ui/records/RecordListController.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

constexpr int Records = 9000;
const QString Serial = QStringLiteral("V53");

QTextStream out(stdout);

bool makeData(const QString &dir)
{
    if (!RecordFixture::storeDevice(Serial, 53))
        return false;
    const User owner = RecordFixture::user(Serial, QStringLiteral(" "), QString(), 0, QDate(1980, 1, 1));
    if (DbSingleton()->insertUsers(Serial, {owner}) != 1)
        return false;
    const QVector<qint16> wave = RecordFixture::ecgSamples(7500);
    const RecordFixture files(dir);
    QVector<DailyCheckRecord> dailies(Records);
    // Pulse results: regular, irregular, fast, slow, poor signal.
    const int results[] = {0, 4, 1, 2, 0xFF};
    for (int i = 0; i < Records; ++i) {
        dailies[i].time = RecordFixture::at(i);
        dailies[i].bpFlag = quint8(1 + i % 2);
        dailies[i].spo2 = 97;
        if (!files.writeDetailFile(Serial, dailies[i].time,
                                   RecordFixture::header(70, 90, 370, 400, 0, results[i % 5], 2), wave, true))
            return false;
    }
    return insertDailyCheck(DbSingleton(), Serial, owner.userId, dailies) == Records;
}

// Of nanosecond runs, in ms.
double median(QVector<qint64> runs)
{
    std::sort(runs.begin(), runs.end());
    return runs.at(runs.size() / 2) / 1e6;
}

double medianMs(const std::function<void()> &step)
{
    QVector<qint64> runs;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        runs << timer.nsecsElapsed();
    }
    return median(runs);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: bench_dailyfilter DATA-DIR\n";
        return 2;
    }
    initKzResources();
    FontSubstitutes::install();
    const QString dir = QFileInfo(args.at(1)).absoluteFilePath();
    CfgSingleton()->setDataDir(dir);
    DbSingleton()->setDataDirectory(dir);
    const bool fresh = !QFileInfo::exists(dir + QStringLiteral("/db_kelvo.db"));
    if (!DbSingleton()->openDatabase() || (fresh && !makeData(dir)))
        return 1;

    MyListWidget list;
    list.resize(1200, 800);
    RecordListController controller(&list);
    list.show();
    QCoreApplication::processEvents();

    // What a click on the node does: the list is shown, and the filter boxes are filled when
    // their values come from the controller's worker (as the window fills them).
    QComboBox resultBox;
    QComboBox userBox;
    bool filled = false;
    QObject::connect(&controller, &RecordListController::filterValuesReady, [&] {
        resultBox.clear();
        resultBox.addItems(controller.filterKeys().resultChoices());
        userBox.clear();
        userBox.addItems(controller.filterKeys().userChoices());
        filled = true;
    });
    using Choice = DailyCheckFilterKeys::Choice;
    QVector<qint64> shownRuns;
    QVector<qint64> filledRuns;
    for (int run = 0; run < 5; ++run) {
        filled = false;
        QElapsedTimer timer;
        timer.start();
        controller.setFilter(Serial, QString(), CheckType::DailyCheck, QString());
        controller.fillList();
        QCoreApplication::processEvents();
        shownRuns << timer.nsecsElapsed();
        while (!filled)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        filledRuns << timer.nsecsElapsed();
    }
    const QStringList results = controller.filterKeys().resultTexts();
    const QStringList letters = controller.filterKeys().userLetters();
    out << "records: " << controller.recordCount() << "\n";
    out << "result texts: " << results.join(QStringLiteral(", ")) << "\n";
    out << "user letters: " << letters.join(QStringLiteral(", ")) << "\n";
    out << "node clicked, list shown ms: " << median(shownRuns) << "\n";
    out << "node clicked, filter boxes filled ms: " << median(filledRuns) << "\n";
    out << "filter user A ms: " << medianMs([&] {
        controller.applyFilter(Choice::fromTexts(DailyCheckFilterKeys::allResultsText(), QStringLiteral("A")));
    }) << "\n";
    out << "filter user A and " << results.value(1) << " ms: "
        << medianMs([&] { controller.applyFilter(Choice::fromTexts(results.value(1), QStringLiteral("A"))); }) << "\n";
    out << "filter cleared ms: " << medianMs([&] {
        controller.applyFilter(
            Choice::fromTexts(DailyCheckFilterKeys::allResultsText(), DailyCheckFilterKeys::allUsersText()));
    }) << "\n";

    // Its parts: the records from the store, and the filter values alone.
    QVector<StoredRecord> records;
    out << "store query ms: "
        << medianMs([&] { records = DbSingleton()->queryRecords(CheckType::DailyCheck, Serial, QString()); }) << "\n";
    out << "filter values ms: " << medianMs([&] { DailyCheckFilterKeys keys(dir, records); }) << "\n";

    // The former way: a full item view per record (detail file read whole), once per box.
    const RecordItemViewBuilder builder(RecordItemViewBuilder::settingsFrom(*CfgSingleton()));
    QElapsedTimer former;
    former.start();
    int seen = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (const StoredRecord &record : records)
            seen += builder.build(record, 53, RecordItemViewBuilder::placeholderUser()).results.size();
    }
    out << "full item view per record, twice ms: " << former.nsecsElapsed() / 1e6 << " (" << seen << ")\n";
    out << "peak MB: " << peakKilobytes() / 1024.0 << "\n";
    return 0;
}
