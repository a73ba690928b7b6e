#include "ui/records/RecordListController.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/RecordItemViewBuilder.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "ui/DeviceWidget.h"
#include "ui/StyleSheet.h"
#include "ui/records/CheckItemBase.h"
#include "ui/records/ItemWidgetTable.h"
#include "ui/records/MyListWidget.h"
#include "ui/records/NoDataWidget.h"

#include <QLabel>
#include <QListWidgetItem>
#include <QThread>

#include <algorithm>
#include <memory>

RecordListController::RecordListController(MyListWidget *list, QObject *parent) : QObject(parent), list(list)
{
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The rows of a list are all of one height (one kind of record, or a single panel), so the
    // view lays out tens of thousands of rows without asking each for its size.
    list->setUniformItemSizes(true);
    list->setStyleSheet(StyleSheet::load(QStringLiteral(":/res/qss/listwidget-mainwindow.qss")));
    connect(list, &MyListWidget::viewChanged, this, &RecordListController::makeVisibleItems);
    connect(list, &QListWidget::itemSelectionChanged, this, &RecordListController::onSelectionChanged);
}

RecordListController::~RecordListController()
{
    // A worker reads only its own copies, but it must not outlive the program's last objects.
    for (QThread *worker : qAsConst(pendingWorkers)) {
        worker->wait();
        delete worker;
    }
    for (QThread *worker : qAsConst(keyWorkers)) {
        worker->wait();
        delete worker;
    }
}

void RecordListController::setFilter(const QString &serialNumber, const QString &branchCode, int checkType,
                                     const QString &userId)
{
    filter.serialNumber = serialNumber;
    filter.branchCode = branchCode;
    filter.checkType = checkType;
    filter.userId = userId;
    StoredDevice device;
    filter.modelCode = DbSingleton()->queryDevice(serialNumber, &device) ? device.info.hwMajor : 0;
}

void RecordListController::showRecordList(const QVector<StoredRecord> &list)
{
    ++listGeneration;
    loading = false;
    dailyKeys = DailyCheckFilterKeys();
    filter = Filter();
    devices.clear();
    // A patient's list mixes kinds: a record of a kind the list has no item for is left out.
    QVector<StoredRecord> shown = list;
    shown.erase(std::remove_if(shown.begin(), shown.end(),
                               [](const StoredRecord &rec) { return !ItemWidgetTable::find(rec.checkType); }),
                shown.end());
    rows = RecordRows(std::move(shown));
    showRecords();
}

const RecordListController::Device &RecordListController::deviceOf(const QString &serialNumber)
{
    auto found = devices.find(serialNumber);
    if (found == devices.end()) {
        StoredDevice device;
        Device entry;
        if (DbSingleton()->queryDevice(serialNumber, &device))
            entry = {device.branchCode, device.info.hwMajor};
        found = devices.insert(serialNumber, entry);
    }
    return found.value();
}

void RecordListController::fillList()
{
    const quint64 generation = ++listGeneration;
    dailyKeys = DailyCheckFilterKeys();
    rows = RecordRows();
    loading = true;
    // The keys are read on a thread of their own: sorting a long list takes the store a while.
    auto keys = std::make_shared<QVector<qint64>>();
    auto read = std::make_shared<bool>(false);
    QThread *worker = QThread::create([keys, read, wanted = filter] {
        *read = DbSingleton()->queryRecordKeys(wanted.checkType, wanted.serialNumber, wanted.userId, keys.get());
        keys->squeeze(); // the list keeps them as long as it is shown
    });
    worker->setObjectName(QStringLiteral("record list keys"));
    keyWorkers.insert(worker);
    connect(worker, &QThread::finished, this, [this, worker, generation, keys, read] {
        keyWorkers.remove(worker);
        worker->deleteLater();
        takeKeys(generation, *read, std::move(*keys));
    });
    worker->start();
    // A list read at once is shown at once, without a "Loading..." in between.
    if (keyWaitMs > 0 && worker->wait(keyWaitMs))
        takeKeys(generation, *read, std::move(*keys));
    else
        showLoading();
}

void RecordListController::takeKeys(quint64 generation, bool read, QVector<qint64> keys)
{
    // Every list shown or chosen since counts a generation on: only the last asked is taken.
    if (generation != listGeneration || keysTaken == generation)
        return;
    keysTaken = generation;
    loading = false;
    if (!read)
        keys.clear();
    rows = RecordRows(DbSingleton(), filter.checkType, filter.serialNumber, filter.userId, std::move(keys));
    showRecords();
    // The filter's values of a model-53 Daily Check list, once per list: the filter boxes and
    // every choice in them use these. Their thousands of header reads do not hold up the list,
    // nor compete with it for the processor: they start once its first screen is made.
    if (filter.modelCode == DevFilter::VantaModelCode && filter.checkType == CheckType::DailyCheck && !rows.isEmpty())
        startFilterValues();
    emit listShown();
}

void RecordListController::showLoading()
{
    filling = true;
    clearList();
    auto *entry = new QListWidgetItem(list);
    entry->setFlags(Qt::NoItemFlags);
    auto *label = new QLabel(tr("Loading..."));
    label->setAlignment(Qt::AlignCenter);
    entry->setSizeHint(QSize(100, list->viewport()->height() > 0 ? list->viewport()->height() : 240));
    list->setItemWidget(entry, label);
    filling = false;
}

void RecordListController::startFilterValues()
{
    const quint64 generation = listGeneration;
    auto keys = std::make_shared<DailyCheckFilterKeys>();
    // The worker gets copies (the data directory is read here, on the window's thread) and reads
    // the list's records itself.
    QThread *worker = QThread::create([keys, dataDirectory = CfgSingleton()->getDataDir(), wanted = filter] {
        *keys = DailyCheckFilterKeys(dataDirectory,
                                     DbSingleton()->queryRecords(wanted.checkType, wanted.serialNumber, wanted.userId));
    });
    worker->setObjectName(QStringLiteral("daily check filter"));
    pendingWorkers.insert(generation, worker);
    // finished is emitted by the ending thread; the values are taken over on ours, and only
    // while the list they belong to is still shown.
    connect(worker, &QThread::finished, this, [this, worker, generation, keys] {
        pendingWorkers.remove(generation);
        worker->deleteLater();
        if (generation != listGeneration)
            return;
        dailyKeys = std::move(*keys);
        emit filterValuesReady();
    });
    worker->start();
}

void RecordListController::applyFilter(const DailyCheckFilterKeys::Choice &choice)
{
    // The same list, filtered: its filter values stay; keys still being read are not taken.
    keysTaken = listGeneration;
    loading = false;
    rows = RecordRows(
        dailyKeys.kept(DbSingleton()->queryRecords(filter.checkType, filter.serialNumber, filter.userId), choice));
    showRecords();
}

void RecordListController::clearList()
{
    made.clear();
    list->clear();
}

void RecordListController::showNoData()
{
    auto *entry = new QListWidgetItem(list);
    entry->setFlags(Qt::NoItemFlags);
    auto *noData = new NoDataWidget;
    entry->setSizeHint(QSize(100, list->viewport()->height() > 0 ? list->viewport()->height() : 240));
    list->setItemWidget(entry, noData);
}

void RecordListController::showDeviceInfo(const QString &serialNumber, bool online)
{
    filling = true;
    clearList();
    rows = RecordRows();
    loading = false;
    ++listGeneration; // a record list's keys or filter values still to come are of no use now
    dailyKeys = DailyCheckFilterKeys();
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
    entry->setSizeHint(QSize(100, qMax(panel->sizeHint().height(), list->viewport()->height())));
    list->setItemWidget(entry, panel);
    filling = false;
}

DeviceWidget *RecordListController::deviceWidget() const
{
    if (list->count() != 1)
        return nullptr;
    return qobject_cast<DeviceWidget *>(list->itemWidget(list->item(0)));
}

void RecordListController::showRecords()
{
    filling = true;
    clearList();
    // A list of one device and type has rows of one height; a patient's list mixes kinds.
    const bool mixed = filter.serialNumber.isEmpty();
    list->setUniformItemSizes(!mixed);
    const ItemWidgetTable::Kind *kind = ItemWidgetTable::find(filter.checkType);
    if (rows.isEmpty() || (!mixed && !kind)) {
        rows = RecordRows();
        showNoData();
        filling = false;
        return;
    }
    // Bare entries, made at once: a row costs the list a few dozen bytes, whatever its record.
    list->model()->insertRows(0, rows.size());
    if (mixed) {
        for (int i = 0; i < rows.size(); ++i)
            list->item(i)->setSizeHint(QSize(100, ItemWidgetTable::find(rows.at(i).checkType)->height));
    } else {
        // Rows of one height: the view takes every row's from the last; the first says it too.
        list->item(0)->setSizeHint(QSize(100, kind->height));
        list->item(rows.size() - 1)->setSizeHint(QSize(100, kind->height));
    }
    filling = false;
    makeVisibleItems();
}

CheckItemBase *RecordListController::itemAt(int row)
{
    if (row < 0 || row >= rows.size() || row >= list->count())
        return nullptr;
    QListWidgetItem *entry = list->item(row);
    if (QWidget *existing = list->itemWidget(entry))
        return dynamic_cast<CheckItemBase *>(existing);
    const StoredRecord record = rows.at(row);
    if (record.flowid.isEmpty())
        return nullptr; // deleted by another part of the program since the list was read
    const bool mixed = filter.serialNumber.isEmpty();
    const int checkType = mixed ? record.checkType : filter.checkType;
    const ItemWidgetTable::Kind *kind = ItemWidgetTable::find(checkType);
    if (!kind)
        return nullptr;
    CheckItemBase *item = kind->create(checkType);
    item->setReportUser(RecordItemViewBuilder::reportUserFor(*DbSingleton(), record));
    if (mixed) {
        const Device &device = deviceOf(record.serialNumber);
        item->setData(record.serialNumber, device.branchCode, device.modelCode, record);
    } else
        item->setData(filter.serialNumber, filter.branchCode, filter.modelCode, record);
    list->setItemWidget(entry, ItemWidgetTable::widgetOf(item));
    item->setListItem(entry);
    made.insert(entry);
    emit itemMade(item);
    return item;
}

QVector<CheckItemBase *> RecordListController::madeItems() const
{
    QVector<CheckItemBase *> items;
    for (QListWidgetItem *entry : made) {
        if (auto *item = dynamic_cast<CheckItemBase *>(list->itemWidget(entry)))
            items << item;
    }
    return items;
}

void RecordListController::makeVisibleItems()
{
    if (filling || rows.isEmpty())
        return;
    // The rows in view first, while the rows are laid out; then their widgets.
    const QRect view = list->viewport()->rect();
    QListWidgetItem *top = list->itemAt(view.topLeft() + QPoint(1, 1));
    const int first = top ? list->row(top) : 0;
    int last = first;
    while (last < list->count() && list->visualItemRect(list->item(last)).top() <= view.bottom())
        ++last;
    list->changeItemWidgets([this, first, last] {
        for (int row = first; row < last; ++row)
            itemAt(row);
        // Item widgets far out of view are given back: memory stays that of a few screens,
        // whatever the length of the list. The selection lives on in the list entries.
        const int keep = qMax(last - first, 4);
        for (auto it = made.begin(); it != made.end();) {
            const int row = list->row(*it);
            if (row < first - keep || row > last + keep) {
                list->removeItemWidget(*it);
                it = made.erase(it);
            } else {
                ++it;
            }
        }
    });
}

void RecordListController::onSelectionChanged()
{
    if (rows.isEmpty())
        return;
    for (CheckItemBase *item : madeItems())
        item->syncCheckFromSelection();
}

int RecordListController::rowOf(const CheckItemBase *item) const
{
    return item && item->listItem() ? list->row(item->listItem()) : -1;
}

QVector<int> RecordListController::selectedRows() const
{
    QVector<int> selected;
    if (rows.isEmpty())
        return selected;
    // From the selection's ranges: asking each of a million entries whether it is selected, or
    // each selected entry for its row, would take seconds.
    for (const QItemSelectionRange &range : list->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            selected << row;
    }
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    return selected;
}

QVector<StoredRecord> RecordListController::selectedRecords() const
{
    QVector<StoredRecord> selected;
    for (int row : selectedRows()) {
        const StoredRecord record = rows.at(row);
        if (!record.flowid.isEmpty())
            selected << record;
    }
    return selected;
}

void RecordListController::removeRow(int row)
{
    if (row < 0 || row >= rows.size())
        return;
    rows.remove(row);
    QListWidgetItem *entry = list->takeItem(row);
    made.remove(entry);
    const QSize height =
        entry->sizeHint().isValid() || list->count() == 0 ? entry->sizeHint() : list->item(0)->sizeHint();
    delete entry;
    // The first and last rows carry the height of all in a list of one kind.
    if (list->count() > 0 && list->uniformItemSizes()) {
        list->item(0)->setSizeHint(height);
        list->item(list->count() - 1)->setSizeHint(height);
    }
    if (rows.isEmpty())
        showNoData();
    else
        makeVisibleItems();
}
