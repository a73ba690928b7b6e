#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The files of a download exactly as the monitor gave them, one compressed tar per download:
// <data directory>/archive/<serial>/<time>.tar.zst, and beside it <time>.manifest naming each
// file with its size and the checksum of its content. Both are written under hidden temporary
// names and made durable; the archive is renamed into place first, its manifest after it. Only
// an archive with its manifest counts: a run cut off between the two leaves a half that is not
// listed; the next write of the same serial reads it and gives it its manifest.
class RawArchive
{
public:
    // The largest file a monitor gives (a 48-hour Holter recording); larger files are not kept.
    static qint64 maxFileSize();
    static QString archiveRoot(const QString &dataDir);
    // The manifest beside an archive.
    static QString manifestPath(const QString &archive);

    struct FileSum
    {
        qint64 size = 0;
        QByteArray hash; // of the content; tells equal files apart, not a seal against forgery
        bool operator==(const FileSum &other) const { return size == other.size && hash == other.hash; }
        bool operator!=(const FileSum &other) const { return !(*this == other); }
    };
    // File name (relative to the folder, "/"-separated) to its size and checksum.
    using Contents = QMap<QString, FileSum>;

    // Archives the regular files of folder (its subfolders too; links are not followed) for
    // serial. The archive's path, or empty with the reason in *error. When the newest archive
    // of serial holds exactly the same files (its manifest says so; the archive is not read),
    // that one is given and nothing is written.
    static QString write(const QString &folder, const QString &dataDir, const QString &serial, QString *error);
    // What every download and import does before it stores anything: write(), then prune() to
    // limit bytes (0: no limit). False with the reason in *error when nothing was archived.
    static bool keep(const QString &folder, const QString &dataDir, const QString &serial, qint64 limit,
                     QString *error);
    // Every whole archive (with its manifest) of the data directory, oldest first within each
    // serial.
    static QStringList list(const QString &dataDir);
    // What an archive holds, as its manifest says; *ok false when the manifest cannot be read.
    static Contents manifest(const QString &archive, bool *ok);
    // Removes archives, oldest first, while the archive is larger than limit bytes; only an
    // archive whose every file a newer archive of the same monitor holds with the same content
    // (so no record is only there) goes. The archives removed.
    static QStringList prune(const QString &dataDir, qint64 limit);
    // Unpacks archive into the folder into (made when missing): regular files only, each within
    // into and within maxFileSize(). False with the reason in *error.
    static bool extract(const QString &archive, const QString &into, QString *error);
};
