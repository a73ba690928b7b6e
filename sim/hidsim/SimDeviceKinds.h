#pragma once

#include <QString>

#include <memory>

class DeviceImage;
class SimDevice;

struct SimDeviceKind
{
    const char *name; // the "kind" of device.json
    unsigned short vendorId;
    unsigned short productId;
    const wchar_t *product; // product string of the enumeration
    std::unique_ptr<SimDevice> (*create)(const DeviceImage &image);
};

// The kinds of monitor the simulator can play.
class SimDeviceKinds
{
public:
    // Null for an unknown kind name.
    static const SimDeviceKind *find(const QString &name);
};
