/*
 * Serves the rows of a record list either from records handed in or, for a keyed list, by reading
 * the records of a page of keys through DbOperator when one of its rows is asked for. Pages live
 * in a small cache that gives up the one used longest ago, and removing a row drops every cached
 * page whose rows it shifts.
 */
#include "presentation/RecordRows.h"

#include "db/DbOperator.h"

#include <algorithm>

static_assert(RecordRows::PageRows == DbOperator::RecordKeysPerRead, "a page is one read");

RecordRows::RecordRows(DbOperator *store, int checkType, const QString &serialNumber, const QString &userId,
                       QVector<qint64> keys)
    : store(store), checkType(checkType), serialNumber(serialNumber), userId(userId), keyed(true), keys(std::move(keys))
{
}

RecordRows::RecordRows(QVector<StoredRecord> records) : given(std::move(records)) {}

const RecordRows::Page &RecordRows::pageOf(int row) const
{
    // The start of the row's page: row 130 gives 130 - 130 % 64 = 128.
    const int first = row - row % PageRows;
    auto found = std::find_if(pages.begin(), pages.end(), [first](const Page &page) { return page.first == first; });
    // On a miss, a new slot is added until CachedPages are held; after that, the page with the
    // smallest use stamp is overwritten.
    if (found == pages.end()) {
        // The page used longest ago makes room.
        if (pages.size() < CachedPages)
            found = pages.insert(pages.end(), Page());
        else
            found = std::min_element(pages.begin(), pages.end(),
                                     [](const Page &a, const Page &b) { return a.used < b.used; });
        found->first = first;
        // keys.mid stops at the end of the list, so the last page may ask for fewer than PageRows
        // keys.
        found->records = store->queryKeyedRecords(checkType, serialNumber, userId, keys.mid(first, PageRows));
    }
    // Every hit or load stamps the page with a rising counter, and the eviction compares these
    // stamps.
    found->used = ++uses;
    return *found;
}

StoredRecord RecordRows::at(int row) const
{
    if (row < 0 || row >= size())
        return {};
    if (!keyed)
        return given.at(row);
    const Page &page = pageOf(row);
    const int index = row - page.first;
    // A page can come back with fewer records than it asked keys for; its later rows then yield an
    // empty record.
    return index < page.records.size() ? page.records.at(index) : StoredRecord();
}

QVector<StoredRecord> RecordRows::all() const
{
    if (!keyed)
        return given;
    QVector<StoredRecord> records;
    records.reserve(size());
    for (int first = 0; first < keys.size(); first += PageRows) {
        const QVector<StoredRecord> page =
            store->queryKeyedRecords(checkType, serialNumber, userId, keys.mid(first, PageRows));
        for (const StoredRecord &rec : page) {
            // Records that could not be read are skipped, so the result can be shorter than
            // size().
            if (!rec.flowid.isEmpty())
                records << rec;
        }
    }
    return records;
}

void RecordRows::remove(int row)
{
    if (row < 0 || row >= size())
        return;
    if (!keyed) {
        given.remove(row);
        return;
    }
    // Removing row 70 drops the page at 64 (64 + 64 > 70) and every later page, since their rows
    // move up one; the page at 0 stays.
    keys.remove(row);
    // The pages from the row on hold other rows now.
    pages.erase(
        std::remove_if(pages.begin(), pages.end(), [row](const Page &page) { return page.first + PageRows > row; }),
        pages.end());
}
