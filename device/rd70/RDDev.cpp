/*
 * Sends Damrik frames through the transport and rebuilds replies from the bytes read, using the
 * shared parser and a receive limit measured by the clock. sendCommand writes a frame and then
 * calls receivePackage for the paired reply, passing each package to an optional handler that
 * decides whether more follow. request keeps the first matching package. The public commands each
 * take the command mutex, call requestAtLeast and decode 7-bit fields. Only the first receive of a
 * command clears the parser's buffer, so bytes already read for a later package are not lost.
 */
#include "device/rd70/RDDev.h"

#include "common/utility/LogHelper.h"
#include "device/rd70/DamrikCommand.h"
#include "device/rd70/DamrikFrame.h"

namespace {

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

QString commandText(uint8_t command)
{
    // Two lowercase hex digits with a leading zero, such as "0x0f".
    return QStringLiteral("0x%1").arg(command, 2, 16, QLatin1Char('0'));
}

} // namespace

RDDev::RDDev(QSharedPointer<IComm> transport)
    : Device(std::move(transport)), parser(QSharedPointer<RDCommPkgParser>::create()), now(monotonicClock())
{
}

bool RDDev::sendCommand(uint8_t command, const QByteArray &payload, bool expectReply, int expectedSize,
                        const ReplyHandler &onReply)
{
    if (!isOpen())
        return false;
    const QByteArray frame = buildFrame(command, payload);
    if (verbose)
        LogSingleton()->writeLog(QStringLiteral("rddev, send to dev:") + hex(frame));
    // A write that sent nothing fails the command before any reply is awaited.
    if (transport->write(frame) == 0)
        return false;
    if (!expectReply)
        return true;

    const uint8_t reply = replyCommandFor(command);
    bool first = true;
    for (;;) {
        // Later receives keep the buffered bytes, so packages of a multi-package reply that
        // arrived in the same report are still parsed.
        const RDCommPkgPtr package = receivePackage(reply, expectedSize, first);
        first = false;
        if (!package)
            return false;
        // Without a handler one package is enough; a handler that returns true asks for another,
        // and each one gets the full receive limit again.
        if (!onReply || !onReply(package))
            return true;
    }
}

RDCommPkgPtr RDDev::request(uint8_t command, const QByteArray &payload, int expectedSize)
{
    RDCommPkgPtr kept;
    const bool sent = sendCommand(command, payload, true, expectedSize, [&kept](const RDCommPkgPtr &package) {
        kept = package;
        return false;
    });
    return sent ? kept : RDCommPkgPtr();
}

RDCommPkgPtr RDDev::receivePackage(uint8_t reply, int expectedSize, bool resetParser)
{
    const qint64 start = now();
    // The limit runs from entering this call, not from each read, so repeated empty reads still
    // end.
    const auto timeIsOver = [&] { return now() - start >= ReceiveLimitMs; };

    bool readFirst = resetParser;
    if (resetParser)
        parser->reset();
    else
        parser->restart();

    int readSize = expectedSize;
    for (;;) {
        QByteArray bytes;
        if (readFirst) {
            bytes = transport->read(readSize, TransportReadTimeoutMs);
            if (verbose)
                LogSingleton()->writeLog(QStringLiteral("rddev, recv, expect recv size:%1, recv size:%2 %3")
                                             .arg(readSize)
                                             .arg(bytes.size())
                                             .arg(hex(bytes)));
            if (bytes.isEmpty()) {
                if (timeIsOver())
                    return {};
                continue;
            }
        }
        readFirst = true;

        const RDCommPkgPtr package = parser->parse(bytes);
        for (const QString &notice : parser->takeNotices())
            LogSingleton()->writeLog(notice);
        if (!package) {
            if (timeIsOver())
                return {};
            // A dropped package can leave complete ones behind it; the device may send nothing
            // more, so they are looked at before waiting out the receive limit.
            readFirst = !parser->hasUnparsedBytes();
            continue;
        }
        if (!package->isComplete) {
            if (package->isLengthKnown)
                readSize = package->packageLength;
            if (timeIsOver())
                return {};
            continue;
        }
        if (package->command == reply)
            return package;

        // A complete package for another reply is logged and dropped.
        LogSingleton()->writeLog(
            QStringLiteral("found err header,%1,%2").arg(commandText(package->command), commandText(reply)));
        if (timeIsOver())
            return {};
        // Another reply may already sit behind the stray one.
        readSize = expectedSize;
        readFirst = false;
    }
}

RDCommPkgPtr RDDev::requestAtLeast(uint8_t command, const QByteArray &payload, int minimumPayload)
{
    const RDCommPkgPtr reply = request(command, payload, expectedReplySize(replyCommandFor(command)));
    // A payload shorter than the caller needs is treated as no reply at all.
    if (!reply || reply->payload.size() < minimumPayload)
        return {};
    return reply;
}

bool RDDev::ping()
{
    QMutexLocker locker(&commandMutex);
    return !requestAtLeast(damrik::Ping, {}, 0).isNull();
}

bool RDDev::readIdentity(QString &out)
{
    QMutexLocker locker(&commandMutex);
    const RDCommPkgPtr reply = requestAtLeast(damrik::ReadIdentity, {}, 8);
    if (!reply)
        return false;
    // The whole payload becomes the text, including any bytes past the first 8.
    out = QString::fromLatin1(reply->payload);
    return true;
}

bool RDDev::readVersions(QString &first, QString &second)
{
    QMutexLocker locker(&commandMutex);
    const RDCommPkgPtr reply = requestAtLeast(damrik::ReadVersions, {}, 6);
    if (!reply)
        return false;
    const auto version = [&reply](int low) {
        // Three bytes per version, highest part last in the payload: bytes 5, 1, 2 give "2.1.5".
        return QStringLiteral("%1.%2.%3").arg(reply->at(low + 2)).arg(reply->at(low + 1)).arg(reply->at(low));
    };
    first = version(0);
    second = version(3);
    return true;
}

bool RDDev::setTime(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    const int ms = clock.msec();
    QByteArray payload;
    // The year is sent as an offset from 2000, wrapped to one byte.
    payload.append(char(uint8_t((date.year() - 2000) % 256)));
    payload.append(char(date.month()));
    payload.append(char(date.day()));
    payload.append(char(clock.hour()));
    payload.append(char(clock.minute()));
    payload.append(char(clock.second()));
    // Milliseconds go as two 7-bit groups: 999 gives 999 & 127 = 103, then 999 / 128 = 7.
    payload.append(char(ms & damrik::SevenBits));
    payload.append(char((ms / damrik::GroupShift) & damrik::SevenBits));

    // The mutex guards only the exchange; the payload is built before taking it.
    QMutexLocker locker(&commandMutex);
    const RDCommPkgPtr reply = requestAtLeast(damrik::SetTime, payload, 1);
    // Only a first reply byte of 0 counts as the time being set.
    return reply && reply->at(0) == 0;
}

bool RDDev::readStorage(int &count, int &other)
{
    QMutexLocker locker(&commandMutex);
    const RDCommPkgPtr reply =
        requestAtLeast(damrik::ReadStorage, QByteArray(1, char(damrik::selector::StorageEcg)), 5);
    // The reply must echo the ECG storage selector, or the counts below belong to something else.
    if (!reply || reply->at(0) != damrik::selector::StorageEcg)
        return false;
    // Two 7-bit groups, low first, kept to 16 bits: bytes 0x10 and 0x03 give 16 + 3 * 128 = 400.
    count = (reply->at(1) + reply->at(2) * damrik::GroupShift) & 0xFFFF;
    other = (reply->at(3) + reply->at(4) * damrik::GroupShift) & 0xFFFF;
    return true;
}
