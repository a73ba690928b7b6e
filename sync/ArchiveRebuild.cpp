#include "sync/ArchiveRebuild.h"

#include "db/DbOperator.h"
#include "records/CheckType.h"
#include "sync/DownloadImporter.h"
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

} // namespace

ArchiveRebuild::Result ArchiveRebuild::run(DbOperator &store, const QString &liveDataDir, const QString &newDir)
{
    Result result;
    const QFileInfo target(newDir);
    if (target.exists() && (!target.isDir() || !QDir(newDir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                                     QDir::Hidden | QDir::System))) {
        result.error = tr("%1 is not an empty folder; nothing was rebuilt").arg(QDir::toNativeSeparators(newDir));
        return result;
    }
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
    const QMap<QString, QByteArray> live = allRecords(store);

    store.closeDatabase();
    store.setDataDirectory(rebuiltDir);
    DownloadImporter importer(store, rebuiltDir);
    importer.setArchiving(false);
    for (const QString &archive : RawArchive::list(liveDataDir)) {
        QTemporaryDir folder(rebuiltDir + QStringLiteral("/sync_XXXXXX"));
        QString error;
        if (!folder.isValid() || !RawArchive::extract(archive, folder.path(), &error)) {
            result.error = error.isEmpty() ? tr("no folder could be made in %1").arg(rebuiltDir) : error;
            break;
        }
        const DownloadImportResult imported = importer.importFolder(folder.path());
        if (!imported.ok()) {
            result.error = tr("%1: %2").arg(QDir::toNativeSeparators(archive), imported.error());
            break;
        }
        // The rebuilt data directory keeps its archive too.
        const QString copy =
            RawArchive::archiveRoot(rebuiltDir) +
            QDir(RawArchive::archiveRoot(liveDataDir)).relativeFilePath(archive).prepend(QLatin1Char('/'));
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(archive, copy)) {
            result.error = tr("%1 could not be copied").arg(QDir::toNativeSeparators(archive));
            break;
        }
        ++result.archives;
    }
    const QMap<QString, QByteArray> rebuilt = result.error.isEmpty() ? allRecords(store) : QMap<QString, QByteArray>();
    store.closeDatabase();
    store.setDataDirectory(liveDataDir);
    if (!result.error.isEmpty())
        return result;

    result.ok = true;
    result.liveRecords = live.size();
    result.rebuiltRecords = rebuilt.size();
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
