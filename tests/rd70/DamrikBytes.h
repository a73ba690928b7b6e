#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QVector>

#include <initializer_list>

// Byte builders for Damrik fixtures, written independently of the production encoder side so
// a test compares against the wire layout itself.
namespace fixture {

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(char(value));
    return out;
}

inline QByteArray frame(int command, const QByteArray &payload)
{
    int sum = command;
    for (char byte : payload)
        sum += uint8_t(byte);
    return char(command) + payload + char(sum & 0x7F);
}

inline QByteArray group14(int value)
{
    return bytes({value & 0x7F, (value >> 7) & 0x7F});
}

inline QByteArray recordHeader(const QDateTime &time, int heartRate, const QList<int> &codes, int sampleCount)
{
    QByteArray payload = bytes({time.date().year() - 2000, time.date().month(), time.date().day(), time.time().hour(),
                                time.time().minute(), time.time().second()});
    payload += group14(heartRate);
    for (int i = 0; i < 6; ++i)
        payload.append(char(i < codes.size() ? codes.at(i) : 0));
    payload += group14(sampleCount);
    return frame(0xE5, payload);
}

// One wave packet: sequence number, last flag, six samples (0..32767) on the 7-bit wire.
inline QByteArray wavePacket(int sequence, bool last, const QVector<int> &six)
{
    int topBits = 0;
    QByteArray body;
    for (int k = 0; k < 6; ++k) {
        const int sample = k < six.size() ? six.at(k) : 0;
        if (sample & 0x80)
            topBits |= 1 << (2 * k);
        body.append(char(sample & 0x7F));
        body.append(char((sample >> 8) & 0x7F));
    }
    QByteArray payload = bytes({sequence | (last ? 0x40 : 0), topBits & 0x7F, (topBits >> 7) & 0x1F});
    return frame(0xE6, payload + body);
}

// A wave block of ten packets (fewer when last falls earlier) starting at sample index first.
inline QByteArray waveBlock(const QVector<int> &samples, int first, int lastPacket = -1)
{
    QByteArray out;
    for (int p = 0; p < 10; ++p) {
        const bool last = p == lastPacket;
        out += wavePacket(p, last, samples.mid(first + p * 6, 6));
        if (last)
            break;
    }
    return out;
}

} // namespace fixture
