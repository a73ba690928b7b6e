#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// The 30-byte identity record a handheld monitor answers to the identify block. Kept byte for
// byte: it is passed in signals and stored at the head of "dev.dat" as it came.
struct DEVINFO
{
    unsigned char deviceType; // the model code
    unsigned char reserved1[4];
    char serialNumber[16]; // ASCII, up to the first zero byte
    unsigned char swMinor;
    unsigned char swMajor;
    unsigned char reserved2[7];
};
static_assert(sizeof(DEVINFO) == 30, "DEVINFO is a 30-byte wire record");

Q_DECLARE_METATYPE(DEVINFO)

namespace DevInfo {
constexpr int Size = 30;

DEVINFO zeroed();
// The record from its 30 wire bytes; bytes must hold at least 30.
DEVINFO fromBytes(const unsigned char *bytes);
QByteArray toBytes(const DEVINFO &info);
// The serial field up to its first zero byte (all 16 bytes when none).
QString serialText(const DEVINFO &info);
// Writes text (Latin-1) to the start of the serial field followed by a zero byte when it fits.
void setSerialText(DEVINFO &info, const QString &text);
} // namespace DevInfo

// Registers DEVINFO (under that name) for queued signals across threads. Safe to call often.
void registerDeviceMetaTypes();
