#pragma once

#include "SimDevice.h"

#include <QHash>

// A handheld monitor of the Kelvo family: 1152-byte request frames with CRC-8, the 640-byte
// identify block, 640-byte replies, and one file cursor kept on the device.
class HandheldSimDevice : public SimDevice
{
public:
    enum Command : unsigned char
    {
        CmdDisconnect = 0x04,
        CmdPing = 0x06,
        CmdFileStart = 0x0B,
        CmdFileData = 0x0C,
        CmdFileEnd = 0x0D,
        CmdFileCount = 0x1B,
        CmdLargeStart = 0x1E,
        CmdLargeData = 0x1F,
        CmdLargeEnd = 0x20,
        CmdBranchCode = 0x21,
    };
    // Acknowledge codes at reply byte 1; the host only tells 0 from the rest.
    enum Ack : unsigned char
    {
        AckOk = 0,
        AckNoFile = 1,
        AckBadFrame = 2,
        AckNoOpenFile = 3,
        AckUnknownCommand = 4,
        AckBadBlockCount = 5,
    };

    static constexpr int FrameSize = 1152;
    static constexpr int IdentifySize = 640;
    static constexpr int ReplySize = 640;
    static constexpr unsigned char StartByte = 0xAC;
    static constexpr unsigned char IdentifyByte = 0x43;
    static constexpr int NameOffset = 15;    // device file name in a request frame
    static constexpr int LargeNameSize = 20; // large-file names carry no terminator: the block count follows
    static constexpr int BlockCountOffset = 35;
    static constexpr int PayloadOffset = 4; // of a reply; byte 1 is the acknowledge code
    static constexpr int FileChunk = 635;   // data bytes per file reply, from the payload offset
    static constexpr int LargeDataOffset = 5;
    static constexpr int MaxBlockCount = 256;

    explicit HandheldSimDevice(const DeviceImage &image);

    QList<QByteArray> receiveReport(const QByteArray &payload) override;

private:
    QByteArray answer(const QByteArray &request);
    QByteArray answerIdentify(const QByteArray &block) const;
    QByteArray answerFrame(const QByteArray &frame);
    QByteArray startFile(const QString &name);
    QByteArray nextFileChunk();
    QByteArray nextLargeBlock(quint32 blockCount);
    QByteArray branchCodeReply() const;
    static QByteArray reply(unsigned char command, unsigned char ack, int size = ReplySize);
    static void putU32(QByteArray &bytes, int offset, quint32 value);
    static quint32 u32At(const QByteArray &bytes, int offset);
    static QString nameAt(const QByteArray &frame, int maxLength);
    int keptReports(unsigned char command);
    // The acknowledge code faults.json puts in place of the command's work; AckOk for none.
    unsigned char nackCode(unsigned char command) const;

    QByteArray m_request;
    int m_expected = 0;
    // The device keeps the cursor between requests: data requests carry no offset.
    bool m_fileOpen = false;
    QByteArray m_file;
    int m_position = 0;
    QHash<int, int> m_replyCounts;
};
