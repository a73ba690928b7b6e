#pragma once

#include "device/Device.h"
#include "device/rd70/MonotonicClock.h"
#include "device/rd70/RDCommPkg.h"
#include "device/rd70/RDCommPkgParser.h"

#include <QDateTime>
#include <QSharedPointer>
#include <QString>

#include <functional>

// Protocol engine of the RD monitor family: sends Damrik frames through the transport and
// collects the reply packages. The public commands take the command mutex; sendCommand,
// request and receivePackage do not, so a longer exchange can hold the mutex around them.
class RDDev : public Device
{
public:
    // Called with every reply package; true asks for the next one.
    using ReplyHandler = std::function<bool(const RDCommPkgPtr &)>;

    static constexpr int ReceiveLimitMs = 5000;
    static constexpr int TransportReadTimeoutMs = 1000;

    explicit RDDev(QSharedPointer<IComm> transport);

    bool sendCommand(uint8_t command, const QByteArray &payload, bool expectReply, int expectedSize,
                     const ReplyHandler &onReply = ReplyHandler());
    RDCommPkgPtr request(uint8_t command, const QByteArray &payload, int expectedSize);
    RDCommPkgPtr receivePackage(uint8_t reply, int expectedSize, bool resetParser);

    bool ping();
    bool readIdentity(QString &out);
    bool readVersions(QString &first, QString &second);
    bool setTime(const QDateTime &time);
    // count: ECG records held by the monitor; other: a second counter the program does not use.
    bool readStorage(int &count, int &other);

    void setVerbose(bool on) { verbose = on; }
    bool isVerbose() const { return verbose; }
    void setClock(MillisecondClock clock) { now = std::move(clock); }

protected:
    bool verbose = false;
    QSharedPointer<RDCommPkgParser> parser;
    MillisecondClock now;

private:
    RDCommPkgPtr requestAtLeast(uint8_t command, const QByteArray &payload, int minimumPayload);
};
