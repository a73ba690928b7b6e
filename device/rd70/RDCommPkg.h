#pragma once

#include "device/rd70/CommPkgBase.h"

#include <QByteArray>
#include <QSharedPointer>

#include <cstdint>

// One Damrik package: command byte, 7-bit payload and checksum.
class RDCommPkg : public CommPkgBase
{
public:
    RDCommPkg() = default;
    explicit RDCommPkg(uint8_t command) : command(command) {}

    // The payload byte at index, or 0 past the end (callers check the length first).
    uint8_t at(int index) const { return index < payload.size() ? uint8_t(payload.at(index)) : 0; }

    uint8_t command = 0;
    QByteArray payload;
    uint8_t checksum = 0;
};

using RDCommPkgPtr = QSharedPointer<RDCommPkg>;
