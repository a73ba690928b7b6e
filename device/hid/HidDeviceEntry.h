#pragma once

#include <QByteArray>
#include <QList>

// One HID device found by enumeration. The path carries a terminating zero byte so it can be
// handed to the C library as it stands.
struct HidDeviceEntry
{
    int vendorId = 0;
    int productId = 0;
    QByteArray path;
};

using HidDeviceEntryList = QList<HidDeviceEntry>;
