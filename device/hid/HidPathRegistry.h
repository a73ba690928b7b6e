#pragma once

#include <QByteArray>
#include <QMutex>
#include <QSet>

// The HID device paths this program holds open. On Linux hidraw a second open of a device
// succeeds, so the library cannot tell us that we already own a monitor; every opener claims
// the path here first and releases it when it closes the handle. Paths are compared without
// a terminating zero byte, so entries from either kind of enumeration match.
class HidPathRegistry
{
public:
    static HidPathRegistry &instance();

    // true when the path was free and is now held by the caller.
    bool claim(const QByteArray &path);
    void release(const QByteArray &path);
    bool isHeld(const QByteArray &path) const;
    int heldCount() const;

private:
    HidPathRegistry() = default;
    static QByteArray key(const QByteArray &path);

    mutable QMutex lock;
    QSet<QByteArray> held;
};
