/*
 * Plays a monitor that talks in short checksummed packages, each a command byte, a payload and a
 * 7-bit sum of both. receiveReport scans the incoming byte stream for known requests, answer
 * builds reply packages, and applyChecksumFaults may spoil one before they are joined and cut into
 * reports. Recordings are the image's record_ecg_ files, reloaded on a storage request or a
 * first-record selection and sorted by the time in their names. m_current picks a record and
 * m_block a block of its samples, so a record header must be selected before its wave blocks are
 * asked for. Faults from faults.json are read once, at construction.
 */
#include "Rd70SimDevice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {
const char *const RecordPrefix = "record_ecg_";
const char *const RecordDateFormat = "yyyyMMdd";
const char *const RecordClockFormat = "HHmmss";

constexpr unsigned char PingRequest = 0x80;
constexpr unsigned char IdentityRequest = 0x81;
constexpr unsigned char VersionsRequest = 0x82;
constexpr unsigned char SetTimeRequest = 0x83;
constexpr unsigned char StorageRequest = 0x90;
constexpr unsigned char RecordInfoRequest = 0x95;
constexpr unsigned char WaveRequest = 0x96;

constexpr unsigned char StorageReply = 0xE0;
constexpr unsigned char RecordInfoReply = 0xE5;
constexpr unsigned char WaveReply = 0xE6;
constexpr unsigned char PingReply = 0xF0;
constexpr unsigned char IdentityReply = 0xF1;
constexpr unsigned char VersionsReply = 0xF2;
constexpr unsigned char SetTimeReply = 0xF3;

constexpr unsigned char SelectNext = 1;
constexpr unsigned char SelectAgain = 2;
constexpr unsigned char SelectFirst = 3;
constexpr unsigned char FirstBlock = 0;
constexpr unsigned char EndOfTransfer = 0x7E;
constexpr unsigned char EcgStorage = 3;
constexpr int IdentityLength = 8;
// The packet whose sequence number a sequence fault spoils, when the block is that long.
constexpr int SpoiledPacket = 3;

// Splits a value into two 7-bit bytes, low first: 300 gives 44 and 2 (300 = 2 × 128 + 44); bits
// above the fourteenth are lost.
QByteArray group14(int value)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(value & 0x7F));
    bytes.append(static_cast<char>((value >> 7) & 0x7F));
    return bytes;
}
} // namespace

Rd70SimDevice::Rd70SimDevice(const DeviceImage &image) : SimDevice(image)
{
    const QJsonObject settings = image.settings();
    m_identity = settings.value("identity").toString(QStringLiteral("RD70SIM0"));
    for (const QJsonValue &version : settings.value("versions").toArray())
        m_versions << version.toString();
    // versionsPayload always reads two strings, so missing ones are filled with 1.0.0; extra
    // entries are kept but never sent.
    while (m_versions.size() < 2)
        m_versions << QStringLiteral("1.0.0");
    loadFaults();
}

void Rd70SimDevice::loadFaults()
{
    const QJsonObject faults = image().faults().rd70;
    // A fault takes effect only when its key is present; nth defaults to 1 and anything below 1 is
    // raised to 1.
    const auto packageFault = [&faults](const char *key) {
        PackageFault fault;
        const QJsonObject object = faults.value(key).toObject();
        if (!object.isEmpty()) {
            fault.reply = SimFaults::commandCode(object.value("reply"));
            fault.nth = qMax(1, object.value("nth").toInt(1));
        }
        return fault;
    };
    m_corruptChecksum = packageFault("corruptChecksum");
    m_headerForChecksum = packageFault("headerForChecksum");
    // An nth of 0, the default, turns the wrong-sequence fault off.
    m_wrongSequenceNth = faults.value("wrongSequence").toObject().value("nth").toInt(0);
    const QJsonObject failBlock = faults.value("failWaveBlock").toObject();
    if (!failBlock.isEmpty()) {
        m_failRecord = failBlock.value("record").toInt(0);
        m_failBlock = failBlock.value("block").toInt(0);
        // times defaults to 1: the named block is spoiled on that many requests, then served
        // intact.
        m_failTimes = failBlock.value("times").toInt(1);
    }
}

// Payload length for each known request; -1 marks a byte that starts no request, which the scan
// skips.
int Rd70SimDevice::requestPayloadLength(unsigned char command)
{
    switch (command) {
    case PingRequest:
    case IdentityRequest:
    case VersionsRequest:
        return 0;
    case SetTimeRequest:
        return 8;
    case StorageRequest:
    case RecordInfoRequest:
    case WaveRequest:
        return 1;
    default:
        return -1;
    }
}

// The checksum is the low 7 bits of the byte sum: command 0x95 with payload 0x03 sums to 0x98 and
// is sent as 0x18.
QByteArray Rd70SimDevice::frame(unsigned char command, const QByteArray &payload)
{
    unsigned char sum = command;
    for (char byte : payload)
        sum = static_cast<unsigned char>(sum + static_cast<unsigned char>(byte));
    QByteArray bytes(1, static_cast<char>(command));
    bytes += payload;
    bytes += static_cast<char>(sum & 0x7F);
    return bytes;
}

QList<QByteArray> Rd70SimDevice::receiveReport(const QByteArray &payload)
{
    m_pending += payload;
    QByteArray reply;
    // Zero padding and anything that is not a known request is passed over a byte at a time.
    while (!m_pending.isEmpty()) {
        const unsigned char command = static_cast<unsigned char>(m_pending.at(0));
        const int length = requestPayloadLength(command);
        if (length < 0) {
            m_pending.remove(0, 1);
            continue;
        }
        if (m_pending.size() < length + 2)
            break;
        const QByteArray body = m_pending.mid(1, length);
        // A package whose checksum does not match is consumed but gets no answer, so the host sees
        // silence rather than an error reply.
        const bool intact = frame(command, body) == m_pending.left(length + 2);
        m_pending.remove(0, length + 2);
        if (intact)
            reply += answer(command, body);
    }
    // A request cut at the end of a report waits in m_pending for the next report.
    return toReports(reply);
}

QByteArray Rd70SimDevice::answer(unsigned char command, const QByteArray &payload)
{
    QList<QByteArray> packages;
    switch (command) {
    case PingRequest:
        packages << frame(PingReply, {});
        break;
    case IdentityRequest:
        packages << frame(IdentityReply, m_identity.toLatin1().leftJustified(IdentityLength, ' ', true));
        break;
    case VersionsRequest:
        packages << frame(VersionsReply, versionsPayload());
        break;
    case SetTimeRequest: {
        // Payload byte 0 is not checked; bytes 1 to 5 must form a month, day, hour, minute and
        // second in range, and the single reply byte is 0 when they do, 1 otherwise.
        const int month = payload.at(1);
        const int day = payload.at(2);
        const bool valid = month >= 1 && month <= 12 && day >= 1 && day <= 31 && payload.at(3) < 24 &&
                           payload.at(4) < 60 && payload.at(5) < 60;
        packages << frame(SetTimeReply, QByteArray(1, valid ? 0 : 1));
        break;
    }
    case StorageRequest: {
        const unsigned char selector = static_cast<unsigned char>(payload.at(0));
        // Re-reading the image here lets a record file added during a test show up at the next
        // storage request; only the ECG selector reports the record count, others report zero.
        loadRecords();
        QByteArray body(1, static_cast<char>(selector));
        body += group14(selector == EcgStorage ? m_records.size() : 0);
        body += group14(0);
        packages << frame(StorageReply, body);
        break;
    }
    case RecordInfoRequest:
        packages = recordHeader(static_cast<unsigned char>(payload.at(0)));
        break;
    case WaveRequest:
        packages = waveBlock(static_cast<unsigned char>(payload.at(0)));
        break;
    default:
        break;
    }
    // Every reply passes through here, so a checksum fault can hit any command's package.
    applyChecksumFaults(packages);
    return packages.join();
}

QByteArray Rd70SimDevice::versionsPayload() const
{
    QByteArray body;
    for (int v = 0; v < 2; ++v) {
        const QStringList parts = m_versions.at(v).split('.');
        for (int i = 0; i < 3; ++i) {
            // Parts go last first, each kept to its low 7 bits: "1.2.3" is sent as 3, 2, 1, and
            // "4.5" as 5, 4, 0.
            const int index = parts.size() - 1 - i; // last part first on the wire
            body += static_cast<char>((index >= 0 ? parts.at(index).toInt() : 0) & 0x7F);
        }
    }
    return body;
}

QList<QByteArray> Rd70SimDevice::recordHeader(unsigned char selector)
{
    // SelectFirst reloads and restarts at record 0, SelectNext advances, SelectAgain repeats, and
    // any other selector gets no reply; every accepted selector resets the block to 0.
    if (selector == SelectFirst) {
        loadRecords();
        m_current = 0;
    } else if (selector == SelectNext) {
        ++m_current;
    } else if (selector != SelectAgain) {
        return {};
    }
    m_block = 0;
    QByteArray body;
    if (m_current < m_records.size()) {
        const Record &record = m_records.at(m_current);
        const QDate date = record.time.date();
        const QTime time = record.time.time();
        // The year goes as a 7-bit offset from 2000.
        body += static_cast<char>((date.year() - 2000) & 0x7F);
        body += static_cast<char>(date.month());
        body += static_cast<char>(date.day());
        body += static_cast<char>(time.hour());
        body += static_cast<char>(time.minute());
        body += static_cast<char>(time.second());
        body += group14(record.heartRate);
        for (int i = 0; i < 6; ++i)
            body += static_cast<char>(record.codes.value(i) & 0x7F);
        body += group14(record.samples.size());
    } else {
        // Past the last record the header is sixteen zero bytes, so the host reads a sample count
        // of zero.
        body = QByteArray(16, '\0'); // past the last record: no samples
    }
    return {frame(RecordInfoReply, body)};
}

// Each sample goes as two bytes, its low 7 bits and its bits 8 to 14; bit 7 of sample k becomes
// bit 2k of topBits, sent as a 7-bit and a 5-bit byte. Sample 200 (0xC8) is sent as 0x48, 0x00
// with its top bit set. The first byte holds the sequence's low 4 bits, plus 0x40 on the last
// packet.
QByteArray Rd70SimDevice::wavePacket(int sequence, bool last, const QVector<int> &six)
{
    int topBits = 0;
    QByteArray samples;
    for (int k = 0; k < SamplesPerPacket; ++k) {
        const int sample = k < six.size() ? six.at(k) : 0;
        if (sample & 0x80)
            topBits |= 1 << (2 * k);
        samples += static_cast<char>(sample & 0x7F);
        samples += static_cast<char>((sample >> 8) & 0x7F);
    }
    QByteArray body;
    body += static_cast<char>((sequence & 0x0F) | (last ? 0x40 : 0));
    body += static_cast<char>(topBits & 0x7F);
    body += static_cast<char>((topBits >> 7) & 0x1F);
    return frame(WaveReply, body + samples);
}

QList<QByteArray> Rd70SimDevice::waveBlock(unsigned char selector)
{
    // The end-of-transfer selector resets the block and sends nothing back.
    if (selector == EndOfTransfer) {
        m_block = 0;
        return {};
    }
    if (selector == FirstBlock)
        m_block = 0;
    else if (selector == SelectNext)
        ++m_block;
    else if (selector != SelectAgain)
        return {};

    // value() gives an empty record past the last one, so its first packet is flagged last and
    // carries zero samples.
    const QVector<int> samples = m_records.value(m_current).samples;
    const int first = m_block * SamplesPerBlock;
    QList<QByteArray> packets;
    // A block holds up to PacketsPerBlock packets and stops early at the packet holding the
    // record's last sample.
    for (int p = 0; p < PacketsPerBlock; ++p) {
        const int start = first + p * SamplesPerPacket;
        // The packet holding the record's last sample carries the last-block flag.
        const bool last = start + SamplesPerPacket >= samples.size();
        packets << wavePacket(p, last, samples.mid(start, SamplesPerPacket));
        if (last)
            break;
    }

    // m_blocksServed counts every block for the device's life, repeats included, so wrongSequence
    // nth 3 spoils the third block sent, whichever record it belongs to.
    ++m_blocksServed;
    bool spoil = m_wrongSequenceNth > 0 && m_blocksServed == m_wrongSequenceNth;
    // failWaveBlock matches by record index in time order and block number within it, and is used
    // up one request at a time.
    if (m_failTimes > 0 && m_current == m_failRecord && m_block == m_failBlock) {
        --m_failTimes;
        spoil = true;
    }
    if (spoil) {
        // The spoiled packet is the fourth, or the last when the block is shorter, and it carries
        // sequence bad + 1, so the host sees a skipped number; a two-packet block gets sequence 2
        // on its second packet.
        const int bad = qMin(SpoiledPacket, packets.size() - 1);
        const QVector<int> six = samples.mid(first + bad * SamplesPerPacket, SamplesPerPacket);
        packets[bad] = wavePacket(bad + 1, false, six);
        packets = packets.mid(0, bad + 1); // the monitor stops at the packet the host refuses
    }
    return packets;
}

// Counts every outgoing package per command and spoils at most one per call, flipping its
// checksum's lowest bit or putting the command byte there; corruptChecksum wins when both name the
// same package. Returns whether one was spoiled.
bool Rd70SimDevice::applyChecksumFaults(QList<QByteArray> &packages)
{
    for (int i = 0; i < packages.size(); ++i) {
        const int command = static_cast<unsigned char>(packages.at(i).at(0));
        const int sent = ++m_packagesSent[command];
        const unsigned char checksum = static_cast<unsigned char>(packages.at(i).back());
        unsigned char spoiled = checksum;
        if (m_corruptChecksum.reply == command && m_corruptChecksum.nth == sent)
            spoiled = (checksum ^ 0x01) & 0x7F;
        else if (m_headerForChecksum.reply == command && m_headerForChecksum.nth == sent)
            spoiled = static_cast<unsigned char>(command); // a header byte where the checksum is due
        if (spoiled == checksum)
            continue;
        packages[i][packages.at(i).size() - 1] = static_cast<char>(spoiled);
        // The host drops that package; the one after it shows the gap and the block ends there,
        // so nothing stale is left waiting for the host's retry of the block.
        if (command == WaveReply)
            packages = packages.mid(0, qMin(i + 2, packages.size()));
        return true;
    }
    return false;
}

void Rd70SimDevice::loadRecords()
{
    // Files that fail to read or parse are left out; the stable sort keeps records with equal
    // times in fileNames order.
    m_records.clear();
    for (const QString &name : image().fileNames()) {
        Record record;
        if (readRecord(name, &record))
            m_records << record;
    }
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const Record &a, const Record &b) { return a.time < b.time; });
}

bool Rd70SimDevice::readRecord(const QString &name, Record *record) const
{
    if (!name.startsWith(QLatin1String(RecordPrefix)))
        return false;
    // The name's fields are sent as they stand: read them without a time zone, so a time that
    // a local clock skips (daylight saving) is still a recording.
    const QString stamp = name.mid(int(qstrlen(RecordPrefix)));
    // The eight characters after the prefix are the date and the rest the clock; text that does
    // not parse gives an invalid time and the file is skipped.
    record->time = QDateTime(QDate::fromString(stamp.left(8), QLatin1String(RecordDateFormat)),
                             QTime::fromString(stamp.mid(8), QLatin1String(RecordClockFormat)), Qt::UTC);
    QByteArray content;
    if (!record->time.isValid() || !image().readFile(name, &content))
        return false;
    const QJsonObject root = QJsonDocument::fromJson(content).object();
    // Only file_ver 1 is read; a file that is not a JSON object yields 0 here and is skipped.
    if (root.value("file_ver").toInt() != 1)
        return false;
    // The heart rate is clamped to 0 through MaxSamples.
    record->heartRate = qBound(0, root.value("hr").toInt(), MaxSamples);
    for (const QJsonValue &code : root.value("analyse_rst").toArray())
        record->codes << code.toInt();
    const QByteArray raw = QByteArray::fromBase64(root.value("pt_lst").toString().toLatin1());
    // Samples are little-endian 16-bit pairs read as signed and clamped to 0 through 32767, so a
    // negative sample becomes 0; an odd trailing byte is dropped and at most MaxSamples are kept.
    for (int i = 0; i + 1 < raw.size() && record->samples.size() < MaxSamples; i += 2) {
        const int value = static_cast<unsigned char>(raw.at(i)) | static_cast<unsigned char>(raw.at(i + 1)) << 8;
        record->samples << qBound(0, static_cast<int>(static_cast<qint16>(value)), 32767);
    }
    // A file with no samples is not treated as a recording.
    return !record->samples.isEmpty();
}
