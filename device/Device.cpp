/*
 * Forwards open, close and isOpen to the shared transport, answering false when there is none. The
 * locked variants hold the command mutex, so they wait for any running exchange to end.
 */
#include "device/Device.h"

Device::Device(QSharedPointer<IComm> transport) : transport(std::move(transport)) {}

Device::~Device() = default;

bool Device::open()
{
    return transport && transport->open();
}

bool Device::isOpen()
{
    return transport && transport->isOpen();
}

bool Device::close()
{
    // Reports true whenever a transport exists, whatever its close did.
    if (!transport)
        return false;
    transport->close();
    return true;
}

bool Device::lockedClose()
{
    QMutexLocker locker(&commandMutex);
    return close();
}

bool Device::lockedIsOpen()
{
    QMutexLocker locker(&commandMutex);
    return isOpen();
}
