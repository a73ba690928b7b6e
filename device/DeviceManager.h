#pragma once

#include "common/utility/Outcome.h"
#include "device/DevInfo.h"
#include "device/DownloadOptions.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class KelvoDevice;
class QThread;
class QTimer;

// Makes one not-yet-connected device object of one kind; the manager tries the kinds in order.
using DeviceCandidateFactory = std::function<std::shared_ptr<KelvoDevice>()>;
using DeviceCandidateList = std::vector<DeviceCandidateFactory>;

// Keeps the list of connected monitors up to date on a thread of its own: every 2 s it pings
// the devices it holds, drops those that fail two pings 100 ms apart, and tries to adopt new
// ones (at most 10). Relays the end of each download.
class DeviceManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int RefreshIntervalMs = 2000;
    static constexpr int MaxDevices = 10;
    static constexpr int RepingDelayMs = 100;

    // Every kind of monitor the program knows, in the order a new device is tried.
    static DeviceCandidateList defaultCandidates();

    // The manager lives on its own thread, so parent is not its QObject parent; it is deleted
    // together with parent all the same.
    explicit DeviceManager(QObject *parent = nullptr);
    // For a single refresh on demand (command-line tool, tests): autoRefresh false starts no timer.
    DeviceManager(DeviceCandidateList candidates, bool autoRefresh, QObject *parent = nullptr);
    ~DeviceManager() override;

    // A copy of the list; it shares the device objects.
    QList<std::shared_ptr<KelvoDevice>> devices();
    // Starts the download of device index of the list with the given options.
    void downloadDevice(int index, const DownloadOptions &options);
    // Runs one refresh on the manager's thread and returns when it is over.
    void refreshNow();

signals:
    void hasNewConnect();
    // path is empty when the download failed; outcome says why.
    void deviceDownloadEnd(DEVINFO devInfo, QString path, Outcome outcome);

public slots:
    void onRefreshDevice();
    void onDeviceDownloadEnd(bool isComplete, DEVINFO devInfo, QString path, Outcome outcome);

private:
    // Step 2 of a refresh: the devices of held that fail two pings, disconnected.
    QList<std::shared_ptr<KelvoDevice>> silentDevices(const QList<std::shared_ptr<KelvoDevice>> &held);
    // Whether a device answers a ping or is busy downloading (then it is not pinged).
    static bool answers(const std::shared_ptr<KelvoDevice> &device);
    // Step 3 of a refresh: up to room newly connected devices.
    QList<std::shared_ptr<KelvoDevice>> newDevices(int room);

    // Guards deviceList only: pings, pauses, connections and releases of devices (which join
    // their worker threads) all happen without it, so devices() always answers at once.
    QMutex listMutex;
    QList<std::shared_ptr<KelvoDevice>> deviceList;
    QTimer *refreshTimer = nullptr;
    // Not a child: the manager moves itself onto this thread.
    std::unique_ptr<QThread> managerThread;
    DeviceCandidateList candidates;
};
