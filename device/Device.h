#pragma once

#include "device/hid/IComm.h"

#include <QMutex>
#include <QSharedPointer>

// Base of the packet-protocol engines: owns the transport and the command mutex that keeps
// one exchange at a time on the wire, whichever thread asks.
class Device
{
public:
    explicit Device(QSharedPointer<IComm> transport);
    virtual ~Device();

    Device(const Device &) = delete;
    Device &operator=(const Device &) = delete;

    virtual bool open();
    virtual bool isOpen();
    virtual bool close();

    // Wait for a running exchange to end before touching the transport.
    bool lockedClose();
    bool lockedIsOpen();

protected:
    QSharedPointer<IComm> transport;
    QMutex commandMutex;
    QMutex stateMutex;
    int flags = 0;
};
