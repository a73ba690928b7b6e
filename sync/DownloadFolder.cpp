#include "sync/DownloadFolder.h"

#include "common/Constants.h"
#include "common/utility/LogHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool DownloadFolder::isKeptName(const QString &name)
{
    return !name.contains(QLatin1Char('.')) || name.contains(QLatin1String(".wav"));
}

int DownloadFolder::placeFiles(const QString &folder, const QString &target)
{
    if (!QDir().mkpath(target)) {
        LogSingleton()->writeLog(target + QStringLiteral(" created failed."));
        return -1;
    }
    QDir source(folder);
    const QStringList names = source.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    int moved = 0;
    for (const QString &name : names) {
        if (!isKeptName(name))
            continue;
        const QString destination = QDir(target).filePath(name);
        if (QFileInfo::exists(destination))
            continue;
        if (QFile::rename(source.filePath(name), destination))
            ++moved;
        else
            LogSingleton()->writeLog(
                QStringLiteral("Could not move %1 to %2.").arg(source.filePath(name), destination));
    }
    // Only now may the folder stop being a download folder: without its lists and "dev.dat" a
    // rerun would have nothing to go by. Copies of files the target already has go too.
    const QString deviceFile = QLatin1String(kz::DeviceInfoFileName);
    for (const QString &name : names) {
        if (name != deviceFile && (!isKeptName(name) || QFileInfo::exists(QDir(target).filePath(name))))
            source.remove(name);
    }
    source.remove(deviceFile);
    return moved;
}
