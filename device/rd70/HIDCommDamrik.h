#pragma once

#include "device/hid/HIDComm.h"
#include "device/rd70/MonotonicClock.h"

// The RD70's HID framing: every write goes out as 65-byte output reports (report id 0 and up to
// 64 payload bytes, zero padded), and a read gathers 64-byte input reports until the size asked
// for is covered, the device falls silent, or the overall limit runs out.
class HIDCommDamrik : public HIDComm
{
public:
    static constexpr int HidReportSize = 64;

    HIDCommDamrik(int vendorId, int productId, const QByteArray &path);
    ~HIDCommDamrik() override;

    // timeoutMs limits the whole read; each report waits at most reportReadTimeoutMs.
    QByteArray read(int size, int timeoutMs) override;
    // The payload bytes sent; report ids and padding are not counted.
    int write(const QByteArray &data) override;

    void setClock(MillisecondClock clock) { now = std::move(clock); }
    // Counts the HID reads, for the link figures.
    qint64 reportReads() const { return reportReadCount; }

private:
    int reportReadTimeoutMs = 100;
    MillisecondClock now;
    qint64 reportReadCount = 0;
};
