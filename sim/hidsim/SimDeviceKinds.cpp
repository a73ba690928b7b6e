/*
 * Holds the fixed table of monitor kinds, each with its name, vendor and product ids, product
 * string and a factory that builds its device side, and finds a kind by name.
 */
#include "SimDeviceKinds.h"

#include "HandheldSimDevice.h"
#include "Rd70SimDevice.h"

#include <iterator>

namespace {
template <typename Device> std::unique_ptr<SimDevice> makeDevice(const DeviceImage &image)
{
    return std::make_unique<Device>(image);
}

const SimDeviceKind kinds[] = {
    {"handheld", 0xC25A, 0x330E, L"Kelvo handheld monitor (simulated)", &makeDevice<HandheldSimDevice>},
    {"rd70", 0x4444, 0x5555, L"RD70 monitor (simulated)", &makeDevice<Rd70SimDevice>},
};
} // namespace

const SimDeviceKind *SimDeviceKinds::find(const QString &name)
{
    for (const SimDeviceKind &kind : kinds) {
        // An exact, case-sensitive match, and the first entry that matches wins.
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}
