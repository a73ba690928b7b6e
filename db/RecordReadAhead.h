#pragma once

#include "db/StoredRecord.h"

#include <QString>
#include <QVector>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class DbOperator;
class QThread;

// Lists the records of several selects (DbOperator::forEachRecord) on a thread of its own, ahead
// of the caller: SQLite's search and sort and what the caller makes of each record (texts, JSON)
// take two cores at once. SQLite sorts a whole select before it gives the first row, so the
// reading thread may run up to 16 batches of 1,024 records ahead: the next select is sorted while
// the caller still writes the one before. Memory is bounded by those few megabytes, whatever the
// length of the listing.
class RecordReadAhead
{
public:
    struct Select
    {
        int checkType = 0;
        QString serialNumber;
        QString userId;
    };
    // visit gets a record with the index of its select; false stops the listing.
    using Visitor = std::function<bool(int select, const StoredRecord &record)>;

    RecordReadAhead(DbOperator &store, const QVector<Select> &selects);
    ~RecordReadAhead();
    RecordReadAhead(const RecordReadAhead &) = delete;
    RecordReadAhead &operator=(const RecordReadAhead &) = delete;

    // Visits the records of the selects in their order, each select's as forEachRecord gives
    // them, on the calling thread, and returns once the reading thread has ended. Runs once.
    // True when every select was read to its end (or visit stopped); false when one failed:
    // failedSelect() tells which, and visit has had every record before it.
    bool forEach(const Visitor &visit);
    int failedSelect() const { return failed; }

private:
    struct Batch
    {
        int select = 0;
        QVector<StoredRecord> records;
        int listed = 0; // at a select's end: what forEachRecord gave (-1: failed); else unused
        bool end = false;
    };
    static constexpr int BatchSize = 1024;
    static constexpr size_t QueuedBatches = 16;

    // The caller's side: the records as the reading thread queues them.
    bool visitQueue(const Visitor &visit);
    // The reading thread's side.
    void read();
    // From the reading thread: false when the listing was stopped.
    bool push(Batch &&batch);
    void stop();

    DbOperator &store;
    const QVector<Select> selects;
    std::unique_ptr<QThread> reader;
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Batch> queue;
    bool stopped = false;
    int failed = -1;
};
