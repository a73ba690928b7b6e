#include "sync/RawArchive.h"

#include "common/utility/CheckedFile.h"
#include "records/HolterHeader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QVector>

#include <archive.h>
#include <archive_entry.h>
#include <xxhash.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

const char *const Suffix = ".tar.zst";
const char *const ManifestSuffix = ".manifest";
const char *const PartSuffix = ".part";
const char *const ManifestHeader = "kelvo raw archive manifest 1 xxh3-128";
constexpr int ChunkSize = 1024 * 1024;
// The fastest zstd level: a download is several times smaller all the same, and archiving must
// not slow it noticeably.
const char *const CompressionLevel = "1";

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

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The checksum of a file's content: XXH3, 128 bits. Fast enough that reading the file is the
// cost; it tells equal files apart, it is no seal against a forged one.
class ContentHash
{
public:
    ContentHash() : state(XXH3_createState()) { XXH3_128bits_reset(state); }
    ~ContentHash() { XXH3_freeState(state); }
    ContentHash(const ContentHash &) = delete;
    ContentHash &operator=(const ContentHash &) = delete;
    void add(const char *data, qint64 size) { XXH3_128bits_update(state, data, size_t(size)); }
    QByteArray result() const
    {
        XXH128_canonical_t canonical;
        XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(state));
        return QByteArray(reinterpret_cast<const char *>(canonical.digest), int(sizeof(canonical.digest)));
    }

private:
    XXH3_state_t *state;
};

bool syncDirectory(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// The regular files of folder by their path within it, with their sizes; links are left out.
QMap<QString, qint64> regularFiles(const QString &folder)
{
    QMap<QString, qint64> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink() || !info.isFile() || info.size() > RawArchive::maxFileSize())
            continue;
        files.insert(base.relativeFilePath(info.filePath()), info.size());
    }
    return files;
}

// Reads size bytes of file in chunks, each given to sink; false when the file ends early or
// sink refuses.
template <typename Sink> bool readChunks(QFile &file, qint64 size, QByteArray &buffer, Sink sink)
{
    qint64 left = size;
    while (left > 0) {
        const qint64 got = file.read(buffer.data(), qMin<qint64>(left, buffer.size()));
        if (got <= 0 || !sink(buffer.constData(), got))
            return false;
        left -= got;
    }
    return true;
}

// The checksum of every file a folder would give its archive (what the import would not read
// is left out, as the archive leaves it out).
RawArchive::Contents folderContents(const QString &folder, const QMap<QString, qint64> &files)
{
    RawArchive::Contents contents;
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file;
        if (CheckedFile::open(file, folder + QLatin1Char('/') + it.key(), RawArchive::maxFileSize()) !=
            CheckedFile::Status::Ok)
            continue;
        ContentHash hash;
        const bool read = readChunks(file, file.size(), buffer, [&hash](const char *data, qint64 size) {
            hash.add(data, size);
            return true;
        });
        if (read)
            contents.insert(it.key(), {file.size(), hash.result()});
    }
    return contents;
}

// Archives one file and notes its checksum in *contents; a file the import would not read is
// not kept either.
bool addFile(struct archive *out, const QString &folder, const QString &name, QByteArray &buffer,
             RawArchive::Contents *contents, QString *error)
{
    QFile file;
    if (CheckedFile::open(file, folder + QLatin1Char('/') + name, RawArchive::maxFileSize()) != CheckedFile::Status::Ok)
        return true;
    const qint64 size = file.size();
    std::unique_ptr<archive_entry, EntryFree> entry(archive_entry_new());
    archive_entry_set_pathname(entry.get(), QFile::encodeName(name).constData());
    archive_entry_set_size(entry.get(), size);
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_mtime(entry.get(), QFileInfo(file).lastModified().toSecsSinceEpoch(), 0);
    if (archive_write_header(out, entry.get()) != ARCHIVE_OK) {
        *error = QString::fromLocal8Bit(archive_error_string(out));
        return false;
    }
    ContentHash hash;
    bool written = true;
    const bool read = readChunks(file, size, buffer, [&](const char *data, qint64 count) {
        hash.add(data, count);
        written = archive_write_data(out, data, size_t(count)) == count;
        return written;
    });
    if (!read) {
        *error = written ? tr("%1 could not be read").arg(name) : QString::fromLocal8Bit(archive_error_string(out));
        return false;
    }
    contents->insert(name, {size, hash.result()});
    return true;
}

QByteArray manifestText(const RawArchive::Contents &contents)
{
    QByteArray text = QByteArray(ManifestHeader) + '\n';
    for (auto it = contents.cbegin(); it != contents.cend(); ++it)
        text += QByteArray::number(it.value().size) + ' ' + it.value().hash.toHex() + ' ' +
                QUrl::toPercentEncoding(it.key(), "/") + '\n';
    return text;
}

// Writes bytes to a new file at path and makes it durable; false with *error.
bool writeDurably(const QString &path, const QByteArray &bytes, QString *error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = tr("%1 could not be made").arg(shown(path));
        return false;
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote <= 0)
            break;
        done += wrote;
    }
    const bool synced = done == bytes.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced) {
        *error = tr("%1 could not be written to the disk").arg(shown(path));
        return false;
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

// The whole archives of one serial's folder (each with its manifest), oldest first.
QStringList wholeArchives(const QDir &dir)
{
    QStringList whole;
    for (const QString &name : dir.entryList({QStringLiteral("*") + Suffix}, QDir::Files, QDir::Name)) {
        const QFileInfo info(dir.filePath(name));
        const QFileInfo manifest(RawArchive::manifestPath(info.filePath()));
        if (!info.isSymLink() && manifest.isFile() && !manifest.isSymLink())
            whole << info.filePath();
    }
    return whole;
}

// What an archive holds, read to its end; *ok false when it cannot be.
RawArchive::Contents archiveContents(const QString &archivePath, bool *ok)
{
    RawArchive::Contents contents;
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
        ContentHash hash;
        qint64 size = 0;
        la_ssize_t got = 0;
        while ((got = archive_read_data(in.get(), chunk.data(), size_t(chunk.size()))) > 0) {
            hash.add(chunk.constData(), got);
            size += got;
        }
        if (got < 0)
            return contents;
        contents.insert(QFile::decodeName(archive_entry_pathname(entry)), {size, hash.result()});
    }
    *ok = status == ARCHIVE_EOF;
    return contents;
}

// What a run cut off while writing leaves: hidden temporaries (removed), a manifest without its
// archive (removed: it names nothing) and an archive without its manifest (cut off between the
// two renames, or kept by an earlier version). Such an archive was made durable before it got
// its name, so it is whole: read to its end, it gets its manifest; one that cannot be read stays
// as it is, not counted. Only names this class gives are touched.
void completeHalves(QDir &dir)
{
    const QString archiveName = QStringLiteral("*") + Suffix;
    const QString manifestName = QStringLiteral("*") + ManifestSuffix;
    for (const QString &part : dir.entryList(
             {QStringLiteral(".") + archiveName + PartSuffix, QStringLiteral(".") + manifestName + PartSuffix},
             QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(part);
    for (const QString &name : dir.entryList({manifestName}, QDir::Files | QDir::System)) {
        if (!dir.exists(name.chopped(int(qstrlen(ManifestSuffix))) + Suffix))
            dir.remove(name);
    }
    for (const QString &name : dir.entryList({archiveName}, QDir::Files)) {
        const QString stamp = name.chopped(int(qstrlen(Suffix)));
        if (dir.exists(stamp + ManifestSuffix))
            continue;
        bool read = false;
        const RawArchive::Contents contents = archiveContents(dir.filePath(name), &read);
        const QString part = dir.filePath(QLatin1Char('.') + stamp + ManifestSuffix + PartSuffix);
        QString error;
        if (read && writeDurably(part, manifestText(contents), &error) &&
            ::rename(QFile::encodeName(part).constData(),
                     QFile::encodeName(dir.filePath(stamp + ManifestSuffix)).constData()) == 0)
            continue;
        QFile::remove(part);
    }
}

} // namespace

RawArchive::Contents RawArchive::manifest(const QString &archivePath, bool *ok)
{
    Contents contents;
    *ok = false;
    QByteArray bytes;
    // A line per file: a few hundred bytes each, at most a few thousand files.
    constexpr qint64 MaxManifestSize = 16 * 1024 * 1024;
    if (CheckedFile::read(manifestPath(archivePath), MaxManifestSize, &bytes) != CheckedFile::Status::Ok)
        return contents;
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.takeFirst() != ManifestHeader || lines.isEmpty() || !lines.last().isEmpty())
        return contents;
    lines.removeLast();
    for (const QByteArray &line : qAsConst(lines)) {
        const QList<QByteArray> fields = line.split(' ');
        bool sized = false;
        const qint64 size = fields.value(0).toLongLong(&sized);
        const QByteArray hash = QByteArray::fromHex(fields.value(1));
        const QString name = QUrl::fromPercentEncoding(fields.value(2));
        if (fields.size() != 3 || !sized || size < 0 || hash.size() != 16 || !isSafeName(name))
            return Contents();
        contents.insert(name, {size, hash});
    }
    *ok = true;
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

QString RawArchive::manifestPath(const QString &archive)
{
    return (archive.endsWith(QLatin1String(Suffix)) ? archive.chopped(int(qstrlen(Suffix))) : archive) + ManifestSuffix;
}

QString RawArchive::write(const QString &folder, const QString &dataDir, const QString &serial, QString *error)
{
    const QString rootPath = archiveRoot(dataDir);
    const QString dirPath = rootPath + QLatin1Char('/') + serial;
    const bool rootMade = !QFileInfo::exists(rootPath);
    const bool dirMade = !QFileInfo::exists(dirPath);
    if (!QDir().mkpath(dirPath)) {
        *error = tr("the archive folder %1 could not be made").arg(shown(dirPath));
        return QString();
    }
    QDir dir(dirPath);
    completeHalves(dir);
    const QMap<QString, qint64> files = regularFiles(folder);
    // The same files as the newest archive of the serial (a folder synchronised again): that
    // archive holds them already. Its manifest tells, without reading the archive; the folder's
    // files are read only when their names and sizes match.
    const QStringList earlier = wholeArchives(dir);
    if (!earlier.isEmpty()) {
        bool read = false;
        const Contents newest = manifest(earlier.last(), &read);
        bool sameSizes = read && newest.size() == files.size();
        for (auto it = newest.cbegin(); sameSizes && it != newest.cend(); ++it)
            sameSizes = files.value(it.key(), -1) == it.value().size;
        if (sameSizes && newest == folderContents(folder, files))
            return earlier.last();
    }
    // Names sort as the archives were made: one made in the same millisecond as the newest (or
    // under a clock set back) follows it with "_1".
    // A half left unread keeps its name too.
    const QStringList present = dir.entryList({QStringLiteral("*") + Suffix}, QDir::Files | QDir::System, QDir::Name);
    QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'hhmmsszzz"));
    if (!present.isEmpty() && stamp + Suffix <= present.last())
        stamp = present.last().chopped(int(qstrlen(Suffix))) + QStringLiteral("_1");
    const QString finalPath = dir.filePath(stamp + Suffix);
    const QString partPath = dir.filePath(QLatin1Char('.') + stamp + Suffix + PartSuffix);
    const QString manifestFinal = dir.filePath(stamp + ManifestSuffix);
    const QString manifestPart = dir.filePath(QLatin1Char('.') + stamp + ManifestSuffix + PartSuffix);

    const int fd = ::open(QFile::encodeName(partPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = tr("%1 could not be made").arg(shown(partPath));
        return QString();
    }
    bool ok = true;
    QString why;
    Contents contents;
    {
        std::unique_ptr<struct archive, WriterFree> out(archive_write_new());
        ok = archive_write_add_filter_zstd(out.get()) == ARCHIVE_OK &&
             archive_write_set_filter_option(out.get(), "zstd", "compression-level", CompressionLevel) == ARCHIVE_OK &&
             archive_write_set_format_pax_restricted(out.get()) == ARCHIVE_OK &&
             archive_write_set_bytes_per_block(out.get(), ChunkSize) == ARCHIVE_OK &&
             archive_write_set_bytes_in_last_block(out.get(), 1) == ARCHIVE_OK &&
             archive_write_open_fd(out.get(), fd) == ARCHIVE_OK;
        if (!ok)
            why = QString::fromLocal8Bit(archive_error_string(out.get()));
        QByteArray buffer(ChunkSize, Qt::Uninitialized);
        for (auto it = files.cbegin(); ok && it != files.cend(); ++it)
            ok = addFile(out.get(), folder, it.key(), buffer, &contents, &why);
        if (archive_write_close(out.get()) != ARCHIVE_OK && ok) {
            ok = false;
            why = QString::fromLocal8Bit(archive_error_string(out.get()));
        }
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = tr("%1 could not be written to the disk").arg(shown(partPath));
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = tr("%1 could not be closed").arg(shown(partPath));
    }
    ok = ok && writeDurably(manifestPart, manifestText(contents), &why);
    // The archive first: a manifest never names an archive that is not there.
    if (ok && ::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(finalPath).constData()) != 0) {
        ok = false;
        why = tr("%1 could not be renamed").arg(shown(partPath));
    }
    if (ok &&
        ::rename(QFile::encodeName(manifestPart).constData(), QFile::encodeName(manifestFinal).constData()) != 0) {
        ok = false;
        why = tr("%1 could not be renamed").arg(shown(manifestPart));
        QFile::remove(finalPath);
    }
    if (!ok) {
        QFile::remove(partPath);
        QFile::remove(manifestPart);
        *error = tr("the archive of %1 could not be written: %2").arg(serial, why);
        return QString();
    }
    if (!syncDirectory(dirPath) || (dirMade && !syncDirectory(rootPath)) || (rootMade && !syncDirectory(dataDir))) {
        *error = tr("the archive folder %1 could not be written to the disk").arg(shown(dirPath));
        return QString();
    }
    return finalPath;
}

bool RawArchive::keep(const QString &folder, const QString &dataDir, const QString &serial, qint64 limit,
                      QString *error)
{
    if (write(folder, dataDir, serial, error).isEmpty())
        return false;
    prune(dataDir, limit);
    return true;
}

QStringList RawArchive::list(const QString &dataDir)
{
    QStringList archives;
    const QDir root(archiveRoot(dataDir));
    for (const QString &serial : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        archives << wholeArchives(QDir(root.filePath(serial)));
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
        const qint64 size = info.size() + QFileInfo(manifestPath(path)).size();
        archives.append({path, info.dir().dirName(), info.fileName(), size});
        total += size;
    }
    if (total <= limit)
        return removed;
    // Oldest first across every monitor: the time names sort as the times do.
    std::stable_sort(archives.begin(), archives.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
    // What the archives hold, as their manifests say, read once each.
    QMap<QString, Contents> read;
    const auto contentsOf = [&](const QString &path, bool *ok) {
        const auto found = read.constFind(path);
        if (found != read.cend()) {
            *ok = true;
            return found.value();
        }
        const Contents value = manifest(path, ok);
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
                if (left.contains(it.key()) && left.value(it.key()) == it.value())
                    left.remove(it.key());
            }
        }
        // The manifest goes last: a removal cut off leaves a manifest without its archive,
        // which counts for nothing.
        if (!left.isEmpty() || !QFile::remove(archives[i].path))
            continue;
        QFile::remove(manifestPath(archives[i].path));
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
