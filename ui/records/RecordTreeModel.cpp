/*
 * Fills a standard item model with a three-level tree of device, check-type and user nodes, read
 * from the database through RecordTreeBuilder, and keeps each node's identity and count in custom
 * data roles. build() clears the model and appends every device, while rebuildDevice() swaps one
 * device's subtree in place and carries its online flag across. Lookups scan the top-level rows by
 * SerialRole, then the children by CheckTypeRole and UserIdRole. A count lives in CountRole, and
 * the label is rebuilt from NameRole and the new count whenever a count is lowered.
 */
#include "ui/records/RecordTreeModel.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/RecordTreeBuilder.h"
#include "presentation/TypeNodeTable.h"
#include "ui/IconCache.h"

namespace {

// Makes a read-only node; an empty icon path leaves it without an icon instead of asking the cache
// for one.
QStandardItem *treeItem(const QString &text, const QString &icon)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    if (!icon.isEmpty())
        item->setIcon(IconCache::icon(icon));
    return item;
}

// Keeps CountRole and the shown text in step by rebuilding the text from NameRole. In appendDevice
// only type and user nodes are given a NameRole.
void setCount(QStandardItem *node, int count)
{
    node->setData(count, RecordTreeModel::CountRole);
    node->setText(RecordTreeBuilder::countedLabel(node->data(RecordTreeModel::NameRole).toString(), count));
}

} // namespace

RecordTreeModel::RecordTreeModel(QObject *parent) : QStandardItemModel(parent) {}

void RecordTreeModel::build()
{
    // clear() deletes every node, so any QStandardItem pointer held from before is dangling after
    // this.
    clear();
    const RecordTree tree = RecordTreeBuilder(*DbSingleton(), CfgSingleton()->getLanguage()).build();
    // Each device goes in at the current row count, so the tree keeps the order the builder
    // returns.
    for (const RecordTree::Device &device : tree.devices)
        appendDevice(device, rowCount());
}

void RecordTreeModel::appendDevice(const RecordTree::Device &device, int row)
{
    // A device node starts offline; setOnline() later changes both the flag and the icon.
    QStandardItem *deviceNode = treeItem(device.displayName, QStringLiteral(":/treeOffline"));
    deviceNode->setSizeHint(QSize(5, 24));
    deviceNode->setData(RecordTree::DeviceNode, NodeKindRole);
    deviceNode->setData(device.serialNumber, SerialRole);
    deviceNode->setData(false, OnlineRole);
    deviceNode->setData(device.modelCode, ModelCodeRole);
    deviceNode->setData(device.branchCode, BranchCodeRole);
    for (const RecordTree::Type &type : device.types) {
        QStandardItem *typeNode = treeItem(type.label, type.icon);
        // Type nodes take their kind from the builder; device and user nodes are given fixed
        // kinds.
        typeNode->setData(type.kind, NodeKindRole);
        typeNode->setData(type.checkType, CheckTypeRole);
        typeNode->setData(device.serialNumber, SerialRole);
        typeNode->setData(type.name, NameRole);
        // The count is kept apart from the label so lowerCount() and removeUserNode() can do
        // arithmetic on it without parsing text.
        typeNode->setData(type.count, CountRole);
        for (const RecordTree::User &user : type.users) {
            QStandardItem *userNode = treeItem(user.label, QStringLiteral(":/user"));
            userNode->setData(RecordTree::UserNode, NodeKindRole);
            // A user node repeats its type's check type and the device serial, so that node alone
            // names its device, type and user.
            userNode->setData(type.checkType, CheckTypeRole);
            userNode->setData(user.userId, UserIdRole);
            userNode->setData(device.serialNumber, SerialRole);
            userNode->setData(user.name, NameRole);
            userNode->setData(user.count, CountRole);
            typeNode->appendRow(userNode);
        }
        deviceNode->appendRow(typeNode);
    }
    // The whole subtree goes in at once at row: rowCount() from build(), or the old place from
    // rebuildDevice().
    insertRow(row, deviceNode);
}

QStandardItem *RecordTreeModel::deviceItem(const QString &serialNumber) const
{
    // The first top-level node with a matching serial wins; no match gives nullptr.
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem *node = item(row);
        if (node->data(SerialRole).toString() == serialNumber)
            return node;
    }
    return nullptr;
}

QStandardItem *RecordTreeModel::deviceOf(QStandardItem *node)
{
    // Climbs to the top-level node. A top-level node returns itself and null stays null.
    while (node && node->parent())
        node = node->parent();
    return node;
}

int RecordTreeModel::kindOf(const QStandardItem *node)
{
    // A null node reads as kind 0.
    return node ? node->data(NodeKindRole).toInt() : 0;
}

void RecordTreeModel::rebuildDevice(const QString &serialNumber)
{
    const RecordTree::Device device =
        RecordTreeBuilder(*DbSingleton(), CfgSingleton()->getLanguage()).buildDevice(serialNumber);
    QStandardItem *old = deviceItem(serialNumber);
    // A new device goes first, as the newest stored device does in a fresh tree.
    int row = 0;
    bool online = false;
    if (old) {
        // The row and the online flag are read before removeRow(), which deletes the old node.
        row = old->row();
        online = old->data(OnlineRole).toBool();
        removeRow(row);
    }
    // An empty serial from the builder means the device is no longer stored, so removing it is all
    // that is done.
    if (device.serialNumber.isEmpty())
        return;
    appendDevice(device, row);
    // item(row) is the node appendDevice() just inserted. It gets the old flag back, or offline
    // for a new device.
    setOnline(item(row), online);
}

// Example: a user node asked for with a check type that is present but a user id that is not
// returns the type node. A check type with no node returns the device node, and an unknown serial
// returns an invalid index.
QModelIndex RecordTreeModel::findNode(const QString &serialNumber, int kind, int checkType, const QString &userId) const
{
    QStandardItem *device = deviceItem(serialNumber);
    // A missing device gives an invalid index; a DeviceNode kind stops at the device whatever the
    // other arguments are.
    if (!device || kind == RecordTree::DeviceNode)
        return device ? device->index() : QModelIndex();
    for (int row = 0; row < device->rowCount(); ++row) {
        QStandardItem *type = device->child(row);
        if (type->data(CheckTypeRole).toInt() != checkType)
            continue;
        if (kind != RecordTree::UserNode)
            return type->index();
        for (int userRow = 0; userRow < type->rowCount(); ++userRow) {
            if (type->child(userRow)->data(UserIdRole).toString() == userId)
                return type->child(userRow)->index();
        }
        return type->index();
    }
    return device->index();
}

void RecordTreeModel::setOnline(QStandardItem *deviceNode, bool online)
{
    deviceNode->setData(online, OnlineRole);
    deviceNode->setIcon(IconCache::icon(online ? QStringLiteral(":/treeOnline") : QStringLiteral(":/treeOffline")));
}

void RecordTreeModel::lowerCount(const QString &serialNumber, int checkType, const QString &userId)
{
    // Clamped at zero, so a count of 0 stays 0 instead of going to -1.
    const auto lower = [](QStandardItem *node) { setCount(node, qMax(0, node->data(CountRole).toInt() - 1)); };
    QStandardItem *device = deviceItem(serialNumber);
    for (int row = 0; device && row < device->rowCount(); ++row) {
        QStandardItem *type = device->child(row);
        // Every type node with this check type is lowered, not only the first.
        if (type->data(CheckTypeRole).toInt() != checkType)
            continue;
        lower(type);
        for (int userRow = 0; userRow < type->rowCount(); ++userRow) {
            // An empty userId lowers only the type node; otherwise every user node with that id
            // under it loses one too.
            if (!userId.isEmpty() && type->child(userRow)->data(UserIdRole).toString() == userId)
                lower(type->child(userRow));
        }
    }
}

void RecordTreeModel::removeUserNode(QStandardItem *userNode)
{
    QStandardItem *type = userNode ? userNode->parent() : nullptr;
    // A null node, or one without a parent such as a device node, is ignored.
    if (!type)
        return;
    // The user's count is read before removeRow() deletes the node. Example: type 10 and user 4
    // leave the type at 6; a larger user count clamps the type at 0.
    setCount(type, qMax(0, type->data(CountRole).toInt() - userNode->data(CountRole).toInt()));
    type->removeRow(userNode->row());
}

RecordTreeModel::ListNames RecordTreeModel::namesOf(const QString &serialNumber, int checkType,
                                                    const QString &userId) const
{
    ListNames names;
    const QStandardItem *device = deviceItem(serialNumber);
    // With no device node the serial itself stands in as the device name.
    names.device = device ? device->text() : serialNumber;
    // The table's name is the fallback; a matching type node's NameRole replaces it.
    names.type = TypeNodeTable::typeName(checkType);
    for (int row = 0; device && row < device->rowCount(); ++row) {
        const QStandardItem *typeNode = device->child(row);
        if (typeNode->data(CheckTypeRole).toInt() != checkType)
            continue;
        names.type = typeNode->data(NameRole).toString();
        // The user name stays empty when userId is empty or no node has it; when ids repeat, the
        // last match wins.
        for (int userRow = 0; !userId.isEmpty() && userRow < typeNode->rowCount(); ++userRow) {
            if (typeNode->child(userRow)->data(UserIdRole).toString() == userId)
                names.user = typeNode->child(userRow)->data(NameRole).toString();
        }
    }
    return names;
}
