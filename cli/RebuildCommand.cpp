#include "cli/CliCommand.h"
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "sync/ArchiveRebuild.h"

#include <QDir>

// Makes a record store anew from the raw archive and says how it differs from the live one.
class RebuildCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("rebuild"); }
    QString summary() const override { return QStringLiteral("rebuild the records from the raw archive"); }
    QString usage() const override
    {
        return QStringLiteral(
            "kelvo-cli [--data-dir DIR] rebuild --into NEWDIR\n"
            "Makes a new data directory NEWDIR (missing or empty) from the archived downloads alone,\n"
            "through the same import as a download, and compares its records with the live store:\n"
            "one line per record missing, extra or with different values, then a summary. Nothing of\n"
            "the live data directory changes; to use the rebuilt one, point dataDir at NEWDIR.\n"
            "Exit 0 when both hold the same records, 1 when they differ or the rebuild failed.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        parser.addOption({QStringLiteral("into"), QStringLiteral("the new data directory"), QStringLiteral("NEWDIR")});
        if (!parseArguments(parser, args, err, 0))
            return cli::UsageError;
        if (!parser.isSet(QStringLiteral("into"))) {
            // The live store is never replaced in place: the rebuilt one is checked first.
            err << "kelvo-cli rebuild: expects --into NEWDIR (the live data directory is never replaced)\n";
            return cli::UsageError;
        }
        // A live store that cannot be read is what a rebuild is for: it goes on, and every
        // rebuilt record is then listed as extra.
        if (!DbSingleton()->openDatabase())
            err << "kelvo-cli rebuild: the live record store could not be read\n";
        const ArchiveRebuild::Result result =
            ArchiveRebuild::run(*DbSingleton(), CfgSingleton()->getDataDir(), parser.value(QStringLiteral("into")));
        if (!result.ok) {
            err << "kelvo-cli rebuild: " << result.error << "\n";
            return cli::Failure;
        }
        for (const QString &line : result.differences)
            out << line << "\n";
        out << result.archives << " archive(s), " << result.rebuiltRecords << " record(s) rebuilt, "
            << result.liveRecords << " live; "
            << (result.differences.isEmpty() ? QStringLiteral("equal")
                                             : QStringLiteral("%1 difference(s)").arg(result.differences.size()))
            << "\n";
        return result.differences.isEmpty() ? cli::Ok : cli::Failure;
    }
};

KZ_REGISTER_CLI_COMMAND(RebuildCommand)
