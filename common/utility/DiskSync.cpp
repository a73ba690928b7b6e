#include "common/utility/DiskSync.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// An open descriptor of a directory (or file) for a flush, closed by its destructor.
struct Descriptor
{
    explicit Descriptor(const QString &path) : fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int fd;
};
#endif

} // namespace

bool DiskSync::fileSystem(const QString &path)
{
#if defined(Q_OS_LINUX)
    const Descriptor dir(path);
    return dir.fd >= 0 && ::syncfs(dir.fd) == 0;
#elif defined(Q_OS_UNIX)
    Q_UNUSED(path)
    ::sync();
    return true;
#else
    // Windows has no flush of a whole volume for a normal user; the files written there are
    // committed by the system's own write-back.
    Q_UNUSED(path)
    return true;
#endif
}

bool DiskSync::directory(const QString &path)
{
#ifdef Q_OS_UNIX
    const Descriptor dir(path);
    return dir.fd >= 0 && ::fsync(dir.fd) == 0;
#else
    Q_UNUSED(path)
    return true;
#endif
}
