#pragma once

#include "device/rd70/RDCommPkg.h"

#include <QByteArray>
#include <QStringList>

// Cuts reply packages out of the byte stream read from the monitor. Bytes arrive in HID
// report sized pieces that split packages anywhere and carry zero padding, so the parser
// keeps what it has not used for the next call.
class RDCommPkgParser
{
public:
    virtual ~RDCommPkgParser() = default;

    // A complete package, an incomplete one whose header was the last byte seen (look at
    // isComplete), or null when more bytes are needed or a package was dropped.
    RDCommPkgPtr parse(const QByteArray &newBytes);
    // Forgets everything, buffered bytes too.
    void reset();
    // Starts seeking a header again but keeps the bytes not used yet.
    void restart();

    // What parse() noticed since the last call (a package cut short on the wire), for the caller
    // to log; the parser writes no log of its own.
    QStringList takeNotices();

    int bufferedSize() const { return buffer.size(); }
    // Bytes left behind a dropped package; they may hold whole packages already.
    bool hasUnparsedBytes() const { return state == SeekingHeader && !buffer.isEmpty(); }

private:
    enum State
    {
        SeekingHeader = 0,
        ReadingBody = 1
    };

    RDCommPkgPtr readBody();

    QByteArray buffer;
    int state = SeekingHeader;
    RDCommPkgPtr current;
    QStringList notices;
};
