/*
 * Builds the support tar. Small text entries (versions, filtered settings, database facts) and the
 * tails of the program log and wire logs are made in memory and written through TarWriter into an
 * AtomicFile. That file is committed only when every entry and the end blocks were written, and
 * cancelled otherwise. Without patient data, the patient terms read from the database are replaced
 * in every text and the wire logs lose their payloads. With it, a copy of the database, taken into
 * a temporary folder before the output is opened, is added as the last entry.
 */
#include "sync/SupportBundle.h"

#include "common/Constants.h"
#include "common/utility/AtomicFile.h"
#include "db/StoreBackups.h"
#include "db/StoreFacts.h"
#include "device/hid/WireLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstring>

namespace {

const char *const Folder = "kelvo-support/";
const char *const Redacted = "[patient]";

// Writes entries of a ustar archive: a 512-byte header, the content padded to 512 bytes, and
// two empty blocks at the end.
class TarWriter
{
public:
    explicit TarWriter(QIODevice &device) : out(device) {}

    bool add(const QString &name, const QByteArray &content)
    {
        // Header, content, then zero padding; the first failing step stops the rest.
        return header(name, content.size()) && out.write(content) == content.size() && pad(content.size());
    }

    // A file's content read in pieces; size is taken when the entry starts.
    bool addFile(const QString &name, const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const qint64 size = file.size();
        if (!header(name, size))
            return false;
        qint64 left = size;
        while (left > 0) {
            // Pieces of at most 1 MiB. An empty piece means the file ended before the size the
            // header already gave, so the entry is abandoned with false.
            const QByteArray piece = file.read(qMin<qint64>(left, 1 << 20));
            if (piece.isEmpty() || out.write(piece) != piece.size())
                return false;
            left -= piece.size();
        }
        return pad(size);
    }

    // The archive's end: two zero blocks of 512 bytes.
    bool finish() { return out.write(QByteArray(1024, '\0')) == 1024; }

private:
    bool header(const QString &name, qint64 size)
    {
        QByteArray block(512, '\0');
        const QByteArray path = (QLatin1String(Folder) + name).toUtf8();
        // The name field holds 100 bytes and needs a terminating NUL. Since the 14-byte folder
        // prefix is included, a name may have at most 85 UTF-8 bytes.
        if (path.size() > 99)
            return false;
        auto put = [&block](int offset, const QByteArray &value) {
            std::memcpy(block.data() + offset, value.constData(), size_t(value.size()));
        };
        // width - 1 octal digits, leaving the field's last byte NUL; for example, size 1000 in the
        // 12-byte field becomes "00000001750".
        auto octal = [](qint64 value, int width) {
            return QByteArray::number(value, 8).rightJustified(width - 1, '0');
        };
        put(0, path);
        put(100, octal(0644, 8));
        put(108, octal(0, 8));
        put(116, octal(0, 8));
        put(124, octal(size, 12));
        put(136, octal(QDateTime::currentSecsSinceEpoch(), 12));
        // The ustar checksum is summed with its own field read as eight spaces.
        put(148, QByteArray(8, ' '));
        block[156] = '0';
        put(257, QByteArray("ustar\0"
                            "00",
                            8));
        unsigned sum = 0;
        for (const char c : qAsConst(block))
            sum += static_cast<unsigned char>(c);
        // Six digits and a NUL; the eighth byte keeps the space set above.
        put(148, octal(sum, 7) + QByteArray("\0 ", 2).left(1));
        return out.write(block) == block.size();
    }

    bool pad(qint64 size)
    {
        // For example, size 1000 leaves 488 bytes in its last block, so 24 zeros follow; size 1024
        // needs none.
        const int rest = int((512 - size % 512) % 512);
        return out.write(QByteArray(rest, '\0')) == rest;
    }

    QIODevice &out;
};

// The text with every patient term replaced.
QByteArray withoutPatients(QByteArray text, const QStringList &terms)
{
    // Each term is replaced as its UTF-8 bytes, in the order the list gives.
    for (const QString &term : terms)
        text.replace(term.toUtf8(), Redacted);
    return text;
}

QByteArray aboutText(const SupportBundle::Sources &sources, bool includePatientData)
{
    QString text;
    text += QStringLiteral("program: %1\n").arg(sources.programVersion);
    text +=
        QStringLiteral("Qt: %1 (built with %2)\n").arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR));
    text += QStringLiteral("SQLite: %1\n").arg(QString::fromLatin1(sqlite3_libversion()));
    text += QStringLiteral("system: %1, kernel %2 %3, %4\n")
                .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                     QSysInfo::currentCpuArchitecture());
    text += QStringLiteral("made: %1\n").arg(QDateTime::currentDateTime().toString(Qt::ISODate));
    text += QStringLiteral("patient data: %1\n")
                .arg(includePatientData ? QStringLiteral("included") : QStringLiteral("left out"));
    return text.toUtf8();
}

QByteArray configText(const QString &configFile)
{
    // The database credentials stay; the window's state is of no use and not text.
    static const QRegularExpression left(QStringLiteral("password|username|secret|token|^mainwindowSplitter$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QSettings settings(configFile, QSettings::IniFormat);
    QString text;
    for (const QString &key : settings.allKeys()) {
        if (!left.match(key).hasMatch())
            text += QStringLiteral("%1=%2\n").arg(key, settings.value(key).toString());
    }
    return text.toUtf8();
}

QByteArray databaseText(const QString &database)
{
    QString text;
    text +=
        QStringLiteral("file: %1 (%2 bytes)\n").arg(QDir::toNativeSeparators(database)).arg(QFileInfo(database).size());
    text += QStringLiteral("integrity check: %1\n").arg(StoreFacts::integrityCheck(database));
    text += QStringLiteral("schema version: %1\n").arg(StoreFacts::schemaVersion(database));
    const QMap<QString, qint64> counts = StoreFacts::tableCounts(database);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        text += QStringLiteral("rows %1: %2\n").arg(it.key()).arg(it.value());
    return text.toUtf8();
}

// The last maxBytes of a log; a link or anything but a regular file gives nothing.
QByteArray logTail(const QString &logFile, qint64 maxBytes = SupportBundle::MaxLogBytes)
{
    const QFileInfo info(logFile);
    QFile file(logFile);
    if (info.isSymLink() || !info.isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    // For example, a 10 MiB log with the 4 MiB limit is read from its 6 MiB mark.
    if (file.size() > maxBytes)
        file.seek(file.size() - maxBytes);
    return file.read(maxBytes);
}

// Whole lines of a wire log's end; the reports' bytes only with patient data.
QByteArray wireTail(const QString &wireFile, bool includePatientData)
{
    QByteArray text = logTail(wireFile, SupportBundle::MaxWireLogBytes);
    if (QFileInfo(wireFile).size() > SupportBundle::MaxWireLogBytes)
        text = text.mid(text.indexOf('\n') + 1);
    return includePatientData ? text : WireLog::withoutPayload(text);
}

} // namespace

SupportBundle::Sources SupportBundle::Sources::of(const QString &dataDir, const QString &configFile,
                                                  const QString &programVersion)
{
    Sources sources;
    sources.configFile = configFile;
    sources.databaseFile = dataDir + QLatin1Char('/') + QLatin1String(kz::DbFileName);
    sources.logFile = dataDir + QLatin1Char('/') + QLatin1String(kz::LogFileName);
    sources.wireLogFiles = WireLog::filesIn(dataDir);
    sources.programVersion = programVersion;
    return sources;
}

bool SupportBundle::write(const Sources &sources, bool includePatientData, const QString &file, QString *why)
{
    // The reports this process exchanged up to now are in the files.
    WireLog::instance().flush();
    const bool haveDatabase = QFileInfo(sources.databaseFile).isFile();
    const QStringList terms =
        includePatientData || !haveDatabase ? QStringList() : StoreFacts::patientTerms(sources.databaseFile);
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("db_kelvo.db"));
    // The copy is made before the output is opened, so the archive holds a fixed copy rather than
    // the live file.
    if (includePatientData && haveDatabase &&
        (!scratch.isValid() || !StoreBackups::copyTo(sources.databaseFile, copy, why)))
        return false;

    AtomicFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        *why = out.failure();
        return false;
    }
    TarWriter tar(out);
    bool good = tar.add(QStringLiteral("about.txt"), aboutText(sources, includePatientData)) &&
                tar.add(QStringLiteral("config.txt"), withoutPatients(configText(sources.configFile), terms)) &&
                tar.add(QStringLiteral("database.txt"),
                        haveDatabase ? databaseText(sources.databaseFile) : QByteArray("no database yet\n")) &&
                tar.add(QFileInfo(sources.logFile).fileName(), withoutPatients(logTail(sources.logFile), terms));
    // Once an entry fails, no further wire log is added.
    for (const QString &wireFile : sources.wireLogFiles) {
        if (good)
            good =
                tar.add(QFileInfo(wireFile).fileName(), withoutPatients(wireTail(wireFile, includePatientData), terms));
    }
    if (good && includePatientData && haveDatabase)
        good = tar.addFile(QStringLiteral("db_kelvo.db"), copy);
    good = good && tar.finish();
    if (!good) {
        // Cancelling leaves the target as it was; the file's own failure, when it has one, is the
        // better reason.
        out.cancel();
        *why = out.failed() ? out.failure()
                            : QCoreApplication::translate("SyncMessages", "%1 could not be written")
                                  .arg(QDir::toNativeSeparators(file));
        return false;
    }
    if (!out.commit().ok()) {
        *why = out.failure();
        return false;
    }
    return true;
}
