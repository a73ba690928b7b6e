#pragma once

#include "presentation/RecordTree.h"

#include <QIcon>
#include <QStandardItemModel>
#include <QString>

// The window's device/type/user tree: built from the record store, one device's subtree read
// again after a download or a deletion, counts lowered as records go, and the connection mark
// of each device. The nodes carry what the list needs in their roles.
class RecordTreeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    // Item data roles of the nodes.
    enum Role
    {
        NodeKindRole = 257, // RecordTree::NodeKind
        CheckTypeRole,
        UserIdRole,
        SerialRole,
        OnlineRole,
        ModelCodeRole,
        BranchCodeRole,
        NameRole,  // a type or user node's name without its count
        CountRole, // its record count
    };

    // The names the tree gives a list's device, type and user, as its questions name them.
    struct ListNames
    {
        QString device;
        QString type;
        QString user;
    };

    explicit RecordTreeModel(QObject *parent = nullptr);

    // Every stored device, the newest first.
    void build();
    // Replaces one device's subtree (after a download or a deletion), keeping its place and
    // its connection mark; a device no longer stored leaves the tree.
    void rebuildDevice(const QString &serialNumber);
    QStandardItem *deviceItem(const QString &serialNumber) const;
    static QStandardItem *deviceOf(QStandardItem *node);
    static int kindOf(const QStandardItem *node);
    // The node of a device with this kind, check type and user, after its subtree was rebuilt:
    // the nearest one left when that node is gone.
    QModelIndex findNode(const QString &serialNumber, int kind, int checkType, const QString &userId) const;
    void setOnline(QStandardItem *deviceNode, bool online);

    // One record fewer on the type node (and the user node) of a device after a deletion.
    void lowerCount(const QString &serialNumber, int checkType, const QString &userId);
    // Takes a user node out of the tree and its records off its type node's count.
    void removeUserNode(QStandardItem *userNode);
    ListNames namesOf(const QString &serialNumber, int checkType, const QString &userId) const;

private:
    void appendDevice(const RecordTree::Device &device, int row);
};
