// Times the PDF of reports as the window and kelvo-cli write them, with peak memory and size.
//
//   QT_QPA_PLATFORM=offscreen bench_report DATA-DIR CASE OUT.pdf
//
// DATA-DIR is made on first use and reused: one device with a 30-second ECG record, a 5-minute
// one and 100 further 30-second ones, each with its detail file. CASE:
//   one       the report of the 30-second record (1 page)
//   five      the report of the 5-minute record (8 pages)
//   hundred   the 100 records in one PDF, as a selection of the list (100 pages)
// One case per process, so that each peak is its own. Prints "name: value" lines.

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/FontSubstitutes.h"
#include "records/CheckType.h"
#include "report/ReportDocument.h"
#include "res/ResourceInit.h"
#include "support/PeakMemory.h"
#include "support/RecordFixture.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace {

constexpr int Selection = 100;
const char *const Serial = "P0";

QTextStream out(stdout);

bool makeData(const QString &dir)
{
    const RecordFixture files(dir);
    if (!RecordFixture::storeDevice(Serial, 0))
        return false;
    QVector<EcgRecord> records;
    for (int i = 0; i < Selection + 2; ++i) {
        EcgRecord ecg;
        ecg.time = RecordFixture::at(i);
        ecg.way = 1;
        records << ecg;
        const int seconds = i == 1 ? 300 : 30;
        if (!files.writeDetailFile(Serial, ecg.time, RecordFixture::header(72, 96, 380, 410, 5, 0),
                                   RecordFixture::ecgSamples(seconds * 250, 60 + i % 40)))
            return false;
    }
    return DbSingleton()->insertEcg(Serial, records) == records.size();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "usage: bench_report DATA-DIR one|five|hundred OUT.pdf\n";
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

    QElapsedTimer timer;
    timer.start();
    const QVector<StoredRecord> stored = DbSingleton()->queryRecords(CheckType::Ecg, Serial); // newest first
    const QString what = args.at(2);
    QVector<StoredRecord> chosen;
    if (what == QLatin1String("one"))
        chosen << stored.last();
    else if (what == QLatin1String("five"))
        chosen << stored.at(stored.size() - 2);
    else if (what == QLatin1String("hundred"))
        chosen = stored.mid(0, Selection);
    const RecordItemViewBuilder::Settings settings = RecordItemViewBuilder::settingsFrom(*CfgSingleton());
    QVector<ReportRecord> reports;
    for (const StoredRecord &record : chosen)
        reports << ReportRecord::load(*DbSingleton(), record, settings);
    const Outcome written = reports.isEmpty() ? Outcome(Outcome::Status::Refused, QStringLiteral("unknown case"))
                                              : ReportDocument::writePdf(reports, args.at(3), QStringLiteral("bench"));
    if (!written.ok()) {
        QTextStream(stderr) << "bench_report: " << written.text() << "\n";
        return 1;
    }
    const qint64 bytes = QFileInfo(args.at(3)).size();
    out << "records: " << reports.size() << "\n";
    out << "pdf ms: " << timer.elapsed() << "\n";
    out << "pdf KB: " << bytes / 1024 << "\n";
    out << "peak MB: " << peakKilobytes() / 1024.0 << "\n";
    return 0;
}
