/*
 * Cuts a reply into 64-byte input reports and zero-pads the last one: a 70-byte reply gives two
 * reports, the second holding 6 bytes and 58 zeros, and an empty reply gives none.
 */
#include "SimDevice.h"

QList<QByteArray> SimDevice::toReports(const QByteArray &reply, int keepReports)
{
    QList<QByteArray> reports;
    for (int offset = 0; offset < reply.size(); offset += ReportSize) {
        if (keepReports >= 0 && reports.size() >= keepReports)
            break;
        QByteArray report = reply.mid(offset, ReportSize);
        report.append(QByteArray(ReportSize - report.size(), '\0'));
        reports << report;
    }
    return reports;
}
