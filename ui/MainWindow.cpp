/*
 * Builds the program's window around a tree model of devices, check types and users, which drives
 * a record list controller, with RecordActions for the menus and deletions and the sync dialog for
 * downloads and connection changes. Choosing a tree node stores its serial and branch code, sets
 * the list's filter by the node's kind, and then refreshes the print buttons and the header line.
 * The end of a download or a patient update rebuilds one device's subtree and makes the matching
 * node current again, while a changed data directory rebuilds the whole tree. The window's
 * geometry and splitter are read from the configuration when it is built and written back when it
 * closes.
 */
#include "ui/MainWindow.h"

#include "common/config/Config.h"
#include "common/config/IOnConfigChanged.h"
#include "db/DbOperator.h"
#include "export/EdfRecordingSource.h"
#include "presentation/RecordListCaption.h"
#include "presentation/RecordTree.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "ui/Aboutme.h"
#include "ui/DeviceWidget.h"
#include "ui/DialogSeam.h"
#include "ui/MyMessageBox.h"
#include "ui/RecordExport.h"
#include "ui/ReportDispatch.h"
#include "ui/ScreenFit.h"
#include "ui/SetDataDirDlg.h"
#include "ui/SettingDlg.h"
#include "ui/SyncDlg.h"
#include "ui/records/PatientSearchPanel.h"
#include "ui/records/RecordActions.h"
#include "ui/records/RecordListController.h"
#include "ui/records/RecordTreeModel.h"

#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {

using Role = RecordTreeModel::Role;

int kindOf(const QStandardItem *item)
{
    return RecordTreeModel::kindOf(item);
}

QStandardItem *deviceOf(QStandardItem *item)
{
    return RecordTreeModel::deviceOf(item);
}

} // namespace

// The order inside matters: ui must be set up before any widget is used, records must exist before
// actions, which is given it, and the model is built before the view shows it and before
// selectFirstDevice fills the list.
MainWindow::MainWindow(const DownloadOptions &options, QWidget *parent)
    : QMainWindow(parent), syncDlg(new SyncDlg(options, this)), ui(new Ui::MainWindow), model(new RecordTreeModel(this))
{
    ui->setupUi(this);
    // The window and every dialog fit the screen they open on (a saved geometry too).
    ScreenFit::install();

    if (CfgSingleton()->isChineseEdition()) {
        setWindowTitle(QCoreApplication::translate("zh_cn verion", "Kelvo Zevuvuz Pro"));
    } else {
        setWindowIcon(QIcon(QStringLiteral(":/xdumper")));
        setWindowTitle(QStringLiteral("Kelvo Zevuvuz Pro"));
    }

    ui->treeView->setIconSize(QSize(24, 24));
    ui->listWidget->setToolTip(tr("Select multiple records using CTRL and SHIFT key"));
    ui->btnConn->setToolTip(tr("Connect"));
    ui->btnSetting->setToolTip(tr("Setting"));
    ui->btnAbout->setToolTip(tr("About me"));
    ui->btnPrint->setToolTip(tr("Print the selected records (Ctrl+P)"));
    ui->btnPDF->setToolTip(tr("Save the selected records as PDF (Ctrl+S)"));
    dataDirLabel = new QLabel;
    dataDirLabel->setObjectName(QStringLiteral("labelDataDir"));
    dataDirLabel->setTextFormat(Qt::PlainText);
    ui->statusBar->addPermanentWidget(dataDirLabel);
    // Runs after dataDirLabel exists, and records the starting directory in shownDataDirectory so
    // that onSettingsChanged can tell later whether it moved.
    showDataDirectory(options.dataDirectory);

    records = new RecordListController(ui->listWidget, this);
    // A long list comes after its keys: the header, buttons and filter boxes follow it then.
    connect(records, &RecordListController::listShown, this, [this] {
        QStandardItem *item = currentItem();
        // The boxes are filled here only while they are hidden, so showing the list again does not
        // refill them and reset the user's choice; filterValuesReady refills boxes that are
        // already visible.
        if (item && (kindOf(item) == RecordTree::PlainTypeNode || kindOf(item) == RecordTree::TypeWithUsersNode) &&
            !ui->comboBox_user->isVisibleTo(this) &&
            deviceOf(item)->data(Role::ModelCodeRole).toInt() == DevFilter::VantaModelCode && records->hasRecords())
            fillFilterBoxes();
        updatePrintButtons();
        updateListHeader();
    });
    // RecordActions works on the same list controller and tree model as the window, and gets the
    // address of the reviewDialogs member.
    actions = new RecordActions(records, model, &reviewDialogs, this);
    syncDlg->setModal(true);
    model->build();
    ui->treeView->setModel(model);
    ui->treeView->setHeaderHidden(true);
    // Both filter boxes start hidden; only a type node of the Vanta model code that has records
    // shows them.
    ui->comboBox_user->hide();
    ui->comboBox_result->hide();
    selectFirstDevice();

    connect(ui->treeView, &TreeViewST::selectItemChanged, this, &MainWindow::onTreeSelectItemChanged);
    // A patient search lists patients in the tree's place; emptied, the tree's list comes back.
    connect(new PatientSearchPanel(records, ui->treeView, this, actions), &PatientSearchPanel::searchCleared, this,
            [this] { onTreeSelectItemChanged(ui->treeView->currentIndex(), QModelIndex()); });
    connect(actions, &RecordActions::deleteCheckItem, this, &MainWindow::onDeleteCheckItem);
    connect(actions, &RecordActions::listChanged, this, &MainWindow::updatePrintButtons);
    // After a device's subtree is rebuilt, its device node becomes current again, looked up by
    // serial; an unknown serial changes nothing.
    connect(actions, &RecordActions::deviceRebuilt, this, [this](const QString &serialNumber) {
        if (const QStandardItem *device = model->deviceItem(serialNumber))
            ui->treeView->setCurrentIndex(device->index());
    });
    connect(actions, &RecordActions::updateUserInfo, this, &MainWindow::onUpdateUsrInfo);
    // Once the values have come, filterValuesPending is false, so the refill enables the boxes
    // with their full choices.
    connect(records, &RecordListController::filterValuesReady, this, [this] {
        if (ui->comboBox_user->isVisibleTo(this))
            fillFilterBoxes();
    });
    // A change of the list's selection only changes whether printing is possible.
    connect(ui->listWidget, &QListWidget::itemSelectionChanged, this, &MainWindow::onProfileWidgetClicked);
    connect(syncDlg, &SyncDlg::downloadEnd, this, &MainWindow::onDownloadEnd);
    connect(syncDlg, &SyncDlg::connectChange, this, &MainWindow::onConnectChanged);
    connect(ui->treeView, &QWidget::customContextMenuRequested, this, &MainWindow::onTreeViewCtxMenu);
    ui->listWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->listWidget, &QWidget::customContextMenuRequested, this, &MainWindow::onListCtxMenu);

    QFile style(QStringLiteral(":/res/qss/mainwindow.qss"));
    // Without the resource the window keeps its default style.
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));

    // Comes last so that the splitter exists and the geometry applies to the fully built window.
    restoreGeometry();
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::restoreGeometry()
{
    const Config *config = CfgSingleton();
    // A maximised state wins over the stored place; with no stored size, as on a first run, the
    // window keeps its default place and size.
    if (config->isMaxSize()) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (!config->getMainwindowSize().isEmpty()) {
        move(config->getMainwindowPos());
        resize(config->getMainwindowSize());
    }
    const QByteArray splitter = config->getMainwindowSplitter();
    // Falls back to 280 pixels for the tree and 820 for the list when no state was saved or
    // restoreState rejects the stored one.
    if (splitter.isEmpty() || !ui->splitter->restoreState(splitter))
        ui->splitter->setSizes({280, 820});
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    Config *config = CfgSingleton();
    config->setMaxSize(isMaximized());
    // A maximised window keeps the place it returns to.
    const QRect normal = isMaximized() ? normalGeometry() : QRect(pos(), size());
    config->setMainwindowPos(normal.topLeft());
    config->setMainwindowSize(normal.size());
    config->setMainwindowSplitter(ui->splitter->saveState());
    // The sync dialog belongs to this window, so it is hidden together with it.
    syncDlg->hide();
    QMainWindow::closeEvent(event);
}

QStandardItem *MainWindow::currentItem() const
{
    return model->itemFromIndex(ui->treeView->currentIndex());
}

void MainWindow::on_btnConn_clicked()
{
    // The single sync dialog is reused: it is shown again and brought to the front rather than
    // made anew.
    syncDlg->show();
    syncDlg->raise();
    syncDlg->activateWindow();
}

void MainWindow::onTreeSelectItemChanged(const QModelIndex &current, const QModelIndex &)
{
    QStandardItem *item = model->itemFromIndex(current);
    // An invalid index has no item, and the previous selection stays in effect.
    if (!item)
        return;
    QStandardItem *device = deviceOf(item);
    // The serial comes from the chosen node itself, while the branch code is always read from its
    // device node.
    currentSerial = item->data(Role::SerialRole).toString();
    currentBranchCode = device->data(Role::BranchCodeRole).toString();
    // Every new selection hides the boxes; the type-node case below shows them again when they
    // apply.
    ui->comboBox_user->hide();
    ui->comboBox_result->hide();
    const int checkType = item->data(Role::CheckTypeRole).toInt();
    switch (kindOf(item)) {
    case RecordTree::DeviceNode:
        records->showDeviceInfo(currentSerial, item->data(Role::OnlineRole).toBool());
        break;
    case RecordTree::PlainTypeNode:
    case RecordTree::TypeWithUsersNode:
        // An empty user id lists the records of all users of this check type, whereas a user node
        // passes its own id.
        records->setFilter(currentSerial, currentBranchCode, checkType, QString());
        records->fillList();
        if (device->data(Role::ModelCodeRole).toInt() == DevFilter::VantaModelCode && records->hasRecords())
            fillFilterBoxes();
        break;
    case RecordTree::UserNode:
        records->setFilter(currentSerial, currentBranchCode, checkType, item->data(Role::UserIdRole).toString());
        records->fillList();
        break;
    default:
        break;
    }
    updatePrintButtons();
    updateListHeader();
}

void MainWindow::fillFilterBoxes()
{
    // Each box takes its choices from the list's current filter keys, the result box first and
    // then the user box.
    const DailyCheckFilterKeys &keys = records->filterKeys();
    const struct
    {
        QComboBox *box;
        QStringList choices;
    } boxes[] = {
        {ui->comboBox_result, keys.resultChoices()},
        {ui->comboBox_user, keys.userChoices()},
    };
    // Until the list's values have come, the boxes offer "All" only and take no choice.
    const bool pending = records->filterValuesPending();
    for (const auto &entry : boxes) {
        // Filling is no choice of the user's: the list stays as it is.
        const QSignalBlocker blocker(entry.box);
        entry.box->clear();
        entry.box->addItems(entry.choices);
        // While the values are pending, the boxes are disabled so the user cannot pick from
        // incomplete choices.
        entry.box->setEnabled(!pending);
        entry.box->show();
    }
}

void MainWindow::on_comboBox_user_currentIndexChanged(const QString &)
{
    // Both boxes feed a single choice built from both current texts, so changing either one
    // applies the two together.
    records->applyFilter(
        DailyCheckFilterKeys::Choice::fromTexts(ui->comboBox_result->currentText(), ui->comboBox_user->currentText()));
    updatePrintButtons();
    updateListHeader();
}

void MainWindow::on_comboBox_result_currentIndexChanged(const QString &)
{
    on_comboBox_user_currentIndexChanged(QString());
}

// Printing needs a node other than a device, at least one selected row, a non-empty list, and a
// check type that ReportDispatch can print.
bool MainWindow::canPrint() const
{
    const QStandardItem *item = currentItem();
    if (!item || kindOf(item) == RecordTree::DeviceNode)
        return false;
    return !records->selectedRows().isEmpty() && records->hasRecords() &&
           ReportDispatch::isPrintable(item->data(Role::CheckTypeRole).toInt());
}

void MainWindow::updatePrintButtons()
{
    const bool printable = canPrint();
    ui->btnPrint->setEnabled(printable);
    ui->btnPDF->setEnabled(printable);
}

void MainWindow::updateListHeader()
{
    QStandardItem *item = currentItem();
    const int kind = kindOf(item);
    if (kind != RecordTree::PlainTypeNode && kind != RecordTree::TypeWithUsersNode && kind != RecordTree::UserNode) {
        ui->labelListHeader->clear();
        ui->labelListHeader->hide();
        return;
    }
    // A user node takes its type name from its parent node; type nodes pass no user name.
    QStandardItem *type = kind == RecordTree::UserNode ? item->parent() : item;
    const QString user = kind == RecordTree::UserNode ? item->data(Role::NameRole).toString() : QString();
    const int total = item->data(Role::CountRole).toInt();
    // Index 0 is the first choice of each box; a filter counts as active only when a box is
    // visible and at least one of them has moved past it.
    const bool filtered = ui->comboBox_user->isVisibleTo(this) &&
                          (ui->comboBox_user->currentIndex() > 0 || ui->comboBox_result->currentIndex() > 0);
    // Example: a node counting 40 records, filtered down to 12, passes shown 12 and total 40 to
    // the caption.
    const int shown = filtered ? records->recordCount() : total;
    ui->labelListHeader->setText(
        RecordListCaption::text(deviceOf(item)->text(), type->data(Role::NameRole).toString(), user, shown, total));
    ui->labelListHeader->show();
}

void MainWindow::onProfileWidgetClicked()
{
    updatePrintButtons();
}

void MainWindow::runReport(bool pdf)
{
    if (!canPrint())
        return;
    ReportSelection selection;
    selection.serialNumber = currentSerial;
    selection.checkType = currentItem()->data(Role::CheckTypeRole).toInt();
    // The records are taken in the order that selectedRows returns them.
    for (int row : records->selectedRows())
        selection.records << records->recordAt(row);
    ReportDispatch::run(pdf ? ReportDispatch::Output::Pdf : ReportDispatch::Output::Print, selection, this);
}

void MainWindow::on_btnPrint_clicked()
{
    runReport(false);
}

void MainWindow::on_btnPDF_clicked()
{
    runReport(true);
}

void MainWindow::on_btnAbout_clicked()
{
    auto *about = new Aboutme(this);
    // The dialog deletes itself when closed, so repeated clicks leave nothing behind.
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

void MainWindow::on_btnImport_clicked()
{
    // The import is refused while a download is running, as with the settings dialog below.
    if (syncDlg->isDownloading()) {
        MyMessageBox::information(this, tr("Message"), tr("Please wait until the download has ended."));
        return;
    }
    auto *importer = new SetDataDirDlg(this);
    importer->setAttribute(Qt::WA_DeleteOnClose);
    // What was imported (or a new data directory) shows in the tree at once.
    connect(importer, &SetDataDirDlg::done, this, [this] {
        // Clearing the shown directory makes onSettingsChanged rebuild the tree even when the data
        // directory stayed the same.
        shownDataDirectory.clear();
        onSettingsChanged();
    });
    importer->open();
}

void MainWindow::on_btnSetting_clicked()
{
    // The data directory must not move under a download that is storing into it.
    if (syncDlg->isDownloading()) {
        MyMessageBox::information(this, tr("Message"), tr("Please wait until the download has ended."));
        return;
    }
    auto *settings = new SettingDlg(this);
    settings->setAttribute(Qt::WA_DeleteOnClose);
    connect(settings, &SettingDlg::configChange, this, &MainWindow::onSettingsChanged);
    settings->open();
}

void MainWindow::onSettingsChanged()
{
    // A moved data directory: the tree and the list are read again from the new place.
    const QString dataDirectory = CfgSingleton()->getDataDir();
    // The limit is converted from MiB to bytes in 64-bit arithmetic, for example 64 MiB becomes
    // 67108864; in int the product would overflow from 2048 MiB upward.
    syncDlg->setArchiveLimit(qint64(CfgSingleton()->getArchiveLimitMiB()) * 1024 * 1024);
    // An unchanged directory needs only the open list views refreshed for new units or language.
    if (dataDirectory == shownDataDirectory) {
        onConfigChanged();
        return;
    }
    // The label, the sync dialog's target, the model, the online marks and the selection are
    // updated in that order, so the first device is selected in the rebuilt tree.
    showDataDirectory(dataDirectory);
    syncDlg->setDataDirectory(dataDirectory);
    model->build();
    // A tree built anew knows no connection: the attached monitors stay online.
    markAttachedOnline();
    selectFirstDevice();
}

void MainWindow::showDataDirectory(const QString &dataDirectory)
{
    shownDataDirectory = dataDirectory;
    dataDirLabel->setText(tr("Data directory: %1").arg(QDir::toNativeSeparators(dataDirectory)));
}

void MainWindow::selectFirstDevice()
{
    // An empty tree selects nothing and leaves the list as it is.
    if (model->rowCount() == 0)
        return;
    // The list is filled once, here, whether or not the tree already reports its selection.
    const QSignalBlocker quiet(ui->treeView);
    ui->treeView->setCurrentIndex(model->index(0, 0));
    onTreeSelectItemChanged(model->index(0, 0), QModelIndex());
}

void MainWindow::onDeleteCheckItem()
{
    updatePrintButtons();
    // The record leaves the list after this signal: the count is read once it has.
    QMetaObject::invokeMethod(this, &MainWindow::updateListHeader, Qt::QueuedConnection);
}

void MainWindow::onDownloadEnd(const QString &serialNumber)
{
    // The current node goes with the subtree: it is looked up again in the new one.
    const QStandardItem *item = currentItem();
    const bool inDevice = item && item->data(Role::SerialRole).toString() == serialNumber;
    const int kind = kindOf(item);
    const int checkType = item ? item->data(Role::CheckTypeRole).toInt() : 0;
    const QString userId = item ? item->data(Role::UserIdRole).toString() : QString();
    // Both this flag and the current node's data are read before the rebuild, which replaces the
    // subtree's items.
    const bool isNew = model->deviceItem(serialNumber) == nullptr;

    model->rebuildDevice(serialNumber);
    QStandardItem *device = model->deviceItem(serialNumber);
    // A new device node is marked online or offline by whether its monitor is attached; an
    // existing node is only marked online, and never set offline, here.
    if (device && (isNew || syncDlg->deviceWidget(serialNumber)))
        model->setOnline(device, syncDlg->deviceWidget(serialNumber) != nullptr);
    // The selection moves only when it was inside this device or was lost; otherwise the user's
    // current node stays.
    if (inDevice || !ui->treeView->currentIndex().isValid()) {
        const QModelIndex again = inDevice ? model->findNode(serialNumber, kind, checkType, userId)
                                           : (device ? device->index() : QModelIndex());
        if (again.isValid()) {
            ui->treeView->setCurrentIndex(again);
            // The parent is expanded so that the node is visible; a device node, which has no
            // parent, is expanded itself.
            ui->treeView->expand(again.parent().isValid() ? again.parent() : again);
        }
    }
}

void MainWindow::markAttachedOnline()
{
    // Each device node is set from whether the sync dialog has a widget for its serial, which
    // covers offline too.
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *device = model->item(row);
        model->setOnline(device, syncDlg->deviceWidget(device->data(Role::SerialRole).toString()) != nullptr);
    }
}

void MainWindow::onConnectChanged(const QStringList &lostConn, const QStringList &newConn)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *device = model->item(row);
        const QString serial = device->data(Role::SerialRole).toString();
        if (lostConn.contains(serial))
            model->setOnline(device, false);
        // newConn is applied after lostConn, so a serial in both lists ends online.
        if (newConn.contains(serial))
            model->setOnline(device, true);
    }
    const QStandardItem *item = currentItem();
    DeviceWidget *panel = records->deviceWidget();
    // The device panel mirrors the online state only while a device node is current.
    if (panel && kindOf(item) == RecordTree::DeviceNode)
        panel->setOnline(item->data(Role::OnlineRole).toBool());
}

void MainWindow::onConfigChanged()
{
    const QStandardItem *item = currentItem();
    if (!item || kindOf(item) == RecordTree::DeviceNode)
        return;
    const int checkType = item->data(Role::CheckTypeRole).toInt();
    // Only lists of the pedometer, thermometer and spot-check types hold views that depend on the
    // configuration.
    if (checkType != CheckType::Pedometer && checkType != CheckType::Thermometer && checkType != CheckType::SpotCheck)
        return;
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        // Row widgets that do not implement IOnConfigChanged give a null cast and are skipped.
        if (auto *view = dynamic_cast<IOnConfigChanged *>(ui->listWidget->itemWidget(ui->listWidget->item(row))))
            view->onConfigChanged();
    }
}

void MainWindow::onUpdateUsrInfo()
{
    // A patient's name shows in the user nodes: the current device's subtree is read again.
    if (!currentSerial.isEmpty())
        onDownloadEnd(currentSerial);
}

QMenu *MainWindow::contextMenuFor(const QModelIndex &index)
{
    // The returned menu, if any, comes from RecordActions; the tree's handler returns when there
    // is none.
    return actions->treeMenu(index);
}

QMenu *MainWindow::listContextMenu()
{
    auto *menu = new QMenu(this);
    QMenu *exports = menu->addMenu(tr("Export"));
    exports->setObjectName(QStringLiteral("menuExport"));
    const QVector<StoredRecord> selected = records->selectedRecords();
    const QString serial = records->listSerial();

    QAction *edf = exports->addAction(tr("Recording as EDF+..."));
    edf->setObjectName(QStringLiteral("actionExportEdf"));
    // EDF+ needs exactly one selected record of a check type that carries a waveform.
    edf->setEnabled(selected.size() == 1 && EdfRecordingSource::carriesWaveform(selected.first().checkType));
    if (edf->isEnabled()) {
        // The record is copied into the action at menu time, so a selection change while the menu
        // is open does not alter what is exported.
        const StoredRecord record = selected.first();
        connect(edf, &QAction::triggered, this, [this, record] { RecordExport::edf(this, record); });
    }

    QAction *csv = exports->addAction(tr("List as CSV..."));
    csv->setObjectName(QStringLiteral("actionExportCsv"));
    csv->setEnabled(records->hasRecords());
    // The CSV export covers the whole list by its serial, check type and user id, not just the
    // selection.
    const RecordListCsv::Selection list{serial, records->listCheckType(), records->listUserId()};
    connect(csv, &QAction::triggered, this, [this, list] { RecordExport::csv(this, list); });

    QAction *fhir = exports->addAction(tr("Selection as FHIR..."));
    fhir->setObjectName(QStringLiteral("actionExportFhir"));
    fhir->setEnabled(!selected.isEmpty());
    // The FHIR export is limited to the flowids of the selected records.
    FhirBundleExport::Selection chosen{serial, QString(), {}, QString()};
    for (const StoredRecord &record : selected)
        chosen.flowids.insert(record.flowid);
    connect(fhir, &QAction::triggered, this, [this, chosen] { RecordExport::fhir(this, chosen); });
    return menu;
}

void MainWindow::onListCtxMenu(const QPoint &pos)
{
    // A patient's list spans monitors: its exports are those of the tree's lists.
    if (!records->hasRecords() || records->listSerial().isEmpty())
        return;
    QMenu *menu = listContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu deletes itself once closed.
    menu->popup(ui->listWidget->viewport()->mapToGlobal(pos));
}

void MainWindow::onTreeViewCtxMenu(const QPoint &pos)
{
    const QModelIndex index = ui->treeView->indexAt(pos);
    if (!index.isValid())
        return;
    // The menu acts on the list of the node under the cursor, so that node becomes the current.
    ui->treeView->setCurrentIndex(index);
    QMenu *menu = contextMenuFor(index);
    // Nodes that have no menu still became current above.
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(ui->treeView->viewport()->mapToGlobal(pos));
}
