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
    // ASCII, up to the first zero byte. Only the first 13 bytes are the serial number (dev.dat
    // and the record store keep those); bytes 18 and 19 are the hardware version.
    char serialNumber[16];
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
// The serial number: the first 13 bytes of the field up to the first zero byte, read as the
// device file and the record store read it, so that folders and rows carry one name.
QString serialText(const DEVINFO &info);
// Whether the serial number ends within its 13 bytes. One that fills them has no end the record
// can show (the bytes after it are the hardware version): such a monitor is refused.
bool hasWholeSerial(const DEVINFO &info);
// Writes text (Latin-1, at most 13 bytes) to the start of the serial field followed by a zero
// byte when it fits.
void setSerialText(DEVINFO &info, const QString &text);
} // namespace DevInfo

// Registers DEVINFO (under that name) for queued signals across threads. Safe to call often.
void registerDeviceMetaTypes();
