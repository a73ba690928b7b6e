/*
 * A mutex-guarded set of claimed HID paths, each keyed by its bytes before the first zero byte.
 */
#include "device/hid/HidPathRegistry.h"

#include <QMutexLocker>

HidPathRegistry &HidPathRegistry::instance()
{
    static HidPathRegistry registry;
    return registry;
}

QByteArray HidPathRegistry::key(const QByteArray &path)
{
    const int zero = path.indexOf('\0');
    // "/dev/hidraw3" with and without a trailing zero give the same key; a path that starts with a
    // zero gives an empty key, which claim refuses.
    return zero < 0 ? path : path.left(zero);
}

bool HidPathRegistry::claim(const QByteArray &path)
{
    const QByteArray k = key(path);
    if (k.isEmpty())
        return false;
    QMutexLocker locker(&lock);
    if (held.contains(k))
        return false;
    held.insert(k);
    return true;
}

void HidPathRegistry::release(const QByteArray &path)
{
    QMutexLocker locker(&lock);
    // Releasing a path that is not held does nothing.
    held.remove(key(path));
}

bool HidPathRegistry::isHeld(const QByteArray &path) const
{
    const QByteArray k = key(path);
    QMutexLocker locker(&lock);
    return held.contains(k);
}

int HidPathRegistry::heldCount() const
{
    QMutexLocker locker(&lock);
    return held.size();
}
