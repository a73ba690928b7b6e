/*
 * Implements the "import" command: run takes one positional argument holding one or more folders,
 * hands it to ImportModel together with the store, the data directory and the configured archive
 * limit, and starts the import. It then reports each FolderImportResult. A folder that could not
 * be read gives only a stderr line, while a read folder gives a summary line from lineOf and, when
 * it also carries an error, a stderr line. Any error makes the exit code 1, but the remaining
 * results are still reported.
 */
#include "cli/CliCommand.h"
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "records/CheckType.h"
#include "sync/ImportModel.h"

#include <QDir>

// Takes in device folders exported from monitors ("Kelvo_..." folders), as the data-directory
// dialog does.
class ImportCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("import"); }
    QString summary() const override { return QStringLiteral("import the exported device folders of folders"); }
    QString usage() const override
    {
        return QStringLiteral(
            "kelvo-cli [--data-dir DIR] import FOLDER[;FOLDER...]\n"
            "Imports every device folder named \"Kelvo_...\" (holding \"devi.dat\") of each FOLDER: its users\n"
            "and records, the detail and voice files and the patient details of the records' .ini files.\n"
            "Prints per device folder the records stored per type. Records already stored and files\n"
            "already copied are left alone (a differing copy is replaced, the old one kept as NAME.old),\n"
            "so importing again changes nothing. Files that are no regular files, are larger than their\n"
            "format allows or link out of their folder are not read. Exit 1 when a folder could not be\n"
            "read (also a \"Kelvo_\" folder whose name is not valid UTF-8), a user list is damaged, not\n"
            "every record could be stored or not every file copied or read; the other folders are imported.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        if (!parseArguments(parser, args, err, 1))
            return cli::UsageError;
        const QString folders = parser.positionalArguments().value(0);
        // An argument from which splitSources gets no folder is a usage error, raised before any
        // model is built.
        if (ImportModel::splitSources(folders).isEmpty()) {
            err << "kelvo-cli import: expects one FOLDER[;FOLDER...]\n";
            return cli::UsageError;
        }
        ImportModel model(*DbSingleton(), folders, CfgSingleton()->getDataDir());
        // The limit is configured in MiB and converted to bytes in 64 bits, so 512 becomes
        // 536870912 with no int overflow.
        model.setArchiveLimit(qint64(CfgSingleton()->getArchiveLimitMiB()) * 1024 * 1024);
        // The results are read right after this call returns.
        model.onStartImport();
        int code = cli::Ok;
        for (const FolderImportResult &result : model.results()) {
            // A folder that was not read has no device figures to print, only its error.
            if (!result.read) {
                err << "kelvo-cli import: " << result.error << "\n";
                code = cli::Failure;
                continue;
            }
            out << QDir::toNativeSeparators(result.folder) << ": " << result.serialNumber << ": " << lineOf(result)
                << "\n";
            // A folder that was read can still report an error, such as records that were not
            // stored. Its summary line is printed first, then the error.
            if (!result.error.isEmpty()) {
                err << "kelvo-cli import: " << result.error << "\n";
                code = cli::Failure;
            }
        }
        // No results means no device folder was found. That is printed to out and the exit code
        // stays 0.
        if (model.results().isEmpty())
            out << "no device folder (Kelvo_...) found\n";
        return code;
    }

private:
    // Joins one "name count" part per check type, or "no records", then the copied-file count. The
    // failed and unread counts are added only when above zero, for example "… 4 file(s) copied, 1
    // file(s) not read".
    static QString lineOf(const FolderImportResult &result)
    {
        QStringList parts;
        for (auto it = result.report.recordsByType.cbegin(); it != result.report.recordsByType.cend(); ++it)
            parts << QStringLiteral("%1 %2").arg(checkTypeName(it.key())).arg(it.value());
        if (parts.isEmpty())
            parts << QStringLiteral("no records");
        parts << QStringLiteral("%1 file(s) copied").arg(result.filesCopied);
        if (result.filesFailed > 0)
            parts << QStringLiteral("%1 file(s) not copied").arg(result.filesFailed);
        if (result.filesUnread > 0)
            parts << QStringLiteral("%1 file(s) not read").arg(result.filesUnread);
        return parts.join(QStringLiteral(", "));
    }
};

KZ_REGISTER_CLI_COMMAND(ImportCommand)
