#pragma once

#include "device/KelvoDevice.h"

#include <QMutex>
#include <QThread>

#include <functional>
#include <memory>

class DownloadStrategy;
class XDumper2;

// A handheld monitor of the Kelvo family over its command layer. Connected on the device
// manager's thread; after that the object lives on its own worker thread, where downloads run.
class NostrelKelvoDevice : public KelvoDevice
{
    Q_OBJECT
public:
    explicit NostrelKelvoDevice(QObject *parent = nullptr);
    ~NostrelKelvoDevice() override;

    XDumper2 *transfer() const { return dumper; }

    // The strategy a download of a model runs; DownloadStrategy::forModel unless another is set
    // (before the download starts). A null strategy ends the download refused.
    using StrategyFactory = std::function<std::shared_ptr<DownloadStrategy>(int modelCode)>;
    void setStrategyFactory(StrategyFactory factory) { strategyFactory = std::move(factory); }

    // The serial written into an empty serial field, by device type.
    static QString defaultSerial(int deviceType);

public slots:
    void downloadAllFile() override;
    int connectDevice() override;
    int ping() override;
    int disconnectDevice() override;

private:
    Outcome runDownload(const QString &folder, const DownloadOptions &options);
    bool writeDeviceInfoFile(const QString &folder) const;

    XDumper2 *dumper = nullptr;
    // Not a child: the object moves itself onto this thread.
    std::unique_ptr<QThread> workerThread;
    std::shared_ptr<DownloadStrategy> strategy;
    StrategyFactory strategyFactory;
    // Held by a running download's transfers; disconnecting waits for it. The download takes
    // it only after letting deviceStateMutex go and takes no other lock while holding it, so
    // the manager may disconnect while holding deviceStateMutex.
    QMutex transferMutex;
};
