/*
 * Builds the panel that lists the attached monitors and downloads one of them. A DeviceManager
 * reports new connections from its own thread; refreshDevList then rebuilds the list from
 * manager->devices() on the window's thread. A DownloadSession, started for the selected device,
 * reports file and byte progress, the end of the transfer and finally the import result.
 * downloadingSerial and downloadingName mark a running download from its start until its result
 * arrives or its monitor leaves the list. The result label serves as both a hint line and a status
 * line, coloured through dynamic properties.
 */
#include "ui/MonitorPanel.h"

#include "records/DevFilter.h"
#include "device/DeviceManager.h"
#include "device/KelvoDevice.h"
#include "records/CheckType.h"
#include "sync/DownloadSession.h"
#include "presentation/DeviceBranding.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// ColumnCount is both the number of columns and the end of the loop over the size-to-contents
// columns.
enum Column
{
    ColumnName,
    ColumnSerial,
    ColumnModel,
    ColumnVersion,
    ColumnCount
};

// The item keeps the raw serial, because its serial column shows the display form produced by
// DevFilter.
constexpr int SerialRole = Qt::UserRole + 1;

// The property selectors for failure and hint match the properties that setResultLine sets on the
// result label.
const char *const PanelStyle = R"(
QFrame#monitorPanel {
    background-color: #FFFFFF;
    border: 1px solid #DDE7EA;
    border-radius: 6px;
}
QLabel#labelPanelTitle {
    font-size: 15px;
    font-weight: 600;
    color: #1E5F5F;
}
QLabel#labelNoMonitor, QLabel#labelFiles, QLabel#labelBytes {
    color: #5C6F77;
}
QLabel#labelResult[failure="true"] {
    color: #A94442;
}
QTreeWidget#monitorList {
    border: 1px solid #DDE7EA;
    border-radius: 4px;
    background-color: #FFFFFF;
    alternate-background-color: #F6FAFB;
    selection-background-color: #3B78A8;
    outline: 0;
}
QTreeWidget#monitorList::item {
    min-height: 26px;
    padding-left: 4px;
}
QHeaderView::section {
    background-color: #F6FAFB;
    color: #5C6F77;
    border: none;
    border-bottom: 1px solid #DDE7EA;
    padding: 4px 6px;
}
QWidget#emptyPage {
    border: 1px dashed #C9D6DA;
    border-radius: 4px;
    background-color: #F6FAFB;
}
QPushButton#btnDownload:disabled {
    background-color: #FFFFFF;
    border-color: #D5DDE0;
    color: #9AA7AE;
}
QLabel#labelResult[hint="true"] {
    color: #5C6F77;
}
QProgressBar {
    min-height: 16px;
    max-height: 16px;
}
)";

} // namespace

MonitorPanel::MonitorPanel(const DownloadOptions &options, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("monitorPanel"));
    setStyleSheet(QString::fromLatin1(PanelStyle));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);

    auto *title = new QLabel(tr("Connected monitors"), this);
    title->setObjectName(QStringLiteral("labelPanelTitle"));
    layout->addWidget(title);

    stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("monitorStack"));
    auto *emptyPage = new QWidget(stack);
    emptyPage->setObjectName(QStringLiteral("emptyPage"));
    emptyPage->setAttribute(Qt::WA_StyledBackground);
    auto *empty = new QLabel(
        tr("No monitor connected. Plug a monitor into a USB port: it shows here within a few seconds."), emptyPage);
    empty->setObjectName(QStringLiteral("labelNoMonitor"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->addWidget(empty);
    // refreshDevList relies on this order: page 0 is the empty page and page 1 is the list.
    stack->addWidget(emptyPage);
    stack->addWidget(createListPage());
    // A fixed height keeps the panel the same size whether the empty page or the list is shown.
    stack->setFixedHeight(132);
    layout->addWidget(stack);

    auto *progress = new QGridLayout;
    progress->setHorizontalSpacing(10);
    progress->setVerticalSpacing(6);
    auto *labelFiles = new QLabel(tr("Files"), this);
    labelFiles->setObjectName(QStringLiteral("labelFiles"));
    progressFiles = new QProgressBar(this);
    progressFiles->setObjectName(QStringLiteral("progressFiles"));
    auto *labelBytes = new QLabel(tr("Current file"), this);
    labelBytes->setObjectName(QStringLiteral("labelBytes"));
    progressBytes = new QProgressBar(this);
    progressBytes->setObjectName(QStringLiteral("progressBytes"));
    for (QProgressBar *bar : {progressFiles, progressBytes}) {
        // A range of 0 to 1 at value 0 with no text shows an empty bar until the first progress
        // arrives.
        bar->setRange(0, 1);
        bar->setValue(0);
        bar->setFormat(QString());
    }
    btnDownload = new QPushButton(tr("Download"), this);
    btnDownload->setObjectName(QStringLiteral("btnDownload"));
    btnDownload->setToolTip(tr("Download all files of the selected monitor"));
    btnDownload->setDefault(true);
    // The button stays disabled until a monitor is selected and no download is running.
    btnDownload->setEnabled(false);
    progress->addWidget(labelFiles, 0, 0);
    progress->addWidget(progressFiles, 0, 1);
    progress->addWidget(labelBytes, 1, 0);
    progress->addWidget(progressBytes, 1, 1);
    // The button spans both progress rows in the third column.
    progress->addWidget(btnDownload, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    progress->setColumnStretch(1, 1);
    progress->setColumnMinimumWidth(2, 110);
    layout->addLayout(progress);

    labelResult = new QLabel(this);
    labelResult->setObjectName(QStringLiteral("labelResult"));
    labelResult->setTextFormat(Qt::PlainText);
    labelResult->setWordWrap(true);
    labelResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    labelResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for a long result, so the window does not jump when one arrives.
    labelResult->setMinimumHeight(2 * labelResult->fontMetrics().lineSpacing() + 4);
    layout->addWidget(labelResult);
    connect(btnDownload, &QPushButton::clicked, this, &MonitorPanel::on_btnDownload_clicked);

    // The manager comes first because the session is given its pointer.
    manager = std::make_unique<DeviceManager>();
    // The manager emits on its own thread; the list is read here, on the window's.
    connect(manager.get(), &DeviceManager::hasNewConnect, this, &MonitorPanel::refreshDevList, Qt::QueuedConnection);
    session = std::make_unique<DownloadSession>(manager.get(), options);
    connect(session.get(), &DownloadSession::fileProgress, this, &MonitorPanel::fileDownloadProgress);
    connect(session.get(), &DownloadSession::byteProgress, this, &MonitorPanel::singleFileDownloadProgress);
    connect(session.get(), &DownloadSession::downloadEnded, this, &MonitorPanel::onDownloadEnded);
    connect(session.get(), &DownloadSession::finished, this, &MonitorPanel::onDownloadFinished);
    // The timer's first round is 2 s away: monitors already plugged in are looked for at once.
    QMetaObject::invokeMethod(manager.get(), &DeviceManager::onRefreshDevice, Qt::QueuedConnection);
    // Shows what the manager already holds, usually the empty page before its first scan.
    refreshDevList();
}

MonitorPanel::~MonitorPanel()
{
    // The manager ends a running download (its end reaches nobody); an import runs to its end.
    manager.reset();
    session.reset();
    deviceList.clear();
}

QWidget *MonitorPanel::createListPage()
{
    // The list is made a child of the stack; its selection drives the button, and a double-click
    // starts the same download as the button.
    monitorList = new QTreeWidget(stack);
    monitorList->setObjectName(QStringLiteral("monitorList"));
    monitorList->setColumnCount(ColumnCount);
    monitorList->setHeaderLabels({tr("Monitor"), tr("Serial number"), tr("Model"), tr("Version")});
    monitorList->setRootIsDecorated(false);
    monitorList->setUniformRowHeights(true);
    monitorList->setAlternatingRowColors(true);
    monitorList->setSelectionMode(QAbstractItemView::SingleSelection);
    monitorList->setIconSize(QSize(20, 20));
    monitorList->header()->setStretchLastSection(false);
    monitorList->header()->setSectionResizeMode(ColumnName, QHeaderView::Stretch);
    for (int column = ColumnSerial; column < ColumnCount; ++column)
        monitorList->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    connect(monitorList, &QTreeWidget::itemSelectionChanged, this, &MonitorPanel::updateDownloadButton);
    connect(monitorList, &QTreeWidget::itemDoubleClicked, this, &MonitorPanel::on_btnDownload_clicked);
    return monitorList;
}

void MonitorPanel::refreshDevList()
{
    // The selection is remembered by serial because clear() below deletes every item.
    const std::shared_ptr<KelvoDevice> selected = selectedDevice();
    const QString selectedSerial = selected ? selected->serialNumber() : QString();
    deviceList = manager->devices();

    monitorList->clear();
    bool downloadingPresent = false;
    for (const std::shared_ptr<KelvoDevice> &device : qAsConst(deviceList)) {
        const QString serial = device->serialNumber();
        auto *item = new QTreeWidgetItem(monitorList);
        item->setText(ColumnName, device->displayName());
        item->setIcon(ColumnName, QIcon(DeviceBranding::devicePicture(serial, device->branchCode())));
        item->setText(ColumnSerial, DevFilter::displaySerial(serial));
        item->setText(ColumnModel, DevFilter::modelName(device->devInfo().deviceType, serial, device->branchCode()));
        item->setText(ColumnVersion, device->version());
        item->setData(ColumnName, SerialRole, serial);
        if (serial == selectedSerial)
            item->setSelected(true);
        // Records whether the monitor being downloaded is still among the devices.
        downloadingPresent = downloadingPresent || serial == downloadingSerial;
    }
    // Without a remembered selection, the first monitor is selected, so the button can be used at
    // once.
    if (monitorList->selectedItems().isEmpty() && monitorList->topLevelItemCount() > 0)
        monitorList->topLevelItem(0)->setSelected(true);
    stack->setCurrentIndex(deviceList.isEmpty() ? 0 : 1);
    // Only an empty line or a hint is replaced; a status or failure message stays until the next
    // download. An empty list leaves the line blank.
    if (labelResult->text().isEmpty() || labelResult->property("hint").toBool())
        showHint(deviceList.isEmpty() ? QString() : tr("Select a monitor and press Download."));

    // A monitor unplugged during its download takes the download with it.
    if (!downloadingSerial.isEmpty() && !downloadingPresent) {
        showStatus(tr("%1 was disconnected; the download failed.").arg(downloadingName), true);
        endDownloadState();
    }
    updateDownloadButton();
}

std::shared_ptr<KelvoDevice> MonitorPanel::selectedDevice() const
{
    // Resolves the selected row back to its device through the stored serial; it returns nullptr
    // when nothing is selected or the serial is no longer in deviceList.
    const QList<QTreeWidgetItem *> items = monitorList->selectedItems();
    if (items.isEmpty())
        return nullptr;
    const QString serial = items.first()->data(ColumnName, SerialRole).toString();
    for (const std::shared_ptr<KelvoDevice> &device : deviceList) {
        if (device->serialNumber() == serial)
            return device;
    }
    return nullptr;
}

void MonitorPanel::updateDownloadButton()
{
    // The button is enabled only while the session is idle and a listed device is selected.
    btnDownload->setEnabled(!session->isBusy() && selectedDevice() != nullptr);
}

void MonitorPanel::on_btnDownload_clicked()
{
    // A double-click during a download also arrives here and is ignored.
    if (session->isBusy())
        return;
    const std::shared_ptr<KelvoDevice> device = selectedDevice();
    if (!device)
        return;
    // When the session refuses, the download state is left untouched and only the list is read
    // again.
    if (!session->start(device)) {
        // Gone from the manager's list since ours was read.
        refreshDevList();
        return;
    }
    downloadingSerial = device->serialNumber();
    downloadingName = device->displayName();
    // Both bars are reset so that the previous download's numbers do not show.
    progressFiles->setRange(0, 1);
    progressFiles->setValue(0);
    progressFiles->setFormat(QString());
    progressBytes->setRange(0, 1);
    progressBytes->setValue(0);
    progressBytes->setFormat(QString());
    showStatus(tr("Downloading %1...").arg(device->displayName()));
    updateDownloadButton();
}

void MonitorPanel::fileDownloadProgress(int fileDownloaded, int totalFile)
{
    // qMax keeps the range at least 0 to 1, so 0 of 0 files shows an empty bar; qBound clamps the
    // value, so 7 of 5 shows 5.
    progressFiles->setRange(0, qMax(1, totalFile));
    progressFiles->setValue(qBound(0, fileDownloaded, qMax(1, totalFile)));
    progressFiles->setFormat(tr("%1 of %2 files").arg(fileDownloaded).arg(totalFile));
}

void MonitorPanel::singleFileDownloadProgress(int current, int total)
{
    progressBytes->setRange(0, qMax(1, total));
    progressBytes->setValue(qBound(0, current, qMax(1, total)));
    // The bytes bar shows only its percentage, derived from the range set above.
    progressBytes->setFormat(QStringLiteral("%p%"));
}

void MonitorPanel::onDownloadEnded(const DEVINFO &, const QString &folder)
{
    // An empty folder leaves the bars and status unchanged; the final result arrives through
    // onDownloadFinished.
    if (folder.isEmpty())
        return;
    // The transfer is complete, so both bars are filled while the records are stored.
    progressFiles->setValue(progressFiles->maximum());
    progressBytes->setValue(progressBytes->maximum());
    showStatus(tr("Storing the records of %1...").arg(downloadingName));
}

void MonitorPanel::onDownloadFinished(const DownloadImportResult &result)
{
    // The name is empty when the disconnect handling in refreshDevList has already ended the
    // state, so the displayed serial stands in.
    const QString name = !downloadingName.isEmpty() ? downloadingName : DevFilter::displaySerial(result.serialNumber);
    endDownloadState();
    // Three outcomes: nothing downloaded is a failure; downloaded and ok is a normal status;
    // downloaded but not ok shows the counts together with the error as a failure.
    if (!result.downloaded)
        showStatus(tr("The download of %1 failed; nothing was stored.").arg(name), true);
    else
        showStatus(resultText(name, result), !result.ok);
    updateDownloadButton();
}

QString MonitorPanel::resultText(const QString &name, const DownloadImportResult &result)
{
    QStringList perType;
    // One "type name and count" entry per check type in the report, in the order of recordsByType.
    for (auto it = result.report.recordsByType.cbegin(); it != result.report.recordsByType.cend(); ++it) {
        perType << QStringLiteral("%1 %2").arg(checkTypeName(it.key())).arg(it.value());
    }
    // For example: name, then the total records stored, then the per-type list in parentheses,
    // then the number of files kept, and the error last when the result is not ok.
    QString text = tr("%1: records stored: %2").arg(name).arg(result.report.totalRecords());
    if (!perType.isEmpty())
        text += QStringLiteral(" (%1)").arg(perType.join(QStringLiteral(", ")));
    text += tr("; files kept: %1").arg(result.filesPlaced);
    if (!result.ok)
        text += tr("; %1").arg(result.error);
    return text;
}

void MonitorPanel::showStatus(const QString &text, bool failure)
{
    setResultLine(text, failure, false);
}

void MonitorPanel::showHint(const QString &text)
{
    setResultLine(text, false, true);
}

void MonitorPanel::setResultLine(const QString &text, bool failure, bool hint)
{
    labelResult->setText(text);
    // Both properties are always set, so a status clears an earlier hint and the reverse.
    labelResult->setProperty("failure", failure);
    labelResult->setProperty("hint", hint);
    // Colours follow property selectors: the style is applied again to see them.
    labelResult->style()->unpolish(labelResult);
    // Unpolish and polish make the style read the new property values; otherwise the colour would
    // stay as it was.
    labelResult->style()->polish(labelResult);
}

void MonitorPanel::endDownloadState()
{
    // Only the marks of the running download are cleared; the bars keep their last values and the
    // button is updated by the callers.
    downloadingSerial.clear();
    downloadingName.clear();
}
