#include "db/PatientIndex.h"

#include "db/DbConnections.h"
#include "db/SqlDialect.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "records/CheckType.h"

#include <QStringList>

#include <algorithm>

namespace {

// A record's time is the first 14 characters of its flowid (checktime, then the serial number).
const char *const userSourcesSql =
    "select c.userid, u.medicalid, u.name, d.sn, d.checkType, count(*), max(substr(c.flowid, 1, 14)) "
    "from tb_check as c join tb_devCheck as d on d.flowid = c.flowid join tb_user as u on u.userid = c.userid "
    "group by c.userid, d.sn, d.checkType";
const char *const multiTestSourcesSql =
    "select t.userid, t.userid, r.name, t.dev_sn, count(*), max(t.checktime) from tb_multitest as t "
    "left join tb_multitest_reportusr as r on r.dev_sn = t.dev_sn and r.medicalid = t.userid "
    "group by t.dev_sn, t.userid";
const char *const userOwnersBetweenSql =
    "select distinct d.sn, c.userid from tb_check as c join tb_devCheck as d on d.flowid = c.flowid "
    "where substr(c.flowid, 1, 14) between ? and ?";
const char *const multiTestOwnersBetweenSql =
    "select distinct dev_sn, userid from tb_multitest where checktime between ? and ?";

} // namespace

bool PatientIndex::sources(QVector<PatientSource> *list)
{
    list->clear();
    Statement *users = connections.statement(QString::fromLatin1(userSourcesSql));
    if (!users)
        return false;
    for (bool row = users->firstRow("patient sources failed: "); row; row = users->next()) {
        PatientSource source;
        source.userId = users->text(0);
        source.medicalId = users->text(1).trimmed();
        source.name = users->text(2);
        source.serialNumber = users->text(3);
        source.checkType = int(users->integer(4));
        source.recordCount = int(users->integer(5));
        source.lastTime = users->text(6);
        list->append(source);
    }
    bool ok = !users->failed();
    users->reset();
    Statement *tests = ok ? connections.statement(QString::fromLatin1(multiTestSourcesSql)) : nullptr;
    if (!tests)
        return false;
    for (bool row = tests->firstRow("patient sources failed: "); row; row = tests->next()) {
        PatientSource source;
        source.userId = tests->text(0);
        source.medicalId = tests->text(1).trimmed();
        source.name = tests->text(2);
        source.serialNumber = tests->text(3);
        source.checkType = CheckType::MultiTest;
        source.recordCount = int(tests->integer(4));
        source.lastTime = tests->text(5);
        list->append(source);
    }
    ok = !tests->failed();
    tests->reset();
    return ok;
}

bool PatientIndex::ownersBetween(const QString &from, const QString &to, QSet<QString> *owners)
{
    owners->clear();
    for (const char *sql : {userOwnersBetweenSql, multiTestOwnersBetweenSql}) {
        Statement *query = connections.statement(QString::fromLatin1(sql));
        if (!query)
            return false;
        query->bind(0, from);
        query->bind(1, to);
        for (bool row = query->firstRow("patient date range failed: "); row; row = query->next())
            owners->insert(query->text(0) + QLatin1Char('\n') + query->text(1));
        const bool ok = !query->failed();
        query->reset();
        if (!ok)
            return false;
    }
    return true;
}

bool PatientIndex::links(QHash<QString, QString> *heads)
{
    heads->clear();
    Statement *query = connections.statement(QStringLiteral("select member, head from tb_patient_link"));
    if (!query)
        return false;
    for (bool row = query->firstRow("patient links failed: "); row; row = query->next())
        heads->insert(query->text(0), query->text(1));
    const bool ok = !query->failed();
    query->reset();
    return ok;
}

namespace {

bool runBound(DbConnections &connections, const QString &sql, const QStringList &values)
{
    Statement *statement = connections.statement(sql);
    if (!statement)
        return false;
    for (int i = 0; i < values.size(); ++i)
        statement->bind(i, values.at(i));
    return statement->run("patient link failed: ");
}

} // namespace

bool PatientIndex::link(const QString &a, const QString &b)
{
    QHash<QString, QString> heads;
    if (a.isEmpty() || b.isEmpty() || !links(&heads))
        return false;
    const QString headA = heads.value(a, a);
    const QString headB = heads.value(b, b);
    if (headA == headB)
        return true;
    Transaction transaction(connections);
    return transaction.isOpen() &&
           runBound(connections, QStringLiteral("update tb_patient_link set head = ? where head = ?"),
                    {headA, headB}) &&
           runBound(connections,
                    connections.dialect().replaceSql(QStringLiteral("tb_patient_link"),
                                                     {QStringLiteral("member"), QStringLiteral("head")},
                                                     {QStringLiteral("member")}),
                    {headB, headA}) &&
           transaction.commit();
}

bool PatientIndex::unlink(const QString &entry)
{
    QHash<QString, QString> heads;
    if (!links(&heads))
        return false;
    QStringList members;
    for (auto it = heads.cbegin(); it != heads.cend(); ++it) {
        if (it.value() == entry)
            members.append(it.key());
    }
    if (!heads.contains(entry) && members.isEmpty())
        return true; // not linked: nothing to do
    Transaction transaction(connections);
    const QString remove = QStringLiteral("delete from tb_patient_link where member = ?");
    bool ok = transaction.isOpen() && runBound(connections, remove, {entry});
    if (ok && !members.isEmpty()) {
        // The head leaves: the smallest remaining member heads the others.
        std::sort(members.begin(), members.end());
        const QString newHead = members.first();
        ok = runBound(connections, remove, {newHead}) &&
             runBound(connections, QStringLiteral("update tb_patient_link set head = ? where head = ?"),
                      {newHead, entry});
    }
    return ok && transaction.commit();
}
