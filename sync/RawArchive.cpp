#include "sync/RawArchive.h"

#include "common/utility/CheckedFile.h"
#include "records/HolterHeader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <archive.h>
#include <archive_entry.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

const char *const Suffix = ".tar.zst";
const char *const PartSuffix = ".part";
constexpr int ChunkSize = 256 * 1024;

struct WriterFree
{
    void operator()(struct archive *a) const { archive_write_free(a); }
};
struct ReaderFree
{
    void operator()(struct archive *a) const { archive_read_free(a); }
};
struct EntryFree
{
    void operator()(archive_entry *e) const { archive_entry_free(e); }
};

QString tr(const char *text)
{
    return QCoreApplication::translate("RawArchive", text);
}

bool syncDirectory(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// The regular files of folder by their path within it, sorted; links are left out.
QStringList regularFiles(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink() || !info.isFile() || info.size() > RawArchive::maxFileSize())
            continue;
        names << base.relativeFilePath(info.filePath());
    }
    names.sort();
    return names;
}

bool addFile(struct archive *out, const QString &folder, const QString &name, QString *error)
{
    QFile file;
    if (CheckedFile::open(file, folder + QLatin1Char('/') + name, RawArchive::maxFileSize(), error) !=
        CheckedFile::Status::Ok)
        return true; // what the import would not read is not kept either
    std::unique_ptr<archive_entry, EntryFree> entry(archive_entry_new());
    archive_entry_set_pathname(entry.get(), QFile::encodeName(name).constData());
    archive_entry_set_size(entry.get(), file.size());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_mtime(entry.get(), QFileInfo(file).lastModified().toSecsSinceEpoch(), 0);
    if (archive_write_header(out, entry.get()) != ARCHIVE_OK) {
        *error = QString::fromLocal8Bit(archive_error_string(out));
        return false;
    }
    qint64 left = file.size();
    while (left > 0) {
        const QByteArray chunk = file.read(qMin<qint64>(left, ChunkSize));
        if (chunk.isEmpty() || archive_write_data(out, chunk.constData(), size_t(chunk.size())) != chunk.size()) {
            *error = chunk.isEmpty() ? tr("%1 could not be read").arg(name)
                                     : QString::fromLocal8Bit(archive_error_string(out));
            return false;
        }
        left -= chunk.size();
    }
    return true;
}

// A relative path of plain names, none of them "." or "..".
bool isSafeName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    for (const QString &part : name.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

// Name and checksum of every file a folder would give its archive.
RawArchive::Contents folderContents(const QString &folder)
{
    RawArchive::Contents contents;
    for (const QString &name : regularFiles(folder)) {
        QFile file;
        if (CheckedFile::open(file, folder + QLatin1Char('/') + name, RawArchive::maxFileSize()) !=
            CheckedFile::Status::Ok)
            continue;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (hash.addData(&file))
            contents.insert(name, hash.result());
    }
    return contents;
}

} // namespace

RawArchive::Contents RawArchive::contents(const QString &archivePath, bool *ok)
{
    Contents contents;
    *ok = false;
    std::unique_ptr<struct archive, ReaderFree> in(archive_read_new());
    archive_read_support_filter_zstd(in.get());
    archive_read_support_format_tar(in.get());
    if (archive_read_open_filename(in.get(), QFile::encodeName(archivePath).constData(), ChunkSize) != ARCHIVE_OK)
        return contents;
    archive_entry *entry = nullptr;
    int status = ARCHIVE_OK;
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    while ((status = archive_read_next_header(in.get(), &entry)) == ARCHIVE_OK) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        la_ssize_t got = 0;
        while ((got = archive_read_data(in.get(), chunk.data(), size_t(chunk.size()))) > 0)
            hash.addData(chunk.constData(), int(got));
        if (got < 0)
            return contents;
        contents.insert(QFile::decodeName(archive_entry_pathname(entry)), hash.result());
    }
    *ok = status == ARCHIVE_EOF;
    return contents;
}

qint64 RawArchive::maxFileSize()
{
    return HolterHeader::MaxFileSize;
}

QString RawArchive::archiveRoot(const QString &dataDir)
{
    return dataDir + QStringLiteral("/archive");
}

QString RawArchive::write(const QString &folder, const QString &dataDir, const QString &serial, QString *error)
{
    const QString dirPath = archiveRoot(dataDir) + QLatin1Char('/') + serial;
    if (!QDir().mkpath(dirPath)) {
        *error = tr("the archive folder %1 could not be made").arg(QDir::toNativeSeparators(dirPath));
        return QString();
    }
    QDir dir(dirPath);
    // The same files as the newest archive of the serial (a folder synchronised again): that
    // archive holds them already.
    const QStringList earlier = dir.entryList({QStringLiteral("*") + Suffix}, QDir::Files, QDir::Name);
    if (!earlier.isEmpty()) {
        bool read = false;
        const Contents newest = contents(dir.filePath(earlier.last()), &read);
        if (read && newest == folderContents(folder))
            return dir.filePath(earlier.last());
    }
    // Leftovers of a run cut off while writing: hidden temporaries of this class only.
    for (const QString &part :
         dir.entryList({QStringLiteral(".*") + Suffix + PartSuffix}, QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(part);
    // Names sort as the archives were made: one made in the same millisecond as the newest (or
    // under a clock set back) follows it with "_1".
    QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'hhmmsszzz"));
    if (!earlier.isEmpty() && stamp + Suffix <= earlier.last())
        stamp = earlier.last().chopped(int(qstrlen(Suffix))) + QStringLiteral("_1");
    const QString finalPath = dir.filePath(stamp + Suffix);
    const QString partPath = dir.filePath(QLatin1Char('.') + stamp + Suffix + PartSuffix);

    const int fd = ::open(QFile::encodeName(partPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = tr("%1 could not be made").arg(QDir::toNativeSeparators(partPath));
        return QString();
    }
    bool ok = true;
    QString why;
    {
        std::unique_ptr<struct archive, WriterFree> out(archive_write_new());
        ok = archive_write_add_filter_zstd(out.get()) == ARCHIVE_OK &&
             archive_write_set_format_pax_restricted(out.get()) == ARCHIVE_OK &&
             archive_write_open_fd(out.get(), fd) == ARCHIVE_OK;
        if (!ok)
            why = QString::fromLocal8Bit(archive_error_string(out.get()));
        for (const QString &name : regularFiles(folder)) {
            if (!ok)
                break;
            ok = addFile(out.get(), folder, name, &why);
        }
        if (archive_write_close(out.get()) != ARCHIVE_OK && ok) {
            ok = false;
            why = QString::fromLocal8Bit(archive_error_string(out.get()));
        }
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = tr("%1 could not be written to the disk").arg(QDir::toNativeSeparators(partPath));
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = tr("%1 could not be closed").arg(QDir::toNativeSeparators(partPath));
    }
    if (ok && ::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(finalPath).constData()) != 0) {
        ok = false;
        why = tr("%1 could not be renamed").arg(QDir::toNativeSeparators(partPath));
    }
    if (!ok) {
        QFile::remove(partPath);
        *error = tr("the archive of %1 could not be written: %2").arg(serial, why);
        return QString();
    }
    if (!syncDirectory(dirPath) || !syncDirectory(QFileInfo(dirPath).path())) {
        *error = tr("the archive folder %1 could not be written to the disk").arg(QDir::toNativeSeparators(dirPath));
        return QString();
    }
    return finalPath;
}

QStringList RawArchive::list(const QString &dataDir)
{
    QStringList archives;
    const QDir root(archiveRoot(dataDir));
    for (const QString &serial : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir dir(root.filePath(serial));
        for (const QString &name : dir.entryList({QStringLiteral("*") + Suffix}, QDir::Files, QDir::Name)) {
            const QFileInfo info(dir.filePath(name));
            if (!info.isSymLink())
                archives << info.filePath();
        }
    }
    return archives;
}

QStringList RawArchive::prune(const QString &dataDir, qint64 limit)
{
    QStringList removed;
    if (limit <= 0)
        return removed;
    struct Entry
    {
        QString path;
        QString serial;
        QString name;
        qint64 size;
    };
    QVector<Entry> archives;
    qint64 total = 0;
    for (const QString &path : list(dataDir)) {
        const QFileInfo info(path);
        archives.append({path, info.dir().dirName(), info.fileName(), info.size()});
        total += info.size();
    }
    if (total <= limit)
        return removed;
    // Oldest first across every monitor: the time names sort as the times do.
    std::stable_sort(archives.begin(), archives.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
    // What the newer archives of a monitor hold, read once per archive.
    QMap<QString, Contents> read;
    const auto contentsOf = [&](const QString &path, bool *ok) {
        const auto found = read.constFind(path);
        if (found != read.cend()) {
            *ok = true;
            return found.value();
        }
        const Contents value = contents(path, ok);
        if (*ok)
            read.insert(path, value);
        return value;
    };
    for (int i = 0; i < archives.size() && total > limit; ++i) {
        bool ok = false;
        const Contents old = contentsOf(archives[i].path, &ok);
        if (!ok)
            continue; // what cannot be read cannot be proved to be elsewhere
        Contents left = old;
        for (int j = i + 1; j < archives.size() && !left.isEmpty(); ++j) {
            if (archives[j].serial != archives[i].serial)
                continue;
            bool newerOk = false;
            const Contents newer = contentsOf(archives[j].path, &newerOk);
            for (auto it = newer.cbegin(); newerOk && it != newer.cend(); ++it) {
                if (left.value(it.key()) == it.value())
                    left.remove(it.key());
            }
        }
        if (!left.isEmpty() || !QFile::remove(archives[i].path))
            continue;
        total -= archives[i].size;
        removed << archives[i].path;
    }
    return removed;
}

bool RawArchive::extract(const QString &archivePath, const QString &into, QString *error)
{
    std::unique_ptr<struct archive, ReaderFree> in(archive_read_new());
    archive_read_support_filter_zstd(in.get());
    archive_read_support_format_tar(in.get());
    if (archive_read_open_filename(in.get(), QFile::encodeName(archivePath).constData(), ChunkSize) != ARCHIVE_OK) {
        *error =
            tr("%1 could not be read: %2")
                .arg(QDir::toNativeSeparators(archivePath), QString::fromLocal8Bit(archive_error_string(in.get())));
        return false;
    }
    const QDir target(into);
    if (!QDir().mkpath(into)) {
        *error = tr("%1 could not be made").arg(QDir::toNativeSeparators(into));
        return false;
    }
    archive_entry *entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(in.get(), &entry)) == ARCHIVE_OK) {
        const QString name = QFile::decodeName(archive_entry_pathname(entry));
        if (archive_entry_filetype(entry) != AE_IFREG || !isSafeName(name) ||
            archive_entry_size(entry) > maxFileSize()) {
            *error = tr("%1 holds an entry that is not a file of a download: %2")
                         .arg(QDir::toNativeSeparators(archivePath), name);
            return false;
        }
        const QString path = target.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *error = tr("%1 could not be made").arg(QDir::toNativeSeparators(path));
            return false;
        }
        QByteArray chunk(ChunkSize, Qt::Uninitialized);
        la_ssize_t got = 0;
        while ((got = archive_read_data(in.get(), chunk.data(), size_t(chunk.size()))) > 0) {
            if (file.write(chunk.constData(), got) != got) {
                *error = tr("%1 could not be written").arg(QDir::toNativeSeparators(path));
                return false;
            }
        }
        if (got < 0 || !file.flush()) {
            *error =
                tr("%1 could not be read: %2")
                    .arg(QDir::toNativeSeparators(archivePath), QString::fromLocal8Bit(archive_error_string(in.get())));
            return false;
        }
        file.close();
    }
    if (status != ARCHIVE_EOF) {
        *error =
            tr("%1 could not be read: %2")
                .arg(QDir::toNativeSeparators(archivePath), QString::fromLocal8Bit(archive_error_string(in.get())));
        return false;
    }
    return true;
}
