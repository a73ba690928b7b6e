#pragma once

#include "device/DevInfo.h"

#include <QWidget>

#include <memory>

class KelvoDevice;

namespace Ui {
class DownloadDeviceWidget;
}

// One attached monitor in the sync dialog: picture, name, model, serial number and version;
// while it downloads, the file count and current-file progress bars with a status line.
class DownloadDeviceWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DownloadDeviceWidget(const std::shared_ptr<KelvoDevice> &device, QWidget *parent = nullptr);
    ~DownloadDeviceWidget() override;

    std::shared_ptr<KelvoDevice> device() const { return dev; }
    QString serialNumber() const;
    bool isDownloadLayout() const { return downloadLayout; }

    // Resets both bars and shows the downloading layout.
    void startDownload();

signals:
    void sigResized(QSize size);
    void sigSetVisiable(QSize size);

public slots:
    void onDownloadEnd(bool isComplete, const DEVINFO &devInfo, const QString &path);
    void fileDownloadProgress(int fileDownloaded, int totalFile);
    void singleFileDownloadProgress(int current, int total);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A line whose text or font changed asks for a new layout: the list row follows the hint.
    bool event(QEvent *event) override;

private:
    void setDownloadLayout(bool on);

    Ui::DownloadDeviceWidget *ui;
    std::shared_ptr<KelvoDevice> dev;
    bool downloadLayout = false;
};
