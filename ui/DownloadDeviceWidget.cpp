#include "ui/DownloadDeviceWidget.h"

#include "device/KelvoDevice.h"
#include "presentation/DeviceBranding.h"
#include "records/DevFilter.h"
#include "ui/IconCache.h"

#include "ui_DownloadDeviceWidget.h"

namespace {

constexpr int PictureSize = 64;

void resetBar(QProgressBar *bar)
{
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setFormat(QString());
}

} // namespace

DownloadDeviceWidget::DownloadDeviceWidget(const std::shared_ptr<KelvoDevice> &device, QWidget *parent)
    : QWidget(parent), ui(new Ui::DownloadDeviceWidget), dev(device)
{
    ui->setupUi(this);
    const QString serial = dev->serialNumber();
    ui->labelDevImage->setPixmap(
        IconCache::pixmap(DeviceBranding::devicePicture(serial, dev->branchCode()), PictureSize));
    ui->labelDeviceName->setText(dev->displayName());
    ui->labelDevString->setText(DevFilter::modelName(dev->devInfo().deviceType, serial, dev->branchCode()));
    ui->labelSN->setText(tr("Serial Number: %1").arg(DevFilter::displaySerial(serial)));
    ui->labelVersion->setText(tr("Software Version: %1").arg(dev->version()));
    resetBar(ui->progressBar);
    resetBar(ui->progressBarSingleFile);
    // The card is one target: a click anywhere on it (the serial-number line too) reaches the
    // list, which selects it or, on a double click, downloads it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setDownloadLayout(false);
}

DownloadDeviceWidget::~DownloadDeviceWidget()
{
    delete ui;
}

QString DownloadDeviceWidget::serialNumber() const
{
    return dev->serialNumber();
}

void DownloadDeviceWidget::setDownloadLayout(bool on)
{
    downloadLayout = on;
    // While it downloads the card shows its progress in place of the model and version lines.
    ui->labelDevString->setVisible(!on);
    ui->labelVersion->setVisible(!on);
    ui->labelProgress->setVisible(on);
    ui->progressBar->setVisible(on);
    ui->progressBarSingleFile->setVisible(on);
    // The card's height follows its lines: the list row is resized to the new hint. Its width
    // stays the row's: the list places the card, a card sized to its own hint would shrink.
    layout()->invalidate();
    emit sigResized(sizeHint());
}

void DownloadDeviceWidget::startDownload()
{
    resetBar(ui->progressBar);
    resetBar(ui->progressBarSingleFile);
    ui->labelProgress->setText(tr("Waiting for the monitor..."));
    setDownloadLayout(true);
}

void DownloadDeviceWidget::fileDownloadProgress(int fileDownloaded, int totalFile)
{
    const int total = qMax(1, totalFile);
    ui->progressBar->setRange(0, total);
    ui->progressBar->setValue(qBound(0, fileDownloaded, total));
    ui->progressBar->setFormat(tr("%1 of %n files", nullptr, totalFile).arg(fileDownloaded));
    ui->labelProgress->setText(tr("Downloading..."));
    if (!downloadLayout)
        setDownloadLayout(true);
}

void DownloadDeviceWidget::singleFileDownloadProgress(int current, int total)
{
    const int range = qMax(1, total);
    ui->progressBarSingleFile->setRange(0, range);
    ui->progressBarSingleFile->setValue(qBound(0, current, range));
    ui->progressBarSingleFile->setFormat(QStringLiteral("%p%"));
}

void DownloadDeviceWidget::onDownloadEnd(bool isComplete, const DEVINFO &, const QString &)
{
    if (isComplete) {
        ui->progressBar->setValue(ui->progressBar->maximum());
        ui->progressBarSingleFile->setValue(ui->progressBarSingleFile->maximum());
        ui->labelProgress->setText(tr("Download completed"));
    } else {
        ui->labelProgress->setText(tr("Download failed"));
    }
    ui->labelProgress->setProperty("failure", !isComplete);
    if (!downloadLayout)
        setDownloadLayout(true);
}

void DownloadDeviceWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    emit sigSetVisiable(sizeHint());
}

void DownloadDeviceWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit sigSetVisiable(QSize());
}

bool DownloadDeviceWidget::event(QEvent *event)
{
    const bool done = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest)
        emit sigResized(sizeHint());
    return done;
}

void DownloadDeviceWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit sigResized(sizeHint());
}
