#include "ui/SyncDlg.h"

#include "db/DbOperator.h"
#include "device/DeviceManager.h"
#include "device/KelvoDevice.h"
#include "presentation/TypeNodeTable.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "sync/DownloadSession.h"
#include "sync/ImportSummary.h"
#include "ui/DownloadDeviceWidget.h"

#include "ui_SyncDlg.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMetaObject>
#include <QSet>
#include <QStyle>

#include <algorithm>

SyncDlg::SyncDlg(const DownloadOptions &options, QWidget *parent) : QDialog(parent), ui(new Ui::SyncDlg)
{
    ui->setupUi(this);
    setModal(true);
    QFile style(QStringLiteral(":/res/qss/sync.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
    // Room for a long result, so the dialog does not jump when one arrives.
    ui->labelResult->setMinimumHeight(2 * ui->labelResult->fontMetrics().lineSpacing() + 4);
    connect(ui->listWidget, &QListWidget::itemDoubleClicked, this, &SyncDlg::onItemDoubleClicked);
    connect(ui->listWidget, &QListWidget::itemSelectionChanged, this, &SyncDlg::updateButtons);

    manager = std::make_unique<DeviceManager>();
    // The manager emits on its own thread; the list is read here, on the window's.
    connect(manager.get(), &DeviceManager::hasNewConnect, this, &SyncDlg::refreshDevList, Qt::QueuedConnection);
    session = std::make_unique<DownloadSession>(manager.get(), *DbSingleton(), options);
    connect(session.get(), &DownloadSession::fileProgress, this, &SyncDlg::fileDownloadProgress);
    connect(session.get(), &DownloadSession::byteProgress, this, &SyncDlg::singleFileDownloadProgress);
    connect(session.get(), &DownloadSession::downloadEnded, this, &SyncDlg::onDownloadEnd);
    connect(session.get(), &DownloadSession::finished, this, &SyncDlg::onDownloadFinished);
    // The timer's first round is 2 s away: monitors already plugged in are looked for at once.
    QMetaObject::invokeMethod(manager.get(), &DeviceManager::onRefreshDevice, Qt::QueuedConnection);
    refreshDevList();
}

SyncDlg::~SyncDlg()
{
    // The manager ends a running download (its end reaches nobody); an import runs to its end.
    ui->listWidget->clear();
    manager.reset();
    session.reset();
    delete ui;
}

DownloadDeviceWidget *SyncDlg::widgetAt(int row) const
{
    return qobject_cast<DownloadDeviceWidget *>(ui->listWidget->itemWidget(ui->listWidget->item(row)));
}

DownloadDeviceWidget *SyncDlg::deviceWidget(const QString &serialNumber) const
{
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        DownloadDeviceWidget *card = widgetAt(row);
        if (card && card->serialNumber() == serialNumber)
            return card;
    }
    return nullptr;
}

DownloadDeviceWidget *SyncDlg::selectedWidget() const
{
    const QList<QListWidgetItem *> items = ui->listWidget->selectedItems();
    return items.isEmpty() ? nullptr : widgetAt(ui->listWidget->row(items.first()));
}

void SyncDlg::addDevice(const std::shared_ptr<KelvoDevice> &device)
{
    auto *item = new QListWidgetItem(ui->listWidget);
    auto *card = new DownloadDeviceWidget(device);
    // The row holds the card inside the item's margin and border (sync.qss: 4 + 2 pixels a
    // side): a row only as high as the card cut its lines off at the bottom.
    constexpr int ItemFrame = 2 * (4 + 2);
    item->setSizeHint(card->sizeHint() + QSize(ItemFrame, ItemFrame));
    ui->listWidget->setItemWidget(item, card);
    connect(card, &DownloadDeviceWidget::sigResized, this, [this, item](const QSize &size) {
        const int height = size.height() + ItemFrame;
        if (size.isValid() && item->sizeHint().height() != height) {
            item->setSizeHint(QSize(item->sizeHint().width(), height));
            // A new hint alone does not move the rows: laid out again, the card gets its height.
            ui->listWidget->doItemsLayout();
        }
    });
}

void SyncDlg::refreshDevList()
{
    const QList<std::shared_ptr<KelvoDevice>> devices = manager->devices();
    QSet<QString> present;
    for (const std::shared_ptr<KelvoDevice> &device : devices)
        present.insert(device->serialNumber());

    QStringList lost;
    for (int row = ui->listWidget->count() - 1; row >= 0; --row) {
        DownloadDeviceWidget *card = widgetAt(row);
        const QString serial = card ? card->serialNumber() : QString();
        if (present.contains(serial))
            continue;
        lost << serial;
        delete ui->listWidget->takeItem(row);
        // A monitor unplugged during its download takes the download with it.
        if (serial == downloadingSerial) {
            report(serial, tr("%1 was disconnected; the download failed.").arg(downloadingName), true);
            clearDownloading();
        }
    }
    const bool wasEmpty = ui->listWidget->count() == 0;
    QStringList added;
    for (const std::shared_ptr<KelvoDevice> &device : devices) {
        if (deviceWidget(device->serialNumber()))
            continue;
        addDevice(device);
        added << device->serialNumber();
    }
    // The current card is the selected one: arrows move on from it and its mark shows.
    if (ui->listWidget->selectedItems().isEmpty() && ui->listWidget->count() > 0)
        ui->listWidget->setCurrentRow(0);
    const bool empty = ui->listWidget->count() == 0;
    ui->listWidget->setVisible(!empty);
    ui->labelNoMonitor->setVisible(empty);
    // The first monitor to appear takes the keys: arrows choose, Enter downloads.
    if (wasEmpty && !empty)
        ui->listWidget->setFocus();
    if (ui->labelResult->text().isEmpty() && !empty)
        showResult(tr("Select a monitor and press Download."), false);
    updateButtons();
    if (!lost.isEmpty() || !added.isEmpty())
        emit connectChange(lost, added);
}

void SyncDlg::updateButtons()
{
    const bool idle = !session->isBusy() && !isDownloading();
    ui->btnDownload->setEnabled(idle && selectedWidget() != nullptr);
    ui->btnDownloadAll->setEnabled(idle && ui->listWidget->count() > 0);
}

void SyncDlg::on_btnRefresh_clicked()
{
    // A refresh of the manager's own runs on its thread; its end arrives as hasNewConnect.
    QMetaObject::invokeMethod(manager.get(), &DeviceManager::onRefreshDevice, Qt::QueuedConnection);
    refreshDevList();
}

void SyncDlg::on_btnDownload_clicked()
{
    if (isDownloading() || session->isBusy())
        return;
    DownloadDeviceWidget *card = selectedWidget();
    if (!card)
        return;
    batch = false;
    if (!startDownload(card))
        refreshDevList();
    updateButtons();
}

void SyncDlg::on_btnDownloadAll_clicked()
{
    if (isDownloading() || session->isBusy() || ui->listWidget->count() == 0)
        return;
    queued.clear();
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        if (DownloadDeviceWidget *card = widgetAt(row))
            queued << card->serialNumber();
    }
    batch = true;
    outcomes.clear();
    startNextQueued();
    updateButtons();
}

void SyncDlg::startNextQueued()
{
    while (!queued.isEmpty()) {
        const QString serial = queued.takeFirst();
        DownloadDeviceWidget *card = deviceWidget(serial);
        // Unplugged while it waited: it has no turn, and says so.
        if (!card || !startDownload(card)) {
            report(serial, tr("%1 was disconnected; it was not downloaded.").arg(DevFilter::displaySerial(serial)),
                   true);
            continue;
        }
        return;
    }
}

bool SyncDlg::startDownload(DownloadDeviceWidget *card)
{
    // False when the monitor has gone from the manager's list since ours was read.
    if (!session->start(card->device()))
        return false;
    downloadingSerial = card->serialNumber();
    downloadingName = card->device()->displayName();
    card->startDownload();
    const QString text = tr("Downloading %1...").arg(downloadingName);
    if (batch)
        report(downloadingSerial, text, false);
    else
        showResult(text, false);
    return true;
}

void SyncDlg::on_btnOK_clicked()
{
    accept();
}

void SyncDlg::onItemDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    ui->listWidget->setCurrentItem(item);
    on_btnDownload_clicked();
}

void SyncDlg::fileDownloadProgress(int fileDownloaded, int totalFile)
{
    if (DownloadDeviceWidget *card = deviceWidget(downloadingSerial))
        card->fileDownloadProgress(fileDownloaded, totalFile);
}

void SyncDlg::singleFileDownloadProgress(int current, int total)
{
    if (DownloadDeviceWidget *card = deviceWidget(downloadingSerial))
        card->singleFileDownloadProgress(current, total);
}

void SyncDlg::onDownloadEnd(const DEVINFO &devInfo, const QString &path)
{
    if (DownloadDeviceWidget *card = deviceWidget(downloadingSerial))
        card->onDownloadEnd(!path.isEmpty(), devInfo, path);
    if (!path.isEmpty())
        showResult(tr("Storing the records of %1...").arg(downloadingName), false);
}

void SyncDlg::onDownloadFinished(const DownloadImportResult &result)
{
    const bool current = !downloadingSerial.isEmpty() && downloadingSerial == result.serialNumber;
    const QString name = current ? downloadingName : DevFilter::displaySerial(result.serialNumber);
    if (current || !isDownloading() || batch) {
        if (!result.downloaded)
            report(result.serialNumber, tr("%1: %2").arg(name, result.error()), true);
        else
            report(result.serialNumber, resultText(name, result), !result.ok());
    }
    if (current)
        clearDownloading();
    if (batch && !session->isBusy())
        startNextQueued();
    updateButtons();
    if (result.downloaded)
        emit downloadEnd(result.serialNumber);
}

QString SyncDlg::resultText(const QString &name, const DownloadImportResult &result)
{
    QStringList perType;
    for (auto it = result.report.recordsByType.cbegin(); it != result.report.recordsByType.cend(); ++it) {
        // The type as the tree names it, in the user-interface language.
        const QString type = TypeNodeTable::typeName(it.key());
        perType << QStringLiteral("%1 %2").arg(type.isEmpty() ? checkTypeName(it.key()) : type).arg(it.value());
    }
    // What became of the records, as kelvo-cli says it: a monitor downloaded again unchanged
    // stores nothing, and says so.
    const QString counts = ImportSummary::countsText(result.report.counts);
    const QString text = perType.isEmpty()
                             ? tr("%1: records %2; files kept: %n", nullptr, result.filesPlaced).arg(name, counts)
                             : tr("%1: records %2 (%3); files kept: %n", nullptr, result.filesPlaced)
                                   .arg(name, counts, perType.join(QStringLiteral(", ")));
    // The reason of a failure, after what was stored all the same.
    return result.ok() ? text : tr("%1; %2").arg(text, result.error());
}

void SyncDlg::showResult(const QString &text, bool failure)
{
    ui->labelResult->setText(text);
    ui->labelResult->setProperty("failure", failure);
    // Colours follow property selectors: the style is applied again to see them.
    ui->labelResult->style()->unpolish(ui->labelResult);
    ui->labelResult->style()->polish(ui->labelResult);
}

void SyncDlg::report(const QString &serialNumber, const QString &text, bool failure)
{
    if (!batch) {
        showResult(text, failure);
        return;
    }
    auto it = std::find_if(outcomes.begin(), outcomes.end(),
                           [&serialNumber](const Outcome &outcome) { return outcome.serialNumber == serialNumber; });
    if (it == outcomes.end())
        outcomes.append({serialNumber, text, failure});
    else
        *it = {serialNumber, text, failure};
    QStringList lines;
    bool anyFailure = false;
    for (const Outcome &outcome : qAsConst(outcomes)) {
        lines << outcome.text;
        anyFailure = anyFailure || outcome.failure;
    }
    showResult(lines.join(QLatin1Char('\n')), anyFailure);
}

void SyncDlg::clearDownloading()
{
    downloadingSerial.clear();
    downloadingName.clear();
}

void SyncDlg::closeEvent(QCloseEvent *event)
{
    // Closing only hides: a running download goes on and its end still reaches the tree.
    hide();
    event->accept();
}

void SyncDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5) {
        on_btnRefresh_clicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SyncDlg::setArchiveLimit(qint64 bytes)
{
    DownloadOptions options = session->downloadOptions();
    options.archiveLimit = bytes;
    session->setOptions(options);
}

void SyncDlg::setDataDirectory(const QString &dataDirectory)
{
    DownloadOptions options = session->downloadOptions();
    options.dataDirectory = dataDirectory;
    session->setOptions(options);
}
