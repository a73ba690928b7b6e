#pragma once

#include "records/UserRecord.h"
#include "records/XUserRecord.h"

#include <QDate>
#include <QString>

// A person as the record store keeps it (tb_user). userId is the user key: the device's serial
// number followed by the name (usr.dat) or by the medical id (xusr.dat), both read as UTF-8.
struct User
{
    QDate birthday;
    QString medicalId;
    int isXUser = 0;
    QString userId;
    QString name;
    int sex = 0;
    quint16 height = 0;
    quint16 weight = 0;
    QString remark; // report remark; empty for users from device lists
    quint8 flag = 0;

    static User fromUserRecord(const UserRecord &rec, const QString &serialNumber);
    // The device codes sex 1 male, 2 female; stored as 0, 1 and 2 for anything else.
    static User fromXUserRecord(const XUserRecord &rec, const QString &serialNumber);
};
