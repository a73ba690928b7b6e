// Measures what the host side of the handheld link costs per HID report: XDumper2 copying a
// 10 MB large recording and 1,000 small files from a simulated monitor. A real full-speed
// HID link moves one report per millisecond; the host should use a small part of that.
//
//   bench_device_link [--runs N] [--small-size BYTES] [--wire-log]
//
// --wire-log: the same with every report written to the wire log (in the temporary folder).

#include "device/DeviceProtocol.h"
#include "device/XDumper2.h"
#include "device/hid/HidApi.h"
#include "device/hid/WireLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace DeviceProtocol;

namespace {

// One 10 MB file and 1,000 small files are the two loads compared; the small file size defaults to
// 2000 bytes.
constexpr int LargeSize = 10 * 1024 * 1024;
constexpr int SmallFiles = 1000;
constexpr int RequestReports = RequestSize / ReportDataSize; // 18
constexpr int ReplyReports = ReplySize / ReportDataSize;     // 10

// Deterministic filler: a linear congruential generator started from the seed keeps the top byte
// of each state. Every file's content therefore differs by seed and repeats across runs.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        bytes[i] = char(x >> 24);
    }
    return bytes;
}

// True only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A folder with a device.json of the given serial is one simulated monitor's image; the files in
// it are what the dumper copies.
bool makeImage(const QString &folder, const QString &serial)
{
    QDir().mkpath(folder);
    const QJsonObject device{{"model", 0}, {"serial", serial}, {"branchCode", ""}, {"swMajor", 1}, {"swMinor", 0}};
    return writeFile(folder + "/device.json", QJsonDocument(device).toJson());
}

// Reports of one single-file copy: start, data exchanges, end; each request 18, each reply 10.
qint64 smallFileReports(int size)
{
    // chunks is the size divided by FileChunkSize, rounded up. A file of exactly one chunk takes 3
    // exchanges (84 reports), and an empty one takes 2 exchanges (56 reports).
    const int chunks = (size + FileChunkSize - 1) / FileChunkSize;
    return qint64(chunks + 2) * (RequestReports + ReplyReports);
}

qint64 largeFileReports(int size, int blockCount)
{
    // Each data exchange brings blockCount replies, of which LargeDataOffset bytes are not file
    // data. With blockCount 4 a chunk costs 18 + 4 × 10 = 58 reports, plus 56 for start and end.
    const int chunk = blockCount * ReplySize - LargeDataOffset;
    const int chunks = (size + chunk - 1) / chunk;
    return 2 * qint64(RequestReports + ReplyReports) + qint64(chunks) * (RequestReports + blockCount * ReplyReports);
}

// The reports are computed from the sizes, not counted on the wire. bestMs is set to 1e12 where
// each Result is made, so the first run's time replaces it.
struct Result
{
    QString name;
    qint64 bytes = 0;
    qint64 reports = 0;
    double bestMs = 0;
};

void print(const Result &r)
{
    const double perSecond = r.reports / (r.bestMs / 1000.0);
    const double usPerReport = r.bestMs * 1000.0 / r.reports;
    // At one report per millisecond the link itself needs `reports` ms.
    const double budgetShare = 100.0 * r.bestMs / double(r.reports);
    // The link-bound rate divides the bytes by the link time in seconds, which is reports / 1000.
    const double linkKBs = r.bytes / 1024.0 / (r.reports / 1000.0);
    std::printf("%-22s %9lld reports %9.1f ms  %10.0f reports/s  %6.2f us/report  host %5.2f %% of link time"
                "  (link-bound rate %.1f KB/s)\n",
                qPrintable(r.name), static_cast<long long>(r.reports), r.bestMs, perSecond, usPerReport, budgetShare,
                linkKBs);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 3;
    int smallSize = 2000;
    const QStringList args = app.arguments();
    const bool wireLog = args.contains(QLatin1String("--wire-log"));
    // --runs and --small-size take the next argument; a value that is not a number, or is below 1,
    // becomes 1.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--runs"))
            runs = std::max(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--small-size"))
            smallSize = std::max(1, args.at(i + 1).toInt());
    }

#ifdef KZ_SIM_LIBRARY
    // The library named at build time is used unless KELVO_HID_LIBRARY already names one.
    if (qEnvironmentVariableIsEmpty("KELVO_HID_LIBRARY"))
        qputenv("KELVO_HID_LIBRARY", KZ_SIM_LIBRARY);
#endif
    qunsetenv("KELVO_SIM_TRACE");
    QTemporaryDir dir;
    // The support log and configuration of this run stay in the temporary folder.
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dir.filePath("share").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
    const QString large = dir.filePath("large");
    const QString small = dir.filePath("small");
    // Any file that cannot be written ends the run with exit code 1. The small files are named
    // f0000.dat to f0999.dat, each from its own seed.
    if (!makeImage(large, "BENCHL") || !makeImage(small, "BENCHS") ||
        !writeFile(large + "/waveFile", pattern(LargeSize, 1)))
        return 1;
    for (int i = 0; i < SmallFiles; ++i) {
        if (!writeFile(small + QStringLiteral("/f%1.dat").arg(i, 4, 10, QLatin1Char('0')), pattern(smallSize, i + 2)))
            return 1;
    }
    const QString out = dir.filePath("out");
    QDir().mkpath(out);

    // Checked only after the images exist, since without a loaded HID library no dumper can
    // identify a device.
    if (!HidApi::instance().isLoaded()) {
        std::fprintf(stderr, "no HID library (set KELVO_HID_LIBRARY to the simulator)\n");
        return 1;
    }
    std::printf("HID library: %s\n", qPrintable(HidApi::instance().libraryFile()));
    if (wireLog)
        WireLog::instance().start(WireLog::fileIn(dir.path()));
    std::printf("wire log: %s\n", wireLog ? "on" : "off");

    Result largeResult{QStringLiteral("10 MB large file"), LargeSize, largeFileReports(LargeSize, LargeBlockCount),
                       1e12};
    // The simulator's device folder is set to the image under test before the dumpers of that case
    // start.
    qputenv("KELVO_SIM_DEVICES", large.toLocal8Bit());
    for (int run = 0; run < runs; ++run) {
        // Each run uses a new dumper, and identification lies outside the timed part. A failed
        // identify exits with 2, and a short read exits with 3 (large file) or 4 (small files).
        XDumper2 dumper;
        DEVINFO info = DevInfo::zeroed();
        if (!dumper.identify(info))
            return 2;
        QElapsedTimer timer;
        timer.start();
        if (dumper.readLargeFile(out + "/waveFile", "waveFile", LargeBlockCount) != LargeSize)
            return 3;
        // Only the fastest run is kept.
        largeResult.bestMs = std::min(largeResult.bestMs, timer.nsecsElapsed() / 1e6);
        dumper.disconnectDevice();
    }

    Result smallResult{QStringLiteral("1,000 small files"), qint64(SmallFiles) * smallSize,
                       SmallFiles * smallFileReports(smallSize), 1e12};
    qputenv("KELVO_SIM_DEVICES", small.toLocal8Bit());
    for (int run = 0; run < runs; ++run) {
        XDumper2 dumper;
        DEVINFO info = DevInfo::zeroed();
        if (!dumper.identify(info))
            return 2;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < SmallFiles; ++i) {
            const QString name = QStringLiteral("f%1.dat").arg(i, 4, 10, QLatin1Char('0'));
            if (dumper.readFile(out + "/" + name, name) != smallSize)
                return 4;
        }
        smallResult.bestMs = std::min(smallResult.bestMs, timer.nsecsElapsed() / 1e6);
        dumper.disconnectDevice();
    }

    // The lines still queued count as well: the writer must keep up.
    QElapsedTimer drain;
    drain.start();
    // The flush runs whether or not the wire log was started; its time is reported only when it
    // was.
    WireLog::instance().flush();
    if (wireLog) {
        const double drainMs = drain.nsecsElapsed() / 1e6;
        int gaps = 0;
        qint64 bytes = 0;
        for (const QString &path : WireLog::filesIn(dir.path())) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray text = file.readAll();
                bytes += text.size();
                // Each " dropped " in the log text counts as one gap.
                gaps += text.count(" dropped ");
            }
        }
        std::printf("wire log: %.1f MB on disk, %.1f ms left to write after the last run, %d gaps\n", bytes / 1e6,
                    drainMs, gaps);
    }
    std::printf("best of %d runs; small files of %d bytes; the time includes the simulated device side\n", runs,
                smallSize);
    print(largeResult);
    print(smallResult);
    return 0;
}
