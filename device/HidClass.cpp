/*
 * Opens an attached monitor through the shared HID library and moves bytes in 64-byte reports. The
 * path is claimed in a process-wide registry before it is opened, so a path already claimed is
 * skipped. write splits a block into output reports that start with report id 0. read joins input
 * reports until the expected length arrives or a report times out. Each call leaves lastStatus,
 * and read also leaves lastReadCount, for the command layer to inspect.
 */
#include "device/HidClass.h"

#include "device/hid/HidApi.h"
#include "device/hid/HidNoticeLog.h"
#include "device/hid/HidPathRegistry.h"

#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <cstring>

// Every byte on the wire, as hex: QT_LOGGING_RULES="kz.device.wire.debug=true".
Q_LOGGING_CATEGORY(wireLog, "kz.device.wire", QtInfoMsg)

using namespace DeviceProtocol;

HidClass::~HidClass()
{
    close();
}

bool HidClass::open()
{
    if (handle)
        return true;
    HidApi &api = HidApi::instance();
    if (!api.isLoaded())
        return false;
    HidPathRegistry &registry = HidPathRegistry::instance();
    const QList<QByteArray> paths = api.enumeratePaths(VendorId, ProductId);
    for (const QByteArray &candidate : paths) {
        // A path that is already claimed is passed over, so a second channel moves on to the next
        // attached monitor.
        if (!registry.claim(candidate))
            continue;
        handle = api.openPath(candidate);
        if (handle) {
            devicePath = candidate;
            return true;
        }
        // When the open fails, the claim is handed back so that a later open can try this path
        // again.
        registry.release(candidate);
    }
    return false;
}

void HidClass::close()
{
    if (!handle)
        return;
    HidApi::instance().close(handle);
    handle = nullptr;
    // The claim is released only after the handle is closed, so another channel cannot open the
    // path while this handle is still live.
    HidPathRegistry::instance().release(devicePath);
    devicePath.clear();
}

void HidClass::logFailure(const QString &what, const QString &reason) const
{
    // Pings repeat every refresh: one line per monitor, direction and reason is enough. The
    // user reads the reason from the transfer that failed, not as a trace on stderr.
    HidNoticeLog::instance().logOnce(
        QStringLiteral("io:%1:%2:%3").arg(QString::fromLocal8Bit(devicePath), what, reason),
        QStringLiteral("USB %1 failed: %2").arg(what, reason));
}

bool HidClass::write(const unsigned char *data, int length)
{
    // Only write checks the interrupt flag, so an exchange that is already past its write still
    // reads its reply. The status is Cancelled when a handle is open and Io when there is none.
    if (!handle || interrupted.load()) {
        status = handle ? Outcome::Status::Cancelled : Outcome::Status::Io;
        return false;
    }
    status = Outcome::Status::Ok;
    if (length < 1)
        return true;
    HidApi &api = HidApi::instance();
    std::array<unsigned char, OutputReportSize> report;
    // Example: a 1152-byte request goes out as 18 full reports, and a 100-byte block goes out as
    // 64 bytes, then 36 bytes followed by 28 zeros.
    for (int offset = 0; offset < length; offset += ReportDataSize) {
        const int piece = std::min(ReportDataSize, length - offset);
        report.fill(0); // report id 0, and zeros past a short last piece
        std::memcpy(report.data() + 1, data + offset, size_t(piece));
        qCDebug(wireLog).noquote()
            << devicePath << "W"
            << QByteArray::fromRawData(reinterpret_cast<const char *>(report.data()), OutputReportSize).toHex(' ');
        if (api.write(handle, report.data(), report.size()) == -1) {
            logFailure(QStringLiteral("write"), api.error(handle));
            status = Outcome::Status::Io;
            return false;
        }
    }
    return true;
}

bool HidClass::read(unsigned char *buffer, int length)
{
    lastCount = 0;
    if (!handle) {
        status = Outcome::Status::Io;
        return false;
    }
    status = Outcome::Status::Ok;
    // Example: a 640-byte reply takes 10 input reports; with expected 30, one 64-byte report gives
    // 30 bytes and the rest is dropped.
    const int expected = length == 0 ? ReplySize : length;
    HidApi &api = HidApi::instance();
    std::array<unsigned char, ReportDataSize> report;
    int total = 0;
    while (total < expected) {
        const int got = api.readTimeout(handle, report.data(), report.size(), readTimeoutMs);
        // 0 is a time-out; -1 an error the library can name.
        if (got < 0)
            logFailure(QStringLiteral("read"), api.error(handle));
        if (got < 1) {
            status = got < 0 ? Outcome::Status::Io : Outcome::Status::TimeOut;
            break;
        }
        qCDebug(wireLog).noquote()
            << devicePath << "R"
            << QByteArray::fromRawData(reinterpret_cast<const char *>(report.data()), got).toHex(' ');
        // Capping at what is still expected keeps a report larger than the remainder from writing
        // past the caller's buffer.
        const int take = std::min(got, expected - total);
        std::memcpy(buffer + total, report.data(), size_t(take));
        total += take;
    }
    lastCount = total;
    // A reply cut off by a time-out still returns true. Only lastCount and status show that it
    // fell short.
    return total != 0;
}
