/*
 * Plays one plugged-in monitor for all the handles open on it. write checks the handle and the
 * output report, hands the padded payload to the device side and queues its replies on every live
 * handle, each with a ready time on the monitor's clock. read hands out the front report once it
 * is ready, counting handed reports for the silence and unplug faults, and otherwise waits or
 * returns 0. One mutex guards the handle list, the queues and the counters; read lets go of it
 * while it sleeps.
 */
#include "SimMonitor.h"

#include "SimDevice.h"
#include "SimDeviceKinds.h"
#include "SimTrace.h"

#include <QMutexLocker>
#include <QThread>

#include <cstring>
#include <limits>

namespace {
constexpr size_t OutputReportSize = 65; // report id 0 and 64 bytes
constexpr int PollMs = 2;
} // namespace

std::shared_ptr<SimMonitor> SimMonitor::create(const DeviceImage &image, QString *error)
{
    const SimDeviceKind *kind = SimDeviceKinds::find(image.kind());
    if (!kind) {
        *error = QStringLiteral("%1: unknown device kind \"%2\"").arg(image.folder(), image.kind());
        return nullptr;
    }
    // A plain new is used because the constructor is private, where make_shared cannot reach it.
    return std::shared_ptr<SimMonitor>(new SimMonitor(image, kind));
}

SimMonitor::SimMonitor(const DeviceImage &image, const SimDeviceKind *kind)
    : m_image(image), m_kind(kind), m_device(kind->create(m_image))
{
    m_clock.start();
}

SimMonitor::~SimMonitor() = default;

void SimMonitor::addHandle(SimHandle *handle)
{
    QMutexLocker locker(&m_mutex);
    m_handles << handle;
}

void SimMonitor::removeHandle(SimHandle *handle)
{
    QMutexLocker locker(&m_mutex);
    m_handles.removeAll(handle);
}

bool SimMonitor::hasLiveHandle()
{
    QMutexLocker locker(&m_mutex);
    for (SimHandle *handle : qAsConst(m_handles)) {
        if (!handle->gone)
            return true;
    }
    return false;
}

bool SimMonitor::checkPresent(SimHandle *handle)
{
    // Must be called with the mutex held. Once a handle is marked gone it stays gone: its queue is
    // dropped and later calls fail, even if the image is attached again.
    if (!handle->gone && !m_pulled && m_image.isAttached())
        return true;
    handle->gone = true;
    handle->pending.clear();
    handle->error = m_pulled ? L"The monitor stopped responding: its cable was pulled (faults.json)."
                             : L"The monitor was unplugged.";
    return false;
}

int SimMonitor::write(SimHandle *handle, const unsigned char *data, size_t length)
{
    QMutexLocker locker(&m_mutex);
    if (!checkPresent(handle))
        return -1;
    // length counts the report id byte, so 1 to 65 bytes pass; a 1-byte write hands the device an
    // all-zero payload.
    if (!data || length < 1 || length > OutputReportSize) {
        handle->error = L"An output report is one report id byte and at most 64 bytes.";
        return -1;
    }
    if (data[0] != 0) {
        handle->error = L"The monitor has no numbered reports: the report id must be 0.";
        return -1;
    }
    SimTrace::write(m_device->traceName(), 'W', data, length);
    QByteArray payload(reinterpret_cast<const char *>(data + 1), static_cast<int>(length - 1));
    payload.append(QByteArray(SimDevice::ReportSize - payload.size(), '\0'));
    // The device is asked even when the monitor is silent, so its state keeps moving with every
    // write the host makes.
    const QList<QByteArray> replies = m_device->receiveReport(payload);

    const SimFaults &faults = m_image.faults();
    // With stopAfterReports 3, replies stop being queued once three reports have been read, but
    // writes still succeed.
    const bool silent = faults.stopAfterReports >= 0 && m_reportsHanded >= faults.stopAfterReports;
    if (!silent) {
        const qint64 readyAt = m_clock.elapsed() + faults.replyDelayMs;
        // Every live handle, the writing one included, gets its own copy of each reply.
        for (SimHandle *open : qAsConst(m_handles)) {
            if (open->gone)
                continue;
            for (const QByteArray &report : replies)
                open->pending.push_back({report, readyAt});
        }
    }
    handle->error.clear();
    return static_cast<int>(length);
}

int SimMonitor::read(SimHandle *handle, unsigned char *data, size_t length, int milliseconds)
{
    // A negative time-out gives no deadline.
    const qint64 deadline = milliseconds < 0 ? -1 : m_clock.elapsed() + milliseconds;
    for (;;) {
        qint64 sleepMs = 0;
        {
            QMutexLocker locker(&m_mutex);
            if (!checkPresent(handle))
                return -1;
            if (!data) {
                handle->error = L"No buffer given.";
                return -1;
            }
            const SimFaults &faults = m_image.faults();
            // Silence also drops reports that were queued before the limit was reached.
            if (faults.stopAfterReports >= 0 && m_reportsHanded >= faults.stopAfterReports)
                handle->pending.clear();
            const qint64 now = m_clock.elapsed();
            // Only the front report is looked at, so reports come out in the order they were
            // queued.
            if (!handle->pending.empty() && handle->pending.front().readyAtMs <= now) {
                const QByteArray report = handle->pending.front().bytes;
                handle->pending.pop_front();
                // A buffer shorter than the report keeps its first bytes, and the rest of that
                // report is lost.
                const size_t n = qMin(length, static_cast<size_t>(report.size()));
                std::memcpy(data, report.constData(), n);
                SimTrace::write(m_device->traceName(), 'R', data, n);
                ++m_reportsHanded;
                // With unplugAfterReports 5, the fifth read still succeeds; after it every call on
                // every handle fails.
                if (faults.unplugAfterReports >= 0 && m_reportsHanded >= faults.unplugAfterReports)
                    m_pulled = true;
                handle->error.clear();
                return static_cast<int>(n);
            }
            // Nothing pending is answered at once unless the image asks for real waiting; a
            // reply that is on its way (slow replies) is always waited for, up to the time-out.
            constexpr qint64 Forever = std::numeric_limits<qint64>::max();
            // With nothing queued and no real time-outs, the target stays 0 and even a blocking
            // read returns 0 at once. A time-out of 0 also returns 0 unless the front report is
            // already ready.
            qint64 target = 0;
            if (!handle->pending.empty())
                target = handle->pending.front().readyAtMs;
            else if (m_image.realTimeouts())
                target = Forever;
            if (deadline >= 0)
                target = qMin(target, deadline);
            if (target <= now) {
                handle->error.clear();
                return 0;
            }
            // Sleeps at most 2 ms before checking again, so reports written by another thread, and
            // unplugs, are seen promptly.
            sleepMs = qMin<qint64>(target - now, PollMs);
        }
        QThread::msleep(static_cast<unsigned long>(sleepMs));
    }
}
