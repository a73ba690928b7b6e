// hidapi's C interface, played by simulated monitors. Signatures are those of the installed
// hidapi header, so the program can load this library in place of the real one.
#include "DeviceImage.h"
#include "SimDeviceKinds.h"
#include "SimMonitor.h"
#include "SimRegistry.h"

#include <hidapi/hidapi.h>

#include <QString>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {
// hid_error(NULL) describes the last failure of this thread that had no handle to keep it.
// Static TLS (initial-exec), though the library is loaded with dlopen: the leak checker of gcc 12
// misreads dynamic TLS blocks on glibc 2.36 and crashes at exit.
thread_local std::wstring lastError __attribute__((tls_model("initial-exec")));
// hid_error returns this when nothing is stored, so a caller never receives an empty string.
const wchar_t *const NoError = L"Success";

// Converts to a wide string once, so hid_error can hand out a pointer into storage that lives
// until the next error of this thread.
void setLastError(const QString &text)
{
    lastError = text.toStdWString();
}

// The copy is malloc'd with its terminator so hid_free_enumeration can release it with free; if
// allocation fails the field is left null.
wchar_t *copyWide(const std::wstring &text)
{
    auto *copy = static_cast<wchar_t *>(std::malloc((text.size() + 1) * sizeof(wchar_t)));
    if (copy)
        std::wmemcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// Copies one byte past size(): QByteArray data is zero-terminated, so the terminator comes along.
char *copyNarrow(const QByteArray &text)
{
    auto *copy = static_cast<char *>(std::malloc(static_cast<size_t>(text.size()) + 1));
    if (copy)
        std::memcpy(copy, text.constData(), static_cast<size_t>(text.size()) + 1);
    return copy;
}

// A zero id matches any, as in hidapi; an image whose kind is not registered never matches, so it
// is neither listed nor opened.
bool matches(const DeviceImage &image, unsigned short vendorId, unsigned short productId)
{
    const SimDeviceKind *kind = SimDeviceKinds::find(image.kind());
    return kind && (vendorId == 0 || vendorId == kind->vendorId) && (productId == 0 || productId == kind->productId);
}

// At most maxlen wide characters are copied and the last is forced to a terminator, so a long
// string comes back cut rather than unterminated. A null buffer or maxlen 0 fails with -1 without
// storing any error.
int copyString(const std::wstring &text, wchar_t *out, size_t maxlen)
{
    if (!out || maxlen == 0)
        return -1;
    std::wcsncpy(out, text.c_str(), maxlen);
    out[maxlen - 1] = L'\0';
    return 0;
}

// The message goes where hid_error looks: on the handle when there is one, otherwise in this
// thread's last error.
int unsupported(hid_device *dev)
{
    if (dev)
        dev->error = L"Not supported by the simulated monitors.";
    else
        lastError = L"Not supported by the simulated monitors.";
    return -1;
}
} // namespace

extern "C" {

int HID_API_EXPORT HID_API_CALL hid_init(void)
{
    // Clears only the calling thread's error; other threads keep theirs.
    lastError.clear();
    return 0;
}

int HID_API_EXPORT HID_API_CALL hid_exit(void)
{
    return 0;
}

struct hid_device_info HID_API_EXPORT *HID_API_CALL hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    QString error;
    // tail points at the link still to fill, so devices are appended in registry order without
    // walking the list.
    struct hid_device_info *head = nullptr;
    struct hid_device_info **tail = &head;
    // attachedImages may describe skipped folders in error while still returning the rest, so
    // enumeration goes on and the message is stored after the loop.
    for (const DeviceImage &image : SimRegistry::instance().attachedImages(&error)) {
        if (!matches(image, vendor_id, product_id))
            continue;
        const SimDeviceKind *kind = SimDeviceKinds::find(image.kind());
        auto *info = static_cast<struct hid_device_info *>(std::calloc(1, sizeof(struct hid_device_info)));
        // If an allocation fails, the devices listed so far are returned.
        if (!info)
            break;
        // The path is the image folder, the same text hid_open_path hands back to the registry.
        info->path = copyNarrow(image.folder().toLocal8Bit());
        info->vendor_id = kind->vendorId;
        info->product_id = kind->productId;
        info->serial_number = copyWide(image.serial().toStdWString());
        info->release_number = 0x0100;
        info->manufacturer_string = copyWide(L"Kelvo");
        info->product_string = copyWide(kind->product);
        info->usage_page = 0xFF00;
        info->usage = 0x01;
        info->interface_number = 0;
        info->bus_type = HID_API_BUS_USB;
        *tail = info;
        tail = &info->next;
    }
    // Stored only when something was skipped, so an enumeration that skipped nothing leaves an
    // earlier message in place.
    if (!error.isEmpty())
        setLastError(error);
    return head;
}

void HID_API_EXPORT HID_API_CALL hid_free_enumeration(struct hid_device_info *devs)
{
    // Frees every string copyWide or copyNarrow made, then the node itself, walking next links
    // until null.
    while (devs) {
        struct hid_device_info *next = devs->next;
        std::free(devs->path);
        std::free(devs->serial_number);
        std::free(devs->manufacturer_string);
        std::free(devs->product_string);
        std::free(devs);
        devs = next;
    }
}

HID_API_EXPORT hid_device *HID_API_CALL hid_open(unsigned short vendor_id, unsigned short product_id,
                                                 const wchar_t *serial_number)
{
    // Like hidapi: the first matching monitor is opened, or the open fails; the next match is
    // not tried.
    QString error;
    for (const DeviceImage &image : SimRegistry::instance().attachedImages(&error)) {
        if (!matches(image, vendor_id, product_id))
            continue;
        // A null serial accepts any monitor; otherwise the whole serial must be equal.
        if (serial_number && image.serial().toStdWString() != serial_number)
            continue;
        // On a failed open the registry's message becomes this thread's last error and null is
        // returned without trying later images.
        hid_device *dev = SimRegistry::instance().open(image.folder(), &error);
        if (!dev)
            setLastError(error);
        return dev;
    }
    // Ids are shown as four lowercase hex digits: vendor 0x1A2B appears as 1a2b.
    QString text = QStringLiteral("No simulated monitor matches %1:%2 (KELVO_SIM_DEVICES).")
                       .arg(vendor_id, 4, 16, QLatin1Char('0'))
                       .arg(product_id, 4, 16, QLatin1Char('0'));
    if (!error.isEmpty())
        text += QStringLiteral(" Skipped: ") + error;
    setLastError(text);
    return nullptr;
}

HID_API_EXPORT hid_device *HID_API_CALL hid_open_path(const char *path)
{
    if (!path) {
        lastError = L"No path given.";
        return nullptr;
    }
    QString error;
    // Any path goes to the registry as a folder name, decoded with the local 8-bit encoding
    // hid_enumerate used to build it.
    hid_device *dev = SimRegistry::instance().open(QString::fromLocal8Bit(path), &error);
    if (!dev)
        setLastError(error);
    return dev;
}

int HID_API_EXPORT HID_API_CALL hid_write(hid_device *dev, const unsigned char *data, size_t length)
{
    if (!dev)
        return -1;
    // The handle's monitor does the write and returns the result hidapi callers receive.
    return dev->monitor->write(dev, data, length);
}

int HID_API_EXPORT HID_API_CALL hid_read_timeout(hid_device *dev, unsigned char *data, size_t length, int milliseconds)
{
    if (!dev)
        return -1;
    return dev->monitor->read(dev, data, length, milliseconds);
}

int HID_API_EXPORT HID_API_CALL hid_read(hid_device *dev, unsigned char *data, size_t length)
{
    // A timeout of -1 is hidapi's blocking read, passed on to the monitor unchanged.
    return hid_read_timeout(dev, data, length, -1);
}

int HID_API_EXPORT HID_API_CALL hid_set_nonblocking(hid_device *dev, int nonblock)
{
    // The mode is ignored; reads follow only the timeout each call passes.
    Q_UNUSED(nonblock)
    return dev ? 0 : -1;
}

int HID_API_EXPORT HID_API_CALL hid_send_feature_report(hid_device *dev, const unsigned char *, size_t)
{
    return unsupported(dev);
}

int HID_API_EXPORT HID_API_CALL hid_get_feature_report(hid_device *dev, unsigned char *, size_t)
{
    return unsupported(dev);
}

int HID_API_EXPORT HID_API_CALL hid_get_input_report(hid_device *dev, unsigned char *, size_t)
{
    return unsupported(dev);
}

void HID_API_EXPORT HID_API_CALL hid_close(hid_device *dev)
{
    if (dev)
        SimRegistry::instance().close(dev);
}

int HID_API_EXPORT_CALL hid_get_manufacturer_string(hid_device *dev, wchar_t *string, size_t maxlen)
{
    return dev ? copyString(L"Kelvo", string, maxlen) : -1;
}

int HID_API_EXPORT_CALL hid_get_product_string(hid_device *dev, wchar_t *string, size_t maxlen)
{
    // The product string comes from the kind registered for the monitor, not from the image.
    return dev ? copyString(dev->monitor->kind().product, string, maxlen) : -1;
}

int HID_API_EXPORT_CALL hid_get_serial_number_string(hid_device *dev, wchar_t *string, size_t maxlen)
{
    return dev ? copyString(dev->monitor->image().serial().toStdWString(), string, maxlen) : -1;
}

struct hid_device_info HID_API_EXPORT *HID_API_CALL hid_get_device_info(hid_device *dev)
{
    // Always null, with the unsupported message stored on the handle or the thread.
    unsupported(dev);
    return nullptr;
}

int HID_API_EXPORT_CALL hid_get_indexed_string(hid_device *dev, int, wchar_t *, size_t)
{
    return unsupported(dev);
}

HID_API_EXPORT const wchar_t *HID_API_CALL hid_error(hid_device *dev)
{
    // A handle's own message takes precedence; without a handle this thread's last error is used.
    const std::wstring &text = dev ? dev->error : lastError;
    return text.empty() ? NoError : text.c_str();
}

HID_API_EXPORT const struct hid_api_version *HID_API_CALL hid_version(void)
{
    // Reports the version of the hidapi header this library was built against.
    static const struct hid_api_version version = {HID_API_VERSION_MAJOR, HID_API_VERSION_MINOR, HID_API_VERSION_PATCH};
    return &version;
}

HID_API_EXPORT const char *HID_API_CALL hid_version_str(void)
{
    return HID_API_VERSION_STR;
}

} // extern "C"
