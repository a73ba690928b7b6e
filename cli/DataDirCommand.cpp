/*
 * The data-dir subcommand prints the configured data directory or, with --move NEWDIR, moves it
 * through MoveFileThread. Before moving it refuses a --data-dir run, a running program and a
 * target that is the current directory. Errors of form are usage errors (exit 2) and refusals or a
 * failed move are failures (exit 1).
 */
#include "cli/CliCommand.h"
#include "common/config/Config.h"
#include "common/platform/SingleInstanceGuard.h"
#include "db/DbOperator.h"
#include "sync/MoveFileThread.h"

#include <QDir>

// Shows the data directory, or moves it as the settings dialog does.
class DataDirCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("data-dir"); }
    QString summary() const override { return QStringLiteral("show the data directory, or move it (--move NEWDIR)"); }
    QString usage() const override
    {
        return QStringLiteral(
            "kelvo-cli [--data-dir DIR] data-dir\n"
            "kelvo-cli data-dir --move NEWDIR\n"
            "Prints the data directory. With --move, moves the database, the log and every device folder\n"
            "into NEWDIR (made when missing; it must not lie inside the data directory nor hold files of\n"
            "the same names) and stores NEWDIR as \"dataDir\" in config.ini, the only key this writes.\n"
            "When the move fails half-way every file goes back and config.ini stays as it was; a move\n"
            "cut off (killed) is completed or undone by the next start of kelvo-cli or of the program.\n"
            "Not while the program or another kelvo-cli command uses the data directory.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        // A value option that may be given more than once, which is why its values are counted
        // below.
        parser.addOption({QStringLiteral("move"), QString(), QStringLiteral("NEWDIR")});
        if (!parseArguments(parser, args, err))
            return cli::UsageError;
        const QString dataDir = CfgSingleton()->getDataDir();
        if (!parser.isSet(QStringLiteral("move"))) {
            // Printed with the platform's native separators.
            out << QDir::toNativeSeparators(dataDir) << "\n";
            return cli::Ok;
        }
        const QStringList moves = parser.values(QStringLiteral("move"));
        // "--move a --move b" and an empty value such as "--move=" are both usage errors.
        if (moves.size() != 1 || moves.first().isEmpty()) {
            err << "kelvo-cli data-dir: expects nothing or --move NEWDIR\n";
            return cli::UsageError;
        }
        // --move rewrites the configured directory; when --data-dir points this run elsewhere,
        // what would move is ambiguous, so it is refused.
        if (cli::dataDirOverridden()) {
            err << "kelvo-cli data-dir: --move moves the configured data directory; leave out --data-dir\n";
            return cli::UsageError;
        }
        // The program keeps the database and the log open: it must not run meanwhile.
        const SingleInstanceGuard guard(Config::appLocalDataDir());
        if (guard.isAnotherRunning()) {
            err << "kelvo-cli data-dir: the program is running; close it first\n";
            return cli::Failure;
        }
        // A relative NEWDIR is resolved against the current working directory.
        const QString target = QDir(moves.first()).absolutePath();
        // When the target is the current directory there is nothing to move, and the run still
        // succeeds.
        if (MoveFileThread::check(dataDir, target) == MoveFileThread::Check::Same) {
            out << "the data directory is " << QDir::toNativeSeparators(dataDir) << " already\n";
            return cli::Ok;
        }
        MoveFileThread mover(*DbSingleton(), dataDir, target);
        // moveNow works synchronously; on failure the mover's error text names the cause, and the
        // old directory is reported as still in use.
        if (!mover.moveNow()) {
            err << "kelvo-cli data-dir: " << mover.error() << "; the data directory stays "
                << QDir::toNativeSeparators(dataDir) << "\n";
            return cli::Failure;
        }
        out << "moved to " << QDir::toNativeSeparators(target) << "\n";
        return cli::Ok;
    }
};

KZ_REGISTER_CLI_COMMAND(DataDirCommand)
