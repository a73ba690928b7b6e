/*
 * Builds the patient index's inputs from the store and keeps the person links between its entries.
 * sources() runs two grouped selects, one over device checks joined to their users and one over
 * multi-test records, and folds their per-day rows into one PatientSource per owner, device and
 * type. typedRecords() lists the typed-patient checks the first select leaves out. The links form
 * flat groups in tb_patient_link: each member row points straight at its head and a head has no
 * row of its own, a shape that link() and unlink() both keep.
 */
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
// One row per owner, device, type and day: the days answer a date range in memory, and the
// few rows per owner cost little more to read than one. Records with typed patient details are
// left out here and read by typedRecordsSql.
const char *const userSourcesSql =
    "select c.userid, u.medicalid, u.name, d.sn, d.checkType, substr(c.flowid, 1, 8), count(*), "
    "max(substr(c.flowid, 1, 14)) "
    "from tb_check as c join tb_devCheck as d on d.flowid = c.flowid join tb_user as u on u.userid = c.userid "
    "where not exists (select 1 from tb_reportuser as r where r.flowid = c.flowid) "
    "group by c.userid, d.sn, d.checkType, substr(c.flowid, 1, 8)";
// Multi-test rows have no medical id column of their own, so the user key fills both of the first
// two columns. The name comes from the report user row of the same device and medical id, and is
// empty when there is none. No type column is selected, so readSources is called with withType
// false.
const char *const multiTestSourcesSql =
    "select t.userid, t.userid, r.name, t.dev_sn, substr(t.checktime, 1, 8), count(*), max(t.checktime) "
    "from tb_multitest as t "
    "left join tb_multitest_reportusr as r on r.dev_sn = t.dev_sn and r.medicalid = t.userid "
    "group by t.dev_sn, t.userid, substr(t.checktime, 1, 8)";
// The one placeholder takes the multi-test type, bound in typedRecords. The left join keeps a
// typed record whose check row is gone, with no owner key.
const char *const typedRecordsSql =
    "select r.flowid, d.sn, d.checkType, c.userid from tb_reportuser as r "
    "join tb_devCheck as d on d.flowid = r.flowid left join tb_check as c on c.flowid = r.flowid "
    "where d.checkType <> ?";

// Folds the day rows of one select into one source per owner, device and type. The columns:
// user key, medical id, name, serial number, [type,] day, count, newest time.
bool readSources(Statement *query, bool withType, QVector<PatientSource> *list)
{
    // Local to one call, so entries appended by an earlier select are never merged with this one's
    // rows.
    QHash<QString, int> sourceOf;
    for (bool row = query->firstRow("patient sources failed: "); row; row = query->next()) {
        int column = 0;
        const QString userId = query->text(column++);
        const QString medicalId = query->text(column++).trimmed();
        const QString name = query->text(column++);
        const QString serialNumber = query->text(column++);
        const int checkType = withType ? int(query->integer(column++)) : int(CheckType::MultiTest);
        const int day = query->text(column++).toInt();
        const int count = int(query->integer(column++));
        const QString last = query->text(column++);
        // Serial number, type and user key joined by newlines, so one owner's records of each type
        // stay apart.
        const QString key = serialNumber + QLatin1Char('\n') + QString::number(checkType) + QLatin1Char('\n') + userId;
        int index = sourceOf.value(key, -1);
        if (index < 0) {
            index = list->size();
            sourceOf.insert(key, index);
            PatientSource source;
            source.userId = userId;
            source.medicalId = medicalId;
            source.name = name;
            source.serialNumber = serialNumber;
            source.checkType = checkType;
            list->append(source);
        }
        PatientSource &source = (*list)[index];
        source.recordCount += count;
        // Times are equal-length digit strings, so the greatest string is the newest time.
        source.lastTime = std::max(source.lastTime, last);
        // Days arrive in the select's grouping order; sources() sorts them and drops repeats after
        // both selects.
        source.days.append(day);
    }
    // next() returns false both at the last row and on an error, so failed() tells the two apart.
    // reset() frees the statement for its next use.
    const bool ok = !query->failed();
    query->reset();
    return ok;
}

} // namespace

bool PatientIndex::sources(QVector<PatientSource> *list)
{
    list->clear();
    // On a failure of either select, false is returned with *list holding what was read so far.
    Statement *users = connections.statement(QString::fromLatin1(userSourcesSql));
    if (!users || !readSources(users, true, list))
        return false;
    Statement *tests = connections.statement(QString::fromLatin1(multiTestSourcesSql));
    if (!tests || !readSources(tests, false, list))
        return false;
    for (PatientSource &source : *list) {
        std::sort(source.days.begin(), source.days.end());
        source.days.erase(std::unique(source.days.begin(), source.days.end()), source.days.end());
    }
    return true;
}

bool PatientIndex::typedRecords(QVector<TypedRecordKey> *list)
{
    list->clear();
    Statement *query = connections.statement(QString::fromLatin1(typedRecordsSql));
    if (!query)
        return false;
    query->bind(0, qint64(CheckType::MultiTest));
    for (bool row = query->firstRow("typed patients failed: "); row; row = query->next()) {
        TypedRecordKey key;
        key.flowid = query->text(0);
        key.serialNumber = query->text(1);
        key.checkType = int(query->integer(2));
        key.userId = query->text(3);
        list->append(key);
    }
    const bool ok = !query->failed();
    query->reset();
    return ok;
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
    // An entry with no row is its own head; a member reaches its head in one step because groups
    // are flat.
    const QString headA = heads.value(a, a);
    const QString headB = heads.value(b, b);
    // Covers a == b and two entries already in one group: nothing is written.
    if (headA == headB)
        return true;
    Transaction transaction(connections);
    // Every member of b's group is first pointed at headA, then headB gets its own row under
    // headA. Example: with only (b→a), link(c, b) gives headA c and headB a. The update makes
    // (b→c) and the replace adds (a→c). commit is reached only when every step succeeded.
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
    // Non-empty only when entry heads a group.
    for (auto it = heads.cbegin(); it != heads.cend(); ++it) {
        if (it.value() == entry)
            members.append(it.key());
    }
    if (!heads.contains(entry) && members.isEmpty())
        return true; // not linked: nothing to do
    Transaction transaction(connections);
    const QString remove = QStringLiteral("delete from tb_patient_link where member = ?");
    // Deleting entry's row is all a member needs; for a head it deletes nothing, because heads
    // have no row.
    bool ok = transaction.isOpen() && runBound(connections, remove, {entry});
    if (ok && !members.isEmpty()) {
        // The head leaves: the smallest remaining member heads the others.
        std::sort(members.begin(), members.end());
        // Example: head h with members x and y. x becomes the head, its row (x→h) is deleted, and
        // (y→h) becomes (y→x).
        const QString newHead = members.first();
        ok = runBound(connections, remove, {newHead}) &&
             runBound(connections, QStringLiteral("update tb_patient_link set head = ? where head = ?"),
                      {newHead, entry});
    }
    return ok && transaction.commit();
}
