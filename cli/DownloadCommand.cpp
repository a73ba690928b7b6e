/*
 * The download subcommand downloads attached monitors through DownloadSession and stores what each
 * holds. run parses --serial or --all, which exclude each other, refreshes a DeviceManager once
 * and picks the device: the one with that serial, the only one attached, or every one with --all.
 * downloadOne builds the download options from the configuration and ties the session's file and
 * byte signals to a ProgressPrinter. It then blocks in a local event loop until the session emits
 * finished, and prints the import summary and any error. With --all, a failing monitor does not
 * stop the rest, but the exit status becomes 1.
 */
#include "cli/CliCommand.h"
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "device/DeviceManager.h"
#include "device/KelvoDevice.h"
#include "sync/DownloadSession.h"
#include "sync/ImportSummary.h"

#include <QEventLoop>
#include <QObject>

#include <cstdio>
#include <unistd.h>

namespace {

// File and byte progress: one redrawn bar on a terminal, plain lines in a log or a pipe.
class ProgressPrinter
{
public:
    // The caller decides whether out is a terminal.
    ProgressPrinter(QTextStream &stream, bool terminal) : out(stream), isTerminal(terminal) {}

    void files(int done, int total)
    {
        // Repeated identical counts are dropped, so a log gets no duplicate lines.
        if (done == filesDone && total == filesTotal)
            return;
        filesDone = done;
        filesTotal = total;
        if (isTerminal)
            redraw();
        else
            out << "files " << done << "/" << total << "\n" << Qt::flush;
    }

    void bytes(int current, int total)
    {
        bytesCurrent = current;
        bytesTotal = total;
        // The product is taken in qint64 because current*100 overflows int for large files:
        // 30,000,000 bytes gives 3,000,000,000. A total of 0 gives 0 percent instead of a division
        // by zero.
        const int percent = total > 0 ? int(qint64(current) * 100 / total) : 0;
        if (isTerminal) {
            // The bar is redrawn on each new percent, and at 0 so that a new file shows at once.
            if (percent != lastPercent || current == 0)
                redraw();
        } else if (total >= PlainLineMinimum && percent / 10 != lastPercent / 10) {
            // Only large files get byte lines, one per tenth.
            out << "bytes " << current << "/" << total << "\n" << Qt::flush;
        }
        // Kept across files, so the next file's first call compares against the previous file's
        // last percent.
        lastPercent = percent;
    }

    void finish()
    {
        // The bar line is ended only if one was drawn, so plain output gets no extra blank line.
        if (isTerminal && drawn)
            out << "\n" << Qt::flush;
    }

    // "done/total" of the last file progress: files, or records for the Travix line.
    QString filesText() const { return QStringLiteral("%1/%2").arg(qMax(0, filesDone)).arg(qMax(0, filesTotal)); }

private:
    static constexpr int PlainLineMinimum = 65536;
    static constexpr int BarWidth = 30;

    void redraw()
    {
        // With 3 of 8 files, filled is 90/8 = 11 '#' and 19 '.'; qBound keeps it within the bar if
        // done exceeds total, and the guard leaves the -1 start values at 0.
        const int filled = filesTotal > 0 ? qBound(0, filesDone * BarWidth / filesTotal, BarWidth) : 0;
        // "\r" rewrites the same line; the trailing spaces cover what is left of a longer previous
        // line.
        out << "\r[" << QString(filled, QLatin1Char('#')) << QString(BarWidth - filled, QLatin1Char('.')) << "] "
            << filesDone << "/" << filesTotal << " files, " << bytesCurrent << "/" << bytesTotal << " bytes   "
            << Qt::flush;
        drawn = true;
    }

    QTextStream &out;
    bool isTerminal;
    bool drawn = false;
    // -1 means no file progress yet, so the first files() call, even (0, 0), counts as a change;
    // filesText clamps it to 0.
    int filesDone = -1;
    int filesTotal = -1;
    int bytesCurrent = 0;
    int bytesTotal = 0;
    int lastPercent = -1;
};

} // namespace

// Downloads one attached monitor (or each in turn) and stores what it holds, as the sync dialog does.
class DownloadCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("download"); }
    QString summary() const override { return QStringLiteral("download an attached monitor and store its records"); }
    QString usage() const override
    {
        return QStringLiteral("kelvo-cli [--data-dir DIR] download [--serial SN | --all]\n"
                              "Finds the attached monitors, downloads the one with serial number SN (or the only one,\n"
                              "or with --all every one in turn), stores its users and records and moves its detail,\n"
                              "voice and Holter files into the data directory. Shows file and byte progress, then a\n"
                              "summary per monitor. With --all the exit status is 1 when any monitor failed.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        parser.addOptions(
            {{QStringLiteral("serial"), QString(), QStringLiteral("SN")}, {QStringLiteral("all"), QString()}});
        if (!parseArguments(parser, args, err))
            return cli::UsageError;
        const QString serial = parser.value(QStringLiteral("serial"));
        const bool all = parser.isSet(QStringLiteral("all"));
        // --serial and --all exclude each other.
        if (all && !serial.isEmpty()) {
            // The one given second is the one too many.
            const QStringList given = parser.optionNames();
            // optionNames lists the options in the order given: with "--serial X --all", "all"
            // comes later, so --all is the one reported.
            const bool allSecond = given.indexOf(QStringLiteral("all")) > given.indexOf(QStringLiteral("serial"));
            err << "kelvo-cli download: unexpected argument " << (allSecond ? "--all" : "--serial") << "\n";
            return cli::UsageError;
        }

        DeviceManager manager(DeviceManager::defaultCandidates(), false);
        manager.refreshNow();
        const QList<std::shared_ptr<KelvoDevice>> devices = manager.devices();
        int index = -1;
        QStringList found;
        // Every serial is collected for the error line, and index marks the requested one.
        for (int i = 0; i < devices.size(); ++i) {
            found << devices.at(i)->serialNumber();
            if (!serial.isEmpty() && devices.at(i)->serialNumber() == serial)
                index = i;
        }
        // Checked before any mode is chosen, so no monitor is a failure with or without --all.
        if (devices.isEmpty()) {
            err << "kelvo-cli download: no monitor found\n";
            return cli::Failure;
        }
        if (all) {
            int status = cli::Ok;
            // Each monitor is tried even after one fails.
            for (const std::shared_ptr<KelvoDevice> &device : devices) {
                if (downloadOne(manager, device, out, err) != cli::Ok)
                    status = cli::Failure;
            }
            return status;
        }
        // Without --serial, a single attached monitor is taken.
        if (serial.isEmpty() && devices.size() == 1)
            index = 0;
        if (index < 0) {
            if (serial.isEmpty())
                err << "kelvo-cli download: several monitors attached, choose one with --serial: ";
            else
                err << "kelvo-cli download: no monitor with serial number " << serial << "; attached: ";
            err << found.join(QStringLiteral(", ")) << "\n";
            // Several monitors without --serial is a usage error (2); a named serial that is not
            // attached is a failure (1).
            return serial.isEmpty() ? cli::UsageError : cli::Failure;
        }

        return downloadOne(manager, devices.at(index), out, err);
    }

private:
    static int downloadOne(DeviceManager &manager, const std::shared_ptr<KelvoDevice> &device, QTextStream &out,
                           QTextStream &err)
    {
        out << "downloading " << device->displayName() << "\n" << Qt::flush;
        // The process's stdout is tested, not the stream out itself.
        ProgressPrinter progress(out, isatty(fileno(stdout)) != 0);
        DownloadOptions options;
        options.dataDirectory = CfgSingleton()->getDataDir();
        options.chineseEdition = CfgSingleton()->isChineseEdition();
        // MiB is turned into bytes in qint64: 4096 MiB is 4294967296, beyond int.
        options.archiveLimit = qint64(CfgSingleton()->getArchiveLimitMiB()) * 1024 * 1024;
        // The session works through the same manager whose refresh found device.
        DownloadSession session(&manager, *DbSingleton(), options);
        QObject::connect(&session, &DownloadSession::fileProgress,
                         [&progress](int done, int total) { progress.files(done, total); });
        QObject::connect(&session, &DownloadSession::byteProgress,
                         [&progress](int current, int total) { progress.bytes(current, total); });
        // The session reports through signals, so exec() blocks here until the finished handler
        // quits the loop. The handlers capture these locals by reference, and the locals outlive
        // exec().
        QEventLoop loop;
        DownloadImportResult result;
        QObject::connect(&session, &DownloadSession::finished, [&](const DownloadImportResult &ended) {
            result = ended;
            loop.quit();
        });
        // When start fails the loop is never entered, so nothing waits for a finished that will
        // not come.
        if (!session.start(device)) {
            err << "kelvo-cli download: " << device->serialNumber() << " is no longer attached\n";
            return cli::Failure;
        }
        loop.exec();
        // The bar line is closed before the summary, so the summary starts on a fresh line.
        progress.finish();

        // Nothing was downloaded; the error goes through storeFailure so that a server that
        // stopped answering is named as such.
        if (!result.downloaded) {
            err << "kelvo-cli download: " << device->serialNumber() << ": " << cli::storeFailure(result.error())
                << "\n";
            return cli::Failure;
        }
        // A summary may be printed even when the result is not ok, and the error then follows it.
        if (result.hasSomethingToShow()) {
            // The files count is whatever the last file progress reported.
            out << "downloaded: " << progress.filesText() << "\n";
            for (const QString &line : ImportSummary::lines(result))
                out << line << "\n";
        }
        if (!result.ok()) {
            err << "kelvo-cli download: " << cli::storeFailure(result.error()) << "\n";
            return cli::Failure;
        }
        return cli::Ok;
    }
};

KZ_REGISTER_CLI_COMMAND(DownloadCommand)
