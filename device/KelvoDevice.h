#pragma once

#include "common/utility/Outcome.h"
#include "device/DevInfo.h"
#include "device/DownloadOptions.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

// A connected monitor as the rest of the program sees it: identity, connection state, the
// device operations and the download signals. The device manager creates, pings and drops
// device objects; a download runs on the thread the object lives on.
class KelvoDevice : public QObject
{
    Q_OBJECT
public:
    enum State
    {
        Disconnected = 0,
        Connected = 1,
        Downloading = 2
    };

    explicit KelvoDevice(QObject *parent = nullptr);
    ~KelvoDevice() override;

    int state() const { return m_state.load(); }
    DEVINFO devInfo() const { return m_devInfo; }
    QString serialNumber() const { return m_serialNumber; }
    QString version() const { return m_version; }
    QString branchCode() const { return m_branchCode; }
    QString displayName() const { return m_displayName; }

    // Asks for a download of every file: nothing while one is running; otherwise runs the
    // preparation hook here and queues the download to the object's own thread.
    void startDownloadAll(const DownloadOptions &options);

    // Serial numbers name folders that are created and removed recursively, and form record
    // keys: only ASCII letters, digits, "_" and "-" are accepted, and no name the data directory
    // reserves for the program's own folders ("temp_...", "sync_...", "archive", ...).
    static bool isAcceptableSerial(const QString &serial);

public slots:
    virtual void downloadAllFile() = 0;
    virtual void prepareDownload();
    // 1 when a device was opened and identified, 0 otherwise.
    virtual int connectDevice() = 0;
    // Non-zero when the device answered.
    virtual int ping() = 0;
    // Ends the link; the state afterwards. May be called from another thread while a download
    // runs (the program is closing): the download is then ended first, with result false.
    virtual int disconnectDevice() = 0;

signals:
    void signalDownloadAllFile();
    // isComplete false: the download failed, outcome says why in the user's words.
    void downloadEnd(bool isComplete, DEVINFO devInfo, QString path, Outcome outcome);
    void startDownload(int fileCount);
    void fileDownloadProgress(int fileDownloaded, int totalFile);
    void singleFileDownloadProgress(int current, int total);

protected slots:
    void downloadAllFile_SLOT();

protected:
    void setState(int value) { m_state.store(value); }
    void setDevInfo(const DEVINFO &value) { m_devInfo = value; }
    void setSerialNumber(const QString &value) { m_serialNumber = value; }
    void setVersion(const QString &value) { m_version = value; }
    void setBranchCode(const QString &value) { m_branchCode = value; }
    void setDisplayName(const QString &value) { m_displayName = value; }
    // The options of the download asked for last.
    DownloadOptions downloadOptions() const;

private:
    // Read by the manager's thread while the worker thread writes it.
    std::atomic<int> m_state{Disconnected};
    DEVINFO m_devInfo;
    QString m_displayName;
    QString m_version;
    QString m_serialNumber;
    QString m_branchCode;
    // Written by the thread that asks for a download, read by the worker that runs it.
    mutable QMutex optionsMutex;
    DownloadOptions m_downloadOptions;
};

// Whether a device is downloading is settled under this one process-wide lock: the manager
// holds it from reading the state until its ping is over, a download takes it to enter state
// Downloading. Always taken after the device manager's list lock, never before.
QMutex &deviceStateMutex();
