#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

// The measurement-type nodes of the record tree, in their fixed order under a device: which
// check type, whether the node lists the users of its records, and the icon. Names come from
// one table (check type → translated text) that the list and the reports use too.
class TypeNodeTable
{
    Q_DECLARE_TR_FUNCTIONS(TypeNodeTable)
public:
    enum class Users
    {
        None,        // a plain type node
        Users,       // the device's users with records of this type
        PatientList, // the extended users (Spot Check) or the multi-test users
    };

    struct Entry
    {
        int checkType;
        Users users;
        const char *icon;
    };

    static const QVector<Entry> &entries();
    // The type's display name; any other code gives an empty text.
    static QString typeName(int checkType);
};
