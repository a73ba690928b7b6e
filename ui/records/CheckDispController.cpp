/*
 * Runs the records window. It builds a tree of devices, check types and users with their record
 * counts, and a list with one entry per stored record of the current filter, row i matching
 * records[i]. Entries start bare: itemAt makes their widgets, and makeVisibleItems makes them only
 * near the viewport and frees the rest, tracking them in made. Deleting and reviewing records,
 * playing voice recordings and showing a device panel all go through the same list. A background
 * worker gathers the daily-check filter values, and listGeneration drops a worker's result once
 * its list has been replaced.
 */
#include "ui/records/CheckDispController.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "holter/HolterReportDocument.h"
#include "presentation/DeleteQuestion.h"
#include "presentation/RecordItemViewBuilder.h"
#include "presentation/RecordTreeBuilder.h"
#include "presentation/TypeNodeTable.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "records/RecordFiles.h"
#include "report/ReportDocument.h"
#include "report/ReportRecord.h"
#include "ui/DeviceWidget.h"
#include "ui/DialogSeam.h"
#include "ui/StyleSheet.h"
#include "ui/records/CheckItemBase.h"
#include "ui/records/CheckItemSignal.h"
#include "ui/records/HolterWidget.h"
#include "ui/records/ItemWidgetTable.h"
#include "ui/records/MyListWidget.h"
#include "ui/records/NoDataWidget.h"
#include "ui/records/RecordEraser.h"
#include "ui/records/RecordReview.h"
#include "ui/records/SoundPlay.h"

#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QListWidgetItem>
#include <QPointer>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

// Holds each entry's index into records. deleteRow renumbers it after a removal, so it always
// equals the entry's row.
constexpr int RecordIndexRole = Qt::UserRole;

// Tree nodes are not editable in place. An empty icon path leaves the node without an icon.
QStandardItem *treeItem(const QString &text, const QString &icon)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    if (!icon.isEmpty())
        item->setIcon(QIcon(icon));
    return item;
}

} // namespace

CheckDispController::CheckDispController(RecordReview *review, QObject *parent)
    : QObject(parent), review(review), player(new SoundPlay(this))
{
    // playSound reaches the player through a signal. The player's end and failure signals come
    // back to onPlayFinish and onPlayFailed.
    connect(this, &CheckDispController::playSound, player, &SoundPlay::playSound);
    connect(player, &SoundPlay::playFinish, this, &CheckDispController::onPlayFinish);
    connect(player, &SoundPlay::playFailed, this, &CheckDispController::onPlayFailed);
}

CheckDispController::~CheckDispController()
{
    // A worker reads only its own copies, but it must not outlive the program's last objects.
    for (QThread *worker : qAsConst(pendingWorkers)) {
        // Workers still listed here are ones whose finished handler has not run. wait returns at
        // once for one that has already ended.
        worker->wait();
        delete worker;
    }
}

void CheckDispController::setListWidget(MyListWidget *widget)
{
    list = widget;
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The rows of a list are all of one height (one kind of record, or a single panel), so the
    // view lays out tens of thousands of rows without asking each for its size.
    list->setUniformItemSizes(true);
    list->setStyleSheet(StyleSheet::load(QStringLiteral(":/res/qss/listwidget-mainwindow.qss")));
    connect(list, &QListWidget::itemDoubleClicked, this, &CheckDispController::onItemDoubleClick);
    connect(list, &MyListWidget::keyDown, this, &CheckDispController::onKeyDown);
    // viewChanged rebuilds the widgets for the rows now in view.
    connect(list, &MyListWidget::viewChanged, this, &CheckDispController::makeVisibleItems);
    connect(list, &QListWidget::itemSelectionChanged, this, &CheckDispController::onSelectionChanged);
}

void CheckDispController::setModel(QStandardItemModel *treeModel)
{
    model = treeModel;
}

void CheckDispController::buildTree()
{
    if (!model)
        return;
    // The whole tree is rebuilt: one top-level row per device, in the order the builder returns.
    model->clear();
    const RecordTree tree = RecordTreeBuilder(*DbSingleton(), CfgSingleton()->getLanguage()).build();
    for (const RecordTree::Device &device : tree.devices)
        appendDevice(device, model->rowCount());
}

void CheckDispController::appendDevice(const RecordTree::Device &device, int row)
{
    // A device always starts offline. rebuildDevice carries an earlier online state over.
    QStandardItem *deviceNode = treeItem(device.displayName, QStringLiteral(":/treeOffline"));
    deviceNode->setSizeHint(QSize(5, 24));
    deviceNode->setData(RecordTree::DeviceNode, NodeKindRole);
    deviceNode->setData(device.serialNumber, SerialRole);
    deviceNode->setData(false, OnlineRole);
    deviceNode->setData(device.modelCode, ModelCodeRole);
    deviceNode->setData(device.branchCode, BranchCodeRole);
    for (const RecordTree::Type &type : device.types) {
        QStandardItem *typeNode = treeItem(type.label, type.icon);
        typeNode->setData(type.kind, NodeKindRole);
        typeNode->setData(type.checkType, CheckTypeRole);
        // Type and user nodes also carry the device serial and check type, so each node identifies
        // itself without walking up to its parents.
        typeNode->setData(device.serialNumber, SerialRole);
        typeNode->setData(type.name, NameRole);
        typeNode->setData(type.count, CountRole);
        for (const RecordTree::User &user : type.users) {
            QStandardItem *userNode = treeItem(user.label, QStringLiteral(":/user"));
            userNode->setData(RecordTree::UserNode, NodeKindRole);
            userNode->setData(type.checkType, CheckTypeRole);
            userNode->setData(user.userId, UserIdRole);
            userNode->setData(device.serialNumber, SerialRole);
            userNode->setData(user.name, NameRole);
            userNode->setData(user.count, CountRole);
            typeNode->appendRow(userNode);
        }
        deviceNode->appendRow(typeNode);
    }
    model->insertRow(row, deviceNode);
}

QStandardItem *CheckDispController::deviceItem(const QString &serialNumber) const
{
    // Searches top-level rows only and returns the first device with that serial.
    if (!model)
        return nullptr;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *item = model->item(row);
        if (item->data(SerialRole).toString() == serialNumber)
            return item;
    }
    return nullptr;
}

void CheckDispController::lowerCount(const QString &serialNumber, int checkType, const QString &userId)
{
    // Counts never go below 0, and the label is rebuilt from the name with countedLabel. For
    // example, a count of 3 becomes 2.
    const auto lower = [](QStandardItem *node) {
        const int count = qMax(0, node->data(CountRole).toInt() - 1);
        node->setData(count, CountRole);
        node->setText(RecordTreeBuilder::countedLabel(node->data(NameRole).toString(), count));
    };
    QStandardItem *device = deviceItem(serialNumber);
    // Every type node of the matching check type loses one. Its user node loses one only when a
    // user id is given. The device node's own label is not changed.
    for (int row = 0; device && row < device->rowCount(); ++row) {
        QStandardItem *type = device->child(row);
        if (type->data(CheckTypeRole).toInt() != checkType)
            continue;
        lower(type);
        for (int userRow = 0; userRow < type->rowCount(); ++userRow) {
            if (!userId.isEmpty() && type->child(userRow)->data(UserIdRole).toString() == userId)
                lower(type->child(userRow));
        }
    }
}

void CheckDispController::removeUserNode(QStandardItem *userNode)
{
    QStandardItem *type = userNode ? userNode->parent() : nullptr;
    if (!type)
        return;
    // The type's count drops by the user's whole count. For example, type 10 with a user of 4
    // becomes 6, and the user row is removed.
    const int count = qMax(0, type->data(CountRole).toInt() - userNode->data(CountRole).toInt());
    type->setData(count, CountRole);
    type->setText(RecordTreeBuilder::countedLabel(type->data(NameRole).toString(), count));
    type->removeRow(userNode->row());
}

// Replaces one device's subtree in place, keeping its row and its online state. A device the
// builder no longer finds (empty serial) loses its row and gets no new one.
void CheckDispController::rebuildDevice(const QString &serialNumber)
{
    if (!model)
        return;
    const RecordTree::Device device =
        RecordTreeBuilder(*DbSingleton(), CfgSingleton()->getLanguage()).buildDevice(serialNumber);
    QStandardItem *old = deviceItem(serialNumber);
    // A new device goes first, as the newest stored device does in a fresh tree.
    int row = 0;
    bool online = false;
    if (old) {
        row = old->row();
        online = old->data(OnlineRole).toBool();
        model->removeRow(row);
    }
    if (device.serialNumber.isEmpty())
        return;
    appendDevice(device, row);
    // The device just inserted at row.
    QStandardItem *item = model->item(row);
    item->setData(online, OnlineRole);
    item->setIcon(QIcon(online ? QStringLiteral(":/treeOnline") : QStringLiteral(":/treeOffline")));
}

void CheckDispController::setFilter(const QString &serialNumber, const QString &branchCode, int checkType,
                                    const QString &userId)
{
    filter.serialNumber = serialNumber;
    filter.branchCode = branchCode;
    filter.checkType = checkType;
    filter.userId = userId;
    StoredDevice device;
    // An unknown device gives model code 0.
    filter.modelCode = DbSingleton()->queryDevice(serialNumber, &device) ? device.info.hwMajor : 0;
}

void CheckDispController::loadRecords()
{
    // Replaces the records wholesale. applyFilter relies on this to start again from the full set.
    records = DbSingleton()->queryRecords(filter.checkType, filter.serialNumber, filter.userId);
}

void CheckDispController::fillList()
{
    loadRecords();
    // A new generation makes the result of any worker still running be ignored. The reset keys
    // leave the filter boxes empty until fresh values arrive.
    ++listGeneration;
    dailyKeys = DailyCheckFilterKeys();
    showRecords();
    // The filter's values of a model-53 Daily Check list, once per list: the filter boxes and
    // every choice in them use these. Their thousands of header reads do not hold up the list,
    // nor compete with it for the processor: they start once its first screen is made.
    if (filter.modelCode == DevFilter::VantaModelCode && filter.checkType == CheckType::DailyCheck &&
        !records.isEmpty())
        startFilterValues();
}

void CheckDispController::startFilterValues()
{
    // The generation of the list being shown, later compared in the finished handler.
    const quint64 generation = listGeneration;
    auto keys = std::make_shared<DailyCheckFilterKeys>();
    // The worker gets copies (the data directory is read here, on the window's thread).
    QThread *worker = QThread::create([keys, dataDirectory = CfgSingleton()->getDataDir(), loaded = records] {
        *keys = DailyCheckFilterKeys(dataDirectory, loaded);
    });
    worker->setObjectName(QStringLiteral("daily check filter"));
    pendingWorkers.insert(generation, worker);
    // finished is emitted by the ending thread; the values are taken over on ours, and only
    // while the list they belong to is still shown.
    connect(worker, &QThread::finished, this, [this, worker, generation, keys] {
        pendingWorkers.remove(generation);
        worker->deleteLater();
        // A stale result is dropped, but the worker is still unlisted and freed above.
        if (generation != listGeneration)
            return;
        dailyKeys = std::move(*keys);
        emit filterValuesReady();
    });
    worker->start();
}

void CheckDispController::clearList()
{
    if (!list)
        return;
    // made is cleared first: list->clear deletes the entries it points to.
    made.clear();
    list->clear();
}

void CheckDispController::showNoData()
{
    auto *entry = new QListWidgetItem(list);
    entry->setFlags(Qt::NoItemFlags);
    auto *noData = new NoDataWidget;
    // The no-data panel is as tall as the viewport. It falls back to 240 while the viewport has no
    // height yet, such as before the list is shown.
    entry->setSizeHint(QSize(100, list->viewport()->height() > 0 ? list->viewport()->height() : 240));
    list->setItemWidget(entry, noData);
}

void CheckDispController::showDeviceInfo(const QString &serialNumber, bool online)
{
    if (!list)
        return;
    // filling keeps makeVisibleItems from running on a list being rebuilt.
    filling = true;
    clearList();
    records.clear();
    ++listGeneration; // a record list's filter values still to come are of no use now
    dailyKeys = DailyCheckFilterKeys();
    // With records empty and only the serial in the filter, selection, deletion and filter calls
    // find nothing to act on.
    filter = Filter();
    filter.serialNumber = serialNumber;
    StoredDevice device;
    if (!DbSingleton()->queryDevice(serialNumber, &device)) {
        showNoData();
        filling = false;
        return;
    }
    auto *entry = new QListWidgetItem(list);
    entry->setFlags(Qt::NoItemFlags);
    auto *panel = new DeviceWidget;
    panel->setDevice(device, online);
    // The panel fills at least the viewport.
    entry->setSizeHint(QSize(100, qMax(panel->sizeHint().height(), list->viewport()->height())));
    list->setItemWidget(entry, panel);
    filling = false;
}

DeviceWidget *CheckDispController::deviceWidget() const
{
    // Only a list of exactly one entry whose widget is a DeviceWidget gives a panel: qobject_cast
    // returns null for a record widget.
    if (!list || list->count() != 1)
        return nullptr;
    return qobject_cast<DeviceWidget *>(list->itemWidget(list->item(0)));
}

void CheckDispController::showRecords()
{
    if (!list)
        return;
    filling = true;
    clearList();
    const ItemWidgetTable::Kind *kind = ItemWidgetTable::find(filter.checkType);
    // An unknown check type shows the no-data panel like an empty result, and empties records.
    if (records.isEmpty() || !kind) {
        records.clear();
        showNoData();
        filling = false;
        return;
    }
    // Entries are given only a size and their index. Widgets come from makeVisibleItems, so tens
    // of thousands of rows cost little.
    for (int i = 0; i < records.size(); ++i) {
        auto *entry = new QListWidgetItem(list);
        entry->setSizeHint(QSize(100, kind->height));
        entry->setData(RecordIndexRole, i);
    }
    filling = false;
    makeVisibleItems();
}

// Returns the entry's widget, making it first if there is none. Rows without a record or an entry
// give null.
CheckItemBase *CheckDispController::itemAt(int row)
{
    if (!list || row < 0 || row >= records.size() || row >= list->count())
        return nullptr;
    QListWidgetItem *entry = list->item(row);
    if (QWidget *existing = list->itemWidget(entry))
        return dynamic_cast<CheckItemBase *>(existing);
    const ItemWidgetTable::Kind *kind = ItemWidgetTable::find(filter.checkType);
    if (!kind)
        return nullptr;
    CheckItemBase *item = kind->create(filter.checkType);
    const StoredRecord &record = records.at(row);
    item->setReportUser(RecordItemViewBuilder::reportUserFor(*DbSingleton(), record));
    item->setData(filter.serialNumber, filter.branchCode, filter.modelCode, record);
    // Holter widgets go to the Holter handlers and get no voice connection. Every other kind
    // connects delete, review and voice directly.
    if (auto *holter = dynamic_cast<HolterWidget *>(item)) {
        connect(item->signal(), &CheckItemSignal::deleteRecord, this, [this, holter] { onDeleteHolterItem(holter); });
        connect(item->signal(), &CheckItemSignal::review, this, [this, holter] { onReviewHolterItem(holter); });
    } else {
        connect(item->signal(), &CheckItemSignal::deleteRecord, this, &CheckDispController::onDeleteCheckItem);
        connect(item->signal(), &CheckItemSignal::review, this, &CheckDispController::onReviewCheckItem);
        connect(item->signal(), &CheckItemSignal::playVoice, this, &CheckDispController::onPlayVoice);
    }
    list->setItemWidget(entry, ItemWidgetTable::widgetOf(item));
    item->setListItem(entry);
    // A widget made again for a record whose voice is playing shows the playing state.
    if (voicePlaying && record.flowid == playingFlowid)
        item->setVoicePlaying(true);
    made.insert(entry);
    return item;
}

void CheckDispController::makeVisibleItems()
{
    if (!list || filling || records.isEmpty())
        return;
    // The first row is the one under a point just inside the viewport's corner. Rows are made
    // until one starts below the viewport, or the list ends.
    const QRect view = list->viewport()->rect();
    QListWidgetItem *top = list->itemAt(view.topLeft() + QPoint(1, 1));
    const int first = top ? list->row(top) : 0;
    int last = first;
    for (; last < list->count(); ++last) {
        if (list->visualItemRect(list->item(last)).top() > view.bottom())
            break;
        itemAt(last);
    }
    // Item widgets far out of view are given back: memory stays that of a few screens, whatever
    // the length of the list. The selection lives on in the list entries.
    const int keep = qMax(last - first, 4);
    for (auto it = made.begin(); it != made.end();) {
        const int row = list->row(*it);
        if (row < first - keep || row > last + keep) {
            // removeItemWidget deletes the widget. The entry and its selection stay.
            list->removeItemWidget(*it);
            it = made.erase(it);
        } else {
            ++it;
        }
    }
}

void CheckDispController::onSelectionChanged()
{
    if (!list || records.isEmpty())
        return;
    // Only rows that have a widget can show a check. A widget made later is not synced here.
    for (QListWidgetItem *entry : qAsConst(made)) {
        if (auto *item = dynamic_cast<CheckItemBase *>(list->itemWidget(entry)))
            item->syncCheckFromSelection();
    }
}

int CheckDispController::rowOf(const CheckItemBase *item) const
{
    // Gives -1 when the item, its entry or the list is missing.
    return item && item->listItem() && list ? list->row(item->listItem()) : -1;
}

QVector<int> CheckDispController::selectedRows() const
{
    QVector<int> rows;
    if (!list || records.isEmpty())
        return rows;
    for (QListWidgetItem *entry : list->selectedItems())
        rows << list->row(entry);
    // selectedItems does not come in row order. Callers such as onKeyDown take the first row as
    // the topmost.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QVector<StoredRecord> CheckDispController::selectedRecords() const
{
    QVector<StoredRecord> selected;
    for (int row : selectedRows()) {
        if (row >= 0 && row < records.size())
            selected << records.at(row);
    }
    return selected;
}

QString CheckDispController::deletionQuestion(bool selectedOnly, int records) const
{
    // Names come from the tree when its nodes are found. Otherwise the type name comes from
    // TypeNodeTable and the device is named by its serial. A user name is given only when the
    // filter has a user id.
    const QStandardItem *device = deviceItem(filter.serialNumber);
    QString type = TypeNodeTable::typeName(filter.checkType);
    QString user;
    for (int row = 0; device && row < device->rowCount(); ++row) {
        const QStandardItem *typeNode = device->child(row);
        if (typeNode->data(CheckTypeRole).toInt() != filter.checkType)
            continue;
        type = typeNode->data(NameRole).toString();
        for (int userRow = 0; !filter.userId.isEmpty() && userRow < typeNode->rowCount(); ++userRow) {
            if (typeNode->child(userRow)->data(UserIdRole).toString() == filter.userId)
                user = typeNode->child(userRow)->data(NameRole).toString();
        }
    }
    const QString deviceName = device ? device->text() : filter.serialNumber;
    // The records parameter is the count for the question, not the member list.
    return selectedOnly ? DeleteQuestion::selected(deviceName, type, user, records)
                        : DeleteQuestion::allOfList(deviceName, type, user, records);
}

QString CheckDispController::questionFor(const CheckItemBase *item) const
{
    // Names the record's type and the time text of the item's view.
    return tr("Delete %1 item: %2 ?").arg(TypeNodeTable::typeName(item->record().checkType), item->view().timeText);
}

bool CheckDispController::deleteRow(int row)
{
    if (row < 0 || row >= records.size())
        return false;
    const StoredRecord record = records.at(row);
    // Files and store are erased first. On failure the warning is shown and the list is left
    // untouched.
    if (!RecordEraser(CfgSingleton()->getDataDir()).erase(record)) {
        DialogSeam::warning(list, tr("Message"), tr("The record could not be deleted."));
        return false;
    }
    emit deleteCheckItem(record.serialNumber, record.checkType, record.userId);

    // Row by row, records and entries stay in step. For example, deleting row 2 of 5 renumbers the
    // old rows 3 and 4 to 2 and 3.
    records.remove(row);
    QListWidgetItem *entry = list->takeItem(row);
    // The entry leaves made before it is deleted, so made never holds a freed pointer.
    made.remove(entry);
    delete entry;
    for (int i = row; i < list->count(); ++i)
        list->item(i)->setData(RecordIndexRole, i);
    if (records.isEmpty())
        showNoData();
    else
        makeVisibleItems();
    return true;
}

void CheckDispController::deleteRows(const QVector<int> &rows)
{
    QVector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    // From the last row up, so that the rows still to go keep their numbers.
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it) {
        if (!deleteRow(*it))
            return;
    }
}

void CheckDispController::onDeleteCheckItem(CheckItemBase *item)
{
    const int row = rowOf(item);
    if (row < 0)
        return;
    // No is the default answer.
    if (DialogSeam::question(list, tr("Message"), questionFor(item), QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::No) != QMessageBox::Yes)
        return;
    deleteRow(row);
}

void CheckDispController::onDeleteHolterItem(HolterWidget *item)
{
    onDeleteCheckItem(item);
}

void CheckDispController::onReviewCheckItem(CheckItemBase *item)
{
    // viewerOpen allows one report viewer at a time.
    if (!item || viewerOpen || !review)
        return;
    const int checkType = item->record().checkType;
    if (!ReportDocument::hasReport(checkType)) {
        DialogSeam::information(list, tr("Message"), tr("The report of this record is not available yet."));
        return;
    }
    const ReportRecord record =
        ReportRecord::fromView(item->record(), item->view(), item->reportUser(), item->branchCode(), item->modelCode(),
                               RecordItemViewBuilder::settingsFrom(*CfgSingleton()));
    // The item keeps the saved patient for its next report, as long as it (and this list) lives.
    QPointer<CheckItemSignal> alive = item->signal();
    QPointer<CheckDispController> self = this;
    QDialog *viewer = review->showReport(record, list, [self, item, alive](const ReportRecord &saved) {
        if (alive)
            item->setReportUser(saved.user);
        if (self)
            self->onUpdateUser();
    });
    viewerOpen = true;
    // The flag clears when the viewer finishes, not when showReport returns.
    connect(viewer, &QDialog::finished, this, &CheckDispController::onReportViewerClose);
}

void CheckDispController::onReviewHolterItem(HolterWidget *item)
{
    if (!item || viewerOpen || !review)
        return;
    // viewerOpen is held only for the duration of the execHolterSummary call.
    viewerOpen = true;
    const RecordItemViewBuilder::Settings settings = RecordItemViewBuilder::settingsFrom(*CfgSingleton());
    QPointer<HolterWidget> alive = item;
    // The patient is built from the store and the current settings. A saved patient refreshes the
    // Holter widget if it still exists.
    review->execHolterSummary(HolterReportDocument::patientOf(*DbSingleton(), item->record(), settings), list, [alive] {
        if (alive)
            alive->onUserInfoChanged();
    });
    viewerOpen = false;
}

void CheckDispController::onPlayVoice(CheckItemBase *item)
{
    // One recording plays at a time: further presses are ignored until the player reports the end.
    if (!item || voicePlaying)
        return;
    voicePlaying = true;
    // playingFlowid lets itemAt mark a widget made again while this recording plays.
    playingFlowid = item->record().flowid;
    item->setVoicePlaying(true);
    emit playSound(RecordFiles(CfgSingleton()->getDataDir(), item->serialNumber(), item->record().time)
                       .detailFile(QStringLiteral(".wav")));
}

void CheckDispController::onPlayFinish()
{
    voicePlaying = false;
    // Only rows with a widget can show the playing state.
    for (QListWidgetItem *entry : qAsConst(made)) {
        auto *item = dynamic_cast<CheckItemBase *>(list->itemWidget(entry));
        if (item && item->isVoicePlaying())
            item->setVoicePlaying(false);
    }
    playingFlowid.clear();
}

void CheckDispController::onPlayFailed(const QString &reason)
{
    // Shows the player's own reason.
    DialogSeam::warning(list, tr("Message"), reason);
}

void CheckDispController::onItemDoubleClick(QListWidgetItem *entry)
{
    if (!list || !entry)
        return;
    CheckItemBase *item = itemAt(list->row(entry));
    if (!item)
        return;
    // Holter records always open their summary. Other records open a report only when they have a
    // wave.
    if (auto *holter = dynamic_cast<HolterWidget *>(item))
        onReviewHolterItem(holter);
    else if (item->hasWave())
        onReviewCheckItem(item);
}

void CheckDispController::onKeyDown(QKeyEvent *event)
{
    const QVector<int> rows = selectedRows();
    if (!event || rows.isEmpty())
        return;
    switch (event->key()) {
    case Qt::Key_Delete: {
        // The question counts every selected row, and Yes deletes them all.
        if (DialogSeam::question(list, tr("Message"), deletionQuestion(true, rows.size()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        deleteRows(rows);
        break;
    }
    case Qt::Key_Enter:
    case Qt::Key_Return: {
        // Enter opens only the topmost selected row.
        CheckItemBase *item = itemAt(rows.first());
        if (item && item->hasWave())
            onReviewCheckItem(item);
        break;
    }
    default:
        break;
    }
}

void CheckDispController::onUpdateUser()
{
    emit updateUserInfo();
}

void CheckDispController::onReportViewerClose(int)
{
    viewerOpen = false;
}

QString CheckDispController::allResultsText()
{
    // applyFilter treats this text and allUsersText as "no filter", so the filter boxes must offer
    // exactly these strings.
    return tr("All Results");
}

QString CheckDispController::allUsersText()
{
    return tr("All Users");
}

QStringList CheckDispController::resultTexts() const
{
    return dailyKeys.resultTexts();
}

QStringList CheckDispController::userLetters() const
{
    return dailyKeys.userLetters();
}

void CheckDispController::applyFilter(const QString &resultText, const QString &userText)
{
    // Starts again from the store's full set each time, so filters never stack. The generation and
    // dailyKeys are kept, so the boxes keep their choices.
    loadRecords();
    const bool anyResult = resultText == allResultsText();
    const bool anyUser = userText == allUsersText();
    // With both boxes on "all", every loaded record stays.
    if (!anyResult || !anyUser) {
        QVector<StoredRecord> kept;
        for (const StoredRecord &record : qAsConst(records)) {
            if (dailyKeys.matches(record, resultText, anyResult, userText, anyUser))
                kept << record;
        }
        records = kept;
    }
    showRecords();
}
