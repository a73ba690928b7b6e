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
    QList<std::shared_ptr<KelvoDevice>> held;
    {
        QMutexLocker locker(&listMutex);
        held.swap(deviceList);
    }
    for (const std::shared_ptr<KelvoDevice> &device : qAsConst(held))
        device->disconnectDevice();
}

QList<std::shared_ptr<KelvoDevice>> DeviceManager::devices()
{
    QMutexLocker locker(&listMutex);
    return deviceList;
}

void DeviceManager::downloadDevice(int index, const DownloadOptions &options)
{
    std::shared_ptr<KelvoDevice> device;
    {
        QMutexLocker locker(&listMutex);
        if (index >= 0 && index < deviceList.size())
            device = deviceList.at(index);
    }
    // The preparation may look up stored records: not under the list lock.
    if (device)
        device->startDownloadAll(options);
}

void DeviceManager::refreshNow()
{
    if (QThread::currentThread() == managerThread.get())
        onRefreshDevice();
    else
        QMetaObject::invokeMethod(this, &DeviceManager::onRefreshDevice, Qt::BlockingQueuedConnection);
}

// Only this thread adds to or removes from the list, so what was read stays true between the
// short locked moments.
void DeviceManager::onRefreshDevice()
{
    const QList<std::shared_ptr<KelvoDevice>> silent = silentDevices(devices());
    int room = 0;
    {
        QMutexLocker locker(&listMutex);
        for (const std::shared_ptr<KelvoDevice> &device : silent)
            deviceList.removeOne(device);
        room = MaxDevices - deviceList.size();
    }
    const QList<std::shared_ptr<KelvoDevice>> adopted = newDevices(room);
    if (!adopted.isEmpty()) {
        QMutexLocker locker(&listMutex);
        deviceList.append(adopted);
    }
    // A receiver connected directly asks for devices() at once. The dropped devices are released
    // when this call ends, after the lock.
    if (!silent.isEmpty() || !adopted.isEmpty())
        emit hasNewConnect();
}

bool DeviceManager::answers(const std::shared_ptr<KelvoDevice> &device)
{
    // Held across the ping: a download cannot start in between (it takes this lock to enter
    // the downloading state).
    QMutexLocker stateLocker(&deviceStateMutex());
    return device->state() == KelvoDevice::Downloading || device->ping();
}

QList<std::shared_ptr<KelvoDevice>> DeviceManager::silentDevices(const QList<std::shared_ptr<KelvoDevice>> &held)
{
    QList<std::shared_ptr<KelvoDevice>> silent;
    for (const std::shared_ptr<KelvoDevice> &device : held) {
        if (answers(device))
            continue;
        const QString failed =
            QStringLiteral("SN:%1,type:%2 ping failed.").arg(device->serialNumber()).arg(device->devInfo().deviceType);
        LogSingleton()->writeLog(failed + QStringLiteral("--first time"));
        QThread::msleep(RepingDelayMs);
        if (answers(device))
            continue;
        LogSingleton()->writeLog(failed + QStringLiteral(" Device offline."));
        device->disconnectDevice();
        silent.append(device);
    }
    return silent;
}

QList<std::shared_ptr<KelvoDevice>> DeviceManager::newDevices(int room)
{
    QList<std::shared_ptr<KelvoDevice>> adopted;
    // Candidates that failed keep their device open until the refresh is over, so that the
    // next attempt moves on to another monitor instead of failing on the same one again.
    std::vector<std::shared_ptr<KelvoDevice>> refused;
    for (int attempt = 0; attempt < room; ++attempt) {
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
            adopted.append(std::move(candidate));
            break;
        }
    }
    return adopted;
}

void DeviceManager::onDeviceDownloadEnd(bool isComplete, DEVINFO devInfo, QString path, Outcome outcome)
{
    if (!isComplete) {
        // An empty path would name the working directory.
        if (!path.isEmpty())
            QDir(path).removeRecursively();
        path.clear();
    }
    emit deviceDownloadEnd(devInfo, path, outcome);
}
