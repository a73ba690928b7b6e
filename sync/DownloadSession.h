#pragma once

#include "device/DevInfo.h"
#include "device/DownloadOptions.h"
#include "sync/DownloadImportResult.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class DbOperator;
class DeviceManager;
class KelvoDevice;
class QThread;

// One download followed by its import, for the window, kelvo-cli and the tests alike: starts a
// device's download through the device manager, relays its file and byte progress, and when the
// device has finished imports the download folder (DownloadImporter) on a worker thread of its
// own, so that a large import never holds the thread that shows it. Every signal is delivered
// on the session's thread. One download at a time.
class DownloadSession : public QObject
{
    Q_OBJECT
public:
    // manager is not owned and must outlive the session.
    DownloadSession(DeviceManager *manager, DbOperator &store, const DownloadOptions &options,
                    QObject *parent = nullptr);
    // Waits for a running import: a record store left half-written is worse than a late exit.
    ~DownloadSession() override;

    void setOptions(const DownloadOptions &value) { options = value; }
    DownloadOptions downloadOptions() const { return options; }

    // Starts the download of device, which must be in the manager's list. False (and nothing
    // starts) while this session is busy or when the device is no longer attached.
    bool start(const std::shared_ptr<KelvoDevice> &device);
    // From start() until finished().
    bool isBusy() const { return busy; }
    // The serial number of the running download; empty when idle.
    QString serialNumber() const { return serial; }

signals:
    void fileProgress(int done, int total);
    void byteProgress(int current, int total);
    // The device has finished its download into folder (empty: the download failed). When
    // folder is not empty, the import of it starts now.
    void downloadEnded(const DEVINFO &devInfo, const QString &folder);
    // The download and its import are over; result.downloaded is false when the download failed
    // (nothing was imported then).
    void finished(const DownloadImportResult &result);

private:
    void onDownloadEnd(const DEVINFO &devInfo, const QString &path, const Outcome &outcome);
    // The request for device: the options, with what the record store already holds of it.
    DownloadOptions requestFor(const KelvoDevice &device) const;
    void onDeviceGone();
    void finish(const DownloadImportResult &result);

    DeviceManager *manager;
    DbOperator &store;
    DownloadOptions options;
    bool busy = false;
    bool waitingForDevice = false;
    QString serial;
    // Parent of the running download's connections to the device: deleting it ends them all.
    QObject *context = nullptr;
    QPointer<QThread> importThread;
};
