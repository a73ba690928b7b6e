#pragma once

#include <cstdint>

// Command bytes of the Damrik packet protocol. Requests and replies always have the top bit
// set; everything else on the wire is 7-bit.
namespace damrik {
enum Command : uint8_t
{
    Ping = 0x80,
    ReadIdentity = 0x81,
    ReadVersions = 0x82,
    SetTime = 0x83,
    ReadStorage = 0x90,
    ReadRecordInfo = 0x95,
    ReadWaveBlock = 0x96,

    StorageReply = 0xE0,
    RecordInfoReply = 0xE5,
    WaveReply = 0xE6,
    PingReply = 0xF0,
    IdentityReply = 0xF1,
    VersionsReply = 0xF2,
    SetTimeReply = 0xF3,
    // The only reply whose payload length travels in the frame, right after the command.
    VariableReply = 0xF8,
};

// Selectors of the storage, record header and wave block requests.
namespace selector {
constexpr uint8_t Next = 1;
constexpr uint8_t Again = 2;
constexpr uint8_t First = 3;
constexpr uint8_t FirstBlock = 0;
constexpr uint8_t StorageEcg = 3;
// Tells the monitor the wave transfer is over; it sends no reply to this one.
constexpr uint8_t EndOfTransfer = 0x7E;
} // namespace selector

constexpr uint8_t CommandBit = 0x80;
constexpr uint8_t SevenBits = 0x7F;
constexpr int GroupShift = 128; // wide values travel in 7-bit groups, low group first
} // namespace damrik
