#include "device/hid/HIDComm.h"

#include "common/utility/LogHelper.h"
#include "device/hid/HidApi.h"
#include "device/hid/HidPathRegistry.h"

#include <QVarLengthArray>

namespace {

void logHidError(hid_device *handle)
{
    LogSingleton()->writeLog(QStringLiteral("hid,") + HidApi::instance().error(handle));
}

} // namespace

HIDComm::HIDComm(int vendorId, int productId, const QByteArray &path)
    : vendorId(vendorId), productId(productId), path(path)
{
}

HIDComm::~HIDComm()
{
    // Closing is the owner's job; a handle still open here points at a missed close. It is
    // closed all the same, or the held path would keep the monitor from ever being opened again.
    if (handle) {
        LogSingleton()->writeLog(QStringLiteral("not closed"));
        HIDComm::close();
    }
}

HidDeviceEntryList HIDComm::enumerate(int vendorId, int productId)
{
    HidDeviceEntryList entries;
    HidApi &hid = HidApi::instance();
    hid_device_info *chain = hid.enumerate(ushort(vendorId), ushort(productId));
    for (hid_device_info *element = chain; element; element = element->next) {
        HidDeviceEntry entry;
        entry.vendorId = vendorId;
        entry.productId = productId;
        entry.path = QByteArray(element->path ? element->path : "");
        entry.path.append('\0');
        entries.append(entry);
    }
    if (chain)
        hid.freeEnumeration(chain);
    return entries;
}

bool HIDComm::open()
{
    if (handle)
        return false;
    // hidraw lets a second open of the same device succeed, so ownership is kept here.
    if (!HidPathRegistry::instance().claim(path))
        return false;
    // A failed open is reported, with the library's reason, by openPath itself.
    handle = HidApi::instance().openPath(path);
    if (!handle) {
        HidPathRegistry::instance().release(path);
        return false;
    }
    return true;
}

bool HIDComm::isOpen() const
{
    return handle != nullptr;
}

bool HIDComm::close()
{
    if (!isOpen())
        return false;
    HidApi::instance().close(handle);
    handle = nullptr;
    HidPathRegistry::instance().release(path);
    return true;
}

QByteArray HIDComm::read(int size, int timeoutMs)
{
    if (!handle || size <= 0) {
        status = handle ? Outcome::Status::Ok : Outcome::Status::Io;
        return {};
    }
    QVarLengthArray<unsigned char, 64> buffer(size);
    const int count = HidApi::instance().readTimeout(handle, buffer.data(), size_t(size), timeoutMs);
    if (count < 0) {
        logHidError(handle);
        status = Outcome::Status::Io;
        return {};
    }
    status = count == 0 ? Outcome::Status::TimeOut : Outcome::Status::Ok;
    return QByteArray(reinterpret_cast<const char *>(buffer.constData()), qMin(count, size));
}

int HIDComm::write(const QByteArray &data)
{
    if (!handle) {
        status = Outcome::Status::Io;
        return 0;
    }
    const int count = HidApi::instance().write(handle, reinterpret_cast<const unsigned char *>(data.constData()),
                                               size_t(data.size()));
    if (count < 0) {
        logHidError(handle);
        status = Outcome::Status::Io;
        return 0;
    }
    status = Outcome::Status::Ok;
    return count;
}

bool HIDComm::isSameDevice(const IComm &other) const
{
    const auto *hid = dynamic_cast<const HIDComm *>(&other);
    return hid && hid->vendorId == vendorId && hid->productId == productId && hid->path == path;
}
