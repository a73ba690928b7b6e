/*
 * Reads, writes and lists the patient details a single record carries in tb_reportuser, one row
 * per flowid. query copies a stored row into a ReportUser. save writes a whole ReportUser over
 * whatever row its flowid had. flowidsOf joins tb_devCheck to find which of a device's records
 * have such a row. Every statement comes from the shared DbConnections, and the row read in query
 * is taken before the statement is reset.
 */
#include "db/ReportPatientStore.h"

#include "db/DbConnections.h"
#include "db/RecordReader.h"
#include "db/SqlDialect.h"
#include "db/Statement.h"
#include "db/StoredDate.h"

bool ReportPatientStore::query(const QString &flowid, ReportUser *user)
{
    Statement *query = connections.statement(QStringLiteral("select * from tb_reportuser where flowid = ?"));
    if (!query)
        return false;
    query->bind(0, flowid);
    const bool found = query->firstRow("query error: ");
    // A null user is allowed: the call then only tells whether a row exists under the flowid.
    if (found && user) {
        user->flowid = flowid;
        user->userId = query->value(QStringLiteral("userid")).toString();
        user->medicalId = query->value(QStringLiteral("medicalid")).toString();
        user->name = query->value(QStringLiteral("name")).toString();
        user->sex = query->value(QStringLiteral("sex")).toInt();
        // The birthday column holds text, and storeddate turns it back into a date; save writes it
        // with the matching storeddate::text.
        user->birthday = storeddate::fromText(query->value(QStringLiteral("birthday")).toString());
        user->age = query->value(QStringLiteral("age")).toInt();
        user->remarks = query->value(QStringLiteral("remarks")).toString();
        user->indication = query->value(QStringLiteral("indication")).toString();
        user->physician = query->value(QStringLiteral("physician")).toString();
    }
    // Reset comes after every value has been read and runs whether or not a row came back, so the
    // next call starts the statement afresh.
    query->reset();
    return found;
}

bool ReportPatientStore::save(const ReportUser &user)
{
    // The text is built once for each engine. SQLite gets "insert or replace", which finds the key
    // from the table's primary key. The server gets "on conflict (flowid) do update set" over the
    // other nine columns.
    const QString sql = connections.dialect().once([](const SqlDialect &dialect) {
        return dialect.replaceSql(QStringLiteral("tb_reportuser"),
                                  {QStringLiteral("flowid"), QStringLiteral("userid"), QStringLiteral("name"),
                                   QStringLiteral("sex"), QStringLiteral("birthday"), QStringLiteral("age"),
                                   QStringLiteral("remarks"), QStringLiteral("medicalid"), QStringLiteral("physician"),
                                   QStringLiteral("indication")},
                                  {QStringLiteral("flowid")});
    });
    Statement *query = connections.statement(sql);
    if (!query)
        return false;
    // The values are bound by position and must follow the column order above: for example,
    // medicalid is eighth here, not third as it is in query.
    query->bindAll({user.flowid, user.userId, user.name, user.sex, storeddate::text(user.birthday), user.age,
                    user.remarks, user.medicalId, user.physician, user.indication});
    return query->run("update user info error: ");
}

QSet<QString> ReportPatientStore::flowidsOf(const QString &serialNumber)
{
    // The serial number is bound to the single "?" (D.sn); each flowid appears once in the
    // returned set.
    return reader.flowidsOf(QStringLiteral("select R.flowid from tb_reportuser as R, tb_devCheck as D "
                                           "where D.flowid = R.flowid and D.sn = ?"),
                            serialNumber);
}
