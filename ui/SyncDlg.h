#pragma once

#include "device/DevInfo.h"
#include "device/DownloadOptions.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <memory>

class DeviceManager;
class DownloadDeviceWidget;
class DownloadSession;
class KelvoDevice;
class QListWidgetItem;
struct DownloadImportResult;

namespace Ui {
class SyncDlg;
}

// The attached monitors, one card each, and the download of the selected one (or of every one,
// in turn) with its progress and, when it is stored, what was stored. Owns the program's device manager, so it follows
// plugging and unplugging all the time it exists (also while hidden) and tells the main window.
// Downloads and their imports run through a DownloadSession, never on this thread.
class SyncDlg : public QDialog
{
    Q_OBJECT
public:
    explicit SyncDlg(const DownloadOptions &options, QWidget *parent = nullptr);
    // Downloads from now on go into dataDirectory (the data directory was moved).
    void setDataDirectory(const QString &dataDirectory);
    // The raw archive's largest size in bytes for the next downloads (0: no limit).
    void setArchiveLimit(qint64 bytes);
    // Stops the device manager first: it ends every running download and disconnects.
    ~SyncDlg() override;

    // A download runs, or Download all has monitors still to go.
    bool isDownloading() const { return !downloadingSerial.isEmpty() || !queued.isEmpty(); }
    QString downloadingSerialNumber() const { return downloadingSerial; }
    DownloadDeviceWidget *deviceWidget(const QString &serialNumber) const;

signals:
    // The download of a monitor ended and what it held is stored.
    void downloadEnd(const QString &serialNumber);
    void connectChange(const QStringList &lostConnect, const QStringList &newConnect);

public slots:
    void refreshDevList();
    void on_btnRefresh_clicked();
    void on_btnDownload_clicked();
    // Downloads every attached monitor, one after the other, in the list's order.
    void on_btnDownloadAll_clicked();
    void on_btnOK_clicked();
    void onItemDoubleClicked(QListWidgetItem *item);

private slots:
    void onDownloadEnd(const DEVINFO &devInfo, const QString &path);
    void onDownloadFinished(const DownloadImportResult &result);
    void fileDownloadProgress(int fileDownloaded, int totalFile);
    void singleFileDownloadProgress(int current, int total);
    void updateButtons();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The one-line account of a stored download; name is the monitor as its card shows it.
    static QString resultText(const QString &name, const DownloadImportResult &result);
    void showResult(const QString &text, bool failure);
    // What became of one monitor: alone, the whole result line; in Download all, its own line
    // among the others' (a later word on the same monitor replaces its line).
    void report(const QString &serialNumber, const QString &text, bool failure);
    bool startDownload(DownloadDeviceWidget *card);
    void startNextQueued();
    DownloadDeviceWidget *selectedWidget() const;
    DownloadDeviceWidget *widgetAt(int row) const;
    void addDevice(const std::shared_ptr<KelvoDevice> &device);
    void clearDownloading();

    Ui::SyncDlg *ui;
    std::unique_ptr<DeviceManager> manager;
    std::unique_ptr<DownloadSession> session;
    QString downloadingSerial;
    QString downloadingName;
    // Download all: the monitors still to go, and one result line per monitor done.
    QStringList queued;
    bool batch = false;
    struct Outcome
    {
        QString serialNumber;
        QString text;
        bool failure;
    };
    QList<Outcome> outcomes;
};
