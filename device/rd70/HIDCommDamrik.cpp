/*
 * Cuts each write into zero-padded output reports and gathers fixed-size input reports for a read.
 * The overall read limit is measured by a clock that can be replaced.
 */
#include "device/rd70/HIDCommDamrik.h"

#include "common/utility/LogHelper.h"

HIDCommDamrik::HIDCommDamrik(int vendorId, int productId, const QByteArray &path)
    : HIDComm(vendorId, productId, path), now(monotonicClock())
{
}

HIDCommDamrik::~HIDCommDamrik() = default;

QByteArray HIDCommDamrik::read(int size, int timeoutMs)
{
    if (size <= 0)
        return {};
    // Rounds up: a request for 70 bytes reads 2 reports, 128 bytes, so the result can be longer
    // than asked and end in padding.
    const int reports = (size + HidReportSize - 1) / HidReportSize;
    const qint64 start = now();
    QByteArray gathered;
    for (int i = 0; i < reports; ++i) {
        // Checked before each report; once the limit is passed, everything gathered is dropped and
        // the status says TimeOut.
        if (now() - start >= timeoutMs) {
            status = Outcome::Status::TimeOut;
            return {};
        }
        ++reportReadCount;
        const QByteArray report = HIDComm::read(HidReportSize, reportReadTimeoutMs);
        // An empty report ends the read with what was gathered so far, possibly nothing, and
        // leaves the status alone.
        if (report.isEmpty())
            return gathered;
        gathered.append(report);
    }
    return gathered;
}

int HIDCommDamrik::write(const QByteArray &data)
{
    constexpr int OutputReportSize = HidReportSize + 1;
    int total = 0;
    for (int at = 0; at < data.size();) {
        const int n = qMin(HidReportSize, data.size() - at);
        // The leading zero is the report id, and the padding brings every report to exactly
        // OutputReportSize.
        QByteArray report(1, '\0');
        report.append(data.constData() + at, n);
        report.append(QByteArray(OutputReportSize - report.size(), '\0'));
        const int written = HIDComm::write(report);
        // A short write ends the loop, so total counts only the bytes of reports sent whole.
        if (written != OutputReportSize) {
            LogSingleton()->writeLog(QStringLiteral("%1,%2").arg(written).arg(OutputReportSize));
            break;
        }
        total += n;
        at += n;
    }
    return total;
}
