#pragma once

#include "device/rd70/RDCommPkg.h"

#include <QVector>

// Turns the wave packets of one block into samples. A packet carries a sequence number,
// a last-block flag, six samples whose low bytes lost their top bit on the 7-bit wire, and
// the lost bits gathered in two bytes up front.
class WavePacketDecoder
{
public:
    static constexpr int PacketsPerBlock = 10;
    static constexpr int SamplesPerPacket = 6;
    static constexpr int PacketPayload = 15;

    explicit WavePacketDecoder(QVector<qint16> &samples) : samples(samples) {}

    // true while more packets of the block are due.
    bool accept(const RDCommPkgPtr &package);

    bool hasError() const { return error; }
    bool isLast() const { return last; }

private:
    QVector<qint16> &samples;
    int expectedSequence = 0;
    bool error = false;
    bool last = false;
};
