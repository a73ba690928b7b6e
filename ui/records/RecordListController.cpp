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

#include <QListWidgetItem>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

constexpr int RecordIndexRole = Qt::UserRole;

} // namespace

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

void RecordListController::loadRecords()
{
    records = DbSingleton()->queryRecords(filter.checkType, filter.serialNumber, filter.userId);
}

void RecordListController::showRecordList(const QVector<StoredRecord> &list)
{
    ++listGeneration;
    dailyKeys = DailyCheckFilterKeys();
    filter = Filter();
    devices.clear();
    records = list;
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
    loadRecords();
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

void RecordListController::startFilterValues()
{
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
        if (generation != listGeneration)
            return;
        dailyKeys = std::move(*keys);
        emit filterValuesReady();
    });
    worker->start();
}

void RecordListController::applyFilter(const DailyCheckFilterKeys::Choice &choice)
{
    loadRecords();
    records = dailyKeys.kept(records, choice);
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
    records.clear();
    ++listGeneration; // a record list's filter values still to come are of no use now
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
    if (mixed) {
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [](const StoredRecord &rec) { return !ItemWidgetTable::find(rec.checkType); }),
                      records.end());
    }
    if (records.isEmpty() || (!mixed && !kind)) {
        records.clear();
        showNoData();
        filling = false;
        return;
    }
    for (int i = 0; i < records.size(); ++i) {
        auto *entry = new QListWidgetItem(list);
        entry->setSizeHint(QSize(100, (mixed ? ItemWidgetTable::find(records.at(i).checkType) : kind)->height));
        entry->setData(RecordIndexRole, i);
    }
    filling = false;
    makeVisibleItems();
}

CheckItemBase *RecordListController::itemAt(int row)
{
    if (row < 0 || row >= records.size() || row >= list->count())
        return nullptr;
    QListWidgetItem *entry = list->item(row);
    if (QWidget *existing = list->itemWidget(entry))
        return dynamic_cast<CheckItemBase *>(existing);
    const StoredRecord &record = records.at(row);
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
    if (filling || records.isEmpty())
        return;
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
            list->removeItemWidget(*it);
            it = made.erase(it);
        } else {
            ++it;
        }
    }
}

void RecordListController::onSelectionChanged()
{
    if (records.isEmpty())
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
    QVector<int> rows;
    if (records.isEmpty())
        return rows;
    for (QListWidgetItem *entry : list->selectedItems())
        rows << list->row(entry);
    std::sort(rows.begin(), rows.end());
    return rows;
}

QVector<StoredRecord> RecordListController::selectedRecords() const
{
    QVector<StoredRecord> selected;
    for (int row : selectedRows()) {
        if (row >= 0 && row < records.size())
            selected << records.at(row);
    }
    return selected;
}

void RecordListController::removeRow(int row)
{
    if (row < 0 || row >= records.size())
        return;
    records.remove(row);
    QListWidgetItem *entry = list->takeItem(row);
    made.remove(entry);
    delete entry;
    for (int i = row; i < list->count(); ++i)
        list->item(i)->setData(RecordIndexRole, i);
    if (records.isEmpty())
        showNoData();
    else
        makeVisibleItems();
}
