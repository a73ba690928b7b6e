// Writes the seed inputs that no device image holds into OUTDIR/<target>/: for rd70packets,
// reply streams as the monitor sends them (every reply, a wave block, several replies in one
// read, zero padding of HID reports, noise, a bad checksum, a package cut short), each after
// its piece-size byte; for deviceinfo, dev.dat as the download writes it and devi.dat; for
// ecgrecordfile, a short record.

#include "device/rd70/DamrikCommand.h"
#include "device/rd70/DamrikFrame.h"
#include "device/rd70/WavePacketDecoder.h"
#include "records/DeviceInfo.h"
#include "records/EcgRecordFile.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

constexpr uint8_t AllReplies[] = {0xE0, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF0, 0xF1,
                                  0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA};

QByteArray payload(int length, int seed)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(char((seed * 31 + i * 7) & damrik::SevenBits));
    return bytes;
}

// Builds one framed reply whose payload is generated from seed. For the variable-length reply, the
// body is variableLength bytes preceded by a byte holding that count, and the frame's last byte is
// then overwritten with the checksum computed over the command and body alone.
QByteArray reply(uint8_t command, int seed, int variableLength = 6)
{
    if (command == damrik::VariableReply) {
        const QByteArray body = payload(variableLength, seed);
        QByteArray frame = buildFrame(command, QByteArray(1, char(body.size())) + body);
        // The length byte is not part of the checksum.
        frame[frame.size() - 1] = char(checksumOf(command, body));
        return frame;
    }
    return buildFrame(command, payload(payloadLength(command), seed));
}

// Builds PacketsPerBlock wave frames with sequence numbers 0 upward in the first payload byte.
// When lastBlock is set, the final frame of the block also carries bit 0x40.
QByteArray waveBlock(bool lastBlock)
{
    QByteArray stream;
    for (int sequence = 0; sequence < WavePacketDecoder::PacketsPerBlock; ++sequence) {
        QByteArray body = payload(WavePacketDecoder::PacketPayload, sequence);
        const bool last = lastBlock && sequence == WavePacketDecoder::PacketsPerBlock - 1;
        body[0] = char(sequence | (last ? 0x40 : 0));
        stream += buildFrame(damrik::WaveReply, body);
    }
    return stream;
}

// Each frame in its own 64-byte report, padded with zeros.
QByteArray inReports(const QByteArray &frames)
{
    QByteArray stream = frames;
    // Pads the stream up to the next multiple of 64. For example, 70 bytes get 58 zeros and become
    // 128. The outer % 64 keeps an exact multiple such as 64 from gaining a whole empty report.
    stream.append(QByteArray((64 - stream.size() % 64) % 64, '\0'));
    return stream;
}

bool write(const QDir &dir, const QString &name, const QByteArray &content)
{
    QFile file(dir.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The piece size is stored as pieceSize - 1 in the leading byte, so 64 becomes 63 and 1 becomes 0.
bool write(const QDir &dir, const QString &name, int pieceSize, const QByteArray &stream)
{
    return write(dir, name, char(pieceSize - 1) + stream);
}

bool writeRd70Streams(const QDir &dir)
{
    // Results are combined with &=, not &&, so every remaining seed is still written after one
    // write fails.
    bool ok = true;
    QByteArray all;
    for (uint8_t command : AllReplies) {
        const QByteArray frame = reply(command, command);
        // Each name is the command in hex, for example reply_e0, and each reply sits alone in
        // padded 64-byte reports. The same frames are then joined into one stream for the bytewise
        // and seven-byte cases.
        ok &= write(dir, QStringLiteral("reply_%1").arg(uint(command), 2, 16), 64, inReports(frame));
        all += frame;
    }
    ok &= write(dir, QStringLiteral("all_bytewise"), 1, all);
    ok &= write(dir, QStringLiteral("all_in_sevens"), 7, all);
    ok &= write(dir, QStringLiteral("wave_block"), 64, waveBlock(false));
    ok &= write(dir, QStringLiteral("wave_last_block_split"), 17, waveBlock(true));
    ok &= write(dir, QStringLiteral("variable_empty"), 64, reply(damrik::VariableReply, 3, 0));
    ok &= write(dir, QStringLiteral("variable_long"), 64, inReports(reply(damrik::VariableReply, 5, 100)));

    const QByteArray info = reply(damrik::RecordInfoReply, 9);
    QByteArray badSum = info;
    // Flipping the lowest bit of the last byte spoils the checksum. An intact copy follows, so the
    // stream holds a rejected package and then a good one.
    badSum[badSum.size() - 1] = char(badSum.at(badSum.size() - 1) ^ 0x01);
    ok &= write(dir, QStringLiteral("bad_checksum_then_good"), 64, badSum + info);
    // The next package's header where the checksum should be: a package cut on the wire.
    ok &= write(dir, QStringLiteral("cut_short"), 64, info.left(info.size() - 2) + reply(damrik::PingReply, 1));
    // Stray bytes come before and between two valid replies, read in 5-byte pieces.
    ok &= write(dir, QStringLiteral("noise_between"), 5,
                QByteArray("\x01\x7f\x00", 3) + reply(damrik::IdentityReply, 2) + QByteArray("\x80\x81", 2) +
                    reply(damrik::VersionsReply, 4));
    return ok;
}

bool writeDeviceFiles(const QDir &dir)
{
    DeviceInfo info;
    info.hwMajor = 19;
    info.hwMinor = 1;
    info.bootloaderVer = 0x0102;
    info.sn = "KZ1900000042";
    info.hardwareVer = 3;
    info.appVer = 0x01020304;
    info.languageVer = 2;
    info.agreementVer = 1;
    DeviceInfo fullSerial = info;
    fullSerial.sn = "ABCDEFGHIJKLM";
    const QByteArray device = DeviceInfo::deviceFileBytes(info, QStringLiteral("13050001"));
    // Unlike the rd70 writer, && stops at the first failed file. The CRLF variant drops the
    // content's last byte and ends with "\r\n". The full-serial variant has a longer serial and an
    // empty branch code.
    return write(dir, QStringLiteral("dev.dat"), device) &&
           write(dir, QStringLiteral("dev_crlf.dat"), device.left(device.size() - 1) + "\r\n") &&
           write(dir, QStringLiteral("dev_full_serial.dat"), DeviceInfo::deviceFileBytes(fullSerial, QString())) &&
           write(dir, QStringLiteral("devi.dat"), info.toBytes());
}

bool writeEcgRecord(const QDir &dir)
{
    // Besides values around 16384, the samples include -1 and 0.
    const QVector<qint16> samples{16384, 16390, 16500, 17200, 15000, 16384, -1, 0};
    return writeEcgRecordFile(dir.filePath(QStringLiteral("record_ecg_20250101120000")), 72, {1, 5}, samples);
}

bool ensureDir(const QDir &root, const QString &name, QDir *dir)
{
    *dir = QDir(root.filePath(name));
    return root.mkpath(name);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const QDir root(QFile::decodeName(argv[1]));
    QDir rd70, device, ecgRecord;
    // The chain stops at the first failure, so later folders are neither created nor filled. Exit
    // code 1 signals a write failure and 2 a wrong argument count.
    const bool ok = ensureDir(root, QStringLiteral("rd70packets"), &rd70) && writeRd70Streams(rd70) &&
                    ensureDir(root, QStringLiteral("deviceinfo"), &device) && writeDeviceFiles(device) &&
                    ensureDir(root, QStringLiteral("ecgrecordfile"), &ecgRecord) && writeEcgRecord(ecgRecord);
    if (!ok)
        std::fprintf(stderr, "%s: cannot write the seeds\n", argv[0]);
    return ok ? 0 : 1;
}
