#include "cli/CliCommand.h"
#include "common/Constants.h"
#include "common/config/Config.h"
#include "sync/DownloadImporter.h"
#include "sync/ImportSummary.h"
#include "sync/SyncWorkCopy.h"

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
                              "detail, voice and Holter files into the data directory. FOLDER is left as it is,\n"
                              "except a download folder of the data directory itself (temp_<serial>), which is\n"
                              "used up as after a download.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        if (args.size() != 1) {
            err << "kelvo-cli sync: expects exactly one FOLDER\n";
            return cli::UsageError;
        }
        const QFileInfo folder(args.first());
        if (!folder.isDir() || !QFileInfo(folder.filePath() + "/" + kz::DeviceInfoFileName).isFile()) {
            err << "kelvo-cli sync: " << args.first() << " is not a download folder (no " << kz::DeviceInfoFileName
                << ")\n";
            return cli::Failure;
        }
        const QString dataDir = CfgSingleton()->getDataDir();
        DownloadImporter importer(dataDir);
        DownloadImportResult result;
        if (isOwnDownloadFolder(folder, dataDir)) {
            result = importer.importFolder(folder.absoluteFilePath());
        } else {
            // The import moves and deletes what it reads: it works on a copy beside the data.
            SyncWorkCopy work(dataDir);
            QString why = QStringLiteral("no work folder could be made");
            if (!work.isValid() || !work.copyFilesFrom(folder.absoluteFilePath(), &why)) {
                err << "kelvo-cli sync: could not copy " << args.first() << " into " << dataDir << ": " << why << "\n";
                return cli::Failure;
            }
            result = importer.importFolder(work.path(), args.first());
        }
        if (result.hasSomethingToShow()) {
            for (const QString &line : ImportSummary::lines(result))
                out << line << "\n";
        }
        if (!result.ok) {
            err << "kelvo-cli sync: " << result.error << "\n";
            return cli::Failure;
        }
        return cli::Ok;
    }

private:
    static bool isOwnDownloadFolder(const QFileInfo &folder, const QString &dataDir)
    {
        const QFileInfo canonical(folder.canonicalFilePath());
        return canonical.path() == QFileInfo(dataDir).canonicalFilePath() && canonical.fileName().startsWith("temp_");
    }
};

KZ_REGISTER_CLI_COMMAND(SyncCommand)
