/*
 * Implements the "paths" command: it prints the settings file, the configured data directory, and
 * the database and log paths under that directory, with native separators. It does not open the
 * store or check that any of these exist.
 */
#include "cli/CliCommand.h"
#include "common/Constants.h"
#include "common/config/Config.h"

#include <QDir>

// Where this user's settings, records and log are: the first thing support asks for.
class PathsCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("paths"); }
    QString summary() const override
    {
        return QStringLiteral("show where the configuration, data, database and log live");
    }
    QString usage() const override
    {
        return QStringLiteral("kelvo-cli [--data-dir DIR] paths\n"
                              "Prints one \"name: path\" line each for config, data, database and log.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        if (!parseArguments(parser, args, err))
            return cli::UsageError;
        const QString dataDir = CfgSingleton()->getDataDir();
        out << "config: " << QDir::toNativeSeparators(Config::settingsFile()) << "\n";
        out << "data: " << QDir::toNativeSeparators(dataDir) << "\n";
        // The database and log paths are joined from the data directory and fixed file names, so
        // they are printed even when the files do not exist yet.
        out << "database: " << QDir::toNativeSeparators(dataDir + "/" + kz::DbFileName) << "\n";
        out << "log: " << QDir::toNativeSeparators(dataDir + "/" + kz::LogFileName) << "\n";
        return cli::Ok;
    }
};

KZ_REGISTER_CLI_COMMAND(PathsCommand)
