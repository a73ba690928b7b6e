#pragma once

#include "device/DevInfo.h"
#include "device/DownloadOptions.h"

#include <QFrame>
#include <QList>
#include <QString>

#include <memory>

class DeviceManager;
class DownloadSession;
class KelvoDevice;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
struct DownloadImportResult;

// The monitors attached right now, with a Download button for the selected one, the progress
// of the running download and one line saying what was stored. It owns a device manager of its
// own, so the list follows plugging and unplugging; without a HID library it simply stays empty.
// Downloads and their imports run through a DownloadSession, never on this thread.
class MonitorPanel : public QFrame
{
    Q_OBJECT
public:
    explicit MonitorPanel(const DownloadOptions &options, QWidget *parent = nullptr);
    // Stops the device manager first: it ends every running download and disconnects.
    ~MonitorPanel() override;

public slots:
    void refreshDevList();

private slots:
    void on_btnDownload_clicked();
    void fileDownloadProgress(int fileDownloaded, int totalFile);
    void singleFileDownloadProgress(int current, int total);
    void updateDownloadButton();
    void onDownloadEnded(const DEVINFO &devInfo, const QString &folder);
    void onDownloadFinished(const DownloadImportResult &result);

private:
    // The one-line account of a stored download shown under the progress bars; name is the
    // monitor as the list shows it.
    static QString resultText(const QString &name, const DownloadImportResult &result);
    QWidget *createListPage();
    void showStatus(const QString &text, bool failure = false);
    // A hint gives way to the next refresh; a status stays until the next download.
    void showHint(const QString &text);
    void setResultLine(const QString &text, bool failure, bool hint);
    std::shared_ptr<KelvoDevice> selectedDevice() const;
    void endDownloadState();

    std::unique_ptr<DeviceManager> manager;
    std::unique_ptr<DownloadSession> session;
    QList<std::shared_ptr<KelvoDevice>> deviceList;
    QString downloadingSerial;
    QString downloadingName;

    QStackedWidget *stack = nullptr;
    QTreeWidget *monitorList = nullptr;
    QPushButton *btnDownload = nullptr;
    QProgressBar *progressFiles = nullptr;
    QProgressBar *progressBytes = nullptr;
    QLabel *labelResult = nullptr;
};
