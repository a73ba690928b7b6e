/*
 * Downloads device files through transfer and counts each file as done, reporting progress against
 * totalCount every time the count goes up.
 */
#include "sync/DeviceFileDownloadStrategy.h"

#include "app/Config.h"
#include "device/XDumper2.h"

#include <QDebug>
#include <QFileInfo>

DeviceFileDownloadStrategy::DeviceFileDownloadStrategy(QObject *parent)
    : DownloadStrategy(parent), dataDirectory(CfgSingleton()->getDataDir())
{
}

int DeviceFileDownloadStrategy::downloadFile(const QString &folder, const QString &name)
{
    qDebug().noquote() << QStringLiteral("[INFO] download file :") + folder + name;
    // Without a transfer object nothing is read and -1 is returned.
    if (!transfer)
        return -1;
    return transfer->readFile(folder + name, name);
}

int DeviceFileDownloadStrategy::fetch(const QString &folder, const QString &name, bool alreadyHave)
{
    // A file already held counts as done without being downloaded.
    if (alreadyHave) {
        countDone();
        return 0;
    }
    const int result = downloadFile(folder, name);
    // Only a positive result counts; zero or a negative result leaves doneCount unchanged.
    if (result > 0)
        countDone();
    return result;
}

bool DeviceFileDownloadStrategy::isInDataDirectory(const QString &name) const
{
    // Looks for the file at dataDirectory/serialNumber/name.
    return QFileInfo::exists(dataDirectory + QLatin1Char('/') + serialNumber + QLatin1Char('/') + name);
}

void DeviceFileDownloadStrategy::countDone()
{
    ++doneCount;
    emit fileDownloadProgress(doneCount, totalCount);
}
