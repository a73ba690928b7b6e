#pragma once

// Helpers shared by the device-link tests: reading back the support log, and cutting the
// host's side of a simulator trace into the requests it wrote.

#include "common/utility/LogHelper.h"
#include "support/LogWatch.h"
#include "support/SimEnv.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace WireRequests {

constexpr int FrameSize = 1152;
constexpr int IdentifySize = 640;

// The requests the host wrote, one entry each: identify blocks (all 0x43) and frames.
inline QList<QByteArray> split(const QByteArray &written)
{
    QList<QByteArray> requests;
    int offset = 0;
    while (offset < written.size()) {
        const int size = quint8(written.at(offset)) == 0x43 ? IdentifySize : FrameSize;
        requests << written.mid(offset, size);
        offset += size;
    }
    return requests;
}

// The command code of every frame (identify blocks give 0x43).
inline QList<int> commands(const QString &tracePath, const QString &serial = QString())
{
    QList<int> codes;
    for (const QByteArray &request : split(SimEnv::hostWritten(SimEnv::readTrace(tracePath, serial))))
        codes << (quint8(request.at(0)) == 0x43 ? 0x43 : quint8(request.at(1)));
    return codes;
}

} // namespace WireRequests
