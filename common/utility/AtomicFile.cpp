/*
 * A QIODevice that writes through a temporary file and replaces the target only on commit. On
 * Unix, open() resolves a link to its real file and refuses anything that is not a regular file.
 * It creates a hidden temporary beside the target with the old owner and mode, and writeData()
 * gathers bytes in a 64 KiB buffer. commitFile() flushes, fsyncs, checks the size, closes, renames
 * and syncs the folder; elsewhere QSaveFile does that work. A failure is kept in errnoValue,
 * refusal or cutShort, which reason(), failure() and outcome() turn into text and a status.
 */
#include "common/utility/AtomicFile.h"

#include "common/utility/DiskSync.h"
#include "common/utility/FileFault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr int BufferBytes = 64 * 1024;
// Room for the temporary file's prefix and suffix within a file name's 255 bytes.
constexpr int NameBytesKept = 200;

} // namespace

AtomicFile::AtomicFile(const QString &target) : targetPath(target) {}

AtomicFile::~AtomicFile()
{
    cancel();
}

QString AtomicFile::reason() const
{
    // A refusal wins over any errno; on other systems QSaveFile's own message is used when no
    // errno was recorded.
    if (!refusal.isEmpty())
        return refusal;
#ifndef Q_OS_UNIX
    if (saveFile && errnoValue == 0 && !cutShort)
        return saveFile->errorString();
#endif
    if (cutShort)
        return QCoreApplication::translate("AtomicFile", "the file on the disk came out shorter than written");
    return FileFault::reason(errnoValue);
}

QString AtomicFile::failure() const
{
    return QCoreApplication::translate("AtomicFile", "%1 could not be written: %2")
        .arg(QDir::toNativeSeparators(targetPath), reason());
}

Outcome AtomicFile::outcome() const
{
    if (!failed())
        return Outcome::success();
    // A size mismatch keeps the Io status, a refusal is Refused, and otherwise the recorded errno
    // picks the status.
    Outcome::Status status = Outcome::Status::Io;
    if (!refusal.isEmpty())
        status = Outcome::Status::Refused;
    else if (!cutShort)
        status = Outcome::fromErrno(errnoValue).status();
    return Outcome(status, failure());
}

Outcome AtomicFile::commit()
{
    if (commitFile())
        return Outcome::success();
    return failed() ? outcome() : Outcome(Outcome::Status::Io, failure());
}

bool AtomicFile::fail(int error)
{
    // Only the first errno is kept, and 0 becomes EIO, so errnoValue is set after every call.
    if (errnoValue == 0)
        errnoValue = error ? error : EIO;
    setErrorString(reason());
    return false;
}

#ifdef Q_OS_UNIX

bool AtomicFile::resolveTarget()
{
    finalPath = QFile::encodeName(targetPath);
    struct stat st;
    if (::lstat(finalPath.constData(), &st) != 0) {
        if (errno == ENOENT)
            return true; // a new file: the folder's own faults show when it is made
        return fail(errno);
    }
    if (S_ISLNK(st.st_mode)) {
        // The rename later replaces the real file rather than the link, because realpath() follows
        // every link in the chain.
        char *real = ::realpath(finalPath.constData(), nullptr);
        if (!real) {
            refusal = errno == ENOENT ? QCoreApplication::translate("AtomicFile", "it is a link to nothing")
                                      : FileFault::reason(errno);
            return false;
        }
        finalPath = QByteArray(real);
        std::free(real);
        if (::stat(finalPath.constData(), &st) != 0)
            return fail(errno);
    }
    if (S_ISDIR(st.st_mode)) {
        refusal = FileFault::reason(EISDIR);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        refusal = QCoreApplication::translate("AtomicFile", "it is not a regular file");
        return false;
    }
    // Permission bits only: a report never needs set-id bits, whatever the file had.
    existingMode = int(st.st_mode & 0777);
    existingOwner = int(st.st_uid);
    existingGroup = int(st.st_gid);
    return true;
}

bool AtomicFile::open(OpenMode mode)
{
    // A device that is already open, or any mode other than WriteOnly (with or without Text), is
    // refused here; resolveTarget() records its own reason, so the default text covers only those
    // two cases.
    if (isOpen() || (mode & ~QIODevice::Text) != QIODevice::WriteOnly || !resolveTarget()) {
        if (refusal.isEmpty() && errnoValue == 0)
            refusal = QCoreApplication::translate("AtomicFile", "it can only be written once");
        setErrorString(reason());
        return false;
    }
    const int slash = finalPath.lastIndexOf('/');
    const QByteArray folder = slash >= 0 ? finalPath.left(slash + 1) : QByteArray();
    // The name is cut to 200 bytes: a 250-byte name gives "." + 200 bytes + "." + 6 letters = 208
    // bytes.
    const QByteArray name = finalPath.mid(slash + 1).left(NameBytesKept);
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // O_EXCL makes the create fail on a clash; only EEXIST tries another suffix, at most 100
    // times, and any other error stops the loop.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        QByteArray suffix(6, 'x');
        for (char &c : suffix)
            c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        temporaryPath = folder + '.' + name + '.' + suffix;
        // 0666: the umask (and a folder's default ACL) decide a new file's mode, as for any file.
        fd = ::open(temporaryPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        temporaryPath.clear();
        return fail(errno);
    }
    if (existingMode >= 0) {
        // Owner first: fchmod after fchown, so that the mode is the one asked for.
        struct stat st;
        if (::fstat(fd, &st) == 0 && (int(st.st_uid) != existingOwner || int(st.st_gid) != existingGroup) &&
            ::fchown(fd, uid_t(existingOwner), gid_t(existingGroup)) != 0) {
            // Only the owner's group, or nothing, could be kept: not a reason to fail.
        }
        // A mode that cannot be set fails the open and removes the temporary, so no file with
        // other permissions is left behind.
        if (::fchmod(fd, mode_t(existingMode)) != 0) {
            const int error = errno;
            removeTemporary();
            return fail(error);
        }
    }
    buffer.reserve(BufferBytes);
    return QIODevice::open(mode);
}

bool AtomicFile::flushBuffer()
{
    const char *data = buffer.constData();
    qint64 left = buffer.size();
    // Partial writes advance data, and a write of zero bytes counts as ENOSPC; written counts the
    // bytes handed over, which commit checks against the file's size.
    while (left > 0 && errnoValue == 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : ENOSPC);
        data += n;
        left -= n;
        written += n;
    }
    buffer.clear();
    return errnoValue == 0;
}

qint64 AtomicFile::writeData(const char *data, qint64 size)
{
    if (fd < 0 || failed())
        return -1;
    // Flushes first when the new bytes would overflow the buffer, then again once it is full: 60
    // KiB held plus 10 KiB given writes the 60 KiB and keeps the 10.
    if (buffer.size() + size > BufferBytes && !flushBuffer())
        return -1;
    buffer.append(data, int(size));
    if (buffer.size() >= BufferBytes && !flushBuffer())
        return -1;
    return size;
}

bool AtomicFile::commitFile()
{
    if (fd < 0) {
        if (!failed())
            refusal = QCoreApplication::translate("AtomicFile", "it was not opened");
        return false;
    }
    // Each step runs only while ok is true, but close() always runs, so the descriptor is let go
    // in every case.
    bool ok = !failed() && flushBuffer();
    // A file system that cannot flush a single file (EINVAL) has nothing more to lose here.
    if (ok && ::fsync(fd) != 0 && errno != EINVAL)
        ok = fail(errno);
    struct stat st;
    if (ok && ::fstat(fd, &st) != 0)
        ok = fail(errno);
    // Fewer bytes on disk than were written sets cutShort, which reason() reports in its own
    // words.
    if (ok && qint64(st.st_size) != written) {
        cutShort = true;
        ok = false;
    }
    if (::close(fd) != 0 && ok)
        ok = fail(errno);
    fd = -1;
    // rename() replaces the target in one step: readers see either the old file or the whole new
    // one.
    if (ok && ::rename(temporaryPath.constData(), finalPath.constData()) != 0)
        ok = fail(errno);
    if (!ok) {
        removeTemporary();
        QIODevice::close();
        setErrorString(reason());
        return false;
    }
    temporaryPath.clear();
    const int slash = finalPath.lastIndexOf('/');
    // Syncing the folder makes the rename itself durable; a bare file name syncs the current
    // folder.
    DiskSync::directory(slash >= 0 ? QFile::decodeName(finalPath.left(slash + 1)) : QStringLiteral("."));
    QIODevice::close();
    return true;
}

void AtomicFile::removeTemporary()
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    if (!temporaryPath.isEmpty()) {
        ::unlink(temporaryPath.constData());
        temporaryPath.clear();
    }
}

void AtomicFile::cancel()
{
    removeTemporary();
    buffer.clear();
    if (isOpen())
        QIODevice::close();
}

// close() without commit() discards the writing, so only commit() ever reaches the target.
void AtomicFile::close()
{
    cancel();
}

#else

// Elsewhere QSaveFile does the same work with the system's own calls.
bool AtomicFile::resolveTarget()
{
    const QFileInfo info(targetPath);
    if (info.isDir()) {
        refusal = FileFault::reason(EISDIR);
        return false;
    }
    if (info.exists() && !info.isFile()) {
        refusal = QCoreApplication::translate("AtomicFile", "it is not a regular file");
        return false;
    }
    return true;
}

bool AtomicFile::open(OpenMode mode)
{
    if (isOpen() || (mode & ~QIODevice::Text) != QIODevice::WriteOnly || !resolveTarget())
        return false;
    // QSaveFile keeps its writes in a temporary file of its own until commit().
    saveFile = std::make_unique<QSaveFile>(targetPath);
    if (!saveFile->open(QIODevice::WriteOnly)) {
        refusal = saveFile->errorString();
        return false;
    }
    return QIODevice::open(mode);
}

qint64 AtomicFile::writeData(const char *data, qint64 size)
{
    if (!saveFile || failed())
        return -1;
    if (saveFile->write(data, size) != size) {
        refusal = saveFile->errorString();
        return -1;
    }
    return size;
}

bool AtomicFile::flushBuffer()
{
    return !failed();
}

bool AtomicFile::commitFile()
{
    // An earlier failure or a refused commit cancels, which discards the temporary.
    if (!saveFile || failed() || !saveFile->commit()) {
        if (saveFile && refusal.isEmpty())
            refusal = saveFile->errorString();
        cancel();
        return false;
    }
    saveFile.reset();
    QIODevice::close();
    return true;
}

void AtomicFile::removeTemporary()
{
    if (saveFile)
        saveFile->cancelWriting();
    saveFile.reset();
}

void AtomicFile::cancel()
{
    removeTemporary();
    if (isOpen())
        QIODevice::close();
}

void AtomicFile::close()
{
    cancel();
}

#endif
