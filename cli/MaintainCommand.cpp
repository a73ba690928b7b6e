/*
 * Implements the "maintain" command: run opens the store, runs the integrity check and stops with
 * exit 1 unless it reports "ok", then runs ANALYZE. It vacuums only when
 * StoreMaintenance::worthVacuum accepts the figures taken before any step. The vacuum goes through
 * vacuumAlone, which refuses while another user holds the data directory. Whether or not the
 * vacuum happened, run prints the file size and the pages freed, comparing the first figures with
 * new ones, and the elapsed time.
 */
#include "cli/CliCommand.h"
#include "cli/DataDirAlone.h"
#include "common/config/Config.h"
#include "db/DbOperator.h"

#include <QDir>
#include <QElapsedTimer>

namespace {

// Converts bytes to MiB with one decimal: 1572864 bytes gives "1.5 MiB".
QString mebibytes(qint64 bytes)
{
    return QStringLiteral("%1 MiB").arg(double(bytes) / (1024 * 1024), 0, 'f', 1);
}

} // namespace

// Upkeep of the record store: its integrity check, the planner's statistics, and a vacuum when
// the free pages are worth it, with the figures before and after.
class MaintainCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("maintain"); }
    QString summary() const override
    {
        return QStringLiteral("check the database, refresh its statistics, vacuum it when worth it");
    }
    QString usage() const override
    {
        // %1 is replaced by the minimum free percentage and %2 by the minimum free size in MiB, in
        // that order.
        return QStringLiteral(
                   "kelvo-cli [--data-dir DIR] maintain\n"
                   "Runs SQLite's integrity check on the database, then ANALYZE (the statistics the queries\n"
                   "choose their indexes by), then VACUUM when the free pages are at least %1% of the file and\n"
                   "at least %2: the file is rewritten without them. Prints what it did, the file's size before\n"
                   "and after, the pages freed and the time taken. A database that fails the check is left\n"
                   "alone (exit 1). The vacuum is refused while the program or another kelvo-cli command uses\n"
                   "the data directory (exit 1); the check and the statistics are done all the same.")
            .arg(StoreMaintenance::MinFreePercent)
            .arg(mebibytes(StoreMaintenance::MinFreeBytes));
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        if (!parseArguments(parser, args, err))
            return cli::UsageError;
        if (!openStore(err))
            return cli::Failure;
        QElapsedTimer clock;
        // Started before the first figures, so the reported time covers the check, ANALYZE and any
        // vacuum.
        clock.start();
        DbOperator *store = DbSingleton();
        // Taken before anything changes; the vacuum decision and the before/after comparison both
        // use these figures.
        const StoreFigures before = store->storeFigures();
        const QString check = store->integrityCheck();
        out << "integrity check: " << check << "\n";
        // Any text other than exactly "ok" counts as a failure. Returning here means neither
        // ANALYZE nor VACUUM runs.
        if (check != QLatin1String("ok")) {
            err << "kelvo-cli maintain: the database failed its integrity check; nothing was changed\n";
            return cli::Failure;
        }
        if (!store->analyze()) {
            err << "kelvo-cli maintain: ANALYZE failed (see the log)\n";
            return cli::Failure;
        }
        out << "analyze: done\n";
        out << "free pages: " << before.freePages << " of " << before.pages << " (" << mebibytes(before.freeBytes())
            << ")\n";
        int result = cli::Ok;
        // The thresholds are printed with the refusal so the user sees why no vacuum was done.
        if (!StoreMaintenance::worthVacuum(before)) {
            out << "vacuum: not needed (worth it from " << StoreMaintenance::MinFreePercent << "% of the file and "
                << mebibytes(StoreMaintenance::MinFreeBytes) << " free)\n";
        } else {
            // A refused or failed vacuum makes the result Failure, but the size and page figures
            // below are still printed.
            result = vacuumAlone(out, err);
        }
        const StoreFigures after = store->storeFigures();
        out << "size: " << mebibytes(before.fileBytes) << " -> " << mebibytes(after.fileBytes) << " ("
            << before.fileBytes << " -> " << after.fileBytes << " bytes)\n";
        // Clamped at zero, so if the page count grew, for example from 100 to 104, this prints 0
        // rather than a negative number.
        out << "pages freed: " << qMax<qint64>(0, before.pages - after.pages) << "\n";
        // Milliseconds to seconds with two decimals: 1234 ms prints "1.23 s".
        out << "time: " << QString::number(clock.elapsed() / 1000.0, 'f', 2) << " s\n";
        return result;
    }

private:
    // The vacuum, with the data directory's lock held exclusively: no other connection then exists.
    static int vacuumAlone(QTextStream &out, QTextStream &err)
    {
        const QString dataDir = CfgSingleton()->getDataDir();
        // The DataDirAlone object stays alive for the rest of the function, across the vacuum
        // call.
        const DataDirAlone alone(dataDir);
        if (!alone.isAlone()) {
            out << "vacuum: refused\n";
            err << "kelvo-cli maintain: the vacuum needs the database alone and ";
            // The message tells a running program apart from any other user of the directory, so
            // the user knows what to close.
            if (alone.state() == DataDirAlone::State::ProgramRunning)
                err << "the program is running; close it first\n";
            else
                err << "another process (kelvo-cli or the program) uses " << QDir::toNativeSeparators(dataDir)
                    << "; try again when it has ended\n";
            return cli::Failure;
        }
        const bool done = DbSingleton()->vacuum();
        out << "vacuum: " << (done ? "done" : "failed") << "\n";
        if (!done) {
            err << "kelvo-cli maintain: VACUUM failed (see the log); the database stays as it was\n";
            return cli::Failure;
        }
        return cli::Ok;
    }
};

KZ_REGISTER_CLI_COMMAND(MaintainCommand)
