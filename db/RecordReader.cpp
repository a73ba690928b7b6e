/*
 * Reads stored records back from their record tables and rebuilds each one's raw bytes from the
 * select's columns. forEach picks a table by check type, and bindList binds the device, type and
 * user values in a fixed order. visitRows then maps the columns once and fills one reused
 * StoredRecord per row for the visitor. keys and keyed list SQLite row keys and fetch records by
 * them, at most KeysPerRead per read. count and flowidsOf answer the list's counts and a device's
 * synced flowids.
 */
#include "db/RecordReader.h"

#include "common/utility/LogTag.h"
#include "db/DbConnections.h"
#include "db/RecordTable.h"
#include "db/SqlDialect.h"
#include "db/Statement.h"
#include "records/LittleEndian.h"

#include <cstring>
#include <memory>

namespace {

// Where each column of a select lands, looked up once per statement.
struct ColumnMap
{
    // -1 when the select has no such column.
    int flowid = -1;
    int checktime = -1;
    int userid = -1;
    int devSn = -1;
    QVector<int> fields;
};

ColumnMap mapColumns(const Statement &query, const RawLayout &layout)
{
    ColumnMap map;
    // PgStatement runs the query to learn its columns, so the values must be bound before this is
    // called.
    map.flowid = query.columnIndex(QStringLiteral("flowid"));
    map.checktime = query.columnIndex(QStringLiteral("checktime"));
    map.userid = query.columnIndex(QStringLiteral("userid"));
    map.devSn = query.columnIndex(QStringLiteral("dev_sn"));
    for (const RawField &field : layout.fields)
        map.fields.append(query.columnIndex(field.column));
    return map;
}

// Texts stored as UTF-8 and written into a record as Latin-1: the same bytes when all are ASCII.
bool isAscii(const char *text, int size)
{
    for (int i = 0; i < size; ++i) {
        if (uchar(text[i]) >= 0x80)
            return false;
    }
    return true;
}

// A text column into *text, decoded only when it differs from the row before (a listing's rows
// mostly share their user key).
void setText(QString *text, QByteArray *lastBytes, const Statement &query, int column)
{
    int size = 0;
    const char *bytes = query.utf8(column, &size);
    // Keeps the last text when the bytes match the last row's. The null check makes the first row
    // decode even when its bytes are empty.
    if (bytes && lastBytes->size() == size && memcmp(lastBytes->constData(), bytes, size_t(size)) == 0 &&
        !text->isNull())
        return;
    *text = query.text(column);
    *lastBytes = bytes ? QByteArray(bytes, size) : QByteArray();
}

} // namespace

QVector<StoredRecord> RecordReader::query(int checkType, const QString &serialNumber, const QString &userId)
{
    QVector<StoredRecord> list;
    forEach(checkType, serialNumber, userId, [&list](const StoredRecord &rec) {
        list.append(rec);
        return true;
    });
    return list;
}

int RecordReader::forEach(int checkType, const QString &serialNumber, const QString &userId, const Visitor &visit)
{
    const RecordTable *table = recordTable(checkType);
    // -1 for an unknown type or a statement that cannot be made; otherwise the number of rows
    // visited.
    if (!table)
        return -1;
    using F = RecordTable::SelectForm;
    // Device-level tables ignore the user id, and an empty id selects without the user filter.
    const bool perUser = table->selectForm != F::DeviceLevel;
    const bool withUser = perUser && !userId.isEmpty();
    const QString sql = table->selectSql(withUser);
    Statement *cached = connections.statement(sql);
    if (!cached)
        return -1;
    // A visitor that lists the same type again (nested) gets a statement of its own.
    std::unique_ptr<Statement> own;
    // isBusy is true while an outer listing is still between rows; the own statement is freed when
    // forEach returns.
    if (cached->isBusy()) {
        own = connections.prepare(sql);
        if (!own)
            return -1;
    }
    Statement *query = own ? own.get() : cached;
    bindList(*query, checkType, serialNumber, userId);
    return visitRows(*query, checkType, serialNumber, visit);
}

int RecordReader::bindList(Statement &query, int checkType, const QString &serialNumber, const QString &userId)
{
    const RecordTable *table = recordTable(checkType);
    using F = RecordTable::SelectForm;
    int index = 0;
    // Placeholders go serial number, check type, then user id; Holter and multi-test selects take
    // no type. Example: a per-user table with a user id binds three values and returns 3, so keyed
    // binds its keys from position 3.
    query.bind(index++, serialNumber);
    if (table->selectForm != F::Holter && table->selectForm != F::MultiTest)
        query.bind(index++, qint64(checkType));
    if (table->selectForm != F::DeviceLevel && !userId.isEmpty())
        query.bind(index++, userId);
    return index;
}

int RecordReader::visitRows(Statement &statement, int checkType, const QString &serialNumber, const Visitor &visit)
{
    Statement *query = &statement;
    const RecordTable *table = recordTable(checkType);
    const bool perUser = table->selectForm != RecordTable::SelectForm::DeviceLevel;
    const RawLayout &layout = table->info().layout;
    const ColumnMap map = mapColumns(*query, layout);
    QByteArray userIdBytes;
    int visited = 0;
    StoredRecord rec;
    rec.checkType = checkType;
    for (bool row = query->first(); row; row = query->next()) {
        // Without a dev_sn column, the record takes the serial number that was asked for.
        rec.serialNumber = map.devSn >= 0 ? query->text(map.devSn) : serialNumber;
        int size = 0;
        const char *checktime = query->utf8(map.checktime, &size);
        bool digits = false;
        // A digit checktime is parsed straight from its bytes; any other value goes through
        // fromValue.
        rec.time = DeviceDateTime::fromDigits(checktime, size, &digits);
        if (!digits)
            rec.time = DeviceDateTime::fromValue(query->value(map.checktime));
        // Without a flowid column, it is rebuilt as the checktime text followed by the serial
        // number.
        rec.flowid = map.flowid >= 0 ? query->text(map.flowid) : rec.time.toText() + rec.serialNumber;
        if (perUser && map.userid >= 0)
            setText(&rec.userId, &userIdBytes, *query, map.userid);
        // One buffer for every row, copied only by a visitor that keeps the record.
        rec.bytes.fill('\0', layout.size);
        rec.time.writeTo(rec.bytes);
        for (int i = 0; i < layout.fields.size(); ++i) {
            const int column = map.fields[i];
            if (column < 0)
                continue;
            const RawField &field = layout.fields[i];
            const Statement::ColumnType type = query->type(column);
            // Bytes are fetched for text columns only. Integers go straight into numeric fields
            // and ASCII text into text fields as it stands. Everything else goes through the
            // layout's own conversion.
            const char *text = type == Statement::ColumnType::Text ? query->utf8(column, &size) : nullptr;
            if (!field.isText && type == Statement::ColumnType::Integer)
                RawLayout::setNumber(rec.bytes, field, query->integer(column));
            else if (field.isText && text && isAscii(text, size))
                le::writeText(rec.bytes, field.offset, field.width, QByteArray::fromRawData(text, size));
            else
                layout.setValue(rec.bytes, field, query->value(column));
        }
        // The record the visitor stops on is still counted.
        ++visited;
        if (!visit(rec))
            break;
    }
    const bool failed = query->failed();
    if (failed)
        LOG_ERR << table->selectError << query->error();
    // Releases the statement, cached or own, for the next listing.
    query->reset();
    return failed ? -1 : visited;
}

bool RecordReader::keys(int checkType, const QString &serialNumber, const QString &userId, QVector<qint64> *keys)
{
    keys->clear();
    const RecordTable *table = recordTable(checkType);
    if (!table)
        return false;
    if (!connections.dialect().hasRowKeys()) {
        LOG_ERR << "record keys are read from a SQLite store only";
        return false;
    }
    const bool withUser = table->selectForm != RecordTable::SelectForm::DeviceLevel && !userId.isEmpty();
    // A statement of its own, freed on return.
    std::unique_ptr<Statement> query = connections.prepare(table->keySql(connections.dialect(), withUser));
    if (!query)
        return false;
    bindList(*query, checkType, serialNumber, userId);
    for (bool row = query->first(); row; row = query->next())
        keys->append(query->integer(0));
    const bool failed = query->failed();
    if (failed) {
        LOG_ERR << table->selectError << query->error();
        keys->clear();
    }
    return !failed;
}

QVector<StoredRecord> RecordReader::keyed(int checkType, const QString &serialNumber, const QString &userId,
                                          const QVector<qint64> &keys)
{
    // Keeps the order of keys: each record lands at its key's index, and a key with no row leaves
    // an empty record in its place.
    QVector<StoredRecord> found(keys.size());
    const RecordTable *table = recordTable(checkType);
    // No keys, more than KeysPerRead keys, or a store without row keys all give an empty list.
    if (!table || keys.isEmpty() || keys.size() > KeysPerRead || !connections.dialect().hasRowKeys())
        return {};
    const bool withUser = table->selectForm != RecordTable::SelectForm::DeviceLevel && !userId.isEmpty();
    // One statement for every read: the keys short of a full read are padded with one no row has.
    Statement *query = connections.statement(table->keyedSql(connections.dialect(), withUser, KeysPerRead));
    if (!query)
        return {};
    int index = bindList(*query, checkType, serialNumber, userId);
    for (int i = 0; i < KeysPerRead; ++i)
        query->bind(index++, i < keys.size() ? keys.at(i) : qint64(-1));
    const int key = query->columnIndex(QStringLiteral("row_key"));
    StoredRecord *places = found.data();
    const int visited = visitRows(*query, checkType, serialNumber, [&](const StoredRecord &rec) {
        // With repeated keys, only the first place gets the record.
        const int at = keys.indexOf(query->integer(key));
        if (at >= 0)
            places[at] = rec;
        return true;
    });
    // A failed read gives an empty list, not a partial one.
    return visited < 0 ? QVector<StoredRecord>() : found;
}

int RecordReader::count(const QString &serialNumber, int checkType)
{
    // The rows the list's own select gives: a key whose record is gone (or never whole) is not
    // counted, so the tree, the list and kelvo-cli tree never disagree.
    const RecordTable *table = recordTable(checkType);
    using F = RecordTable::SelectForm;
    Statement *query = connections.statement(
        table ? table->countSql() : QStringLiteral("select count(flowid) from tb_devCheck where sn=? and checkType=?"));
    if (!query)
        return -1;
    query->bind(0, serialNumber);
    if (!table || (table->selectForm != F::Holter && table->selectForm != F::MultiTest))
        query->bind(1, qint64(checkType));
    const bool row = query->firstRow("get checktype item count failed. error info : ");
    // No row without a failure counts as zero.
    if (!row && query->failed())
        return -1;
    const int count = row ? int(query->integer(0)) : 0;
    query->reset();
    return count;
}

QSet<QString> RecordReader::syncedFlowids(const QString &serialNumber)
{
    return flowidsOf(QStringLiteral("select flowid from tb_devCheck where sn = ?"), serialNumber);
}

QSet<QString> RecordReader::flowidsOf(const QString &sql, const QString &serialNumber)
{
    QSet<QString> flowids;
    Statement *query = connections.statement(sql);
    // A statement that cannot be made gives an empty set, and a failing select gives the flowids
    // read before it failed.
    if (!query)
        return flowids;
    query->bind(0, serialNumber);
    for (bool row = query->firstRow("query error: "); row; row = query->next())
        flowids.insert(query->text(0));
    query->reset();
    return flowids;
}
