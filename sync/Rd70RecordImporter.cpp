/*
 * Finishes an RD70 download. The device row is stored first, then each ECG file of the download
 * folder whose name yields a time is copied into the serial's ecg folder under the name that time
 * gives. Each placed file is read, and the readable ones become ECG records handed to the record
 * store in one call. giveStoredNames() runs before the copy, so files already there under another
 * spelling of the same time are found and not copied twice. The download folder is removed at the
 * end; any device, folder or record failure makes the outcome an I/O error.
 */
#include "sync/Rd70RecordImporter.h"

#include "common/utility/LogHelper.h"
#include "db/DbOperator.h"
#include "records/CheckType.h"
#include "records/DeviceInfo.h"
#include "records/EcgRecordFile.h"
#include "records/ListRecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

Rd70RecordImporter::Rd70RecordImporter(DbOperator &recordStore, const QString &dir) : store(recordStore), dataDir(dir)
{
}

// A file is renamed only when its name gives a valid time and differs from the name that time
// gives.
void Rd70RecordImporter::giveStoredNames(const QString &folder)
{
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        const QDateTime time = ecgRecordTime(name);
        if (!time.isValid() || name == ecgRecordFileName(time))
            continue;
        const QString stored = ecgRecordFileName(time);
        // When the target name is already taken the file keeps its name, so an existing stored
        // file is never overwritten; both cases are only logged.
        if (dir.exists(stored) || !dir.rename(name, stored))
            LogSingleton()->writeLog(QStringLiteral("record file %1 could not be renamed to %2").arg(name, stored));
    }
}

DownloadImportResult Rd70RecordImporter::importDownload(const DEVINFO &devInfo, const QString &folder)
{
    DownloadImportResult result;
    result.serialNumber = DevInfo::serialText(devInfo);
    result.modelCode = devInfo.deviceType;
    DeviceInfo info;
    // The store's device row is built from the monitor's DEVINFO through its byte form.
    DeviceInfo::fromBytes(DevInfo::toBytes(devInfo), &info);
    if (!store.insertDevice(info, QString())) {
        result.outcome = Outcome(
            Outcome::Status::Io,
            QCoreApplication::translate("SyncMessages", "the device %1 could not be stored").arg(result.serialNumber));
        return result;
    }
    // For example, data dir "/d" and serial "123" give "/d/123/ecg".
    const QString target = dataDir + QLatin1Char('/') + result.serialNumber + QStringLiteral("/ecg");
    if (!QDir().mkpath(target)) {
        result.outcome =
            Outcome(Outcome::Status::Io, QCoreApplication::translate("SyncMessages", "the folder %1 could not be made")
                                             .arg(QDir::toNativeSeparators(target)));
        return result;
    }
    // Must precede the loop: the existence check below only finds earlier files once they carry
    // the canonical name.
    giveStoredNames(target);
    QDir source(folder);
    QVector<EcgRecord> records;
    for (const QString &name : source.entryList(QDir::Files, QDir::Name)) {
        const QDateTime time = ecgRecordTime(name);
        if (!isEcgRecordFileName(name) || !time.isValid())
            continue;
        // Placed under the name the record's time gives, whatever digits the download used.
        const QString destination = joinRecordPath(target, ecgRecordFileName(time));
        const bool present = QFileInfo::exists(destination);
        // A file already in place is never overwritten and not counted in filesPlaced, but it is
        // still read and offered below, so a repeated download offers its records again.
        const bool copied = !present && QFile::copy(source.filePath(name), destination);
        if (copied)
            ++result.filesPlaced;
        if (present || copied)
            source.remove(name);
        QVector<qint16> samples;
        int heartRate = 0;
        QList<int> codes;
        if (!readEcgRecordFile(destination, samples, heartRate, codes))
            continue;
        EcgRecord record;
        record.time = DeviceDateTime::fromDateTime(time);
        record.way = 0;
        // Any non-zero code sets face to 1; for example, codes {0, 0, 3} give 1, and no codes give
        // 0.
        record.face = std::any_of(codes.cbegin(), codes.cend(), [](int code) { return code != 0; }) ? 1 : 0;
        record.voice = 0;
        records << record;
    }
    // addList counts the list as failed when fewer records are written than offered; for example,
    // 5 offered and 4 written gives one failed list.
    if (!records.isEmpty())
        result.report.addList(CheckType::Ecg, store.insertEcg(result.serialNumber, records, &result.report.counts),
                              records.size());
    // Files skipped above (no time, not copied) go with the folder too.
    QDir(folder).removeRecursively();
    if (result.report.failedLists > 0) {
        result.outcome =
            Outcome(Outcome::Status::Io,
                    QCoreApplication::translate("SyncMessages", "the records of %1 could not be stored; see the log")
                        .arg(result.serialNumber));
        return result;
    }
    result.outcome = Outcome::success();
    return result;
}
