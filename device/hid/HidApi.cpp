/*
 * Wraps a hidapi library found at run time behind one process-wide object. The constructor loads
 * and resolves it once. Every later call checks the loaded flag, so a missing library makes
 * enumeration return nothing, opens return null and I/O return -1. Calls that read or may replace
 * the library's global error text (enumerate, open, openPath, error, shutdown) are serialised by
 * globalCallLock, while write, readTimeout, close and freeEnumeration run unlocked. Opens, closes
 * and every report read or written go to WireLog while it is on, and a failed open by path is
 * logged, with permission refusals written once per path through HidNoticeLog.
 */
#include "device/hid/HidApi.h"

#include "common/utility/LogHelper.h"
#include "common/utility/LogTag.h"
#include "device/hid/HidNoticeLog.h"
#include "device/hid/WireLog.h"

#include <QFileInfo>
#include <QLibrary>
#include <QMutexLocker>

HidApi &HidApi::instance()
{
    // A function-local static is built on the first call, which is when load runs; the language
    // makes that first construction thread-safe.
    static HidApi api;
    return api;
}

HidApi::HidApi()
{
    // loaded stays false when no candidate works, which turns every later call into its empty
    // answer.
    loaded = load();
}

QStringList HidApi::defaultLibraryNames()
{
#if defined(Q_OS_WIN)
    return {QStringLiteral("hidapi.dll")};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("libhidapi.0.dylib"), QStringLiteral("libhidapi.dylib")};
#else
    // Tried in this order, so on Linux the hidraw back end is preferred over the libusb one.
    return {QStringLiteral("libhidapi-hidraw.so.0"), QStringLiteral("libhidapi-libusb.so.0")};
#endif
}

QString HidApi::libraryFile() const
{
    return loadedFile;
}

bool HidApi::load()
{
    const QString chosen = qEnvironmentVariable(LibraryEnvVar);
    // When the environment variable is set, only that one name is tried, with no fall-back to the
    // defaults: an unloadable path there fails even if a system library exists.
    const QStringList names = chosen.isEmpty() ? defaultLibraryNames() : QStringList{chosen};
    QStringList failures;
    for (const QString &name : names) {
        // The object is only a loader; the library itself stays mapped until process exit.
        QLibrary library(name);
        if (!library.load()) {
            failures << library.errorString();
            continue;
        }
        // A library that loads but lacks any of the ten functions is skipped; resolve has already
        // cleared every pointer, so nothing from it remains.
        if (!resolve(library)) {
            failures << name + QStringLiteral(": not a HID library (functions missing)");
            continue;
        }
        loadedFile = library.fileName();
        // A failed hid_init is only logged; the library still counts as loaded and load returns
        // true.
        if (hidInit() != 0)
            LOG_ERR << "hid_init failed:" << QString::fromWCharArray(hidError(nullptr) ? hidError(nullptr) : L"");
        LOG_INFO << "HID library loaded:" << loadedFile;
        return true;
    }
    // Reached only when every candidate failed. The user-facing message goes to the support log,
    // and the per-candidate reasons go only to the developer trace.
    const QString message =
        chosen.isEmpty() ? QStringLiteral("No USB HID library found (tried %1); monitors cannot be used.")
                               .arg(names.join(QStringLiteral(", ")))
                         : QStringLiteral("USB HID library %1 (from %2) could not be loaded; monitors cannot be used.")
                               .arg(chosen, QLatin1String(LibraryEnvVar));
    LogSingleton()->writeLog(message);
    LOG_ERR << message << failures.join(QStringLiteral("; "));
    return false;
}

bool HidApi::resolve(QLibrary &library)
{
    hidInit = reinterpret_cast<InitFn>(library.resolve("hid_init"));
    hidExit = reinterpret_cast<ExitFn>(library.resolve("hid_exit"));
    hidEnumerate = reinterpret_cast<EnumerateFn>(library.resolve("hid_enumerate"));
    hidFreeEnumeration = reinterpret_cast<FreeEnumerationFn>(library.resolve("hid_free_enumeration"));
    hidOpen = reinterpret_cast<OpenFn>(library.resolve("hid_open"));
    hidOpenPath = reinterpret_cast<OpenPathFn>(library.resolve("hid_open_path"));
    hidWrite = reinterpret_cast<WriteFn>(library.resolve("hid_write"));
    hidReadTimeout = reinterpret_cast<ReadTimeoutFn>(library.resolve("hid_read_timeout"));
    hidClose = reinterpret_cast<CloseFn>(library.resolve("hid_close"));
    hidError = reinterpret_cast<ErrorFn>(library.resolve("hid_error"));
    // All or nothing: a partial set is cleared below, so a rejected library leaves no pointer
    // behind for the next candidate.
    const bool complete = hidInit && hidExit && hidEnumerate && hidFreeEnumeration && hidOpen && hidOpenPath &&
                          hidWrite && hidReadTimeout && hidClose && hidError;
    if (!complete) {
        hidInit = nullptr;
        hidExit = nullptr;
        hidEnumerate = nullptr;
        hidFreeEnumeration = nullptr;
        hidOpen = nullptr;
        hidOpenPath = nullptr;
        hidWrite = nullptr;
        hidReadTimeout = nullptr;
        hidClose = nullptr;
        hidError = nullptr;
    }
    return complete;
}

hid_device_info *HidApi::enumerate(unsigned short vendorId, unsigned short productId)
{
    if (!loaded)
        return nullptr;
    // hid_enumerate may replace the library's global error text, hence the lock.
    QMutexLocker locker(&globalCallLock);
    return hidEnumerate(vendorId, productId);
}

void HidApi::freeEnumeration(hid_device_info *devices)
{
    if (loaded && devices)
        hidFreeEnumeration(devices);
}

QList<QByteArray> HidApi::enumeratePaths(unsigned short vendorId, unsigned short productId)
{
    QList<QByteArray> paths;
    // enumerate and freeEnumeration both accept null, so no library or no device gives an empty
    // list; entries with no path are skipped, and the copies stop at the C string's zero.
    hid_device_info *chain = enumerate(vendorId, productId);
    for (const hid_device_info *entry = chain; entry; entry = entry->next) {
        if (entry->path)
            paths << QByteArray(entry->path);
    }
    freeEnumeration(chain);
    return paths;
}

hid_device *HidApi::open(unsigned short vendorId, unsigned short productId)
{
    if (!loaded)
        return nullptr;
    QMutexLocker locker(&globalCallLock);
    // A null serial number asks hidapi for the first device with these ids.
    return hidOpen(vendorId, productId, nullptr);
}

hid_device *HidApi::openPath(const QByteArray &path)
{
    if (!loaded || path.isEmpty())
        return nullptr;
    // Paths may arrive with the terminating zero byte the C interface wants; constData has one anyway.
    const QByteArray bare = path.left(qstrnlen(path.constData(), size_t(path.size())));
    hid_device *device = nullptr;
    QString reason;
    {
        // The library's reason is global; read it before another caller replaces it.
        QMutexLocker locker(&globalCallLock);
        device = hidOpenPath(bare.constData());
        if (!device) {
            const wchar_t *text = hidError(nullptr);
            reason = text ? QString::fromWCharArray(text) : QString();
        }
    }
    // Reporting happens after the lock is released; the permission check below may look at the
    // file system.
    if (!device)
        reportOpenFailure(bare, reason);
    else if (WireLog::instance().isOn())
        WireLog::instance().note("open " + bare);
    return device;
}

void HidApi::reportOpenFailure(const QByteArray &path, const QString &reason)
{
    // Other failures go only to the developer trace, on every attempt. Permission refusals reach
    // the support log once per path, keyed "access:" plus the path.
    if (!isPermissionFailure(reason, path)) {
        LOG_INFO << "hid_open_path failed:" << path << reason;
        return;
    }
    HidNoticeLog::instance().writeOnce(
        QStringLiteral("access:") + QString::fromLocal8Bit(path),
        QStringLiteral("USB device %1 is present but may not be opened (permission denied). On Linux install "
                       "packaging/linux/60-kelvo-monitors.rules into /etc/udev/rules.d/ and plug the monitor in "
                       "again (README, \"Linux USB access\").")
            .arg(QString::fromLocal8Bit(path)));
}

bool HidApi::isPermissionFailure(const QString &reason, const QByteArray &path)
{
    static const char *const deniedTexts[] = {"permission denied", "access denied", "access is denied",
                                              "operation not permitted"};
    for (const char *text : deniedTexts) {
        // Matched anywhere in the text and ignoring case.
        if (reason.contains(QLatin1String(text), Qt::CaseInsensitive))
            return true;
    }
    // hidraw paths are device nodes: their mode tells the story even when the library's text does not.
    const QFileInfo node(QString::fromLocal8Bit(path));
    // This applies only to /dev/ paths: an existing node this user cannot both read and write
    // counts as refused even when the reason is empty, and a missing node does not.
    return path.startsWith("/dev/") && node.exists() && !(node.isReadable() && node.isWritable());
}

int HidApi::write(hid_device *device, const unsigned char *data, size_t length)
{
    if (!loaded || !device)
        return -1;
    const int count = hidWrite(device, data, length);
    WireLog &wire = WireLog::instance();
    if (wire.isOn())
        wire.record(WireLog::Direction::Out, data, count < 0 ? -1 : int(length));
    return count;
}

int HidApi::readTimeout(hid_device *device, unsigned char *data, size_t length, int milliseconds)
{
    if (!loaded || !device)
        return -1;
    const int count = hidReadTimeout(device, data, length, milliseconds);
    // A time-out (0) is no report; the next line's time shows the wait.
    WireLog &wire = WireLog::instance();
    if (count != 0 && wire.isOn())
        wire.record(WireLog::Direction::In, data, count < 0 ? -1 : qMin(count, int(length)));
    return count;
}

void HidApi::close(hid_device *device)
{
    if (!loaded || !device)
        return;
    // Not locked and not touching HidPathRegistry; releasing the path is left to the caller.
    hidClose(device);
    if (WireLog::instance().isOn())
        WireLog::instance().note("close");
}

QString HidApi::error(hid_device *device)
{
    if (!loaded)
        return QStringLiteral("no USB HID library loaded");
    QMutexLocker locker(&globalCallLock);
    const wchar_t *text = hidError(device);
    // The text belongs to the library and may be replaced, so it is copied into a QString while
    // the lock is held.
    return text ? QString::fromWCharArray(text) : QString();
}

void HidApi::shutdown()
{
    if (!loaded)
        return;
    QMutexLocker locker(&globalCallLock);
    hidExit();
    // The function pointers remain, but with the flag cleared every later call takes the
    // no-library path, and nothing loads the library again.
    loaded = false;
}
