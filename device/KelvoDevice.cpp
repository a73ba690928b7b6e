#include "device/KelvoDevice.h"

#include "common/DataDirNames.h"

KelvoDevice::KelvoDevice(QObject *parent) : QObject(parent), m_devInfo(DevInfo::zeroed())
{
    registerDeviceMetaTypes();
    // Automatic connection: the download runs on whatever thread the object lives on by then.
    connect(this, &KelvoDevice::signalDownloadAllFile, this, &KelvoDevice::downloadAllFile_SLOT);
}

KelvoDevice::~KelvoDevice() = default;

void KelvoDevice::prepareDownload() {}

void KelvoDevice::downloadAllFile_SLOT()
{
    downloadAllFile();
}

void KelvoDevice::startDownloadAll(const DownloadOptions &options)
{
    if (state() == Downloading)
        return;
    {
        QMutexLocker locker(&optionsMutex);
        m_downloadOptions = options;
    }
    prepareDownload();
    emit signalDownloadAllFile();
}

DownloadOptions KelvoDevice::downloadOptions() const
{
    QMutexLocker locker(&optionsMutex);
    return m_downloadOptions;
}

bool KelvoDevice::isAcceptableSerial(const QString &serial)
{
    if (serial.isEmpty())
        return false;
    for (const QChar c : serial) {
        const ushort u = c.unicode();
        const bool ok =
            (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
        if (!ok)
            return false;
    }
    // The folder of such a device would be taken for a download, staging or archive folder.
    return !DataDirNames::isReserved(serial);
}

QMutex &deviceStateMutex()
{
    static QMutex mutex;
    return mutex;
}
