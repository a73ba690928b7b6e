#pragma once

#include "common/utility/Outcome.h"
#include "device/DeviceProtocol.h"

#include <hidapi/hidapi.h>

#include <QByteArray>

#include <atomic>

// The HID channel to one handheld monitor: moves request blocks out as 64-byte output reports
// and gathers a reply from 64-byte input reports. Used by one thread at a time.
class HidClass
{
public:
    HidClass() = default;
    ~HidClass();

    HidClass(const HidClass &) = delete;
    HidClass &operator=(const HidClass &) = delete;

    // Opens the first attached monitor that this program does not hold yet. true at once when
    // a handle is already held.
    bool open();
    void close();
    bool isOpen() const { return handle != nullptr; }
    // The device path of the open monitor, empty while closed.
    QByteArray path() const { return devicePath; }

    void setTimeout(int milliseconds) { readTimeoutMs = milliseconds; }
    int timeout() const { return readTimeoutMs; }

    // false at the first report the library refuses; a length below 1 sends nothing.
    bool write(const unsigned char *data, int length);
    // Reads up to length bytes (0 means 640) report by report until they are all there or a
    // report does not come within the time-out. true when anything arrived: a reply cut short
    // still counts, so callers that need all of it check lastReadCount().
    bool read(unsigned char *buffer, int length = 0);
    // Bytes stored by the last read (0 after a failed one).
    int lastReadCount() const { return lastCount; }
    // How the last read or write ended: Ok when it moved everything, TimeOut when a report did
    // not come in time, Io when the library refused (a pulled cable), Cancelled after interrupt().
    Outcome::Status lastStatus() const { return status; }

    // From another thread: makes every further request fail before its first report, so that a
    // running transfer ends after its current exchange (the device stays in step) and the
    // handle can then be closed safely.
    void interrupt() { interrupted.store(true); }
    void clearInterrupt() { interrupted.store(false); }

private:
    // A failed read or write (not a time-out) in the support log, with the library's reason.
    void logFailure(const QString &what, const QString &reason) const;

    hid_device *handle = nullptr;
    QByteArray devicePath;
    int readTimeoutMs = DeviceProtocol::DefaultReadTimeoutMs;
    int lastCount = 0;
    Outcome::Status status = Outcome::Status::Ok;
    std::atomic<bool> interrupted{false};
};
