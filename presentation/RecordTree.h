#pragma once

#include <QString>
#include <QVector>

// The record tree as the window shows it: devices, their measurement types and users, with the
// labels and counts the nodes carry. Built by RecordTreeBuilder; the window's tree model and
// `kelvo-cli tree` lay it out.
struct RecordTree
{
    enum NodeKind
    {
        DeviceNode = 1,
        PlainTypeNode = 2,
        TypeWithUsersNode = 3,
        UserNode = 4,
    };

    struct User
    {
        QString userId; // the user key; the medical id for multi-test users
        QString label;  // "%1_%2  (%3)" or "%1  (%2)"
        int count = 0;
        QString name; // the label without its count
    };

    struct Type
    {
        int checkType = 0;
        NodeKind kind = PlainTypeNode;
        QString name;
        QString label; // "%1  (%2)": name and record count
        QString icon;
        int count = 0;
        QVector<User> users;
    };

    struct Device
    {
        QString serialNumber;
        QString displayName;
        int modelCode = 0;
        QString branchCode;
        QVector<Type> types;
    };

    QVector<Device> devices; // the most recently stored first
};
