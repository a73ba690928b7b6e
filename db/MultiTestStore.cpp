/*
 * Stores multi-test records and their report side tables. A record goes to tb_multitest keyed by
 * checktime and device serial number, with the owner's medical id in userid, plus a tb_devCheck
 * row whose flowid is checktime followed by the serial number; insertAll asks RecordWriter whether
 * that key is free, held by this record or taken by another. Around the records sit
 * tb_multitest_reportusr (patient details per device and medical id), tb_multitest_reportremark
 * (one remark per record) and tb_multitest_hide (a hidden flag per user). Writes of several rows
 * run in one Transaction and commit only when every step succeeded.
 */
#include "db/MultiTestStore.h"

#include "db/DbConnections.h"
#include "db/RecordTable.h"
#include "db/RecordWriter.h"
#include "db/SqlDialect.h"
#include "db/Statement.h"
#include "db/StoredDate.h"
#include "db/Transaction.h"

#include <QStringList>

namespace {

// serialNumber comes from the caller, not the row; birthday is stored as text and parsed back with
// storeddate.
MultiTestReportUser reportUserFromRow(const Statement &row, const QString &serialNumber)
{
    MultiTestReportUser user;
    user.serialNumber = serialNumber;
    user.medicalId = row.value(QStringLiteral("medicalid")).toString();
    user.name = row.value(QStringLiteral("name")).toString();
    user.sex = row.value(QStringLiteral("sex")).toInt();
    user.birthday = storeddate::fromText(row.value(QStringLiteral("birthday")).toString());
    user.height = row.value(QStringLiteral("height")).toInt();
    user.weight = row.value(QStringLiteral("weight")).toInt();
    user.physician = row.value(QStringLiteral("physician")).toString();
    user.indication = row.value(QStringLiteral("indication")).toString();
    return user;
}

// Key columns for the dialect's insert-if-absent and replace statements: a remark is one per
// record, a report user or hidden flag one per device and medical id.
QStringList keyOfRemark()
{
    return {QStringLiteral("checktime"), QStringLiteral("dev_sn")};
}

QStringList keyOfUser()
{
    return {QStringLiteral("dev_sn"), QStringLiteral("medicalid")};
}

} // namespace

bool MultiTestStore::write(const QString &serialNumber, const User &user, const MultiTestRecord &record)
{
    // Opens no transaction itself: insert and insertAll wrap it so the record row and its
    // tb_devCheck row are written together. Parameters 0 to 2 are key and owner; the layout fields
    // follow from parameter 3 in layout order, read from the record's byte form.
    const RecordTable *table = recordTable(CheckType::MultiTest);
    const RawLayout &layout = table->info().layout;
    Statement *query = connections.statement(table->insertSql(connections.dialect()));
    Statement *devCheckQuery = connections.statement(RecordWriter::devCheckSql(connections.dialect()));
    if (!query || !devCheckQuery)
        return false;
    const QByteArray bytes = records::toBytes(record);
    const QString checktime = record.time.toText();
    query->bind(0, checktime);
    query->bind(1, serialNumber);
    query->bind(2, user.medicalId);
    for (int i = 0; i < layout.fields.size(); ++i)
        query->bind(3 + i, layout.value(bytes, layout.fields[i]));
    // The flowid joins checktime and serial number as text, the same key deleteUserRecords
    // rebuilds with checktime || dev_sn.
    devCheckQuery->bind(0, checktime + serialNumber);
    devCheckQuery->bind(1, serialNumber);
    devCheckQuery->bind(2, qint64(CheckType::MultiTest));
    // If the record row fails, the tb_devCheck row is not attempted.
    return query->run(table->insertError) && devCheckQuery->run(table->devCheckError);
}

bool MultiTestStore::insert(const QString &serialNumber, const User &user, const MultiTestRecord &record)
{
    // False without writing when no transaction opens; a failed write returns before the commit.
    Transaction transaction(connections);
    return transaction.isOpen() && write(serialNumber, user, record) && transaction.commit();
}

int MultiTestStore::insertAll(const QString &serialNumber, const User &user, const QVector<MultiTestRecord> &list,
                              StoreCounts *counts)
{
    // Nothing to do gives 0, not -1.
    if (serialNumber.isEmpty() || list.isEmpty())
        return 0;
    const RawLayout &layout = recordTable(CheckType::MultiTest)->info().layout;
    // Prefixed with the alias m so the holder look-up reads them from tb_multitest in layout
    // order.
    QStringList columns;
    for (const RawField &field : layout.fields)
        columns << QStringLiteral("m.") + field.column;
    // The extra argument gives the remark as a literal empty text, so this statement binds only
    // checktime and serial number, unlike ensureReportRemark's three values.
    const QString remarkSql = connections.dialect().once([](const SqlDialect &dialect) {
        return dialect.insertIfAbsentSql(
            QStringLiteral("tb_multitest_reportremark"),
            {QStringLiteral("checktime"), QStringLiteral("dev_sn"), QStringLiteral("remark")}, keyOfRemark(),
            QStringLiteral("''"));
    });
    Statement *remarkQuery = connections.statement(remarkSql);
    // The stored owner, whether the remark row is there, then the values in layout order.
    Statement *holder = connections.statement(
        QStringLiteral("SELECT m.userid, (SELECT count(*) FROM tb_multitest_reportremark AS r WHERE r.checktime = "
                       "m.checktime AND r.dev_sn = m.dev_sn), %1 FROM tb_multitest AS m WHERE m.checktime = ? AND "
                       "m.dev_sn = ?")
            .arg(columns.join(QStringLiteral(", "))));
    Statement *lookup = connections.statement(RecordWriter::keyLookupSql());
    if (!remarkQuery || !holder || !lookup)
        return -1;
    Transaction transaction(connections);
    if (!transaction.isOpen())
        return -1;
    StoreCounts done;
    for (const MultiTestRecord &record : list) {
        // A record whose time is not a real date is passed over and counted nowhere.
        if (!RecordWriter::isRealTime(record.time, CheckType::MultiTest))
            continue;
        const QString checktime = record.time.toText();
        const QByteArray flowid = (checktime + serialNumber).toUtf8();
        bool failed = false;
        // Taken means another type or user holds this key; the record is skipped uncounted. The
        // failed flag is not consulted here.
        const RecordWriter::KeyState key =
            writer.keyState(lookup, flowid, CheckType::MultiTest, serialNumber, QString(), nullptr, &failed);
        if (key == RecordWriter::KeyState::Taken)
            continue;
        holder->bind(0, checktime);
        holder->bind(1, serialNumber);
        // A missing row is normal; only a query that failed ends the whole call.
        const bool present = holder->firstRow("query multi-test key failed: ");
        if (!present && holder->failed())
            return -1;
        // An absent record has no owner yet, so it takes the caller's medical id and passes the
        // owner check below.
        const QString storedUser = present ? holder->text(0) : user.medicalId;
        // Unchanged only if the row is there, RecordWriter finds the key the same, the remark row
        // exists and every layout field matches the stored one as text; a missing remark alone
        // forces a rewrite, which also creates the remark.
        bool same = present && key == RecordWriter::KeyState::Same && holder->integer(1) > 0;
        if (same) {
            const QByteArray bytes = records::toBytes(record);
            for (int i = 0; same && i < layout.fields.size(); ++i)
                same = holder->value(2 + i).toString() == layout.value(bytes, layout.fields[i]).toString();
        }
        holder->reset();
        if (storedUser != user.medicalId) {
            // The record's own table keeps its owner: a record of another user is refused the same way.
            RecordWriter::logTaken(QString::fromUtf8(flowid), CheckType::MultiTest, CheckType::MultiTest, storedUser);
            continue;
        }
        if (same) {
            ++done.unchanged;
            continue;
        }
        remarkQuery->bind(0, checktime);
        remarkQuery->bind(1, serialNumber);
        // Any failure returns -1 before the commit, so none of this call's rows are kept and
        // counts is left untouched.
        if (!write(serialNumber, user, record) || !remarkQuery->run("insert remark error: "))
            return -1;
        // Added only when neither the key nor the row was found, otherwise changed. Example: three
        // new records give added 3 and return 3; the same three again give unchanged 3 and still
        // return 3, since the result counts accepted records.
        ++(key == RecordWriter::KeyState::Missing && !present ? done.added : done.changed);
    }
    if (!transaction.commit())
        return -1;
    // counts grows only after the commit succeeded.
    if (counts)
        *counts += done;
    return done.total();
}

bool MultiTestStore::ensureReportUser(const QString &serialNumber, const User &user)
{
    // Only where none is stored: a failed look-up must never write over what a clinician typed.
    const QString sql = connections.dialect().once([](const SqlDialect &dialect) {
        // physician and indication start empty; a stored row, with whatever was typed into it, is
        // left as it is.
        return dialect.insertIfAbsentSql(QStringLiteral("tb_multitest_reportusr"),
                                         {QStringLiteral("dev_sn"), QStringLiteral("medicalid"), QStringLiteral("name"),
                                          QStringLiteral("sex"), QStringLiteral("birthday"), QStringLiteral("height"),
                                          QStringLiteral("weight"), QStringLiteral("physician"),
                                          QStringLiteral("indication")},
                                         keyOfUser());
    });
    Statement *insert = connections.statement(sql);
    if (!insert)
        return false;
    insert->bindAll({serialNumber, user.medicalId, user.name, user.sex, storeddate::text(user.birthday), user.height,
                     user.weight, QString(), QString()});
    return insert->run("insert report user error: ");
}

bool MultiTestStore::ensureReportRemark(const QString &serialNumber, const QString &checktime)
{
    // Creates an empty remark for a record unless one is stored.
    const QString sql = connections.dialect().once([](const SqlDialect &dialect) {
        return dialect.insertIfAbsentSql(
            QStringLiteral("tb_multitest_reportremark"),
            {QStringLiteral("checktime"), QStringLiteral("dev_sn"), QStringLiteral("remark")}, keyOfRemark());
    });
    Statement *insert = connections.statement(sql);
    if (!insert)
        return false;
    insert->bindAll({checktime, serialNumber, QString()});
    return insert->run("insert remark error: ");
}

bool MultiTestStore::setUserHidden(const QString &serialNumber, const QString &medicalId, bool hidden)
{
    // Replaces any flag for the same device and medical id; stored as 1 or 0.
    const QString sql = connections.dialect().once([](const SqlDialect &dialect) {
        return dialect.replaceSql(QStringLiteral("tb_multitest_hide"),
                                  {QStringLiteral("dev_sn"), QStringLiteral("medicalid"), QStringLiteral("hide_usr")},
                                  keyOfUser());
    });
    Statement *query = connections.statement(sql);
    if (!query)
        return false;
    query->bindAll({serialNumber, medicalId, hidden ? 1 : 0});
    return query->run("set hide user error: ");
}

bool MultiTestStore::isUserHidden(const QString &serialNumber, const QString &medicalId)
{
    Statement *query = connections.statement(
        QStringLiteral("SELECT hide_usr FROM tb_multitest_hide WHERE dev_sn = ? AND medicalid = ?"));
    if (!query)
        return false;
    query->bindAll({serialNumber, medicalId});
    // No row and a failed query both read as not hidden.
    const bool hidden = query->firstRow("query error: ") && query->integer(0) != 0;
    query->reset();
    return hidden;
}

bool MultiTestStore::updateReportUser(const MultiTestReportUser &user)
{
    // Changes only an existing row: without ensureReportUser first there is no row to match and
    // nothing changes.
    Statement *query = connections.statement(QStringLiteral(
        "UPDATE tb_multitest_reportusr SET name = ?, sex = ?, birthday = ?, height = ?, weight = ?, physician = ?, "
        "indication = ? WHERE dev_sn = ? AND medicalid = ?"));
    if (!query)
        return false;
    query->bindAll({user.name, user.sex, storeddate::text(user.birthday), user.height, user.weight, user.physician,
                    user.indication, user.serialNumber, user.medicalId});
    return query->run("update report user error: ");
}

bool MultiTestStore::updateReportRemark(const QString &serialNumber, const QString &checktime, const QString &remark)
{
    Statement *query = connections.statement(
        QStringLiteral("UPDATE tb_multitest_reportremark SET remark = ? WHERE dev_sn = ? AND checktime = ?"));
    if (!query)
        return false;
    query->bindAll({remark, serialNumber, checktime});
    return query->run("update report remark error: ");
}

bool MultiTestStore::queryReportUser(const QString &serialNumber, const QString &checktime, MultiTestReportUser *user,
                                     QString *remark)
{
    // The patient is found through the record: the subquery takes the record's owner from
    // tb_multitest, which is why serialNumber is bound twice.
    Statement *query = connections.statement(QStringLiteral(
        "SELECT * FROM tb_multitest_reportusr WHERE dev_sn = ? AND medicalid = (SELECT userid FROM tb_multitest "
        "WHERE checktime = ? AND dev_sn = ?)"));
    if (!query)
        return false;
    query->bindAll({serialNumber, checktime, serialNumber});
    const bool found = query->firstRow("query error: ");
    // Only a failed query stops here; no patient row still goes on to read the remark.
    if (!found && query->failed())
        return false;
    if (found && user)
        *user = reportUserFromRow(*query, serialNumber);
    query->reset();
    Statement *remarkQuery = connections.statement(
        QStringLiteral("SELECT remark FROM tb_multitest_reportremark WHERE checktime = ? AND dev_sn = ?"));
    // The result says whether the patient row was found; remark is set only when a remark row
    // exists and is left as it was otherwise.
    if (!remarkQuery)
        return found;
    remarkQuery->bindAll({checktime, serialNumber});
    if (remarkQuery->firstRow("query error: ") && remark)
        *remark = remarkQuery->value(0).toString();
    remarkQuery->reset();
    return found;
}

QString MultiTestStore::reportUserName(const QString &serialNumber, const QString &medicalId)
{
    Statement *query = connections.statement(
        QStringLiteral("SELECT name FROM tb_multitest_reportusr WHERE dev_sn = ? AND medicalid = ?"));
    if (!query)
        return QString();
    query->bindAll({serialNumber, medicalId});
    // Empty both when no patient row is stored and when the query fails.
    const QString name = query->firstRow("query error: ") ? query->value(0).toString() : QString();
    query->reset();
    return name;
}

QVector<MultiTestReportUser> MultiTestStore::users(const QString &serialNumber)
{
    QVector<MultiTestReportUser> users;
    Statement *query = connections.statement(QStringLiteral("SELECT * FROM tb_multitest_reportusr WHERE dev_sn = ?"));
    if (!query)
        return users;
    query->bind(0, serialNumber);
    for (bool row = query->firstRow("query error: "); row; row = query->next())
        users.append(reportUserFromRow(*query, serialNumber));
    query->reset();
    // One count query per listed user; if the statement cannot be made, recordCount keeps its
    // default.
    Statement *count = connections.statement(
        QStringLiteral("SELECT count(T.checktime) FROM tb_multitest as T WHERE T.dev_sn = ? AND T.userid = ?"));
    for (MultiTestReportUser &user : users) {
        if (!count)
            break;
        count->bindAll({serialNumber, user.medicalId});
        if (count->firstRow("query error: "))
            user.recordCount = int(count->integer(0));
        count->reset();
    }
    return users;
}

bool MultiTestStore::deleteUserRecords(const QString &serialNumber, const QString &medicalId)
{
    // The side rows first, found through the records' keys (checktime + serial number), then the
    // records: a type count read from tb_devCheck must not keep counting them.
    static const char *const deletes[] = {
        "delete from tb_devCheck where flowid in (select checktime || dev_sn from tb_multitest "
        "where dev_sn = ? and userid = ?)",
        "delete from tb_reportuser where flowid in (select checktime || dev_sn from tb_multitest "
        "where dev_sn = ? and userid = ?)",
        "delete from tb_multitest_reportremark where checktime || dev_sn in (select checktime || dev_sn from "
        "tb_multitest where dev_sn = ? and userid = ?)",
        "DELETE FROM tb_multitest WHERE dev_sn = ? AND userid = ?",
    };
    // Every delete binds the same device and medical id; any failure returns before the commit, so
    // nothing is removed. The patient row and hidden flag are not deleted, so users() keeps
    // listing the user with a count of zero.
    Transaction transaction(connections);
    if (!transaction.isOpen())
        return false;
    for (const char *sql : deletes) {
        Statement *query = connections.statement(QString::fromLatin1(sql));
        if (!query)
            return false;
        query->bindAll({serialNumber, medicalId});
        if (!query->run("delete check failed:"))
            return false;
    }
    return transaction.commit();
}
