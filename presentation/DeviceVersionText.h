#pragma once

#include "records/DeviceInfo.h"

#include <QString>

// The software version of a stored device as the device panel shows it: "V%1.%2" from the major
// and minor version of the identity record, "V%1.%2.%3" for an RD70 (whose three-part version
// fills the bytes from the major one down).
class DeviceVersionText
{
public:
    static QString text(const DeviceInfo &info);
};
