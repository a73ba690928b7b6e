/*
 * Writes the support bundle to one FILE given on the command line. FILE is made absolute, and the
 * sources (data directory, settings file and application version) are gathered and passed to
 * SupportBundle::write together with the patient-data flag. A failure prints the reason that write
 * reports; success prints the written path on stdout.
 */
#include "cli/CliCommand.h"
#include "common/config/Config.h"
#include "sync/SupportBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The file a user sends to support, as About > "Save support bundle…" writes it.
class SupportBundleCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("support-bundle"); }
    QString summary() const override { return QStringLiteral("write the support bundle to FILE"); }
    QString usage() const override
    {
        return QStringLiteral(
            "kelvo-cli [--data-dir DIR] support-bundle FILE [--include-patient-data]\n"
            "Writes one tar file for support: the versions of the program, Qt, SQLite and the system, the\n"
            "configuration without the database credentials, the database's integrity check, schema\n"
            "version and rows per table, and the end of the log. Patient names and medical ids are\n"
            "replaced by \"[patient]\" unless --include-patient-data is given, which also adds a copy of\n"
            "the database.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        parser.addOption({QStringLiteral("include-patient-data"), QString()});
        if (!parseArguments(parser, args, err, 1))
            return cli::UsageError;
        // An empty string given as FILE is rejected here, as is any count of positional arguments
        // other than one.
        if (parser.positionalArguments().size() != 1 || parser.positionalArguments().first().isEmpty()) {
            err << "kelvo-cli support-bundle: expects one FILE\n";
            return cli::UsageError;
        }
        // A relative FILE is resolved against the current working directory, so the confirmation
        // below shows the full path.
        const QString file = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
        const SupportBundle::Sources sources = SupportBundle::Sources::of(
            CfgSingleton()->getDataDir(), Config::settingsFile(), QCoreApplication::applicationVersion());
        QString why;
        // The why text is printed only when write returns false.
        if (!SupportBundle::write(sources, parser.isSet(QStringLiteral("include-patient-data")), file, &why)) {
            err << "kelvo-cli support-bundle: " << why << "\n";
            return cli::Failure;
        }
        // This is the only output on stdout, and it appears only after a successful write.
        out << "support bundle written to " << QDir::toNativeSeparators(file) << "\n";
        return cli::Ok;
    }
};

KZ_REGISTER_CLI_COMMAND(SupportBundleCommand)
