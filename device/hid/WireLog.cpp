/*
 * Records HID traffic to a size-capped text file on a background writer thread. record and note
 * stamp an entry and queue it under the lock; when the queue is full they drop the entry and count
 * it. run waits for entries, gathers more for up to GatherTime, then writes the batch outside the
 * lock. start points the log at a file, flush waits until every queued entry is written, and the
 * destructor ends and joins the thread. Each line holds a millisecond time stamp and either a note
 * or a direction, length and hex payload, and a full file rotates to a single ".1" copy.
 */
#include "device/hid/WireLog.h"

#include "common/utility/LogHelper.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

WireLog &WireLog::instance()
{
    static WireLog log;
    return log;
}

WireLog::~WireLog()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        // ending is set under the lock so run cannot miss it between its check and its wait; run
        // returns only once the queue is empty.
        ending = true;
    }
    wake.notify_all();
    if (writer.joinable())
        writer.join();
}

QString WireLog::fileIn(const QString &dataDir)
{
    return dataDir + QLatin1Char('/') + QLatin1String(FileName);
}

QStringList WireLog::filesIn(const QString &dataDir)
{
    QStringList files;
    // The rotated older file comes first, then the current one; symbolic links are left out.
    for (const QString &path : {fileIn(dataDir) + QStringLiteral(".1"), fileIn(dataDir)}) {
        const QFileInfo info(path);
        if (info.isFile() && !info.isSymLink())
            files << path;
    }
    return files;
}

void WireLog::start(const QString &path, qint64 fileLimit)
{
    // This flush writes what is already queued to the old file before the path changes; the one
    // after the notify waits until run has taken the switch.
    flush();
    {
        std::lock_guard<std::mutex> guard(lock);
        filePath = path;
        // Caps below 1024 bytes are raised, so 0 gives 1024.
        limit = qMax<qint64>(fileLimit, 1024);
        reopen = true;
        // The writer thread is started once and reused by every later start.
        if (!writer.joinable())
            writer = std::thread([this] { run(); });
        // An empty path turns recording off but leaves the thread running.
        on = !path.isEmpty();
    }
    wake.notify_all();
    flush();
}

QString WireLog::path() const
{
    std::lock_guard<std::mutex> guard(lock);
    return on ? filePath : QString();
}

void WireLog::record(Direction direction, const unsigned char *data, int length)
{
    Entry entry;
    entry.msecs = QDateTime::currentMSecsSinceEpoch();
    entry.kind = direction == Direction::Out ? 'o' : 'i';
    entry.length = length;
    // A length of -1 marks a failed transfer; only a positive length copies bytes from data.
    if (length > 0)
        entry.bytes = QByteArray(reinterpret_cast<const char *>(data), length);
    enqueue(std::move(entry));
}

void WireLog::note(const QByteArray &text)
{
    Entry entry;
    entry.msecs = QDateTime::currentMSecsSinceEpoch();
    entry.kind = 'n';
    entry.bytes = text;
    enqueue(std::move(entry));
}

void WireLog::enqueue(Entry entry)
{
    bool wakeWriter = false;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!on)
            return;
        // While off, entries are discarded without counting; at MaxPending they are counted in
        // dropped, which run writes as a note line.
        if (pending.size() >= MaxPending) {
            ++dropped;
            return;
        }
        pending.push_back(std::move(entry));
        ++queued;
        wakeWriter = pending.size() == 1 || pending.size() == GatherReports;
    }
    // The writer sleeps on an empty queue, then gathers for a while: a wake-up and a write per
    // batch, not per report.
    if (wakeWriter)
        wake.notify_one();
}

void WireLog::flush()
{
    std::unique_lock<std::mutex> guard(lock);
    ++flushing;
    wake.notify_all();
    // flushing cuts run's gathering wait short. The wait ends when every queued entry is written
    // and no file switch is pending, or at once when no writer thread exists.
    drained.wait(guard, [this] { return !writer.joinable() || (written == queued && !reopen); });
    --flushing;
}

void WireLog::run()
{
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        // First sleep until something is queued or a switch or an end is asked. Then wait up to
        // GatherTime for more, cut short by ending, reopen, a flush or GatherReports entries.
        wake.wait(guard, [this] { return ending || reopen || !pending.empty(); });
        wake.wait_for(guard, GatherTime,
                      [this] { return ending || reopen || flushing > 0 || pending.size() >= GatherReports; });
        std::vector<Entry> batch;
        batch.swap(pending);
        // count leaves out the gap note added below, so written keeps matching queued, which
        // counts only enqueued entries.
        const quint64 count = batch.size();
        if (dropped > 0) {
            Entry gap;
            gap.msecs = QDateTime::currentMSecsSinceEpoch();
            gap.kind = 'n';
            gap.bytes = "dropped " + QByteArray::number(dropped) + " reports: the disk did not keep up";
            batch.push_back(std::move(gap));
            dropped = 0;
        }
        // The settings are copied before unlocking, so start may change them meanwhile; file,
        // openTarget and fileSize are used only on this thread.
        const bool switchFile = reopen;
        const QString target = filePath;
        const qint64 cap = limit;
        guard.unlock();
        if (switchFile) {
            file.close();
            openTarget = target;
        }
        writeBatch(batch, cap);
        guard.lock();
        // reopen is cleared only after the batch is written, so a flush waiting on it returns only
        // after the switch.
        if (switchFile)
            reopen = false;
        written += count;
        drained.notify_all();
        // The thread ends only on an empty queue, so entries queued before destruction are still
        // written.
        if (ending && pending.empty())
            return;
    }
}

void WireLog::writeBatch(const std::vector<Entry> &batch, qint64 cap)
{
    if (batch.empty())
        return;
    // Opened with the first report: the data directory may only be made after the start.
    if (!file.isOpen() && !openTarget.isEmpty()) {
        file.setFileName(openTarget);
        openTarget.clear();
        const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Append);
        // Appending to an existing file counts its current size toward the cap.
        fileSize = opened ? file.size() : 0;
        if (!opened)
            turnOff(QStringLiteral("could not be opened"));
    }
    if (!file.isOpen())
        return;
    QByteArray text;
    for (const Entry &entry : batch) {
        const QByteArray line = format(entry);
        // With cap 1024, fileSize 1000 and 20 gathered bytes, a 10-byte line first writes the 20
        // bytes, rotates, and starts the new file with itself. A line longer than the cap still
        // goes into an empty file.
        if (fileSize + text.size() + line.size() > cap && fileSize + text.size() > 0) {
            if ((!text.isEmpty() && file.write(text) != text.size()) || !rotate()) {
                turnOff(QStringLiteral("could not be written"));
                return;
            }
            text.clear();
            fileSize = 0;
        }
        text += line;
    }
    fileSize += text.size();
    // The remainder goes out in one write, and flush hands it to the system before the next batch.
    if (file.write(text) != text.size() || !file.flush())
        turnOff(QStringLiteral("could not be written"));
}

// A log that cannot be written stops, once, with a line in the support log; the link goes on.
void WireLog::turnOff(const QString &what)
{
    // From here enqueue discards every entry until start is called again.
    on = false;
    LogSingleton()->writeLog(QStringLiteral("Wire log off: %1 %2 (%3)")
                                 .arg(QDir::toNativeSeparators(file.fileName()), what, file.errorString()));
    file.close();
}

// The full file becomes the older one; a new file begins.
bool WireLog::rotate()
{
    const QString current = file.fileName();
    const QString older = current + QStringLiteral(".1");
    if (!file.flush())
        return false;
    file.close();
    // The old copy is removed before the rename; any failing step returns false, and the caller
    // then turns the log off.
    if (QFileInfo::exists(older) && !QFile::remove(older))
        return false;
    if (!QFile::rename(current, older))
        return false;
    file.setFileName(current);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

QByteArray WireLog::format(const Entry &entry)
{
    // Turning a time into local text is the dearest part of a line: once a second will do.
    const qint64 second = entry.msecs / 1000;
    // Millisecond time 5123 gives second 5, and the stamp is formatted again only when that second
    // changes.
    if (second != stampSecond) {
        stampSecond = second;
        stamp = QLocale::c()
                    .toString(QDateTime::fromSecsSinceEpoch(second), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                    .toLatin1();
    }
    QByteArray line;
    line.reserve(stamp.size() + 16 + entry.bytes.size() * 2);
    line += stamp;
    line += '.';
    // Milliseconds are padded to three digits, so 7 becomes "007".
    line += QByteArray::number(entry.msecs % 1000).rightJustified(3, '0');
    switch (entry.kind) {
    case 'n':
        line += ' ';
        line += entry.bytes;
        break;
    default:
        line += entry.kind == 'o' ? " out " : " in ";
        line += QByteArray::number(entry.length);
        // A failed transfer shows length -1 and no payload; a positive length adds the bytes in
        // hex, two characters each.
        if (entry.length > 0) {
            line += ' ';
            line += entry.bytes.toHex();
        }
        break;
    }
    line += '\n';
    return line;
}

QByteArray WireLog::withoutPayload(const QByteArray &text)
{
    QByteArray kept;
    kept.reserve(text.size() / 4);
    for (const QByteArray &line : text.split('\n')) {
        // Empty lines are dropped, so the piece after the final newline adds nothing.
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(' ');
        // A line split into more than four fields, with "out" or "in" third, keeps date, time,
        // direction and length only: "D T out 64 abcd" becomes "D T out 64". Any other line is
        // kept whole.
        const bool report = fields.size() > 4 && (fields.at(2) == "out" || fields.at(2) == "in");
        kept += report ? fields.mid(0, 4).join(' ') : line;
        kept += '\n';
    }
    return kept;
}
