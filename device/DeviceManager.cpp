#include "device/DeviceManager.h"

#include "common/utility/LogHelper.h"
#include "device/KelvoDevice.h"
#include "device/NostrelKelvoDevice.h"
#include "device/RD70KelvoDevice.h"

#include <QDir>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

DeviceCandidateList DeviceManager::defaultCandidates()
{
    return {
        [] { return std::make_shared<NostrelKelvoDevice>(); },
        [] { return std::make_shared<RD70KelvoDevice>(); },
    };
}

DeviceManager::DeviceManager(QObject *parent) : DeviceManager(defaultCandidates(), true, parent) {}

DeviceManager::DeviceManager(DeviceCandidateList candidateList, bool autoRefresh, QObject *parent)
    : QObject(nullptr), candidates(std::move(candidateList))
{
    registerDeviceMetaTypes();
    // An object with a parent cannot change threads; the owner's end still ends the manager.
    if (parent)
        connect(
            parent, &QObject::destroyed, this, [this] { delete this; }, Qt::DirectConnection);
    refreshTimer = new QTimer;
    refreshTimer->setInterval(RefreshIntervalMs);
    managerThread = std::make_unique<QThread>();
    moveToThread(managerThread.get());
    managerThread->start(QThread::InheritPriority);
    // The timer stays on the creating thread; its timeout reaches the manager queued.
    connect(refreshTimer, &QTimer::timeout, this, &DeviceManager::onRefreshDevice);
    if (autoRefresh)
        refreshTimer->start();
}

DeviceManager::~DeviceManager()
{
    refreshTimer->stop();
    managerThread->quit();
    managerThread->wait();
    delete refreshTimer;
    QMutexLocker locker(&listMutex);
    for (const std::shared_ptr<KelvoDevice> &device : qAsConst(deviceList))
        device->disconnectDevice();
}

QList<std::shared_ptr<KelvoDevice>> DeviceManager::devices()
{
    QMutexLocker locker(&listMutex);
    return deviceList;
}

void DeviceManager::downloadDevice(int index, const DownloadOptions &options)
{
    QMutexLocker locker(&listMutex);
    if (index >= 0 && index < deviceList.size())
        deviceList.at(index)->startDownloadAll(options);
}

void DeviceManager::refreshNow()
{
    if (QThread::currentThread() == managerThread.get())
        onRefreshDevice();
    else
        QMetaObject::invokeMethod(this, &DeviceManager::onRefreshDevice, Qt::BlockingQueuedConnection);
}

void DeviceManager::onRefreshDevice()
{
    QMutexLocker locker(&listMutex);
    const bool dropped = dropSilentDevices();
    const bool adopted = adoptNewDevices();
    // A receiver connected directly asks for devices() at once; it must not find the list locked.
    locker.unlock();
    if (dropped || adopted)
        emit hasNewConnect();
}

bool DeviceManager::dropSilentDevices()
{
    bool changed = false;
    for (auto it = deviceList.begin(); it != deviceList.end();) {
        // Declared before the lock: a dropped device is destroyed (waiting for its worker thread,
        // which may itself wait for deviceStateMutex) only after the lock is let go.
        const std::shared_ptr<KelvoDevice> device = *it;
        QMutexLocker stateLocker(&deviceStateMutex());
        // A downloading device is busy on its own thread, not silent.
        if (device->state() == KelvoDevice::Downloading || device->ping()) {
            ++it;
            continue;
        }
        const QString failed =
            QStringLiteral("SN:%1,type:%2 ping failed.").arg(device->serialNumber()).arg(device->devInfo().deviceType);
        LogSingleton()->writeLog(failed + QStringLiteral("--first time"));
        QThread::msleep(RepingDelayMs);
        if (device->ping()) {
            ++it;
            continue;
        }
        LogSingleton()->writeLog(failed + QStringLiteral(" Device offline."));
        device->disconnectDevice();
        it = deviceList.erase(it);
        changed = true;
    }
    return changed;
}

bool DeviceManager::adoptNewDevices()
{
    bool changed = false;
    // Candidates that failed keep their device open until the refresh is over, so that the
    // next attempt moves on to another monitor instead of failing on the same one again.
    std::vector<std::shared_ptr<KelvoDevice>> refused;
    const int attempts = MaxDevices - deviceList.size();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        for (const DeviceCandidateFactory &make : candidates) {
            std::shared_ptr<KelvoDevice> candidate = make();
            if (!candidate)
                continue;
            if (candidate->connectDevice() != 1) {
                refused.push_back(std::move(candidate));
                continue;
            }
            connect(candidate.get(), &KelvoDevice::downloadEnd, this, &DeviceManager::onDeviceDownloadEnd);
            LogSingleton()->writeLog(QStringLiteral("new device connected: SN %1, Type %2")
                                         .arg(candidate->serialNumber())
                                         .arg(candidate->devInfo().deviceType));
            deviceList.append(std::move(candidate));
            changed = true;
            break;
        }
    }
    return changed;
}

void DeviceManager::onDeviceDownloadEnd(bool isComplete, DEVINFO devInfo, QString path)
{
    if (!isComplete) {
        // An empty path would name the working directory.
        if (!path.isEmpty())
            QDir(path).removeRecursively();
        path.clear();
    }
    emit deviceDownloadEnd(devInfo, path);
}
