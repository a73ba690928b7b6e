/*
 * On Unix, the lock is a flock() on the data directory's lock file, held for as long as the
 * descriptor stays open; it is taken or changed without waiting and let go by closing. take()
 * releases any held lock first, change() reuses the held descriptor, and the destructor releases,
 * so one object holds at most one lock. Elsewhere fd is set to 0 only to mark the lock as held.
 */
#include "common/platform/DataDirLock.h"

#include "common/DataDirNames.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
DataDirLock::Result lockAs(int fd, DataDirLock::Mode mode)
{
    // LOCK_NB turns a conflict into EWOULDBLOCK instead of waiting; EINTR retries, and any other
    // error counts as Unavailable.
    const int operation = (mode == DataDirLock::Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    for (;;) {
        if (::flock(fd, operation) == 0)
            return DataDirLock::Result::Taken;
        if (errno != EINTR)
            return errno == EWOULDBLOCK ? DataDirLock::Result::Busy : DataDirLock::Result::Unavailable;
    }
}
#endif

} // namespace

DataDirLock::~DataDirLock()
{
    release();
}

QString DataDirLock::lockFilePath(const QString &dataDir)
{
    return dataDir + QLatin1Char('/') + QLatin1String(DataDirNames::InUseLock);
}

DataDirLock::Result DataDirLock::take(const QString &dataDir, Mode mode)
{
    release();
#ifdef Q_OS_UNIX
    // O_NOFOLLOW refuses a lock file that is a symbolic link.
    const int opened =
        ::open(QFile::encodeName(lockFilePath(dataDir)).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (opened < 0)
        return Result::Unavailable;
    const Result result = lockAs(opened, mode);
    if (result != Result::Taken) {
        ::close(opened);
        return result;
    }
    fd = opened;
#else
    // Elsewhere the program's single-instance lock is the only guard.
    fd = 0;
#endif
    dir = dataDir;
    return Result::Taken;
}

DataDirLock::Result DataDirLock::change(Mode mode)
{
    if (fd < 0)
        return Result::Unavailable;
#ifdef Q_OS_UNIX
    const Result result = lockAs(fd, mode);
    // A conversion lets go of the old lock before it asks for the new one: a refused upgrade
    // would leave nothing held.
    if (result == Result::Busy && mode == Mode::Exclusive)
        lockAs(fd, Mode::Shared);
    return result;
#else
    Q_UNUSED(mode);
    return Result::Taken;
#endif
}

void DataDirLock::release()
{
#ifdef Q_OS_UNIX
    if (fd >= 0)
        ::close(fd);
#endif
    fd = -1;
    dir.clear();
}

DataDirLock &DataDirLock::process()
{
    // A function-local static: it is built on first use and destroyed at exit, which closes its
    // descriptor.
    static DataDirLock lock;
    return lock;
}
