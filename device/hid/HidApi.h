#pragma once

#include <hidapi/hidapi.h>

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>

class QLibrary;

// The USB HID library, loaded at run time so that the program starts (and simply sees no
// monitor) on a machine without it, and so that tests can put the simulated monitors in its
// place. KELVO_HID_LIBRARY names the library to load (a path or a name); without it the
// system hidapi is used. Only the types come from the installed header; no symbol of it is
// linked.
//
// Every call is safe before or without a library: enumeration gives nothing, opening gives
// null, I/O on a null handle gives -1.
class HidApi
{
public:
    static constexpr const char *LibraryEnvVar = "KELVO_HID_LIBRARY";

    // The process-wide instance; the library is loaded by the first call.
    static HidApi &instance();

    HidApi(const HidApi &) = delete;
    HidApi &operator=(const HidApi &) = delete;

    bool isLoaded() const { return loaded; }
    // The file actually loaded, or empty.
    QString libraryFile() const;
    // The names tried when KELVO_HID_LIBRARY is not set, in order.
    static QStringList defaultLibraryNames();

    // Device paths of every attached device with these ids, in enumeration order; without
    // the terminating zero byte.
    QList<QByteArray> enumeratePaths(unsigned short vendorId, unsigned short productId);
    // The raw chain, for callers that need more than the paths; free it with freeEnumeration.
    hid_device_info *enumerate(unsigned short vendorId, unsigned short productId);
    void freeEnumeration(hid_device_info *devices);

    hid_device *open(unsigned short vendorId, unsigned short productId);
    // Opens one device by path. A device that exists but may not be opened by this user is
    // reported once per path in the log, with the hint to install the udev rule.
    hid_device *openPath(const QByteArray &path);
    int write(hid_device *device, const unsigned char *data, size_t length);
    int readTimeout(hid_device *device, unsigned char *data, size_t length, int milliseconds);
    void close(hid_device *device);
    // The library's last error for this handle (null: the last open/enumerate error).
    QString error(hid_device *device);

    // Ends the library's use (hid_exit); further calls load nothing again and find nothing.
    void shutdown();

    // Whether a failed open was refused for lack of rights, judged from the library's error
    // text and, for device nodes, from the node's mode.
    static bool isPermissionFailure(const QString &reason, const QByteArray &path);

private:
    HidApi();
    ~HidApi() = default;

    bool load();
    bool resolve(QLibrary &library);
    void reportOpenFailure(const QByteArray &path, const QString &reason);

    using InitFn = int (*)();
    using ExitFn = int (*)();
    using EnumerateFn = hid_device_info *(*)(unsigned short, unsigned short);
    using FreeEnumerationFn = void (*)(hid_device_info *);
    using OpenFn = hid_device *(*)(unsigned short, unsigned short, const wchar_t *);
    using OpenPathFn = hid_device *(*)(const char *);
    using WriteFn = int (*)(hid_device *, const unsigned char *, size_t);
    using ReadTimeoutFn = int (*)(hid_device *, unsigned char *, size_t, int);
    using CloseFn = void (*)(hid_device *);
    using ErrorFn = const wchar_t *(*)(hid_device *);

    std::atomic<bool> loaded{false};
    QString loadedFile;
    InitFn hidInit = nullptr;
    ExitFn hidExit = nullptr;
    EnumerateFn hidEnumerate = nullptr;
    FreeEnumerationFn hidFreeEnumeration = nullptr;
    OpenFn hidOpen = nullptr;
    OpenPathFn hidOpenPath = nullptr;
    WriteFn hidWrite = nullptr;
    ReadTimeoutFn hidReadTimeout = nullptr;
    CloseFn hidClose = nullptr;
    ErrorFn hidError = nullptr;
    // hidapi keeps its enumeration and open errors in one global; one caller at a time.
    QMutex globalCallLock;
};
