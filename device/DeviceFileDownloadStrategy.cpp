/*
 * Fetches single device files through transfer into a download folder, counts finished files for
 * the progress signal, and reads downloaded list files as fixed-size records. fetch wraps
 * downloadFile and countDone. removeStaleLists clears leftover lists from a folder. readRecords
 * caps the read at the list's largest allowed size and drops a cut-off last record.
 */
#include "device/DeviceFileDownloadStrategy.h"

#include "common/Constants.h"
#include "common/utility/CheckedFile.h"
#include "common/utility/LogHelper.h"
#include "device/XDumper2.h"
#include "records/ListFileReader.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

DeviceFileDownloadStrategy::DeviceFileDownloadStrategy(QObject *parent) : DownloadStrategy(parent) {}

int DeviceFileDownloadStrategy::downloadFile(const QString &folder, const QString &name)
{
    qDebug().noquote() << QStringLiteral("[INFO] download file :") + folder + name;
    // With no transfer the result is -1, and failure() then reports that the monitor is not
    // connected.
    if (!transfer)
        return -1;
    return transfer->readFile(folder + name, name);
}

int DeviceFileDownloadStrategy::fetch(const QString &folder, const QString &name, bool alreadyHave)
{
    if (alreadyHave) {
        countDone();
        return 0;
    }
    const int result = downloadFile(folder, name);
    // A missing file (0) and a failed one are not counted, so doneCount can end below totalCount.
    if (result > 0)
        countDone();
    return result;
}

Outcome DeviceFileDownloadStrategy::failure() const
{
    return transfer ? transfer->lastOutcome() : Outcome(Outcome::Status::Io, tr("the monitor is not connected"));
}

bool DeviceFileDownloadStrategy::isKeptName(const QString &name)
{
    // Names without a dot, such as the time-named detail files, are kept, and so is any name
    // containing ".wav".
    return !name.contains(QLatin1Char('.')) || name.contains(QLatin1String(".wav"));
}

bool DeviceFileDownloadStrategy::isInDataDirectory(const QString &name) const
{
    return QFileInfo::exists(options.dataDirectory + QLatin1Char('/') + serialNumber + QLatin1Char('/') + name);
}

void DeviceFileDownloadStrategy::removeStaleLists(const QString &folder)
{
    QDir dir(folder);
    // Hidden and system entries are listed too, so leftovers of those kinds are removed as well.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isKeptName(name) || name == QLatin1String(kz::DeviceInfoFileName))
            continue;
        // A file that cannot be removed is only logged, and the rest are still tried.
        if (!dir.remove(name))
            LogSingleton()->writeLog(QStringLiteral("Stale list %1 could not be removed.").arg(dir.filePath(name)));
    }
}

void DeviceFileDownloadStrategy::countDone()
{
    ++doneCount;
    emit fileDownloadProgress(doneCount, totalCount);
}

Outcome DeviceFileDownloadStrategy::readRecords(const QString &path, int recordSize, int headerSize,
                                                QVector<QByteArray> *records)
{
    QByteArray content;
    QString error;
    const CheckedFile::Status status =
        CheckedFile::read(path, ListFileReader::maxFileSize(recordSize, headerSize), &content, &error);
    if (status != CheckedFile::Status::Ok) {
        // A FIFO or an oversized file in its place is refused; anything else failed to read.
        const bool refused = status == CheckedFile::Status::NotRegular || status == CheckedFile::Status::TooLarge;
        const Outcome::Status why = refused ? Outcome::Status::Refused : Outcome::Status::Io;
        // The reader's own message is preferred; the generic text is used only when it gave none.
        return {why, error.isEmpty() ? tr("%1 could not be read").arg(QDir::toNativeSeparators(path)) : error};
    }
    // Cuts the content to the header plus whole records. With headerSize 16, recordSize 10 and 45
    // bytes, 16 + 29 / 10 * 10 = 36 bytes are kept. Content shorter than the header is passed on
    // whole.
    const int whole = content.size() < headerSize
                          ? content.size()
                          : headerSize + (content.size() - headerSize) / recordSize * recordSize;
    *records = ListFileReader::readBlocks(content.left(whole), recordSize, headerSize).blocks;
    return Outcome::success();
}
