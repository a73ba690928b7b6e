/*
 * Builds outgoing Damrik frames and answers questions about replies from two fixed tables: how
 * long each reply's payload is, and which reply belongs to which request. A frame is the command
 * byte, the payload, then a checksum. expectedReplySize adds 2 to the payload length, one byte for
 * the command and one for the checksum. Every lookup is a linear scan of a small table.
 */
#include "device/rd70/DamrikFrame.h"

#include "device/rd70/DamrikCommand.h"

namespace {

struct ReplyLength
{
    uint8_t reply;
    int payload;
};

// A payload of 0 here marks the reply whose length travels in the frame, though a reply with an
// empty payload also lists 0; expectedReplySize tells them apart by the command byte.
constexpr int Variable = 0;

constexpr ReplyLength replyLengths[] = {
    {0xE0, 5},  {0xE4, 18}, {0xE5, 16},       {0xE6, 15}, {0xE7, 18}, {0xE8, 15}, {0xE9, 3},
    {0xEA, 15}, {0xF0, 0},  {0xF1, 8},        {0xF2, 6},  {0xF3, 1},  {0xF4, 16}, {0xF5, 1},
    {0xF6, 1},  {0xF7, 1},  {0xF8, Variable}, {0xF9, 8},  {0xFA, 2},
};

struct RequestReply
{
    uint8_t request;
    uint8_t reply;
};

constexpr RequestReply replyPairs[] = {
    {0x80, 0xF0}, {0x81, 0xF1}, {0x82, 0xF2}, {0x83, 0xF3}, {0x84, 0xF4}, {0x85, 0xF5},
    {0x86, 0xF6}, {0x87, 0xF7}, {0x88, 0xF8}, {0x89, 0xF9}, {0x8A, 0xFA}, {0x90, 0xE0},
    {0x95, 0xE5}, {0x96, 0xE6}, {0x97, 0xE7}, {0x98, 0xE8}, {0x99, 0xE9},
};

} // namespace

uint8_t checksumOf(uint8_t command, const QByteArray &payload)
{
    uint8_t sum = command;
    // The sum wraps at 8 bits and is then cut to 7, so a checksum never has the command bit set:
    // command 0x80 with payload {0x05} gives 0x85 & 0x7F = 0x05.
    for (char byte : payload)
        sum = uint8_t(sum + uint8_t(byte));
    return sum & damrik::SevenBits;
}

RDCommPkg buildPackage(uint8_t command, const QByteArray &payload)
{
    RDCommPkg package(command);
    package.payload = payload;
    package.packageLength = payload.size() + 1;
    package.checksum = checksumOf(command, payload);
    return package;
}

QByteArray buildFrame(uint8_t command, const QByteArray &payload)
{
    QByteArray frame;
    frame.reserve(payload.size() + 2);
    frame.append(char(command));
    frame.append(payload);
    frame.append(char(checksumOf(command, payload)));
    return frame;
}

int payloadLength(uint8_t reply)
{
    for (const ReplyLength &entry : replyLengths) {
        if (entry.reply == reply)
            return entry.payload;
    }
    return -1;
}

bool isReplyHeader(uint8_t byte)
{
    return payloadLength(byte) >= 0;
}

int expectedReplySize(uint8_t reply)
{
    if (reply == damrik::VariableReply)
        return 0;
    const int length = payloadLength(reply);
    // A table entry of 16 payload bytes gives 16 + 2 = 18.
    return length < 0 ? -1 : length + 2;
}

uint8_t replyCommandFor(uint8_t request)
{
    for (const RequestReply &pair : replyPairs) {
        if (pair.request == request)
            return pair.reply;
    }
    // 0 is no reply header, so no parsed package can carry it as its command.
    return 0;
}
