#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Every HID report this process writes to or reads from a monitor, one line each, for support:
// a failed download can be followed report by report. HidApi, the one seam both the handheld
// monitors and the RD70 go through, hands each report over; a thread of its own formats and
// writes them in batches (within 50 ms), so the link only pays for a copy. Off unless started.
//
// A line: "yyyy-MM-dd HH:mm:ss.zzz out|in LENGTH HEX" (LENGTH -1 and no hex: the call failed;
// a read that timed out writes nothing), and "... open PATH" / "... close" around a link.
// The file is bounded: when it would pass the limit it becomes FILE.1 (replacing the one
// before) and a new FILE begins, so at most two limits' worth stay on disk.
class WireLog
{
public:
    static constexpr const char *FileName = "wire.log";
    static constexpr qint64 DefaultFileLimit = 2 * 1024 * 1024;

    enum class Direction
    {
        Out,
        In,
    };

    static WireLog &instance();
    ~WireLog();

    WireLog(const WireLog &) = delete;
    WireLog &operator=(const WireLog &) = delete;

    // The current file in a data directory; the older one is it + ".1".
    static QString fileIn(const QString &dataDir);
    // The files of a data directory, older first (those that exist, regular files only).
    static QStringList filesIn(const QString &dataDir);

    // Logs into path from now on (after what was queued for the previous file); an empty path
    // stops logging. fileLimit bounds each of the two files.
    void start(const QString &path, qint64 fileLimit = DefaultFileLimit);
    void stop() { start(QString()); }
    bool isOn() const { return on.load(std::memory_order_relaxed); }
    QString path() const;

    // A report of length bytes (length < 0: the call failed).
    void record(Direction direction, const unsigned char *data, int length);
    // A line of text about the link (open, close).
    void note(const QByteArray &text);
    // Returns once every line recorded so far is in the file.
    void flush();

    // The lines with the report bytes left out (time, direction and length stay): wire data
    // carry patient names and values.
    static QByteArray withoutPayload(const QByteArray &text);

private:
    struct Entry
    {
        qint64 msecs = 0;
        char kind = 0; // 'o' out, 'i' in, 'n' note
        int length = 0;
        QByteArray bytes;
    };

    WireLog() = default;
    void enqueue(Entry entry);
    void run();
    void writeBatch(const std::vector<Entry> &batch, qint64 cap);
    bool rotate();
    void turnOff(const QString &what);
    QByteArray format(const Entry &entry);

    std::atomic<bool> on{false};
    mutable std::mutex lock;
    std::condition_variable wake;
    std::condition_variable drained;
    // Reports waiting for the writer, at most MaxPending: beyond it they are counted, not kept,
    // and the log says how many are missing.
    static constexpr size_t MaxPending = 65536;
    // A batch is written when this many reports wait, or this long after the first of them.
    static constexpr size_t GatherReports = 4096;
    static constexpr std::chrono::milliseconds GatherTime{50};
    int flushing = 0; // callers waiting in flush()
    std::vector<Entry> pending;
    quint64 dropped = 0;
    quint64 queued = 0;  // entries handed over so far
    quint64 written = 0; // entries the writer has finished with
    bool ending = false;
    bool reopen = false; // the writer is to take up filePath and limit
    std::thread writer;

    // Set under lock with reopen.
    QString filePath;
    qint64 limit = DefaultFileLimit;
    // The writer thread's own.
    QString openTarget; // the file to open with the next report
    QFile file;
    qint64 fileSize = 0;
    qint64 stampSecond = -1;
    QByteArray stamp;
};
