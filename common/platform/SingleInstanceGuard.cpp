#include "common/platform/SingleInstanceGuard.h"

#include "common/utility/LogTag.h"

#include <QDir>

SingleInstanceGuard::SingleInstanceGuard(const QString &lockDir)
    : path(lockDir + QStringLiteral("/KelvoZevuvuz.lock")), lock(path)
{
    QDir().mkpath(lockDir);
    // A running copy may hold the lock for days; only a dead owner makes it stale.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return;
    // Only a lock held by a live process means another copy; a lock that cannot be made at
    // all (read-only location) must not keep the program from starting.
    anotherRunning = lock.error() == QLockFile::LockFailedError;
    if (!anotherRunning)
        LOG_ERR << "single instance lock unavailable," << path;
}
