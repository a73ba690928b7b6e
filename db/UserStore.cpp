/*
 * Reads and writes users in tb_user and their links to devices in tb_devUser through statements
 * from the shared connections. Each query binds its parameters, steps through the rows and resets
 * the statement before returning. insert writes every user inside one Transaction and skips users
 * whose stored row and device link already match. ofDevice reads a device's users, then fills in
 * their record counts from one grouped query.
 */
#include "db/UserStore.h"

#include "common/utility/LogTag.h"
#include "db/DbConnections.h"
#include "db/SqlDialect.h"
#include "db/Statement.h"
#include "db/StoredDate.h"
#include "db/Transaction.h"

#include <QHash>

bool UserStore::exists(const QString &userId)
{
    Statement *query = connections.statement(QStringLiteral("select count(*) from tb_user where userid = ?"));
    if (!query)
        return false;
    query->bind(0, userId);
    // firstRow is false on an error or when no row comes back, and either case reads as not found.
    const bool found = query->firstRow("query user exist failed: ") && query->integer(0) > 0;
    query->reset();
    return found;
}

int UserStore::insert(const QString &serialNumber, const QVector<User> &users)
{
    if (users.isEmpty()) {
        LOG_INFO << "no patient to insert into table";
        return 0;
    }
    // An insert-or-replace built by the dialect with userid as its key, so a stored user is
    // overwritten; the link table's key is sn and userid together.
    const QString userSql = connections.dialect().once([](const SqlDialect &dialect) {
        return dialect.replaceSql(QStringLiteral("tb_user"),
                                  {QStringLiteral("userid"), QStringLiteral("name"), QStringLiteral("sex"),
                                   QStringLiteral("birthday"), QStringLiteral("age"), QStringLiteral("height"),
                                   QStringLiteral("weight"), QStringLiteral("isXUser"), QStringLiteral("medicalid")},
                                  {QStringLiteral("userid")});
    });
    const QString linkSql = connections.dialect().once([](const SqlDialect &dialect) {
        return dialect.replaceSql(QStringLiteral("tb_devUser"), {QStringLiteral("sn"), QStringLiteral("userid")},
                                  {QStringLiteral("sn"), QStringLiteral("userid")});
    });
    Statement *userQuery = connections.statement(userSql);
    Statement *linkQuery = connections.statement(linkSql);
    // A user stored before with the same details, and linked to the device, is not written again.
    Statement *storedQuery = connections.statement(QStringLiteral(
        "select userid, name, sex, birthday, age, height, weight, isXUser, medicalid, (select count(*) from "
        "tb_devUser as l where l.sn = ? and l.userid = u.userid) from tb_user as u where userid = ?"));
    if (!userQuery || !linkQuery || !storedQuery)
        return -1;
    // Begun only after every statement exists. An early return of -1 in the loop leaves the guard
    // open, so its destructor rolls back every user written so far.
    Transaction transaction(connections);
    if (!transaction.isOpen())
        return -1;
    for (const User &user : users) {
        // Kept in the column order of userSql and of the first nine columns of storedQuery. The
        // age is always stored as 0.
        const QVariantList values{
            user.userId, user.name,    user.sex,      storeddate::text(user.birthday), 0, user.height,
            user.weight, user.isXUser, user.medicalId};
        storedQuery->bind(0, serialNumber);
        storedQuery->bind(1, user.userId);
        // Column values.size(), which is 9, is the link count. A user whose details match but who
        // is not linked to this serial number is still written, and so is one with no stored row.
        bool same = storedQuery->firstRow("query user failed: ") && storedQuery->integer(values.size()) > 0;
        // Compared as text, so a stored 170 matches a height of 170, and the birthday is compared
        // in its stored text form.
        for (int i = 0; same && i < values.size(); ++i)
            same = storedQuery->value(i).toString() == values[i].toString();
        storedQuery->reset();
        if (same)
            continue;
        userQuery->bindAll(values);
        linkQuery->bind(0, serialNumber);
        linkQuery->bind(1, user.userId);
        if (!userQuery->run("update users failed! error message : ") ||
            !linkQuery->run("insert into tb_devUser failed. error message: "))
            return -1;
    }
    // Counts skipped users too: three users with two unchanged still give 3.
    return transaction.commit() ? users.size() : -1;
}

QVector<DeviceUser> UserStore::ofDevice(const QString &serialNumber, int isXUser, int checkType)
{
    QVector<DeviceUser> users;
    Statement *query = connections.statement(QStringLiteral(
        "select A.userid, B.medicalid, B.name from tb_devUser as A, tb_user as B where sn = ? and A.userid = B.userid "
        "and B.isXUser = ?"));
    if (!query)
        return users;
    query->bind(0, serialNumber);
    // qint64 is the bound integer type, as in the count query below.
    query->bind(1, qint64(isXUser));
    // firstRow returns the first row and next the following ones until it is false; a failed query
    // leaves the list empty.
    for (bool row = query->firstRow("query device user list failed."); row; row = query->next()) {
        DeviceUser user;
        user.userId = query->text(0);
        user.medicalId = query->text(1);
        user.name = query->text(2);
        users.append(user);
    }
    query->reset();
    // All users' counts in one pass over the device's records of the type.
    Statement *count = connections.statement(QStringLiteral(
        "select B.userid, count(A.flowid) from tb_devCheck as A, tb_check as B where A.flowid = B.flowid and "
        "A.sn = ? and A.checkType = ? group by B.userid"));
    // With no users there is nothing to count, so the second query is not run.
    if (users.isEmpty() || !count)
        return users;
    count->bind(0, serialNumber);
    count->bind(1, qint64(checkType));
    QHash<QString, int> counts;
    for (bool row = count->firstRow("query device user list failed."); row; row = count->next())
        counts.insert(count->text(0), int(count->integer(1)));
    count->reset();
    for (DeviceUser &user : users)
        user.recordCount = counts.value(user.userId);
    return users;
}

bool UserStore::query(const QString &userId, User *user)
{
    Statement *query = connections.statement(QStringLiteral("select * from tb_user where userid = ?"));
    if (!query)
        return false;
    query->bind(0, userId);
    const bool found = query->firstRow("query error: ");
    // A null user asks only whether the row exists.
    if (found && user) {
        user->userId = query->value(QStringLiteral("userid")).toString();
        user->name = query->value(QStringLiteral("name")).toString();
        user->medicalId = query->value(QStringLiteral("medicalid")).toString();
        user->sex = query->value(QStringLiteral("sex")).toInt();
        // The birthday is read back from the same text form storeddate::text writes.
        user->birthday = storeddate::fromText(query->value(QStringLiteral("birthday")).toString());
        user->height = quint16(query->value(QStringLiteral("height")).toInt());
        user->weight = quint16(query->value(QStringLiteral("weight")).toInt());
        user->isXUser = query->value(QStringLiteral("isXUser")).toInt();
    }
    query->reset();
    return found;
}
