/*
 * Turns the end of a download into stored records and placed files. importDownload either fails at
 * once (no folder), takes the RD70 road (write the device file beside the records, archive the
 * folder, hand it to Rd70RecordImporter), or calls importFolder. importFolder and importKeptFolder
 * both go through storeFolder, which reads the device file, checks the serial, archives the
 * folder, stores the device and runs the sync strategy of its hardware model. importFolder then
 * moves the files and removes the folder; importKeptFolder copies them and leaves it. The
 * archiving flag and limit apply to every road: when archiving is on, the archive is made before
 * the first write to the record store.
 */
#include "sync/DownloadImporter.h"

#include "common/Constants.h"
#include "common/utility/CheckedFile.h"
#include "db/DbOperator.h"
#include "device/KelvoDevice.h"
#include "records/DevFilter.h"
#include "records/DeviceInfo.h"
#include "sync/DownloadFolder.h"
#include "sync/RawArchive.h"
#include "sync/Rd70RecordImporter.h"
#include "sync/StrategyFactory.h"
#include "sync/SyncStrategy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

DownloadImporter::DownloadImporter(DbOperator &recordStore, const QString &dir) : store(recordStore), dataDir(dir) {}

// An ok outcome can still arrive here when the device gave no folder; it is reported as an I/O
// failure with the generic text, since nothing was imported. Otherwise the download's own status
// is kept and its text is joined into the line, so a Refused download stays Refused.
Outcome DownloadImporter::failedDownload(const Outcome &download)
{
    if (download.ok())
        return {Outcome::Status::Io,
                QCoreApplication::translate("DownloadImporter", "the download failed; nothing was stored")};
    return {download.status(),
            QCoreApplication::translate("DownloadImporter", "the download failed: %1; nothing was stored")
                .arg(download.text())};
}

DownloadImportResult DownloadImporter::importDownload(const DEVINFO &devInfo, const QString &path,
                                                      const Outcome &download)
{
    // No folder: nothing is read or written, and the result carries only the monitor's identity
    // and the failure, with downloaded left false.
    if (path.isEmpty()) {
        DownloadImportResult result;
        result.serialNumber = DevInfo::serialText(devInfo);
        result.modelCode = devInfo.deviceType;
        result.outcome = failedDownload(download);
        return result;
    }
    DownloadImportResult result;
    // RD70 monitors are recognised by their serial text, not by a model code.
    if (DevFilter::isRD70(DevInfo::serialText(devInfo))) {
        // Its identity came over the wire, not as a file: the archive keeps it as "dev.dat" beside
        // the record files, so that the archive alone tells whose they are.
        result.serialNumber = DevInfo::serialText(devInfo);
        result.modelCode = devInfo.deviceType;
        DeviceInfo info;
        // The identity that came over the wire goes through its byte form into a DeviceInfo, then
        // into the device file's bytes with an empty branch code.
        DeviceInfo::fromBytes(DevInfo::toBytes(devInfo), &info);
        const QString deviceFile = QDir(path).filePath(QLatin1String(kz::DeviceInfoFileName));
        const QByteArray deviceBytes = DeviceInfo::deviceFileBytes(info, QString());
        QFile file(deviceFile);
        // Written only while archiving, and only when no device file is there yet, so a rerun over
        // the same folder keeps the first one; NewOnly also fails if one appears between the check
        // and the open. A failed open, a short write or a failed flush stops the import before
        // anything is archived or stored.
        if (archiving && !QFileInfo::exists(deviceFile) &&
            (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(deviceBytes) != deviceBytes.size() ||
             !file.flush())) {
            result.outcome =
                Outcome(Outcome::Status::Io,
                        QCoreApplication::translate("SyncMessages", "%1 could not be written; nothing was stored")
                            .arg(QDir::toNativeSeparators(deviceFile)));
            return result;
        }
        // On failure archive() has already filled result.outcome, and no RD70 record is touched.
        if (!archive(path, &result))
            return result;
        // The RD70 importer's result replaces this one as a whole, including the serial and model
        // set above.
        result = Rd70RecordImporter(store, dataDir).importDownload(devInfo, path);
    } else {
        // Every other monitor's folder brings its own device file and goes through storeFolder.
        result = importFolder(path);
    }
    // Set even when the import failed: true means the monitor delivered a folder, whatever the
    // import made of it.
    result.downloaded = true;
    // What came is stored; what the monitor left behind is the failure to tell.
    if (result.ok() && !download.ok())
        result.outcome = download;
    return result;
}

bool DownloadImporter::storeFolder(const QString &folder, bool kept, const QString &shownAs,
                                   DownloadImportResult *result, QMap<QString, QString> *placedNames)
{
    // folder must already end in '/', since the name is joined without a separator; importFolder
    // and importKeptFolder see to that.
    const QString deviceFile = folder + QLatin1String(kz::DeviceInfoFileName);
    DeviceInfo info;
    QString branchCode;
    // A device file that links out of the folder is refused before it is read; with a refusal the
    // read is skipped and the refusal becomes the failure. A read that fails without a reason gets
    // the generic line, naming shownAs when it is given and the folder otherwise.
    QString refusal = CheckedFile::linkOutRefusal(deviceFile, folder);
    if (!refusal.isEmpty() || !DeviceInfo::readDeviceFile(deviceFile, &info, &branchCode, &refusal)) {
        result->outcome =
            Outcome(Outcome::Status::Io, refusal.isEmpty()
                                             ? QCoreApplication::translate("SyncMessages", "%1 holds no readable %2")
                                                   .arg(QDir::toNativeSeparators(shownAs.isEmpty() ? folder : shownAs),
                                                        QLatin1String(kz::DeviceInfoFileName))
                                             : refusal);
        return false;
    }
    // Serial and model go into result before the serial is judged, so a refused import still says
    // which monitor it was.
    result->serialNumber = info.serialNumber();
    result->modelCode = info.hwMajor;
    // The serial names the device's folder of the data directory.
    if (!KelvoDevice::isAcceptableSerial(result->serialNumber)) {
        result->outcome =
            Outcome(Outcome::Status::Refused,
                    QCoreApplication::translate("SyncMessages", "the serial number \"%1\" in %2 is not acceptable")
                        .arg(result->serialNumber, QLatin1String(kz::DeviceInfoFileName)));
        return false;
    }
    // The files as they came are kept before anything is stored: a record is never only in
    // the record store without its archive. Without an archive nothing is stored, and the
    // download folder stays for the next run.
    if (!archive(folder, result))
        return false;
    // Reached only after archiving; a failure here leaves the archive in place but stores no
    // records.
    if (!store.insertDevice(info, branchCode)) {
        result->outcome = Outcome(
            Outcome::Status::Io,
            QCoreApplication::translate("SyncMessages", "the device %1 could not be stored").arg(result->serialNumber));
        return false;
    }
    // The strategy is picked by the hardware major code; kept tells it that the folder stays where
    // it is.
    const std::shared_ptr<SyncStrategy> strategy = createSyncStrategy(store, info.hwMajor);
    strategy->setSerialNumber(result->serialNumber);
    strategy->setModelCode(info.hwMajor);
    strategy->setFolderKept(kept);
    strategy->sync(folder);
    result->report = strategy->report();
    // The planner's statistics would otherwise stay those of a store many times smaller.
    store.afterImport(result->report.counts.added);
    *placedNames = strategy->placedNames();
    return true;
}

bool DownloadImporter::archive(const QString &folder, DownloadImportResult *result)
{
    QString error;
    // With archiving off this counts as success and leaves result untouched. result->serialNumber
    // must be set before the call, because it picks the archive the folder goes into.
    if (!archiving || RawArchive::keep(folder, dataDir, result->serialNumber, archiveLimit, &error))
        return true;
    result->outcome =
        Outcome(Outcome::Status::Io, QCoreApplication::translate("SyncMessages", "%1; nothing was stored").arg(error));
    return false;
}

Outcome DownloadImporter::checkLists(const DownloadImportResult &result)
{
    // The files are placed all the same: a later download fetches the lists again and stores
    // what was refused now.
    if (result.report.failedLists == 0)
        return Outcome::success();
    return Outcome(Outcome::Status::Io, result.report.failureText(result.serialNumber));
}

DownloadImportResult DownloadImporter::importFolder(const QString &path)
{
    DownloadImportResult result;
    // Normalised to end in '/', so "dl/123" becomes "dl/123/", as storeFolder needs.
    const QString folder = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    QMap<QString, QString> placedNames;
    if (!storeFolder(folder, false, QString(), &result, &placedNames))
        return result;
    // The files move into dataDir/<serial>/; a negative count is the failure handled below.
    result.filesPlaced =
        DownloadFolder::placeFiles(folder, dataDir + QLatin1Char('/') + result.serialNumber + QLatin1Char('/'));
    if (result.filesPlaced < 0) {
        // The folder stays whole: the same import run again, or the next download, places them.
        result.filesPlaced = 0;
        result.outcome =
            Outcome(Outcome::Status::Io,
                    QCoreApplication::translate("SyncMessages", "the device folder of %1 could not be made in %2")
                        .arg(result.serialNumber, QDir::toNativeSeparators(dataDir)));
        return result;
    }
    // Removed only once the records and files are placed; refused lists still fail the result
    // after that.
    QDir(folder).removeRecursively();
    result.outcome = checkLists(result);
    return result;
}

DownloadImportResult DownloadImporter::importKeptFolder(const QString &path, const QString &shownAs)
{
    DownloadImportResult result;
    const QString folder = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    QMap<QString, QString> placedNames;
    if (!storeFolder(folder, true, shownAs, &result, &placedNames))
        return result;
    QString copyError;
    // Copies, rather than moves, into dataDir/<serial>/ what the device's folder lacks, guided by
    // the names the strategy placed; copyError is filled when a copy fails.
    result.filesPlaced = DownloadFolder::copyKeptFiles(
        folder, dataDir + QLatin1Char('/') + result.serialNumber + QLatin1Char('/'), dataDir, placedNames, &copyError);
    if (result.filesPlaced < 0) {
        result.filesPlaced = 0;
        result.outcome =
            Outcome(Outcome::Status::Io,
                    QCoreApplication::translate("SyncMessages", "the device folder of %1 could not be made in %2")
                        .arg(result.serialNumber, QDir::toNativeSeparators(dataDir)));
        return result;
    }
    // A copy failure is reported in place of refused lists, because checkLists is not reached
    // then; filesPlaced and the report still keep what was done.
    if (!copyError.isEmpty()) {
        result.outcome = Outcome(Outcome::Status::Io, copyError);
        return result;
    }
    result.outcome = checkLists(result);
    return result;
}
