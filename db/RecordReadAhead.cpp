/*
 * Runs forEachRecord for each select on a worker QThread and passes the records to the calling
 * thread in batches. They go through a bounded queue guarded by one mutex and one condition
 * variable. The reader blocks while the queue is full and the caller while it is empty. stop()
 * wakes both sides, and the reader then quits at its next push.
 */
#include "db/RecordReadAhead.h"

#include "db/DbOperator.h"

#include <QThread>

RecordReadAhead::RecordReadAhead(DbOperator &store, const QVector<Select> &selects) : store(store), selects(selects) {}

RecordReadAhead::~RecordReadAhead()
{
    stop();
    if (reader)
        reader->wait();
}

bool RecordReadAhead::forEach(const Visitor &visit)
{
    if (reader)
        return false;
    // The reading thread has a connection of its own, closed when the thread ends.
    reader.reset(QThread::create([this] { read(); }));
    reader->start();
    // Returns early on a visitor's false or a failed select; stop() then makes any blocked push
    // return false so the thread can end.
    const bool whole = visitQueue(visit);
    // Ended here, the thread has let its connection go when the listing returns.
    stop();
    reader->wait();
    return whole;
}

bool RecordReadAhead::visitQueue(const Visitor &visit)
{
    for (int done = 0; done < selects.size();) {
        Batch batch;
        {
            std::unique_lock<std::mutex> hold(lock);
            changed.wait(hold, [this] { return !queue.empty(); });
            batch = std::move(queue.front());
            queue.pop_front();
        }
        // Wakes a reader waiting for room in the queue.
        changed.notify_all();
        for (const StoredRecord &record : qAsConst(batch.records)) {
            // A visitor that stops the listing still counts as a whole listing.
            if (!visit(batch.select, record))
                return true;
        }
        if (!batch.end)
            continue;
        if (batch.listed < 0) {
            failed = batch.select;
            return false;
        }
        ++done;
    }
    return true;
}

void RecordReadAhead::read()
{
    DbOperator *db = &store;
    for (int i = 0; i < selects.size(); ++i) {
        const Select &select = selects[i];
        Batch batch;
        batch.select = i;
        batch.records.reserve(BatchSize);
        bool open = true;
        const int listed =
            db->forEachRecord(select.checkType, select.serialNumber, select.userId, [&](const StoredRecord &record) {
                batch.records.append(record);
                if (batch.records.size() < BatchSize)
                    return true;
                // The filled batch is moved out, so a fresh one replaces it. Once the listing is
                // stopped, false also stops forEachRecord, and the partial batch is dropped.
                open = push(std::move(batch));
                batch = Batch();
                batch.select = i;
                batch.records.reserve(BatchSize);
                return open;
            });
        if (!open)
            return;
        batch.end = true;
        batch.listed = listed;
        if (!push(std::move(batch)) || listed < 0)
            return;
    }
}

bool RecordReadAhead::push(Batch &&batch)
{
    {
        std::unique_lock<std::mutex> hold(lock);
        changed.wait(hold, [this] { return stopped || queue.size() < QueuedBatches; });
        if (stopped)
            return false;
        queue.push_back(std::move(batch));
    }
    changed.notify_all();
    return true;
}

void RecordReadAhead::stop()
{
    {
        std::lock_guard<std::mutex> hold(lock);
        stopped = true;
    }
    changed.notify_all();
}
