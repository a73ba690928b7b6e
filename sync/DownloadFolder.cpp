#include "sync/DownloadFolder.h"

#include "common/Constants.h"
#include "common/utility/CheckedFile.h"
#include "common/utility/DiskSync.h"
#include "common/utility/LogHelper.h"
#include "device/DeviceFileDownloadStrategy.h"
#include "records/CheckType.h"
#include "sync/SyncWorkCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#endif
#ifdef Q_OS_UNIX
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace {

// Renames a file unless the new name is taken. On Linux one renameat2 does both (QFile::rename
// looks the name up first, a few thousand look-ups per sync); elsewhere QFile::rename.
bool renameNoReplace(const QString &from, const QString &to)
{
#ifdef Q_OS_LINUX
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                    RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    return QFile::rename(from, to);
}

#ifdef Q_OS_UNIX
// Calls visit(dir, entry) for every entry of a folder but "." and "..", straight from readdir:
// QDir builds a QFileInfo per entry, most of the time of a sync of a folder already placed.
template <typename Visit> void forEachEntry(const QString &path, Visit visit)
{
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            visit(dir, entry);
    }
    ::closedir(dir);
}

// Whether an entry is of the given type (also through a link). The type readdir gives is
// enough for most entries; a link, or a file system that gives none, costs a look-up.
bool isEntryOf(DIR *dir, const dirent *entry, unsigned char type, mode_t mode)
{
    if (entry->d_type == type)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat status;
    return ::fstatat(::dirfd(dir), entry->d_name, &status, 0) == 0 && (status.st_mode & S_IFMT) == mode;
}
#endif

// The names in a folder, sorted (as QDir::Name sorts them): with regularFiles, those of regular
// files (also through a link), as QDir::Files | QDir::Hidden lists them; otherwise every entry
// but "." and "..".
QStringList listNames(const QString &path, bool regularFiles)
{
#ifdef Q_OS_UNIX
    QStringList names;
    forEachEntry(path, [&](DIR *dir, const dirent *entry) {
        if (!regularFiles || isEntryOf(dir, entry, DT_REG, S_IFREG))
            names << QFile::decodeName(entry->d_name);
    });
    std::sort(names.begin(), names.end());
    return names;
#else
    return regularFiles ? QDir(path).entryList(QDir::Files | QDir::Hidden, QDir::Name)
                        : QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                               QDir::Name);
#endif
}

} // namespace

QString DownloadFolder::firstIrregularFile(const QString &folder)
{
#ifdef Q_OS_UNIX
    // A folder, or a link to one, is no file of the listing.
    QStringList irregular;
    forEachEntry(folder, [&](DIR *dir, const dirent *entry) {
        if (!isEntryOf(dir, entry, DT_REG, S_IFREG) && !isEntryOf(dir, entry, DT_DIR, S_IFDIR))
            irregular << QFile::decodeName(entry->d_name);
    });
    if (irregular.isEmpty())
        return QString();
    return QDir(folder).filePath(*std::min_element(irregular.cbegin(), irregular.cend()));
#else
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (!entry.isFile())
            return entry.filePath();
    }
    return QString();
#endif
}

bool DownloadFolder::sameContent(const QString &a, const QString &b)
{
    QFile first;
    QFile second;
    if (CheckedFile::open(first, a, CheckedFile::NoLimit) != CheckedFile::Status::Ok ||
        CheckedFile::open(second, b, CheckedFile::NoLimit) != CheckedFile::Status::Ok || first.size() != second.size())
        return false;
    constexpr qint64 ChunkSize = 1 << 16;
    while (!first.atEnd()) {
        const QByteArray chunk = first.read(ChunkSize);
        if (chunk.isEmpty() || chunk != second.read(chunk.size()))
            return false;
    }
    return second.atEnd();
}

QString DownloadFolder::setAside(const QString &path)
{
    for (int n = 1; n < 1000; ++n) {
        const QString aside = path + (n == 1 ? QStringLiteral(".old") : QStringLiteral(".old%1").arg(n));
        if (renameNoReplace(path, aside))
            return aside;
        if (!QFileInfo::exists(aside) && !QFileInfo(aside).isSymLink())
            return QString();
    }
    return QString();
}

bool DownloadFolder::isKeptName(const QString &name)
{
    return DeviceFileDownloadStrategy::isKeptName(name);
}

int DownloadFolder::placeFiles(const QString &folder, const QString &target)
{
    if (!QDir().mkpath(target)) {
        LogSingleton()->writeLog(target + QStringLiteral(" created failed."));
        return -1;
    }
    QDir source(folder);
    const QStringList names = source.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    int moved = 0;
    for (const QString &name : names) {
        if (!isKeptName(name))
            continue;
        const QString destination = QDir(target).filePath(name);
        if (QFileInfo::exists(destination)) {
            // The same file stays; a differing (cut, damaged) copy gives way to the new one.
            if (sameContent(source.filePath(name), destination))
                continue;
            const QString aside = setAside(destination);
            if (aside.isEmpty()) {
                LogSingleton()->writeLog(QStringLiteral("Could not set %1 aside.").arg(destination));
                continue;
            }
            LogSingleton()->writeLog(
                QStringLiteral("%1 differs from the new download: kept as %2.").arg(destination, aside));
        }
        if (QFile::rename(source.filePath(name), destination))
            ++moved;
        else
            LogSingleton()->writeLog(
                QStringLiteral("Could not move %1 to %2.").arg(source.filePath(name), destination));
    }
    // Only now may the folder stop being a download folder: without its lists and "dev.dat" a
    // rerun would have nothing to go by. Copies of files the target already has go too.
    const QString deviceFile = QLatin1String(kz::DeviceInfoFileName);
    for (const QString &name : names) {
        if (name != deviceFile && (!isKeptName(name) || QFileInfo::exists(QDir(target).filePath(name))))
            source.remove(name);
    }
    source.remove(deviceFile);
    return moved;
}

int DownloadFolder::copyKeptFiles(const QString &folder, const QString &target, const QString &dataDir,
                                  const QMap<QString, QString> &renamed, QString *error)
{
    const bool targetIsNew = !QFileInfo::exists(target);
    if (!QDir().mkpath(target)) {
        LogSingleton()->writeLog(target + QStringLiteral(" created failed."));
        return -1;
    }
    const QDir source(folder);
    const QDir into(target);
    const QString holterFile = QLatin1String(checkTypeInfo(CheckType::Holter)->listFile);
    // Regular files only: a FIFO or a device node is never read.
    const QStringList names = listNames(folder, true);
    // One listing of the device's folder instead of a look-up per file: a sync of a folder
    // already placed finds every file there.
    const QStringList present = listNames(target, false);
    const QSet<QString> placed(present.cbegin(), present.cend());
    QVector<QPair<QString, QString>> copies; // the folder's name, the name kept
    QSet<QString> replaced;                  // kept names whose placed copy differs: set aside
    for (const QString &name : names) {
        QString kept = renamed.value(name);
        if (kept.isEmpty() && name != holterFile && isKeptName(name))
            kept = name;
        if (kept.isEmpty())
            continue;
        if (placed.contains(kept)) {
            // A copy cut or damaged before is replaced by this one; the same file stays as it is.
            if (sameContent(source.filePath(name), into.filePath(kept)))
                continue;
            replaced.insert(kept);
        }
        copies.append({name, kept});
    }
    if (copies.isEmpty())
        return 0;

    SyncWorkCopy staging(dataDir);
    if (!staging.isValid()) {
        LogSingleton()->writeLog(QStringLiteral("No staging folder could be made in %1.").arg(dataDir));
        return -1;
    }
    QStringList failed;
    QString firstReason;
    QVector<QPair<QString, QString>> staged;
    for (const auto &copy : qAsConst(copies)) {
        const QString from = source.filePath(copy.first);
        // A link may name a file of the folder, never one elsewhere: that is not the monitor's.
        if (!CheckedFile::staysInside(from, folder)) {
            failed << copy.first;
            LogSingleton()->writeLog(QStringLiteral("%1 links out of its folder, not copied.").arg(from));
            if (firstReason.isEmpty())
                firstReason = QStringLiteral("%1 links out of its folder").arg(QDir::toNativeSeparators(from));
            continue;
        }
        if (staging.stage(from, copy.second))
            staged.append(copy);
        else
            failed << copy.first;
    }
    // The one durable point: every staged file's data is on the disk before any has its name
    // in the device's folder, so a power cut never leaves a placed file without its content.
    if (!staged.isEmpty() && !DiskSync::fileSystem(staging.path()))
        LogSingleton()->writeLog(QStringLiteral("Could not flush the files staged in %1.").arg(staging.path()));
    int moved = 0;
    for (const auto &copy : qAsConst(staged)) {
        if (replaced.contains(copy.second)) {
            const QString aside = setAside(into.filePath(copy.second));
            if (aside.isEmpty()) {
                failed << copy.first;
                continue;
            }
            LogSingleton()->writeLog(QStringLiteral("%1 differs from %2: the placed copy is kept as %3.")
                                         .arg(source.filePath(copy.first), into.filePath(copy.second), aside));
        }
        // Never over a file: one placed meanwhile by another run stays.
        if (renameNoReplace(QDir(staging.path()).filePath(copy.second), into.filePath(copy.second)))
            ++moved;
        else if (!QFileInfo::exists(into.filePath(copy.second)))
            failed << copy.first;
    }
    if (moved > 0) {
        DiskSync::directory(target);
        if (targetIsNew)
            DiskSync::directory(QFileInfo(QDir::cleanPath(target)).path());
    }
    for (const QString &name : qAsConst(failed))
        LogSingleton()->writeLog(QStringLiteral("Could not copy %1 to %2.").arg(source.filePath(name), target));
    if (!failed.isEmpty() && error) {
        *error = QStringLiteral("%1 file(s) could not be copied into %2").arg(failed.size()).arg(target);
        if (!firstReason.isEmpty())
            *error += QStringLiteral(": ") + firstReason;
    }
    return moved;
}
