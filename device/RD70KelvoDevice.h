#pragma once

#include "device/KelvoDevice.h"

#include <QDateTime>
#include <QList>
#include <QSharedPointer>
#include <QThread>

#include <memory>

class RD70Dev;

// An RD70 monitor presented as a device object: connect, ping and drop it like a handheld
// monitor; its download fetches the ECG records not yet in the record store (those whose times
// the download's options do not list) and saves them as ECG record files in a temporary folder
// for the import.
class RD70KelvoDevice : public KelvoDevice
{
    Q_OBJECT
public:
    static constexpr int VendorId = 0x4444;
    static constexpr int ProductId = 0x5555;
    static constexpr unsigned char DeviceType = 0x31;
    // Every RD70 is stored under this one serial.
    static constexpr const char *Serial = "RD70_000000";
    static constexpr const char *DisplayName = "RD70";

    // The identity record as the adapter fills it for a version text such as "1.2.3".
    static DEVINFO buildDevInfo(const QString &version);

    explicit RD70KelvoDevice(QObject *parent = nullptr);
    ~RD70KelvoDevice() override;

    // The folder a download into dataDir fills: dataDir/RD70_000000/temp.
    static QString downloadFolder(const QString &dataDir);

public slots:
    void downloadAllFile() override;
    int connectDevice() override;
    int ping() override;
    int disconnectDevice() override;

private:
    void reportProgress(float overall, int count);

    QSharedPointer<RD70Dev> engine;
    // A monitor that was opened but did not answer stays held until this candidate is released,
    // so the device manager's further attempts of the same refresh move on instead of waiting
    // for the same silent monitor again.
    QSharedPointer<RD70Dev> refused;
    // Not a child: the object moves itself onto this thread.
    std::unique_ptr<QThread> worker;
};
