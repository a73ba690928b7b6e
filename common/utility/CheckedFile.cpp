/*
 * Opens files for reading only after checking that they are regular files within a size bound, and
 * gives each refusal one line of text. On Unix the checks run on the descriptor that was opened,
 * which is then handed to QFile. On other systems QFileInfo checks the path and QFile then opens
 * it by name. read and readHead build on open; staysInside and linkOutRefusal compare canonical
 * paths.
 */
#include "common/utility/CheckedFile.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Stores the text only when an error pointer is given, so a caller passing nullptr gets the status
// alone.
CheckedFile::Status refuse(CheckedFile::Status status, const QString &text, QString *error)
{
    if (error)
        *error = text;
    return status;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

CheckedFile::Status CheckedFile::open(QFile &file, const QString &path, qint64 maxSize, QString *error)
{
    file.close();
    if (error)
        error->clear();
#ifdef Q_OS_UNIX
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A component that is a file (ENOTDIR) also counts as absent; error stays cleared, as
        // Missing promises.
        if (errno == ENOENT || errno == ENOTDIR)
            return Status::Missing;
        return refuse(Status::Unreadable,
                      QStringLiteral("%1 could not be opened: %2").arg(shown(path), qt_error_string(errno)), error);
    }
    struct stat status;
    // fstat on the open descriptor, not stat on the path, so the object checked is the very one
    // that will be read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return refuse(Status::NotRegular, QStringLiteral("%1 is not a regular file, not read").arg(shown(path)), error);
    }
    // A negative maxSize (NoLimit) turns the bound off; with maxSize 1000, a 1000-byte file passes
    // and a 1001-byte one is refused.
    if (maxSize >= 0 && status.st_size > maxSize) {
        ::close(fd);
        return refuse(Status::TooLarge,
                      QStringLiteral("%1 is larger than its format allows (%2 bytes, at most %3), not read")
                          .arg(shown(path))
                          .arg(qint64(status.st_size))
                          .arg(maxSize),
                      error);
    }
    // A regular file never blocks; reads go on as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    // With AutoCloseHandle the QFile closes the descriptor from now on, so it is closed here only
    // when this open fails.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(Status::Unreadable,
                      QStringLiteral("%1 could not be opened: %2").arg(shown(path), file.errorString()), error);
    }
    return Status::Ok;
#else
    // Without descriptors the checks look at the path, and QFile then opens it by name.
    const QFileInfo info(path);
    if (!info.exists())
        return Status::Missing;
    if (!info.isFile())
        return refuse(Status::NotRegular, QStringLiteral("%1 is not a regular file, not read").arg(shown(path)), error);
    if (maxSize >= 0 && info.size() > maxSize)
        return refuse(Status::TooLarge,
                      QStringLiteral("%1 is larger than its format allows (%2 bytes, at most %3), not read")
                          .arg(shown(path))
                          .arg(info.size())
                          .arg(maxSize),
                      error);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(Status::Unreadable,
                      QStringLiteral("%1 could not be opened: %2").arg(shown(path), file.errorString()), error);
    return Status::Ok;
#endif
}

CheckedFile::Status CheckedFile::read(const QString &path, qint64 maxSize, QByteArray *content, QString *error)
{
    content->clear();
    QFile file;
    const Status status = open(file, path, maxSize, error);
    if (status != Status::Ok)
        return status;
    // One byte past the bound: a file that grows after the check is refused all the same.
    QByteArray bytes = maxSize >= 0 ? file.read(maxSize + 1) : file.readAll();
    // With maxSize 1000 up to 1001 bytes are read, and getting all 1001 means the file grew past
    // the bound; the message omits the size because the true size is unknown.
    if (maxSize >= 0 && bytes.size() > maxSize)
        return refuse(Status::TooLarge,
                      QStringLiteral("%1 is larger than its format allows (at most %2 bytes), not read")
                          .arg(shown(path))
                          .arg(maxSize),
                      error);
    // content is set only after both checks, so any refusal leaves it as cleared at the start.
    if (file.error() != QFileDevice::NoError)
        return refuse(Status::Unreadable,
                      QStringLiteral("%1 could not be read: %2").arg(shown(path), file.errorString()), error);
    *content = bytes;
    return Status::Ok;
}

bool CheckedFile::staysInside(const QString &path, const QString &folder)
{
    // canonicalFilePath is empty for a path that does not exist, so a missing path or folder gives
    // false.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (target.isEmpty() || root.isEmpty())
        return false;
    // The slash keeps "/data/abc" from counting as inside "/data/ab". The folder itself is not
    // inside itself, because "/data" does not start with "/data/".
    return target.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

QString CheckedFile::linkOutRefusal(const QString &path, const QString &folder)
{
    // QFileInfo::exists follows links, so a link to nothing counts as absent and gets no refusal
    // text.
    if (!QFileInfo::exists(path) || staysInside(path, folder))
        return QString();
    return QStringLiteral("%1 links out of its folder, not read").arg(shown(path));
}

CheckedFile::Status CheckedFile::readHead(const QString &path, qint64 count, QByteArray *content, QString *error)
{
    content->clear();
    QFile file;
    // NoLimit because only count bytes are read; a shorter file just yields fewer bytes.
    const Status status = open(file, path, NoLimit, error);
    if (status != Status::Ok)
        return status;
    *content = file.read(count);
    if (file.error() != QFileDevice::NoError)
        return refuse(Status::Unreadable,
                      QStringLiteral("%1 could not be read: %2").arg(shown(path), file.errorString()), error);
    return Status::Ok;
}
