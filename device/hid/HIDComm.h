#pragma once

#include "device/hid/HidDeviceEntry.h"
#include "device/hid/IComm.h"

#include <QByteArray>

struct hid_device_;
typedef struct hid_device_ hid_device;

// IComm over one USB HID device path. Nothing is opened at construction; a path this program
// already holds is refused, so a monitor is never adopted twice.
class HIDComm : public IComm
{
public:
    HIDComm(int vendorId, int productId, const QByteArray &path);
    ~HIDComm() override;

    HIDComm(const HIDComm &) = delete;
    HIDComm &operator=(const HIDComm &) = delete;

    // Every attached device with these ids, in enumeration order; each path ends with one zero byte.
    static HidDeviceEntryList enumerate(int vendorId, int productId);

    bool open() override;
    bool isOpen() const override;
    bool close() override;
    QByteArray read(int size, int timeoutMs) override;
    int write(const QByteArray &data) override;
    bool isSameDevice(const IComm &other) const override;
    Outcome::Status lastStatus() const override { return status; }

    int getVendorId() const { return vendorId; }
    int getProductId() const { return productId; }
    QByteArray getPath() const { return path; }

protected:
    hid_device *handle = nullptr;
    int vendorId = 0;
    int productId = 0;
    QByteArray path;
    Outcome::Status status = Outcome::Status::Ok;
};
