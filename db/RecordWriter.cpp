/*
 * Stores device records and deletes them. insertRecords turns each raw record of a list into a
 * flowid key (the record's 14-digit time text, then the serial number, and for GlucoseUser the
 * user name). It classifies each key against what is stored as missing, same, different or taken.
 * Only missing or different keys get the type's row, their tb_devCheck row and, for types with an
 * owner, their tb_check row, all in one transaction that any failure leaves uncommitted. heldKeys
 * lets a list skip the per-key lookup with one range scan; insertHolter follows the same path for
 * one recording, and deleteRecord removes a key's rows from every table in one transaction.
 */
#include "db/RecordWriter.h"

#include "common/utility/LogHelper.h"
#include "common/utility/LogTag.h"
#include "db/DbConnections.h"
#include "db/DeviceStore.h"
#include "db/RecordTable.h"
#include "db/SqlDialect.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "db/UserStore.h"
#include "records/ListRecords.h"

namespace {

// The owner row of a key: bind flowid at 0 and userid at 1; a row of the same flowid is replaced.
QString checkSql(const SqlDialect &dialect)
{
    return dialect.once([](const SqlDialect &engine) {
        return engine.replaceSql(QStringLiteral("tb_check"), {QStringLiteral("flowid"), QStringLiteral("userid")},
                                 {QStringLiteral("flowid")});
    });
}

// A list record's time as its key holds it.
DeviceDateTime keyTime(const QByteArray &record, bool nibp)
{
    // Both NIBP types pass their time through withNibpCentury; insertRecords and heldKeys both
    // call this, so they build the same key texts.
    const DeviceDateTime time = DeviceDateTime::fromBytes(record);
    return nibp ? withNibpCentury(time) : time;
}

// Whether the stored columns from first on hold the record's values, field by field.
bool sameValues(const Statement &stored, int first, const QByteArray &record, const RawLayout &layout)
{
    // Column first + i holds field i, as storedSql lays them out from column 4. A null column,
    // such as a missing type row, counts as a difference; text fields compare as strings, the rest
    // as integers.
    for (int i = 0; i < layout.fields.size(); ++i) {
        const RawField &field = layout.fields[i];
        const int column = first + i;
        if (stored.isNull(column))
            return false;
        const bool same = field.isText ? stored.text(column) == layout.value(record, field).toString()
                                       : stored.integer(column) == RawLayout::number(record, field);
        if (!same)
            return false;
    }
    return true;
}

bool runLogged(Statement *statement, const char *what)
{
    // A statement that could not be prepared (null) counts as a failure and never runs.
    return statement && statement->run(what);
}

} // namespace

// Binds flowid, sn and checkType; replacing on flowid overwrites the device and type a key had
// before.
QString RecordWriter::devCheckSql(const SqlDialect &dialect)
{
    return dialect.once([](const SqlDialect &engine) {
        return engine.replaceSql(QStringLiteral("tb_devCheck"),
                                 {QStringLiteral("flowid"), QStringLiteral("sn"), QStringLiteral("checkType")},
                                 {QStringLiteral("flowid")});
    });
}

// storedSql's first three columns without the type table; it serves insertHolter, which passes no
// record, so keyState never reads column 3 or later from it.
QString RecordWriter::keyLookupSql()
{
    return QStringLiteral("select d.checkType, d.sn, c.userid from tb_devCheck as d left join tb_check as c on "
                          "c.flowid = d.flowid where d.flowid = ?");
}

// The device must exist; an empty user id skips the user check.
bool RecordWriter::canInsert(bool logRefusal, const QString &serialNumber, const QString &userId)
{
    if (devices.exists(serialNumber) && (userId.isEmpty() || users.exists(userId)))
        return true;
    if (logRefusal)
        LOG_ERR << "foreign key restrict";
    return false;
}

bool RecordWriter::isRealTime(const DeviceDateTime &time, int checkType)
{
    if (time.isValid())
        return true;
    // What a failed transfer leaves (zeros) or a device clock gone wrong: no real record.
    LogSingleton()->writeLog(
        QStringLiteral("record of type %1 not stored: %2 is not a real date").arg(checkType).arg(time.toText()));
    return false;
}

// Returns Missing when no row exists and the lookup did not fail. A failed lookup sets *failed and
// returns Taken, so the caller must test failed first. Another check type under the key, or a
// different stored owner when owner is non-empty, gives Taken and is logged. Without a record the
// key is Same, unless the type needs an owner row and has none, which gives Missing so it gets
// written. With a record it is Same only when values, device and owner all match, otherwise
// Different. Example: same type, stored owner u1, owner u2 gives Taken.
RecordWriter::KeyState RecordWriter::keyState(Statement *lookup, const QByteArray &flowid, int checkType,
                                              const QString &serialNumber, const QString &owner,
                                              const QByteArray *record, bool *failed)
{
    lookup->bindUtf8(0, flowid);
    if (!lookup->first()) {
        // Reset before returning so the cached statement can be bound again for the next key.
        lookup->reset();
        if (!lookup->failed())
            return KeyState::Missing;
        LOG_ERR << "query record key failed: " << lookup->error();
        *failed = true;
        return KeyState::Taken;
    }
    // Every column is read before the reset below, which releases the row.
    const int storedType = int(lookup->integer(0));
    const bool sameDevice = lookup->text(1) == serialNumber;
    const bool hasOwnerRow = !lookup->isNull(2);
    const QString storedUser = lookup->text(2);
    const bool hasTypeRow = record && !lookup->isNull(3);
    const bool same = hasTypeRow && sameValues(*lookup, 4, *record, recordTable(checkType)->info().layout);
    lookup->reset();
    const bool needsOwnerRow = checkTypeInfo(checkType)->hasCheckRow;
    if (storedType == checkType) {
        // An empty owner, used for types without an owner row, never clashes with a stored user.
        const bool otherUser = !owner.isEmpty() && hasOwnerRow && storedUser != owner;
        if (!otherUser && !record)
            return needsOwnerRow && !hasOwnerRow ? KeyState::Missing : KeyState::Same;
        if (!otherUser) {
            const bool whole = sameDevice && (!needsOwnerRow || (hasOwnerRow && storedUser == owner));
            return same && whole ? KeyState::Same : KeyState::Different;
        }
    }
    // A record of another user is another record, even with the same values: it is refused
    // (and the list said to be incomplete), never counted as stored under the first user.
    // The key is time and serial number: a record of the same second must not replace another.
    logTaken(QString::fromUtf8(flowid), checkType, storedType, storedUser);
    return KeyState::Taken;
}

void RecordWriter::logTaken(const QString &flowid, int checkType, int storedType, const QString &storedUser)
{
    // Names the holder as the other type when the types differ, otherwise as the other user.
    const QString holder = storedType != checkType ? QStringLiteral("a record of type %1").arg(storedType)
                                                   : QStringLiteral("a record of user %1").arg(storedUser);
    LogSingleton()->writeLog(QStringLiteral("record %1 of type %2 not stored: the key belongs to %3")
                                 .arg(flowid)
                                 .arg(checkType)
                                 .arg(holder));
}

// Returns -1 for an unknown type, Holter, MultiTest, a refused device or user, an unprepared
// statement, a failed lookup or write, or a record of the wrong size; 0 for an empty serial number
// or list. Otherwise it returns done.total(). counts grows only after the commit succeeds.
int RecordWriter::insertRecords(int checkType, const QString &serialNumber, const QVector<QByteArray> &records,
                                const QString &userId, const QString &userName, StoreCounts *counts)
{
    const RecordTable *table = recordTable(checkType);
    // Holter is written by insertHolter, and multi-test's insert puts dev_sn and userid where this
    // loop binds layout values.
    if (!table || checkType == CheckType::Holter || checkType == CheckType::MultiTest)
        return -1;
    if (serialNumber.isEmpty() || records.isEmpty())
        return 0;
    if (!canInsert(table->logsForeignKey, serialNumber, userId))
        return -1;
    const CheckTypeInfo &info = table->info();
    const RawLayout &layout = info.layout;
    Statement *stored = connections.statement(table->storedSql());
    Statement *typeQuery = connections.statement(table->insertSql(connections.dialect()));
    Statement *devCheckQuery = connections.statement(devCheckSql(connections.dialect()));
    // Only types with an owner row write tb_check; checkQuery stays null otherwise, which the
    // writes below test.
    Statement *checkQuery = info.hasCheckRow ? connections.statement(checkSql(connections.dialect())) : nullptr;
    if (!stored || !typeQuery || !devCheckQuery || (info.hasCheckRow && !checkQuery))
        return -1;
    const bool nibp = checkType == CheckType::Nibp || checkType == CheckType::NibpUser;
    // The texts every row binds, as UTF-8 once per list; each row's key is built as bytes and
    // bound without a copy (the statements run before the next row changes them).
    const QByteArray flowidTail =
        (checkType == CheckType::GlucoseUser ? serialNumber + userName : serialNumber).toUtf8();
    // Types without an owner row pass an empty owner, so keyState cannot find a user clash for
    // them.
    const QString owner = info.hasCheckRow ? userId : QString();
    const QByteArray serialUtf8 = serialNumber.toUtf8();
    const QByteArray userIdUtf8 = userId.toUtf8();
    QByteArray checktime;
    QByteArray flowid;
    Transaction transaction(connections);
    if (!transaction.isOpen())
        return -1;
    QSet<QByteArray> held;
    // When knowsHeld is true, any key outside held is known to be missing and needs no lookup.
    const bool knowsHeld = heldKeys(records, nibp, flowidTail, &held);
    StoreCounts done;
    for (const QByteArray &record : records) {
        // A wrong-sized record stops the whole list before the commit, so none of its rows are
        // committed.
        if (record.size() != layout.size) {
            LOG_ERR << table->insertError << "record of" << record.size() << "bytes, expected" << layout.size;
            return -1;
        }
        const DeviceDateTime time = keyTime(record, nibp);
        // Records with invalid times are skipped and not counted.
        if (!isRealTime(time, checkType))
            continue;
        checktime = time.toText().toLatin1();
        flowid = checktime + flowidTail;
        bool failed = false;
        const KeyState state = knowsHeld && !held.contains(flowid)
                                   ? KeyState::Missing
                                   : keyState(stored, flowid, checkType, serialNumber, owner, &record, &failed);
        if (failed)
            return -1;
        // A taken key is skipped without counting; keyState has already logged it.
        if (state == KeyState::Taken)
            continue;
        if (state == KeyState::Same) {
            // Already there as it is: not written again.
            ++done.unchanged;
            continue;
        }
        // The bind order follows insertSql's column list: flowid 0, checktime 1, then field i at 2
        // + i.
        typeQuery->bindUtf8(0, flowid);
        typeQuery->bindUtf8(1, checktime);
        for (int i = 0; i < layout.fields.size(); ++i) {
            const RawField &field = layout.fields[i];
            if (field.isText)
                typeQuery->bind(2 + i, layout.value(record, field));
            else
                typeQuery->bind(2 + i, RawLayout::number(record, field));
        }
        devCheckQuery->bindUtf8(0, flowid);
        devCheckQuery->bindUtf8(1, serialUtf8);
        devCheckQuery->bind(2, qint64(checkType));
        // The && chain stops at the first failed write, so tb_devCheck is only written after the
        // type's row.
        bool ok = typeQuery->run(table->insertError) && devCheckQuery->run(table->devCheckError);
        if (ok && checkQuery) {
            checkQuery->bindUtf8(0, flowid);
            checkQuery->bindUtf8(1, userIdUtf8);
            ok = checkQuery->run("insert check failed: ");
        }
        if (!ok)
            return -1;
        // A missing key counts as added and a different one as changed.
        ++(state == KeyState::Missing ? done.added : done.changed);
        // A second record of the same second in this list finds this one.
        if (knowsHeld)
            held.insert(flowid);
    }
    // Nothing of the list reaches counts unless the commit succeeds.
    if (!transaction.commit())
        return -1;
    if (counts)
        *counts += done;
    return done.total();
}

// Returns false, and the caller then looks up each key, when any time text is not 14 characters,
// the list is empty, the statement is not prepared, the scan fails or it reaches its limit. The
// range holds every key whose text sorts between the earliest and latest key, whatever its serial
// number.
bool RecordWriter::heldKeys(const QVector<QByteArray> &records, bool nibp, const QByteArray &flowidTail,
                            QSet<QByteArray> *held)
{
    // The keys of a list lie between its earliest and its latest time with the same tail (the
    // times are all 14 digits, which sort as the times do): one range scan of the key index
    // tells which of them are taken, where a look-up per record cost more than its insert. A
    // span that holds many keys of other devices is looked up record by record instead.
    QByteArray first;
    QByteArray last;
    for (const QByteArray &record : records) {
        const QByteArray text = keyTime(record, nibp).toText().toLatin1();
        if (text.size() != 14)
            return false;
        if (first.isEmpty() || text < first)
            first = text;
        if (last.isEmpty() || text > last)
            last = text;
    }
    Statement *keys = connections.statement(
        QStringLiteral("select flowid from tb_devCheck where flowid >= ? and flowid <= ? limit ?"));
    if (!keys || first.isEmpty())
        return false;
    const QByteArray from = first + flowidTail;
    const QByteArray to = last + flowidTail;
    // The scan reads at most a quarter of the list plus 16 keys; a list of 100 records allows 41.
    const int limit = records.size() / 4 + 16;
    keys->bindUtf8(0, from);
    keys->bindUtf8(1, to);
    keys->bind(2, qint64(limit));
    int found = 0;
    // Each key is copied into its own QByteArray before next() moves to the following row.
    for (bool row = keys->first(); row; row = keys->next()) {
        int size = 0;
        const char *key = keys->utf8(0, &size);
        held->insert(QByteArray(key, size));
        ++found;
    }
    // Reaching the limit means more keys may lie in the span, so the set is only complete with
    // fewer rows than the limit.
    const bool complete = !keys->failed() && found < limit;
    keys->reset();
    return complete;
}

// Returns true when the recording is stored or already stored as it is, and false on a refusal, an
// invalid time, a taken key or a failure. The key is checktime + serialNumber.
bool RecordWriter::insertHolter(const QString &serialNumber, const QString &checktime, const User &user,
                                quint32 duration, StoreCounts *counts)
{
    if (serialNumber.isEmpty() || !canInsert(false, serialNumber, user.userId))
        return false;
    if (!isRealTime(DeviceDateTime::fromText(checktime), CheckType::Holter))
        return false;
    Statement *lookup = connections.statement(keyLookupSql());
    if (!lookup)
        return false;
    const QString flowid = checktime + serialNumber;
    const QByteArray flowidUtf8 = flowid.toUtf8();
    // A recording of another user under the same key is refused like any other clash.
    bool failed = false;
    // With no record passed, keyState gives Same, Missing or Taken; Missing also covers a stored
    // key whose owner row is gone, which is then rewritten and counted as added.
    switch (keyState(lookup, flowidUtf8, CheckType::Holter, serialNumber, user.userId, nullptr, &failed)) {
    case KeyState::Taken:
        return false;
    case KeyState::Same:
        if (counts)
            ++counts->unchanged;
        return true;
    case KeyState::Missing:
    case KeyState::Different:
        break;
    }
    Statement *holterQuery = connections.statement(recordTable(CheckType::Holter)->insertSql(connections.dialect()));
    Statement *devCheckQuery = connections.statement(devCheckSql(connections.dialect()));
    Statement *checkQuery = connections.statement(checkSql(connections.dialect()));
    if (!holterQuery || !devCheckQuery || !checkQuery)
        return false;
    Transaction transaction(connections);
    if (!transaction.isOpen())
        return false;
    // The binds follow insertSql's columns: flowid, checktime, then duration at 2. The Holter
    // insert keeps an existing row, while the tb_devCheck and tb_check rows are replaced.
    holterQuery->bind(0, flowid);
    holterQuery->bind(1, checktime);
    holterQuery->bind(2, qint64(duration));
    devCheckQuery->bind(0, flowid);
    devCheckQuery->bind(1, serialNumber);
    devCheckQuery->bind(2, qint64(CheckType::Holter));
    checkQuery->bind(0, flowid);
    checkQuery->bind(1, user.userId);
    const bool ok = holterQuery->run("insert holter failed: ") && devCheckQuery->run("insert devcheck failed: ") &&
                    checkQuery->run("insert check failed: ");
    if (!ok || !transaction.commit())
        return false;
    if (counts)
        ++counts->added;
    return true;
}

// The key is rebuilt as insertRecords builds it: checktime + serialNumber, plus userName for
// GlucoseUser. A type with no info still has its side-table rows deleted. Any failed delete
// returns false before the commit.
bool RecordWriter::deleteRecord(int checkType, const QString &serialNumber, const QString &checktime,
                                const QString &userName)
{
    // Every row of the record goes, those of its own table too (Holter and SpO2 with temperature
    // included): a deleted patient's data must not stay behind.
    const CheckTypeInfo *info = checkTypeInfo(checkType);
    const QString flowid = checktime + serialNumber + (checkType == CheckType::GlucoseUser ? userName : QString());
    Transaction transaction(connections);
    if (!transaction.isOpen())
        return false;
    // Multi-test rows have no flowid and are deleted by dev_sn and checktime; the side tables are
    // still cleared by flowid below.
    if (info && checkType == CheckType::MultiTest) {
        // Its remark first: the key's rows go together (no cascade runs on this connection).
        for (const char *sql : {"delete from tb_multitest_reportremark where dev_sn = ? and checktime = ?",
                                "DELETE FROM tb_multitest WHERE dev_sn = ? AND checktime = ?"}) {
            // An unprepared statement stays unbound, and runLogged then reports it as a failure.
            Statement *query = connections.statement(QString::fromLatin1(sql));
            if (query) {
                query->bind(0, serialNumber);
                query->bind(1, checktime);
            }
            if (!runLogged(query, "delete check failed:"))
                return false;
        }
    } else if (info) {
        Statement *query =
            connections.statement(QStringLiteral("delete from %1 where flowid = ?").arg(QLatin1String(info->table)));
        if (query)
            query->bind(0, flowid);
        if (!runLogged(query, "delete check failed:"))
            return false;
    }
    // The side rows of a key, deleted in this order after its type rows: owner, device check, then
    // tb_reportuser.
    static const struct
    {
        const char *table;
        const char *errorText;
    } sideTables[] = {{"tb_check", "error cmd : "}, {"tb_devCheck", "error cmd : "}, {"tb_reportuser", "error cmd: "}};
    for (const auto &side : sideTables) {
        Statement *query =
            connections.statement(QStringLiteral("delete from %1 where flowid = ?").arg(QLatin1String(side.table)));
        if (query)
            query->bind(0, flowid);
        if (!runLogged(query, side.errorText))
            return false;
    }
    return transaction.commit();
}
