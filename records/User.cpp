/*
 * Converts the two kinds of device user record into User rows, decoding names as UTF-8 and keying
 * each user by the serial plus the name or the medical id.
 */
#include "records/User.h"

User User::fromUserRecord(const UserRecord &rec, const QString &serialNumber)
{
    User user;
    user.isXUser = 0;
    user.name = QString::fromUtf8(rec.name);
    user.userId = serialNumber + user.name;
    user.sex = rec.sex;
    // Out-of-range birth fields give an invalid QDate rather than an error.
    user.birthday = QDate(rec.birthYear, rec.birthMonth, rec.birthDay);
    user.height = rec.height;
    user.weight = rec.weight;
    return user;
}

User User::fromXUserRecord(const XUserRecord &rec, const QString &serialNumber)
{
    User user;
    user.isXUser = 1;
    user.medicalId = QString::fromUtf8(rec.medicalId);
    user.name = QString::fromUtf8(rec.name);
    user.userId = serialNumber + user.medicalId;
    user.sex = rec.sex == 1 ? 0 : rec.sex == 2 ? 1 : 2;
    user.birthday = QDate(rec.birthYear, rec.birthMonth, rec.birthDay);
    user.height = rec.height;
    user.weight = rec.weight;
    return user;
}
