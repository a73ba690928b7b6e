#pragma once

// The host side of the wire as the tests of the simulator see it: requests are built byte by
// byte here, with a bitwise CRC of their own, and moved through the hidapi calls.

#include <hidapi/hidapi.h>

#include <QByteArray>
#include <QString>

namespace simtest {

constexpr int FrameSize = 1152;
constexpr int ReplySize = 640;

// CRC-8, polynomial 0x07, computed bit by bit (the simulator uses a table).
inline quint8 crc8(const QByteArray &bytes)
{
    quint8 crc = 0;
    for (char c : bytes) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80) ? static_cast<quint8>((crc << 1) ^ 0x07) : static_cast<quint8>(crc << 1);
    }
    return crc;
}

inline QByteArray frame(int command, const QByteArray &name = QByteArray(), quint32 blockCount = 0)
{
    QByteArray bytes(FrameSize, '\0');
    bytes[0] = static_cast<char>(0xAC);
    bytes[1] = static_cast<char>(command);
    bytes.replace(15, name.size(), name);
    for (int i = 0; i < 4; ++i)
        bytes[35 + i] = static_cast<char>((blockCount >> (8 * i)) & 0xFF);
    bytes[FrameSize - 1] = static_cast<char>(crc8(bytes.left(FrameSize - 1)));
    return bytes;
}

inline quint32 u32At(const QByteArray &bytes, int offset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes.at(offset + i));
    return value;
}

class HostLink
{
public:
    explicit HostLink(hid_device *device = nullptr) : m_device(device) {}
    ~HostLink()
    {
        if (m_device)
            hid_close(m_device);
    }
    HostLink(const HostLink &) = delete;
    HostLink &operator=(const HostLink &) = delete;

    bool open() { return (m_device = hid_open(0xC25A, 0x330E, nullptr)) != nullptr; }
    void close()
    {
        if (m_device)
            hid_close(m_device);
        m_device = nullptr;
    }
    hid_device *device() const { return m_device; }

    // Sends the bytes as 65-byte reports; the number of reports, or -1 at the first failure.
    int send(const QByteArray &bytes)
    {
        int reports = 0;
        for (int offset = 0; offset < bytes.size(); offset += 64) {
            QByteArray report(65, '\0');
            const QByteArray piece = bytes.mid(offset, 64);
            report.replace(1, piece.size(), piece);
            if (hid_write(m_device, reinterpret_cast<const unsigned char *>(report.constData()), 65) != 65)
                return -1;
            ++reports;
        }
        return reports;
    }

    // Reads input reports until size bytes came or a read gives nothing.
    QByteArray receive(int size = ReplySize, int timeoutMs = 0)
    {
        QByteArray bytes;
        unsigned char report[64];
        while (bytes.size() < size) {
            const int n = hid_read_timeout(m_device, report, sizeof report, timeoutMs);
            if (n < 1)
                break;
            bytes.append(reinterpret_cast<const char *>(report), n);
        }
        return bytes;
    }

    QByteArray exchange(const QByteArray &request, int replySize = ReplySize)
    {
        if (send(request) < 0)
            return QByteArray();
        return receive(replySize);
    }

private:
    hid_device *m_device;
};

} // namespace simtest
