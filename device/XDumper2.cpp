/*
 * Talks to a handheld monitor over HID, one request frame written and one reply read per step, and
 * copies device files chunk by chunk into local files. identify opens the link, and the other
 * calls then use it until disconnectDevice closes it. Each file transfer is bracketed by a start
 * and an end request, with the device keeping the file cursor between data requests. Failing calls
 * return -1 or false; the reason is kept in last, which each getFileCount, readFile and
 * readLargeFile call resets first.
 */
#include "device/XDumper2.h"

#include "common/utility/LogHelper.h"
#include "common/utility/LogTag.h"
#include "device/HidClass.h"
#include "device/RequestFrame.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <vector>

using namespace DeviceProtocol;

namespace {

using Reply = std::array<unsigned char, ReplySize>;

void logLine(const QString &message)
{
    LogSingleton()->writeLog(message);
}

// The 32-bit number at PayloadOffset, read little-endian.
quint32 payloadNumber(const Reply &reply)
{
    return qFromLittleEndian<quint32>(reply.data() + PayloadOffset);
}

// The size field is unsigned on the wire; anything beyond int cannot be a real device file.
int sizeFromReply(const Reply &reply)
{
    const quint32 size = payloadNumber(reply);
    // A wire value of 0x80000000 or more would wrap negative as int, so it becomes -1 instead.
    return size > quint32(std::numeric_limits<int>::max()) ? -1 : int(size);
}

} // namespace

// Every exchange uses the default read time-out except while getFileCount swaps in its own.
XDumper2::XDumper2(QObject *parent) : QObject(parent), hid(std::make_shared<HidClass>())
{
    hid->setTimeout(DefaultReadTimeoutMs);
}

XDumper2::~XDumper2() = default;

// Turns the link's last status into the reason kept in last: Io and Cancelled keep their status,
// and any other status is reported as a time-out. Always returns -1.
int XDumper2::linkFailed(const QString &deviceFileName)
{
    switch (hid->lastStatus()) {
    case Outcome::Status::Io:
        return failed({Outcome::Status::Io, tr("the cable was pulled while reading %1").arg(deviceFileName)});
    case Outcome::Status::Cancelled:
        return failed(
            {Outcome::Status::Cancelled, tr("the download was stopped while reading %1").arg(deviceFileName)});
    default:
        return failed(
            {Outcome::Status::TimeOut, tr("the monitor stopped answering while reading %1").arg(deviceFileName)});
    }
}

// Returning -1 lets callers write return failed(...) while the reason stays readable afterwards.
int XDumper2::failed(const Outcome &outcome)
{
    last = outcome;
    return -1;
}

int XDumper2::fileFailed(const QFile &file)
{
    // errno is taken before tr and the string formatting can change it; a zero errno becomes EIO
    // so the outcome never carries a success code.
    const int error = errno;
    return failed(Outcome::fromErrno(error == 0 ? EIO : error,
                                     tr("%1 could not be written").arg(QDir::toNativeSeparators(file.fileName()))));
}

bool XDumper2::exchange(const RequestFrame &frame, unsigned char *reply, int replyLength)
{
    // The read is tried only when the write went out; the reply's acknowledge byte is left for the
    // caller to check.
    return hid->write(frame.data(), frame.size()) && hid->read(reply, replyLength);
}

bool XDumper2::identify(DEVINFO &out)
{
    // The only call here that opens the link, so it comes before every other exchange.
    if (!hid->open())
        return false;
    std::array<unsigned char, IdentifySize> block;
    // The identify request is a block of one repeated byte, not a sealed request frame.
    block.fill(IdentifyByte);
    Reply reply{};
    if (!hid->write(block.data(), int(block.size())) || !hid->read(reply.data(), ReplySize))
        return false;
    // The record sits at 4..33; a reply cut short before it is no identity.
    if (reply[AckOffset] != ACKCMD_OK || hid->lastReadCount() < PayloadOffset + DevInfo::Size)
        return false;
    out = DevInfo::fromBytes(reply.data() + PayloadOffset);
    return true;
}

bool XDumper2::getBranchCode(QString &out)
{
    Reply reply{};
    if (!exchange(RequestFrame(CMD_BRANCH_CODE), reply.data(), ReplySize) || reply[AckOffset] != ACKCMD_OK)
        return false;
    const char *text = reinterpret_cast<const char *>(reply.data() + PayloadOffset);
    // The payload is read as zero-terminated text, bounded by the end of the reply when no
    // terminator comes.
    const QByteArray json(text, int(qstrnlen(text, size_t(ReplySize - PayloadOffset))));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    // The key includes the colon; a document without it, or one that is not an object, gives an
    // empty code and still returns true.
    out = document.object().value(QStringLiteral("BranchCode:")).toString();
    return true;
}

bool XDumper2::ping()
{
    Reply reply{};
    // Success means only that some reply was read; its acknowledge byte is not checked.
    return exchange(RequestFrame(CMD_PING), reply.data(), ReplySize);
}

bool XDumper2::disconnectDevice()
{
    Reply reply{};
    const RequestFrame frame(CMD_DISCONNECT);
    bool ok = hid->write(frame.data(), frame.size());
    if (ok)
        ok = hid->read(reply.data(), ReplySize);
    // The link is closed even when the write or the read failed.
    hid->close();
    return ok;
}

int XDumper2::getFileCount()
{
    const int savedTimeout = hid->timeout();
    hid->setTimeout(FileCountTimeoutMs);
    Reply reply{};
    int result = -1;
    // Reset first, so a successful count never reports the failure of an earlier call.
    last = Outcome::success();
    if (!exchange(RequestFrame(CMD_FILE_COUNT), reply.data(), ReplySize)) {
        linkFailed(tr("the number of files"));
    } else if (reply[AckOffset] != ACKCMD_OK) {
        failed({Outcome::Status::Protocol,
                tr("the monitor refused to count its files (acknowledge %1)").arg(reply[AckOffset])});
    } else {
        const quint32 count = payloadNumber(reply);
        result = count > quint32(std::numeric_limits<int>::max())
                     ? failed({Outcome::Status::Protocol, tr("the monitor reported %1 files").arg(count)})
                     : int(count);
    }
    // Every branch above falls through to here, so the saved time-out is put back on each path.
    hid->setTimeout(savedTimeout);
    return result;
}

void XDumper2::endFile()
{
    Reply reply{};
    // The end's reply is read but not checked.
    exchange(RequestFrame(CMD_FILE_END), reply.data(), ReplySize);
}

// Returns the bytes saved, 0 when the device reports an empty file or refuses the start (no local
// file is made then), or -1 with the reason in last.
int XDumper2::readFile(const QString &localPath, const QString &deviceFileName)
{
    RequestFrame request(CMD_FILE_START);
    QFile file(localPath);
    int result = -1;
    last = Outcome::success();
    currentFile = deviceFileName;
    if (request.setFileName(deviceFileName)) {
        result = copyFile(request, file);
    } else {
        logLine(QStringLiteral("Device file name too long: ") + deviceFileName);
        failed({Outcome::Status::Refused, tr("the file name %1 is too long for the monitor").arg(deviceFileName)});
    }
    // Every start needs an end, or the device's cursor stays on this file; the end also
    // closes whatever an earlier, interrupted transfer may have left open.
    endFile();
    if (file.isOpen())
        file.close();
    return result;
}

int XDumper2::copyFile(RequestFrame &request, QFile &file)
{
    Reply reply{};
    if (!exchange(request, reply.data(), ReplySize)) {
        logLine(QStringLiteral("Get file size failed."));
        return linkFailed(currentFile);
    }
    // A refused start counts as size 0, so a file the monitor lacks ends as an empty result rather
    // than an error.
    const int size = reply[AckOffset] == ACKCMD_OK ? sizeFromReply(reply) : 0;
    LOG_INFO << "file size:" << size;
    // The local file is opened only for a positive size, so an empty or refused file leaves no
    // file behind.
    if (size <= 0)
        return size;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        logLine(QStringLiteral("Create file ") + file.fileName() + QStringLiteral(" failed."));
        return fileFailed(file);
    }
    // The device keeps the file cursor: the same data request fetches the next chunk.
    request.setCommand(CMD_FILE_DATA);
    emit downloadProgress(0, size);
    int remaining = size;
    while (remaining > 0) {
        if (!hid->write(request.data(), request.size())) {
            logLine(QStringLiteral("Get file data send failed."));
            return linkFailed(currentFile);
        }
        if (!hid->read(reply.data(), ReplySize)) {
            logLine(QStringLiteral("Get file data ack failed."));
            return linkFailed(currentFile);
        }
        // A refused request carries no data: its zeros must not become a record.
        if (reply[AckOffset] != ACKCMD_OK) {
            logLine(QStringLiteral("Get file data refused: acknowledge %1.").arg(reply[AckOffset]));
            return failed(
                {Outcome::Status::Protocol,
                 tr("the monitor refused the data of %1 (acknowledge %2)").arg(currentFile).arg(reply[AckOffset])});
        }
        // Chunks are FileChunkSize bytes and the last one is shorter: a size of 2 × FileChunkSize
        // + 10 takes three requests, the last writing 10 bytes.
        const int n = std::min(remaining, FileChunkSize);
        // A reply broken off by a time-out would put stale bytes into the file.
        if (hid->lastReadCount() < PayloadOffset + n) {
            logLine(QStringLiteral("Get file data reply too short: %1 of %2 bytes.")
                        .arg(hid->lastReadCount())
                        .arg(PayloadOffset + n));
            return linkFailed(currentFile);
        }
        if (file.write(reinterpret_cast<const char *>(reply.data() + PayloadOffset), n) != n) {
            logLine(QStringLiteral("Write file ") + file.fileName() + QStringLiteral(" failed."));
            return fileFailed(file);
        }
        remaining -= n;
        emit downloadProgress(size - remaining, size);
    }
    // QFile may buffer, so a write that reaches the disk only now is caught here.
    if (!file.flush()) {
        logLine(QStringLiteral("Write file ") + file.fileName() + QStringLiteral(" failed."));
        return fileFailed(file);
    }
    return size;
}

int XDumper2::readLargeFile(const QString &localPath, const QString &deviceFileName, int blockCount)
{
    last = Outcome::success();
    currentFile = deviceFileName;
    // The count is checked before any frame is built, so a refused count sends neither a start nor
    // an end.
    if (blockCount < 1 || blockCount > MaxLargeBlockCount) {
        logLine(QStringLiteral("Large file block count %1 refused.").arg(blockCount));
        return failed(
            {Outcome::Status::Refused, tr("%1 blocks per reply is more than the monitor sends").arg(blockCount)});
    }
    RequestFrame request(CMD_LARGE_START);
    if (!request.setLargeFile(deviceFileName, quint32(blockCount))) {
        logLine(QStringLiteral("Large file name too long: ") + deviceFileName);
        return failed(
            {Outcome::Status::Refused, tr("the file name %1 is too long for the monitor").arg(deviceFileName)});
    }
    QFile file(localPath);
    const int result = copyLargeFile(request, file, blockCount);
    // The end request keeps the name and block count of the start.
    request.setCommand(CMD_LARGE_END);
    Reply reply{};
    exchange(request, reply.data(), ReplySize);
    if (file.isOpen())
        file.close();
    return result;
}

// Unlike copyFile, a size of 0 here still creates an empty local file and returns 0.
int XDumper2::copyLargeFile(RequestFrame &request, QFile &file, int blockCount)
{
    Reply reply{};
    if (!hid->write(request.data(), request.size())) {
        logLine(QStringLiteral("Get file large start send failed."));
        return linkFailed(currentFile);
    }
    if (!hid->read(reply.data(), ReplySize)) {
        logLine(QStringLiteral("Get file large start ack failed."));
        return linkFailed(currentFile);
    }
    if (reply[AckOffset] != ACKCMD_OK) {
        logLine(QStringLiteral("Get file large start ack code != ACKCMD_OK."));
        return failed({Outcome::Status::Refused, tr("the monitor has no %1").arg(currentFile)});
    }
    int size = sizeFromReply(reply);
    const bool created = size >= 0 && file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!created) {
        logLine(QStringLiteral("Create Holter file failed."));
        // With no usable size the progress still starts at (0, 0), and the call then fails as an
        // impossible size or as a file that could not be made.
        size = 0;
    }
    request.setCommand(CMD_LARGE_DATA);
    emit downloadProgress(0, size);
    logLine(QStringLiteral("Large file size:") + QString::number(size));
    if (!created)
        return size < 0 ? failed({Outcome::Status::Protocol,
                                  tr("the monitor reported an impossible size of %1").arg(currentFile)})
                        : fileFailed(file);
    // Each data reply spans blockCount reply-sized blocks with the data after LargeDataOffset:
    // with blockCount 4, every request reads 4 × ReplySize bytes and saves up to 4 × ReplySize −
    // LargeDataOffset of them.
    const int replyLength = blockCount * ReplySize;
    const int chunk = replyLength - LargeDataOffset;
    std::vector<unsigned char> buffer(size_t(replyLength), 0);
    int remaining = size;
    while (remaining > 0) {
        if (!hid->write(request.data(), request.size())) {
            logLine(QStringLiteral("get large data send failed."));
            return linkFailed(currentFile);
        }
        if (!hid->read(buffer.data(), replyLength)) {
            logLine(QStringLiteral("get large data ack failed."));
            return linkFailed(currentFile);
        }
        if (buffer[AckOffset] != ACKCMD_OK) {
            logLine(QStringLiteral("get large data refused: acknowledge %1.").arg(buffer[AckOffset]));
            return failed(
                {Outcome::Status::Protocol,
                 tr("the monitor refused the data of %1 (acknowledge %2)").arg(currentFile).arg(buffer[AckOffset])});
        }
        const int n = std::min(remaining, chunk);
        LOG_INFO << "waveFile :" << remaining;
        // A reply shorter than the bytes about to be saved is taken as a broken link, so no bytes
        // past the read end up in the file.
        if (hid->lastReadCount() < LargeDataOffset + n) {
            logLine(QStringLiteral("get large data reply too short: %1 of %2 bytes.")
                        .arg(hid->lastReadCount())
                        .arg(LargeDataOffset + n));
            return linkFailed(currentFile);
        }
        // A file that stops taking bytes must not end as a complete recording.
        if (file.write(reinterpret_cast<const char *>(buffer.data() + LargeDataOffset), n) != n) {
            logLine(QStringLiteral("Write Holter file failed."));
            return fileFailed(file);
        }
        remaining -= n;
        emit downloadProgress(size - remaining, size);
    }
    if (!file.flush()) {
        logLine(QStringLiteral("Write Holter file failed."));
        return fileFailed(file);
    }
    return size;
}
