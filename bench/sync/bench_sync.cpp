// Downloads a generated model-0 monitor (1,000 records per list, a 24-hour Holter recording)
// through the simulated HID library and synchronises it, timing each part:
//   - download: process CPU (host and simulator together, so an upper bound for the host)
//     against the link budget of a real monitor, one HID report per millisecond;
//   - synchronisation: the record store step and the file placement, wall and CPU time, each
//     started with the disk flushed;
//   - the same rows loaded by the sqlite3 shell into an empty database of the same schema,
//     one transaction per table.
//
//   bench_sync [--dir DIR] [--records N] [--holter-minutes M] [--keep]

#include "common/Constants.h"
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "device/DeviceManager.h"
#include "device/KelvoDevice.h"
#include "records/CheckType.h"
#include "records/DeviceInfo.h"
#include "sync/DownloadFolder.h"
#include "sync/StrategyFactory.h"
#include "sync/SyncStrategy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// One HID report per millisecond; a request is 18 reports, a reply 10, a large reply 100.
constexpr double MsPerReport = 1.0;
constexpr int ExchangeReports = 28;
constexpr int ChunkBytes = 635;
constexpr int LargeChunkBytes = 6395;
constexpr int LargeExchangeReports = 118;

struct Clock
{
    QElapsedTimer wall;
    double cpuStart = 0;
    double childStart = 0;

    static double cpu(int who)
    {
        rusage usage{};
        getrusage(who, &usage);
        return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    void start()
    {
        cpuStart = cpu(RUSAGE_SELF);
        childStart = cpu(RUSAGE_CHILDREN);
        wall.start();
    }
    double wallMs() const { return wall.nsecsElapsed() / 1e6; }
    double cpuMs() const { return (cpu(RUSAGE_SELF) - cpuStart) * 1000; }
    double childCpuMs() const { return (cpu(RUSAGE_CHILDREN) - childStart) * 1000; }
};

// Reports a real monitor needs for the files of a finished download folder.
qint64 linkReports(const QString &folder, int *files, qint64 *bytes)
{
    qint64 reports = 3 * ExchangeReports; // identify, branch code, file count
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files)) {
        if (info.fileName() == QLatin1String(kz::DeviceInfoFileName))
            continue;
        ++*files;
        *bytes += info.size();
        if (info.fileName() == QLatin1String("waveFile"))
            reports +=
                2 * ExchangeReports + (info.size() + LargeChunkBytes - 1) / LargeChunkBytes * LargeExchangeReports;
        else
            reports += (2 + (info.size() + ChunkBytes - 1) / ChunkBytes) * ExchangeReports;
    }
    return reports;
}

QString runSqlite(const QStringList &args, const QByteArray &input, bool *ok)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), args);
    process.write(input);
    process.closeWriteChannel();
    *ok = process.waitForFinished(-1) && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The inserts of a dump, one transaction per table, as the record store writes one per list.
QByteArray insertScript(const QString &dump, int *rows)
{
    QByteArray script;
    QString table;
    for (const QString &line : dump.split('\n')) {
        if (!line.startsWith(QLatin1String("INSERT INTO ")))
            continue;
        const QString name = line.section(' ', 2, 2);
        if (name != table) {
            if (!table.isEmpty())
                script += "COMMIT;\n";
            script += "BEGIN;\n";
            table = name;
        }
        script += line.toUtf8() + '\n';
        ++*rows;
    }
    if (!table.isEmpty())
        script += "COMMIT;\n";
    return script;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QString base = QDir::tempPath();
    int records = 1000;
    int holterMinutes = 1440;
    bool keep = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--dir" && i + 1 < args.size())
            base = args[++i];
        else if (args[i] == "--records" && i + 1 < args.size())
            records = args[++i].toInt();
        else if (args[i] == "--holter-minutes" && i + 1 < args.size())
            holterMinutes = args[++i].toInt();
        else if (args[i] == "--keep")
            keep = true;
        else {
            out << "usage: bench_sync [--dir DIR] [--records N] [--holter-minutes M] [--keep]\n";
            return 2;
        }
    }
#ifndef KZ_SIM_LIBRARY
    out << "bench_sync needs the simulator (sim/hidsim, sim/devsim) in the build\n";
    return 1;
#else
    QTemporaryDir work(base + "/bench_sync_XXXXXX");
    if (!work.isValid()) {
        out << "cannot make a folder in " << base << ": " << work.errorString() << "\n";
        return 1;
    }
    work.setAutoRemove(!keep);
    const QString image = work.path() + "/image";
    const QString dataDir = work.path() + "/data";
    QProcess devsim;
    devsim.start(QStringLiteral(KZ_DEVSIM),
                 {"make", "--model", "0", "--serial", "KZBENCH01", "--out", image, "--users", "2", "--records",
                  QString::number(records), "--holter-minutes", QString::number(holterMinutes)});
    if (!devsim.waitForFinished(-1) || devsim.exitCode() != 0) {
        out << "kelvo-devsim failed: " << devsim.readAllStandardError() << "\n";
        return 1;
    }
    qputenv("KELVO_HID_LIBRARY", KZ_SIM_LIBRARY);
    qputenv("KELVO_SIM_DEVICES", image.toLocal8Bit());
    qunsetenv("KELVO_SIM_TRACE");
    overrideDataDir(dataDir);
    DbSingleton()->setDataDirectory(CfgSingleton()->getDataDir());
    DbSingleton()->openDatabase(); // the schema is applied before anything is timed

    DeviceManager manager(DeviceManager::defaultCandidates(), false);
    manager.refreshNow();
    if (manager.devices().size() != 1) {
        out << "the simulated monitor was not adopted\n";
        return 1;
    }

    // Download.
    QEventLoop loop;
    QString folder;
    QObject::connect(&manager, &DeviceManager::deviceDownloadEnd, &loop, [&](DEVINFO, QString path) {
        folder = path;
        loop.quit();
    });
    Clock download;
    download.start();
    manager.downloadDevice(0, DownloadOptions{dataDir});
    loop.exec();
    const double downloadWall = download.wallMs();
    const double downloadCpu = download.cpuMs();
    if (folder.isEmpty()) {
        out << "the download failed\n";
        return 1;
    }
    int files = 0;
    qint64 bytes = 0;
    const qint64 reports = linkReports(folder, &files, &bytes);

    // Synchronisation: the importer's steps, timed one by one. Each timed step starts with the
    // disk flushed, so that none pays for the writes of the one before (the download's files).
    ::sync();
    Clock syncDb;
    syncDb.start();
    DeviceInfo info;
    QString branchCode;
    DeviceInfo::readDeviceFile(folder + kz::DeviceInfoFileName, &info, &branchCode);
    DbSingleton()->insertDevice(info, branchCode);
    const std::shared_ptr<SyncStrategy> strategy = createSyncStrategy(*DbSingleton(), info.hwMajor);
    strategy->setSerialNumber(info.serialNumber());
    strategy->setModelCode(info.hwMajor);
    strategy->sync(folder);
    const double dbWall = syncDb.wallMs();
    const double dbCpu = syncDb.cpuMs();
    ::sync();
    Clock place;
    place.start();
    const int placed = DownloadFolder::placeFiles(folder, dataDir + "/" + info.serialNumber() + "/");
    QDir(folder).removeRecursively();
    const double placeWall = place.wallMs();
    const double placeCpu = place.cpuMs();

    // The same rows through the sqlite3 shell.
    bool ok = false;
    const QString dbPath = dataDir + "/" + kz::DbFileName;
    const QString schema = runSqlite({dbPath, ".schema"}, QByteArray(), &ok);
    const QString dump = ok ? runSqlite({dbPath, ".dump"}, QByteArray(), &ok) : QString();
    int rows = 0;
    const QByteArray script = insertScript(dump, &rows);
    const QString shellDb = work.path() + "/shell.db";
    runSqlite({shellDb}, schema.toUtf8(), &ok);
    ::sync();
    Clock shell;
    shell.start();
    runSqlite({shellDb}, script, &ok);
    const double shellWall = shell.wallMs();
    const double shellCpu = shell.childCpuMs();

    const double budgetMs = reports * MsPerReport;
    out << QStringLiteral("image: model 0, %1 records per list, %2-minute Holter recording\n")
               .arg(records)
               .arg(holterMinutes);
    out << QStringLiteral("download: %1 files, %2 bytes, %3 HID reports -> link budget %4 s\n")
               .arg(files)
               .arg(bytes)
               .arg(reports)
               .arg(budgetMs / 1000, 0, 'f', 1);
    out << QStringLiteral("download: wall %1 ms, CPU %2 ms (host + simulator) = %3 % of the link budget\n")
               .arg(downloadWall, 0, 'f', 0)
               .arg(downloadCpu, 0, 'f', 0)
               .arg(100 * downloadCpu / budgetMs, 0, 'f', 2);
    out << QStringLiteral("sync, record store: %1 users, %2 records; wall %3 ms, CPU %4 ms\n")
               .arg(strategy->report().users)
               .arg(strategy->report().totalRecords())
               .arg(dbWall, 0, 'f', 0)
               .arg(dbCpu, 0, 'f', 0);
    out << QStringLiteral("sync, file placement: %1 files; wall %2 ms, CPU %3 ms\n")
               .arg(placed)
               .arg(placeWall, 0, 'f', 0)
               .arg(placeCpu, 0, 'f', 0);
    out << QStringLiteral("sqlite3 shell, same %1 rows, one transaction per table: wall %2 ms, CPU %3 ms%4\n")
               .arg(rows)
               .arg(shellWall, 0, 'f', 0)
               .arg(shellCpu, 0, 'f', 0)
               .arg(ok ? QString() : QStringLiteral(" (FAILED)"));
    out << QStringLiteral("sync record store / shell: %1 x wall, %2 x CPU; whole sync / shell: %3 x wall\n")
               .arg(dbWall / shellWall, 0, 'f', 2)
               .arg(dbCpu / shellCpu, 0, 'f', 2)
               .arg((dbWall + placeWall) / shellWall, 0, 'f', 2);
    if (keep)
        out << "kept: " << work.path() << "\n";
    return 0;
#endif
}
