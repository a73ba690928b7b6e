#include "sync/SyncWorkCopy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace {

const char *const NamePrefix = "sync_";

// A running import may go minutes without touching its lock: no age makes a held lock stale,
// only a dead owner does.
bool tryHold(QLockFile &lock)
{
    lock.setStaleLockTime(0);
    return lock.tryLock(0);
}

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
    if (!target.flush())
        return false;
#ifdef Q_OS_LINUX
    // Starts writing the file out now, without waiting for it: the one flush at the end of the
    // sync then finds most of the data on the disk already.
    ::sync_file_range(target.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    return true;
}

} // namespace

SyncWorkCopy::SyncWorkCopy(const QString &dataDir)
    : folder(dataDir + QLatin1Char('/') + QLatin1String(NamePrefix) + QStringLiteral("XXXXXX"))
{
    if (!folder.isValid())
        return;
    lock = std::make_unique<QLockFile>(lockPath(folder.path()));
    if (!tryHold(*lock))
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
        if (copy.isSymLink() || copy.lastModified().toUTC() > settled)
            continue;
        QLockFile lock(lockPath(copy.filePath()));
        if (!tryHold(lock))
            continue;
        if (QDir(copy.filePath()).removeRecursively())
            ++removed;
    }
    for (const QFileInfo &orphan : dir.entryInfoList({pattern + QStringLiteral(".lock")}, QDir::Files | QDir::Hidden)) {
        const QString copyPath = orphan.filePath().chopped(5);
        if (QFileInfo::exists(copyPath))
            continue;
        QLockFile lock(orphan.filePath());
        // Held, it is released (and so removed) at once.
        tryHold(lock);
    }
    return removed;
}
