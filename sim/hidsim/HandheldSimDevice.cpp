/*
 * Plays a handheld monitor over HID reports. receiveReport gathers payloads into one request,
 * answer picks the identify or frame handler by the request's size, and the reply is cut back into
 * reports by toReports, possibly shortened by a faults.json short-reply fault. Frame requests must
 * pass the start-byte and CRC-8 check. A faults.json acknowledge code may then replace the
 * command's work before the switch runs. File commands share one cursor (m_fileOpen, m_file,
 * m_position): a start command loads the whole file from the image, and each data command hands
 * out the next slice with no offset from the host. Replies are zero-filled buffers with the
 * command in byte 0 and the acknowledge code in byte 1.
 */
#include "HandheldSimDevice.h"

#include "SimCrc8.h"

#include <QJsonDocument>
#include <QJsonObject>

HandheldSimDevice::HandheldSimDevice(const DeviceImage &image) : SimDevice(image) {}

QList<QByteArray> HandheldSimDevice::receiveReport(const QByteArray &payload)
{
    // The first byte of a request tells its length: the identify block is all 0x43, every
    // other request is a full frame. Anything else is collected as a frame and refused whole,
    // so the device stays in step with the host's report count.
    if (m_request.isEmpty())
        m_expected = static_cast<unsigned char>(payload.at(0)) == IdentifyByte ? IdentifySize : FrameSize;
    m_request.append(payload);
    // Nothing is answered until the expected size is reached; if each payload carried 64 bytes, a
    // 1152-byte frame would be answered only after the eighteenth report.
    if (m_request.size() < m_expected)
        return {};
    // Bytes past the expected size in the completing report are discarded by the clear, so the
    // next request starts at the next report's first byte.
    const QByteArray request = m_request.left(m_expected);
    m_request.clear();
    const QByteArray response = answer(request);
    // The fault counter is keyed by the reply's byte 0; answerFrame has already restored the real
    // command there for start replies.
    return toReports(response, keptReports(static_cast<unsigned char>(response.at(0))));
}

// Counts replies per command from one, for the device's lifetime, identify replies included. Only
// the shortReplyNth reply to shortReplyCommand returns shortReplyReports; every other reply gets
// -1. With nth 2 on the file-data command, only the second data reply is cut.
int HandheldSimDevice::keptReports(unsigned char command)
{
    const SimFaults &faults = image().faults();
    const int count = ++m_replyCounts[command];
    if (command == faults.shortReplyCommand && count == faults.shortReplyNth)
        return faults.shortReplyReports;
    return -1;
}

QByteArray HandheldSimDevice::answer(const QByteArray &request)
{
    // Only blocks starting with the identify byte were collected at IdentifySize; every other
    // request was collected at FrameSize, so the size alone picks the handler.
    if (request.size() == IdentifySize)
        return answerIdentify(request);
    return answerFrame(request);
}

QByteArray HandheldSimDevice::answerIdentify(const QByteArray &block) const
{
    // A block that began with the fill byte but is not filled with it throughout is refused as a
    // bad frame.
    if (block.count(static_cast<char>(IdentifyByte)) != IdentifySize)
        return reply(IdentifyByte, AckBadFrame);
    // The identify block has no command code; faults name it by its fill byte.
    if (const unsigned char ack = nackCode(IdentifyByte))
        return reply(IdentifyByte, ack);
    QByteArray out = reply(IdentifyByte, AckOk);
    out.replace(PayloadOffset, DeviceImage::DevInfoSize, image().devInfo());
    return out;
}

QByteArray HandheldSimDevice::answerFrame(const QByteArray &frame)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(frame.constData());
    const unsigned char command = bytes[1];
    // Byte 0 must be the start byte and the last byte the CRC-8 of the 1151 bytes before it;
    // otherwise the reply is AckBadFrame, echoing whatever byte 1 held.
    if (bytes[0] != StartByte || SimCrc8::compute(bytes, FrameSize - 1) != bytes[FrameSize - 1])
        return reply(command, AckBadFrame);

    // A faulted command returns its code without doing its work, so a faulted start leaves any
    // open cursor as it was.
    if (const unsigned char ack = nackCode(command))
        return reply(command, ack);

    switch (command) {
    case CmdDisconnect:
    case CmdFileEnd:
        m_fileOpen = false;
        return reply(command, AckOk);
    case CmdPing:
        return reply(command, AckOk);
    case CmdFileStart: {
        // The name field runs from NameOffset up to the CRC byte: 1152 - 1 - 15 = 1136 bytes, cut
        // at the first zero by nameAt.
        QByteArray out = startFile(nameAt(frame, FrameSize - 1 - NameOffset));
        // startFile builds its reply with command 0, so byte 0 is set here to echo the request.
        out[0] = static_cast<char>(command);
        return out;
    }
    case CmdFileData:
        return nextFileChunk();
    case CmdFileCount: {
        QByteArray out = reply(command, AckOk);
        putU32(out, PayloadOffset, static_cast<quint32>(image().fileNames().size()));
        return out;
    }
    case CmdLargeStart: {
        const quint32 blockCount = u32At(frame, BlockCountOffset);
        // The count is checked before startFile, so a bad count leaves the previous cursor
        // untouched.
        if (blockCount == 0 || blockCount > MaxBlockCount)
            return reply(command, AckBadBlockCount);
        // Only 20 name bytes are read because the block count starts right after them, at byte 15
        // + 20 = 35.
        QByteArray out = startFile(nameAt(frame, LargeNameSize));
        out[0] = static_cast<char>(command);
        return out;
    }
    case CmdLargeData:
        return nextLargeBlock(u32At(frame, BlockCountOffset));
    case CmdLargeEnd:
        m_fileOpen = false;
        return reply(command, AckOk);
    case CmdBranchCode:
        return branchCodeReply();
    default:
        return reply(command, AckUnknownCommand);
    }
}

unsigned char HandheldSimDevice::nackCode(unsigned char command) const
{
    return static_cast<unsigned char>(image().faults().nackCodes.value(command, AckOk));
}

// A name in refusedFiles, or one readFile rejects, gets AckNoFile with the cursor closed;
// otherwise the whole file is held in memory and its size goes out little-endian at the payload
// offset.
QByteArray HandheldSimDevice::startFile(const QString &name)
{
    // A new start replaces any cursor left open by a host that forgot the end command.
    m_fileOpen = false;
    QByteArray content;
    if (image().faults().refusedFiles.contains(name) || !image().readFile(name, &content))
        return reply(0, AckNoFile);
    m_file = content;
    m_position = 0;
    m_fileOpen = true;
    QByteArray out = reply(0, AckOk);
    putU32(out, PayloadOffset, static_cast<quint32>(m_file.size()));
    return out;
}

QByteArray HandheldSimDevice::nextFileChunk()
{
    if (!m_fileOpen)
        return reply(CmdFileData, AckNoOpenFile);
    // n is the bytes left, at most 635: a 1000-byte file goes out as 635 then 365 bytes, and a
    // third request gets AckNoOpenFile although m_fileOpen stays true. An empty file refuses its
    // first data request.
    const int n = qMin(FileChunk, m_file.size() - m_position);
    if (n <= 0)
        return reply(CmdFileData, AckNoOpenFile);
    QByteArray out = reply(CmdFileData, AckOk);
    out.replace(PayloadOffset, n, m_file.mid(m_position, n));
    m_position += n;
    return out;
}

QByteArray HandheldSimDevice::nextLargeBlock(quint32 blockCount)
{
    if (blockCount == 0 || blockCount > MaxBlockCount)
        return reply(CmdLargeData, AckBadBlockCount);
    // Exhaustion is checked before sizing, so a finished file never yields an all-zero data reply.
    if (!m_fileOpen || m_position >= m_file.size())
        return reply(CmdLargeData, AckNoOpenFile);
    // The reply is blockCount × 640 bytes with data from byte 5: two blocks give 1280 bytes
    // carrying up to 1275 file bytes, the rest zero.
    const int size = static_cast<int>(blockCount) * ReplySize;
    const int n = qMin(size - LargeDataOffset, m_file.size() - m_position);
    QByteArray out = reply(CmdLargeData, AckOk, size);
    out.replace(LargeDataOffset, n, m_file.mid(m_position, n));
    m_position += n;
    return out;
}

QByteArray HandheldSimDevice::branchCodeReply() const
{
    // The key really ends in a colon; the host looks it up that way.
    QJsonObject object;
    object.insert(QStringLiteral("BranchCode:"), image().branchCode());
    // The compact JSON is cut to 635 bytes so at least the reply's last byte stays zero; a very
    // long branch code leaves the JSON cut mid-string.
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact).left(ReplySize - PayloadOffset - 1);
    QByteArray out = reply(CmdBranchCode, AckOk);
    out.replace(PayloadOffset, json.size(), json);
    return out;
}

QByteArray HandheldSimDevice::reply(unsigned char command, unsigned char ack, int size)
{
    // Byte 0 is not examined by the host; echoing the command makes traces easier to read.
    QByteArray out(size, '\0');
    out[0] = static_cast<char>(command);
    out[1] = static_cast<char>(ack);
    return out;
}

void HandheldSimDevice::putU32(QByteArray &bytes, int offset, quint32 value)
{
    // Little-endian: 0x00000102 is written as 02 01 00 00.
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

quint32 HandheldSimDevice::u32At(const QByteArray &bytes, int offset)
{
    quint32 value = 0;
    // Reads from the highest byte down, the inverse of putU32.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(offset + i));
    return value;
}

QString HandheldSimDevice::nameAt(const QByteArray &frame, int maxLength)
{
    // Without a zero in the field the whole field is the name, all 20 bytes for a large start;
    // bytes are taken as Latin-1.
    const QByteArray field = frame.mid(NameOffset, maxLength);
    const int end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}
