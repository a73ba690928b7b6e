#pragma once

#include "common/utility/Outcome.h"

#include <QByteArray>

// A byte transport to one monitor. The protocol engines talk only to this, so they run
// the same over USB HID, the simulator library or a scripted double in the tests.
class IComm
{
public:
    virtual ~IComm() = default;

    // false when already open or when the device cannot be opened.
    virtual bool open() = 0;
    virtual bool isOpen() const = 0;
    // false when there was nothing to close.
    virtual bool close() = 0;
    // Up to size bytes; empty on time-out and on error (errors are logged by the transport).
    virtual QByteArray read(int size, int timeoutMs) = 0;
    // The number of bytes that went out; 0 on failure.
    virtual int write(const QByteArray &data) = 0;
    // How the last read or write ended: Ok, TimeOut (nothing came in time) or Io (the link
    // failed: a pulled cable). A transport that cannot tell says Ok.
    virtual Outcome::Status lastStatus() const { return Outcome::Status::Ok; }
    virtual bool isSameDevice(const IComm &other) const = 0;
};
