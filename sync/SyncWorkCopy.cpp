#include "sync/SyncWorkCopy.h"

#include "common/DataDirNames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const char *const NamePrefix = DataDirNames::StagingFolderPrefix;

// The mark of a folder this program made: a regular file of that name inside it. A folder of
// the data directory that merely looks like a staging folder by its name is never removed.
bool isMarked(const QString &folder)
{
    const QFileInfo marker(folder + QLatin1Char('/') + QLatin1String(DataDirNames::StagingMarker));
    return marker.isFile() && !marker.isSymLink();
}

// A lock file as QLockFile writes it: the owner's process id, the application and the host, one a
// line. Any other file of a lock's name is not the program's and stays.
bool isLockFile(const QString &path)
{
    QFile file(path);
    if (file.size() > 1024 || !file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    bool pid = false;
    return lines.size() >= 3 && lines.first().toLongLong(&pid) > 0 && pid;
}

bool writeMarker(const QString &folder)
{
    QFile marker(folder + QLatin1Char('/') + QLatin1String(DataDirNames::StagingMarker));
    const QByteArray text = QByteArrayLiteral("staging folder of kelvo-cli sync\n");
    return marker.open(QIODevice::WriteOnly | QIODevice::NewOnly) && marker.write(text) == text.size() &&
           marker.flush() && (marker.close(), marker.error() == QFileDevice::NoError);
}

// A running import may go minutes without touching its lock: no age makes a held lock stale,
// only a dead owner does.
bool tryHold(QLockFile &lock)
{
    lock.setStaleLockTime(0);
    return lock.tryLock(0);
}

#ifdef Q_OS_LINUX
// A descriptor closed by its destructor.
struct Descriptor
{
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd;
};

// The rest of in into out through the process, from where both descriptors stand.
bool copyThrough(int in, int out)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof(buffer));
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno != EINTR)
                return false;
            done += put > 0 ? put : 0;
        }
    }
}

// QFile::copy flushes every file to the disk, which makes a copy of a few thousand detail files
// take many seconds on a busy disk; the caller flushes what it keeps once, for all files. The
// data goes from file to file inside the kernel (copy_file_range), with no stat per read as
// QFile does.
bool copyFile(const QString &from, const QString &to)
{
    // Never waits on a FIFO put in a file's place after the listing; only a regular file is copied.
    const Descriptor in(::open(QFile::encodeName(from).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status;
    if (in.fd < 0 || ::fstat(in.fd, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const Descriptor out(::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (out.fd < 0)
        return false;
    for (;;) {
        const ssize_t copied = ::copy_file_range(in.fd, nullptr, out.fd, nullptr, size_t(1) << 30, 0);
        if (copied == 0)
            break;
        if (copied > 0)
            continue;
        if (errno == EINTR)
            continue;
        // Not between these file systems or not at all: the same through the process.
        if ((errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) ||
            !copyThrough(in.fd, out.fd))
            return false;
        break;
    }
    // No write-back started here (sync_file_range): measured, a call per file cost more than the
    // one flush at the end saved.
    return true;
}
#else
// QFile::copy flushes every file to the disk, which makes a copy of a few thousand detail files
// take many seconds on a busy disk; the caller flushes what it keeps once, for all files.
bool copyFile(const QString &from, const QString &to)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    constexpr qint64 ChunkSize = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(ChunkSize);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size())
            return false;
    }
    return target.flush();
}
#endif

} // namespace

SyncWorkCopy::SyncWorkCopy(const QString &dataDir)
    : folder(dataDir + QLatin1Char('/') + QLatin1String(NamePrefix) + QStringLiteral("XXXXXX"))
{
    if (!folder.isValid())
        return;
    lock = std::make_unique<QLockFile>(lockPath(folder.path()));
    if (!tryHold(*lock) || !writeMarker(folder.path()))
        lock.reset();
}

SyncWorkCopy::~SyncWorkCopy()
{
    folder.remove();
}

bool SyncWorkCopy::isValid() const
{
    return folder.isValid() && lock;
}

QString SyncWorkCopy::path() const
{
    return folder.path();
}

bool SyncWorkCopy::stage(const QString &sourcePath, const QString &name)
{
    return isValid() && copyFile(sourcePath, QDir(folder.path()).filePath(name));
}

bool SyncWorkCopy::copyFilesFrom(const QString &from, QString *error)
{
    const QDir source(from);
    const QFileInfoList entries =
        source.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString name = QDir::toNativeSeparators(entry.filePath());
        if (!entry.isFile()) {
            *error = QStringLiteral("%1 is not a regular file").arg(name);
            return false;
        }
        if (!copyFile(entry.filePath(), QDir(folder.path()).filePath(entry.fileName()))) {
            *error = QStringLiteral("%1 could not be copied").arg(name);
            return false;
        }
    }
    return true;
}

int SyncWorkCopy::removeStale(const QString &dataDir, int minimumAgeSeconds)
{
    const QDir dir(dataDir);
    const QString pattern = QLatin1String(NamePrefix) + QStringLiteral("??????");
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-minimumAgeSeconds);
    int removed = 0;
    for (const QFileInfo &copy : dir.entryInfoList({pattern}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // The age first: taking the lock of a copy made a moment ago would keep its maker out.
        if (copy.isSymLink() || copy.lastModified().toUTC() > settled || !isMarked(copy.filePath()))
            continue;
        QLockFile lock(lockPath(copy.filePath()));
        if (!tryHold(lock))
            continue;
        if (QDir(copy.filePath()).removeRecursively())
            ++removed;
    }
    for (const QFileInfo &orphan : dir.entryInfoList({pattern + QStringLiteral(".lock")}, QDir::Files | QDir::Hidden)) {
        const QString copyPath = orphan.filePath().chopped(5);
        if (QFileInfo::exists(copyPath) || orphan.isSymLink() || !isLockFile(orphan.filePath()))
            continue;
        QLockFile lock(orphan.filePath());
        // Held, it is released (and so removed) at once.
        tryHold(lock);
    }
    return removed;
}
