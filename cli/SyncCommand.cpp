/*
 * Stores the users and records of a download folder already on disk. The folder must be a
 * directory holding the device info file. An importer is built on the database and data directory,
 * and the configured archive limit is passed to it in bytes. A temp_ folder directly inside the
 * data directory goes through importFolder. Any other folder is first checked for irregular files
 * and then goes through importKeptFolder. The import summary is printed before any error is
 * reported.
 */
#include "cli/CliCommand.h"
#include "common/Constants.h"
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "sync/DownloadFolder.h"
#include "sync/DownloadImporter.h"
#include "sync/ImportSummary.h"

#include <QDir>
#include <QFileInfo>

// Stores a download folder that is already on disk (one holding "dev.dat").
class SyncCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("sync"); }
    QString summary() const override { return QStringLiteral("store the records of a download folder"); }
    QString usage() const override
    {
        return QStringLiteral("kelvo-cli [--data-dir DIR] sync FOLDER\n"
                              "Stores the users and records of a download folder holding \"dev.dat\" and copies its\n"
                              "detail, voice and Holter files into the data directory. FOLDER is read where it is\n"
                              "and left as it is, except a download folder of the data directory itself\n"
                              "(temp_<serial>), which is used up as after a download. Records already stored with\n"
                              "the same values and files already copied are left alone, so a second sync of the\n"
                              "same folder writes nothing; the summary counts new, changed and unchanged records.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        if (!parseArguments(parser, args, err, 1))
            return cli::UsageError;
        if (parser.positionalArguments().size() != 1) {
            err << "kelvo-cli sync: expects exactly one FOLDER\n";
            return cli::UsageError;
        }
        const QString given = parser.positionalArguments().first();
        const QFileInfo folder(given);
        // Both checks use the path as given, so a relative FOLDER is resolved against the current
        // working directory.
        if (!folder.isDir() || !QFileInfo(folder.filePath() + "/" + kz::DeviceInfoFileName).isFile()) {
            err << "kelvo-cli sync: " << given << " is not a download folder (no " << kz::DeviceInfoFileName << ")\n";
            return cli::Failure;
        }
        const QString dataDir = CfgSingleton()->getDataDir();
        DownloadImporter importer(*DbSingleton(), dataDir);
        // The limit is configured in MiB; the qint64 cast before multiplying keeps large values
        // from overflowing int. For example, 100 becomes 104857600 bytes.
        importer.setArchiveLimit(qint64(CfgSingleton()->getArchiveLimitMiB()) * 1024 * 1024);
        DownloadImportResult result;
        // Only the data directory's own temp_ folders are used up; every other folder is read in
        // place.
        if (isOwnDownloadFolder(folder, dataDir)) {
            result = importer.importFolder(folder.absoluteFilePath());
        } else {
            // A kept folder with any irregular entry is refused before anything is stored. The
            // returned path is non-empty only in that case.
            const QString odd = DownloadFolder::firstIrregularFile(folder.absoluteFilePath());
            if (!odd.isEmpty()) {
                err << "kelvo-cli sync: " << QDir::toNativeSeparators(odd)
                    << " is not a regular file; nothing was stored\n";
                return cli::Failure;
            }
            // The given text is passed along with the absolute path, as importKeptFolder takes
            // both.
            result = importer.importKeptFolder(folder.absoluteFilePath(), given);
        }
        // The summary is printed even when the import failed, so partial counts appear before the
        // error line.
        if (result.hasSomethingToShow()) {
            for (const QString &line : ImportSummary::lines(result))
                out << line << "\n";
        }
        if (!result.ok()) {
            err << "kelvo-cli sync: " << cli::storeFailure(result.error()) << "\n";
            return cli::Failure;
        }
        return cli::Ok;
    }

private:
    // Canonical paths resolve symlinks and "..", so only a folder whose parent is the data
    // directory itself counts. For example, DATA/temp_X is own, but DATA/sub/temp_X and a
    // symlinked copy elsewhere are not. The folder's existence has already been checked, so its
    // canonical path is not empty.
    static bool isOwnDownloadFolder(const QFileInfo &folder, const QString &dataDir)
    {
        const QFileInfo canonical(folder.canonicalFilePath());
        return canonical.path() == QFileInfo(dataDir).canonicalFilePath() && canonical.fileName().startsWith("temp_");
    }
};

KZ_REGISTER_CLI_COMMAND(SyncCommand)
