/*
 * Implements the kelvo-cli commands "backup" and "restore", each registered through
 * KZ_REGISTER_CLI_COMMAND. Both read their single FILE argument through fileArgument, which turns
 * it into an absolute path. Backup opens the store, refuses a FILE that names the database or a
 * file beside it, and leaves copying and checking to StoreBackups::copyTo. Restore goes ahead only
 * when DataDirAlone reports the data directory Alone, closes the database, and hands the file swap
 * to StoreBackups::restore.
 */
#include "cli/CliCommand.h"
#include "cli/DataDirAlone.h"
#include "common/Constants.h"
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "db/StoreBackups.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The one positional FILE of both commands; false after a usage line.
bool fileArgument(const QCommandLineParser &parser, const QString &command, QString *file, QTextStream &err)
{
    // Missing, repeated or empty FILE arguments all fail here. For example, "backup" alone or
    // "backup a b" prints the usage line, and the caller returns UsageError.
    if (parser.positionalArguments().size() != 1 || parser.positionalArguments().first().isEmpty()) {
        err << "kelvo-cli " << command << ": expects one FILE\n";
        return false;
    }
    *file = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    return true;
}

} // namespace

// A copy of the record store taken while it is in use, checked before it is given its name.
class BackupCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("backup"); }
    QString summary() const override { return QStringLiteral("copy the database to FILE, checked"); }
    QString usage() const override
    {
        return QStringLiteral("kelvo-cli [--data-dir DIR] backup FILE\n"
                              "Writes a copy of the database to FILE (replacing it) while the program may run,\n"
                              "with every record committed so far, and checks it with SQLite's integrity check\n"
                              "before it takes the name FILE. On failure nothing is left and FILE stays as it was.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        QString file;
        // Argument errors return before the store is opened, so a bad command line never touches
        // the database.
        if (!parseArguments(parser, args, err, 1) || !fileArgument(parser, name(), &file, err))
            return cli::UsageError;
        if (!openStore(err))
            return cli::Failure;
        const QString database = QFileInfo(DbSingleton()->databasePath()).absoluteFilePath();
        // The check refuses the database path itself and any name made of that path plus '-', such
        // as SQLite's "-wal" and "-journal" files. Writing over these would damage the store being
        // copied.
        if (file == database || file.startsWith(database + QLatin1Char('-'))) {
            err << "kelvo-cli backup: FILE is the database itself\n";
            return cli::UsageError;
        }
        QString why;
        // On failure, why holds the reason, and it is printed after the command name.
        if (!StoreBackups::copyTo(database, file, &why)) {
            err << "kelvo-cli backup: " << why << "\n";
            return cli::Failure;
        }
        out << "backup written to " << QDir::toNativeSeparators(file) << "\n";
        return cli::Ok;
    }
};

// Puts a backup in place of the database; only while nothing else uses the data directory.
class RestoreCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("restore"); }
    QString summary() const override { return QStringLiteral("replace the database by the backup FILE"); }
    QString usage() const override
    {
        return QStringLiteral(
            "kelvo-cli [--data-dir DIR] restore FILE\n"
            "Replaces the database by the backup FILE after checking it (SQLite's integrity check, a record\n"
            "store of this program, a schema version not newer than this program's). The database as it was\n"
            "is kept first in the data directory's \"backups\" folder. Refused while the program or another\n"
            "kelvo-cli command uses the data directory; on failure the database stays as it was.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        QString file;
        if (!parseArguments(parser, args, err, 1) || !fileArgument(parser, name(), &file, err))
            return cli::UsageError;
        const QString dataDir = CfgSingleton()->getDataDir();
        const DataDirAlone alone(dataDir);
        // Every state except Alone ends the command before the database is closed or replaced,
        // each with its own message and Failure.
        switch (alone.state()) {
        case DataDirAlone::State::Alone:
            break;
        case DataDirAlone::State::ProgramRunning:
            err << "kelvo-cli restore: the program is running; close it first\n";
            return cli::Failure;
        case DataDirAlone::State::Busy:
            err << "kelvo-cli restore: another process (kelvo-cli or the program) uses "
                << QDir::toNativeSeparators(dataDir) << "; try again when it has ended\n";
            return cli::Failure;
        case DataDirAlone::State::Unlockable:
            err << "kelvo-cli restore: " << QDir::toNativeSeparators(dataDir) << " cannot be locked\n";
            return cli::Failure;
        }
        // The database is closed before its file is replaced. The target is the data directory's
        // DbFileName, not databasePath().
        DbSingleton()->closeDatabase();
        QString kept;
        QString why;
        const bool done =
            StoreBackups::restore(file, dataDir + QLatin1Char('/') + QLatin1String(kz::DbFileName), &kept, &why);
        if (!done) {
            err << "kelvo-cli restore: " << why << "; the database stays as it was\n";
            return cli::Failure;
        }
        out << "restored " << QDir::toNativeSeparators(file) << "\n";
        // The line about the earlier database is printed only when restore reported where it kept
        // that copy.
        if (!kept.isEmpty())
            out << "the database before it is kept as " << QDir::toNativeSeparators(kept) << "\n";
        return cli::Ok;
    }
};

// Registration makes both commands known to kelvo-cli by their name().
KZ_REGISTER_CLI_COMMAND(BackupCommand)
KZ_REGISTER_CLI_COMMAND(RestoreCommand)
