#pragma once

#include <QtGlobal>

// The handheld monitors' command protocol: fixed-size request frames with a CRC-8 in the
// last byte, fixed-size replies carrying an acknowledge code and a payload.
namespace DeviceProtocol {

constexpr unsigned short VendorId = 0xC25A;
constexpr unsigned short ProductId = 0x330E;

// Output reports carry a report id in front of 64 data bytes; input reports are 64 bytes.
constexpr int ReportDataSize = 64;
constexpr int OutputReportSize = ReportDataSize + 1;

constexpr int RequestSize = 1152;
constexpr int ReplySize = 640;

enum Command : quint8
{
    CMD_DISCONNECT = 0x04,
    CMD_PING = 0x06,
    CMD_FILE_START = 0x0B,
    CMD_FILE_DATA = 0x0C,
    CMD_FILE_END = 0x0D,
    CMD_FILE_COUNT = 0x1B,
    CMD_LARGE_START = 0x1E,
    CMD_LARGE_DATA = 0x1F,
    CMD_LARGE_END = 0x20,
    CMD_BRANCH_CODE = 0x21,
};

// Request frame layout.
constexpr quint8 StartByte = 0xAC;
constexpr int StartOffset = 0;
constexpr int CommandOffset = 1;
constexpr int FileNameOffset = 15;
constexpr int LargeFileNameMax = 20; // the block count follows the name without a terminator
constexpr int BlockCountOffset = 35;
constexpr int CrcOffset = RequestSize - 1;

// Reply frame layout.
constexpr quint8 ACKCMD_OK = 0;
constexpr int AckOffset = 1;
constexpr int PayloadOffset = 4;
// A data reply has room for 636 payload bytes but the device fills only 635 of them.
constexpr int FileChunkSize = 635;
constexpr int LargeDataOffset = 5;

// The identify exchange is not a frame: 640 bytes of 'C'.
constexpr quint8 IdentifyByte = 0x43;
constexpr int IdentifySize = 640;

constexpr int DefaultReadTimeoutMs = 1000;
// The device counts its files before answering.
constexpr int FileCountTimeoutMs = 15000;
constexpr int LargeBlockCount = 10;
// A sanity bound for the reply buffer of one large-file exchange (640 KB).
constexpr int MaxLargeBlockCount = 1024;

} // namespace DeviceProtocol
