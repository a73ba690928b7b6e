/*
 * Builds a fixed-size request in a zero-filled byte array: start byte, command code, an optional
 * file name or name plus block count, and a CRC-8 over every byte in front of the checksum offset,
 * recomputed by each setter.
 */
#include "device/RequestFrame.h"

#include "device/Crc8.h"

#include <QtEndian>

#include <cstring>

using namespace DeviceProtocol;

RequestFrame::RequestFrame(Command command)
{
    bytes[StartOffset] = StartByte;
    setCommand(command);
}

void RequestFrame::setCommand(Command command)
{
    bytes[CommandOffset] = command;
    seal();
}

Command RequestFrame::command() const
{
    return Command(bytes[CommandOffset]);
}

bool RequestFrame::setFileName(const QString &name)
{
    const QByteArray latin = name.toLatin1();
    // A name of n Latin-1 bytes needs n + 1 bytes from FileNameOffset, the terminator included,
    // all in front of the checksum.
    if (FileNameOffset + latin.size() + 1 > CrcOffset)
        return false;
    std::memcpy(bytes.data() + FileNameOffset, latin.constData(), size_t(latin.size()));
    bytes[size_t(FileNameOffset + latin.size())] = 0;
    seal();
    return true;
}

bool RequestFrame::setLargeFile(const QString &name, quint32 blockCount)
{
    const QByteArray latin = name.toLatin1();
    if (latin.size() > LargeFileNameMax)
        return false;
    std::memcpy(bytes.data() + FileNameOffset, latin.constData(), size_t(latin.size()));
    // The block count goes out little-endian whatever the host's byte order.
    qToLittleEndian<quint32>(blockCount, bytes.data() + BlockCountOffset);
    seal();
    return true;
}

QByteArray RequestFrame::toByteArray() const
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), size());
}

void RequestFrame::seal()
{
    bytes[CrcOffset] = Crc8::compute(bytes.data(), CrcOffset);
}
