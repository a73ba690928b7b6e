/*
 * Rebuilds a record store in a fresh folder from the raw archives of a live data directory, then
 * compares it with the live store. run snapshots the live records and points the store at the new
 * folder. For each archive it unpacks into a temporary folder, imports through the download or
 * exported-folder path, and copies the archive and its manifest. It then snapshots the rebuilt
 * records and points the store back. Records are keyed by serial, check type name, user and flow
 * id.
 */
#include "sync/ArchiveRebuild.h"

#include "common/Constants.h"
#include "common/utility/CheckedFile.h"
#include "db/DbOperator.h"
#include "device/DevInfo.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "records/DeviceInfo.h"
#include "sync/DownloadImporter.h"
#include "sync/ImportModel.h"
#include "sync/RawArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ArchiveRebuild", text);
}

// Every record of a store by "serial type user time", with its bytes.
QMap<QString, QByteArray> allRecords(DbOperator &store)
{
    // A QMap keeps the keys sorted, so the differences come out in key order. An empty user is
    // written "-" so every key keeps four fields, and a repeated key keeps the last bytes seen.
    QMap<QString, QByteArray> records;
    for (const StoredDevice &device : store.allDevices()) {
        const QString serial = device.info.serialNumber();
        for (const CheckTypeInfo &type : checkTypeTable()) {
            store.forEachRecord(type.code, serial, QString(), [&](const StoredRecord &record) {
                const QString key =
                    QStringLiteral("%1 %2 %3 %4")
                        .arg(serial, checkTypeName(type.code),
                             record.userId.isEmpty() ? QStringLiteral("-") : record.userId, record.flowid);
                records.insert(key, record.bytes);
                return true;
            });
        }
    }
    return records;
}

// Stores an unpacked archive through the import it came by: a download folder ("dev.dat"; an
// RD70's record files beside the identity it sent) or an exported device folder ("devi.dat",
// the only folder of source). Why not, or empty.
QString importArchived(DbOperator &store, const QString &dataDir, const QString &source, const QString &folder)
{
    const QString deviceFile = folder + QLatin1Char('/') + QLatin1String(kz::DeviceInfoFileName);
    if (!QFileInfo::exists(deviceFile)) {
        ImportModel model(store, source, dataDir);
        model.setArchiving(false);
        model.onStartImport();
        // Finding no device folder or several of them both count as failure.
        if (model.results().size() != 1)
            return tr("no device folder found");
        return model.results().constFirst().error;
    }
    DownloadImporter importer(store, dataDir);
    importer.setArchiving(false);
    QByteArray head;
    DeviceInfo info;
    // The identity import is taken only when the head reads fully, parses and carries an rd70
    // serial. Any other case falls back to the plain folder import.
    if (CheckedFile::readHead(deviceFile, DevInfo::Size, &head) == CheckedFile::Status::Ok &&
        head.size() == DevInfo::Size && DeviceInfo::fromBytes(head, &info) && DevFilter::isRD70(info.serialNumber())) {
        const DownloadImportResult imported = importer.importDownload(
            DevInfo::fromBytes(reinterpret_cast<const unsigned char *>(head.constData())), folder);
        return imported.ok() ? QString() : imported.error();
    }
    const DownloadImportResult imported = importer.importFolder(folder);
    return imported.ok() ? QString() : imported.error();
}

} // namespace

ArchiveRebuild::Result ArchiveRebuild::run(DbOperator &store, const QString &liveDataDir, const QString &newDir)
{
    Result result;
    const QFileInfo target(newDir);
    // An existing file, or a folder holding anything (hidden and system entries included), is
    // refused.
    if (target.exists() && (!target.isDir() || !QDir(newDir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                                     QDir::Hidden | QDir::System))) {
        result.error = tr("%1 is not an empty folder; nothing was rebuilt").arg(QDir::toNativeSeparators(newDir));
        return result;
    }
    // Comparing canonical paths catches the live folder reached under another name, such as
    // through a symbolic link.
    if (target.exists() &&
        QFileInfo(target.canonicalFilePath()) == QFileInfo(QFileInfo(liveDataDir).canonicalFilePath())) {
        result.error = tr("the rebuild must go into a folder of its own");
        return result;
    }
    if (!QDir().mkpath(newDir)) {
        result.error = tr("%1 could not be made").arg(QDir::toNativeSeparators(newDir));
        return result;
    }
    const QString rebuiltDir = QFileInfo(newDir).absoluteFilePath();
    // The live snapshot must be taken before the store is switched away from the live directory.
    const QMap<QString, QByteArray> live = allRecords(store);

    // The store is closed first, so the imports below open a database in the rebuilt folder.
    store.closeDatabase();
    store.setDataDirectory(rebuiltDir);
    for (const QString &archive : RawArchive::list(liveDataDir)) {
        // Each archive gets its own temporary folder inside the rebuilt folder, removed when work
        // goes out of scope at the end of the iteration.
        QTemporaryDir work(rebuiltDir + QStringLiteral("/sync_XXXXXX"));
        // Unpacked under a name an exported device folder may have, whatever the archive holds.
        const QString folder =
            work.path() + QLatin1Char('/') + QLatin1String(ImportModel::Prefix) + QFileInfo(archive).dir().dirName();
        QString error;
        if (!work.isValid() || !RawArchive::extract(archive, folder, &error)) {
            // An empty error here means the temporary folder itself could not be made.
            result.error = error.isEmpty() ? tr("no folder could be made in %1").arg(rebuiltDir) : error;
            break;
        }
        // The import is pointed at work.path(), so it scans only this archive's unpacked folder.
        error = importArchived(store, rebuiltDir, work.path(), folder);
        if (!error.isEmpty()) {
            result.error = tr("%1: %2").arg(QDir::toNativeSeparators(archive), error);
            break;
        }
        // The rebuilt data directory keeps its archive too, with its manifest.
        const QString copy =
            RawArchive::archiveRoot(rebuiltDir) +
            QDir(RawArchive::archiveRoot(liveDataDir)).relativeFilePath(archive).prepend(QLatin1Char('/'));
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(archive, copy) ||
            !QFile::copy(RawArchive::manifestPath(archive), RawArchive::manifestPath(copy))) {
            result.error = tr("%1 could not be copied").arg(QDir::toNativeSeparators(archive));
            break;
        }
        ++result.archives;
    }
    // Every break above still reaches the two lines below, so the store always ends up back on the
    // live directory.
    const QMap<QString, QByteArray> rebuilt = result.error.isEmpty() ? allRecords(store) : QMap<QString, QByteArray>();
    store.closeDatabase();
    store.setDataDirectory(liveDataDir);
    if (!result.error.isEmpty())
        return result;

    result.ok = true;
    result.liveRecords = live.size();
    result.rebuiltRecords = rebuilt.size();
    // For live {A, B} and rebuilt {B with other bytes, C}, this gives "missing A" and "different
    // B", and the next loop adds "extra C".
    for (auto it = live.cbegin(); it != live.cend(); ++it) {
        const auto found = rebuilt.constFind(it.key());
        if (found == rebuilt.cend())
            result.differences << QStringLiteral("missing %1").arg(it.key());
        else if (found.value() != it.value())
            result.differences << QStringLiteral("different %1").arg(it.key());
    }
    for (auto it = rebuilt.cbegin(); it != rebuilt.cend(); ++it) {
        if (!live.contains(it.key()))
            result.differences << QStringLiteral("extra %1").arg(it.key());
    }
    return result;
}
