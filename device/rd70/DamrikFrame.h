#pragma once

#include "device/rd70/RDCommPkg.h"

#include <QByteArray>

#include <cstdint>

// Frame building and the reply tables of the Damrik protocol.

// (command + sum of payload) in 8 bits, low seven bits kept.
uint8_t checksumOf(uint8_t command, const QByteArray &payload);
RDCommPkg buildPackage(uint8_t command, const QByteArray &payload);
// command, payload, checksum: what goes to the transport.
QByteArray buildFrame(uint8_t command, const QByteArray &payload);

// Payload bytes of a reply; 0 for the variable-length reply; -1 when the byte is no reply header.
int payloadLength(uint8_t reply);
bool isReplyHeader(uint8_t byte);
// Whole frame size of a reply: > 0 fixed, 0 variable, < 0 not a reply.
int expectedReplySize(uint8_t reply);
// The reply paired with a request, 0 when the request has none.
uint8_t replyCommandFor(uint8_t request);
