/*
 * Builds a stored record's file paths from the data directory, device serial and measurement time,
 * and deletes them; remove() picks the RD70 file or the detail file with its companions, skips
 * absent ones and checks each against the device folder.
 */
#include "records/RecordFiles.h"

#include "records/EcgRecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

RecordFiles::RecordFiles(const QString &dataDirectory, const QString &serialNumber, const DeviceDateTime &when)
    : dataDir(dataDirectory), serial(serialNumber), time(when)
{
}

QString RecordFiles::deviceFolder() const
{
    return dataDir + QLatin1Char('/') + serial;
}

QString RecordFiles::detailFile(const QString &suffix) const
{
    return deviceFolder() + QLatin1Char('/') + time.toText() + suffix;
}

QString RecordFiles::rd70File() const
{
    return joinRecordPath(deviceFolder() + QStringLiteral("/ecg"), ecgRecordFileName(time.toDateTime()));
}

bool RecordFiles::insideDeviceFolder(const QString &path) const
{
    // The serial becomes a folder name: it must be one plain name.
    if (serial.isEmpty() || serial.contains(QLatin1Char('/')) || serial.contains(QLatin1Char('\\')) ||
        serial == QLatin1String(".") || serial == QLatin1String(".."))
        return false;
    const QFileInfo file(path);
    // A symbolic link is refused outright, wherever it points.
    if (file.isSymLink())
        return false;
    // Both paths are canonical, so ".." parts and linked parent folders are resolved before
    // comparing; a folder that does not exist gives an empty path and nothing passes.
    const QString folder = QFileInfo(deviceFolder()).canonicalFilePath();
    const QString parent = file.absoluteDir().canonicalPath();
    // The appended '/' keeps a sibling folder such as ".../AB1" from passing for ".../AB".
    return !folder.isEmpty() && (parent == folder || parent.startsWith(folder + QLatin1Char('/')));
}

QStringList RecordFiles::remove(bool rd70, QStringList *notices) const
{
    QStringList candidates;
    if (rd70) {
        candidates << rd70File();
    } else {
        for (const char *suffix : {"", ".wav", ".o", ".jpg"})
            candidates << detailFile(QString::fromLatin1(suffix));
    }
    QStringList removed;
    for (const QString &path : candidates) {
        // A dangling link reports that it does not exist, so isSymLink() lets it reach the folder
        // check and its notice.
        if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
            continue;
        if (!insideDeviceFolder(path)) {
            *notices << QStringLiteral("not removing %1: it is not a file of the device folder %2")
                            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(deviceFolder()));
            continue;
        }
        if (QFile::remove(path))
            removed << path;
        else
            *notices << QStringLiteral("could not remove %1").arg(QDir::toNativeSeparators(path));
    }
    return removed;
}
