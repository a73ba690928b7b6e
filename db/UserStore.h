#pragma once

#include "db/StoredRecord.h"
#include "records/User.h"

#include <QString>
#include <QVector>

class DbConnections;

// The users (patients) of the monitors and which monitor holds which of them.
class UserStore
{
public:
    explicit UserStore(DbConnections &connections) : connections(connections) {}

    bool exists(const QString &userId);
    // Stores the users of a device and links them to it, all or none; a user stored before with
    // the same details (and linked) is not written again. users.size(), 0 for none, -1 on failure.
    int insert(const QString &serialNumber, const QVector<User> &users);
    // A device's users of one kind, each with its number of records of checkType.
    QVector<DeviceUser> ofDevice(const QString &serialNumber, int isXUser, int checkType);
    bool query(const QString &userId, User *user);

private:
    DbConnections &connections;
};
