#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The files of a download exactly as the monitor gave them, one compressed tar per download:
// <data directory>/archive/<serial>/<time>.tar.zst. An archive is written under a hidden
// temporary name, made durable and only then renamed, so a run cut off leaves no archive that
// is counted; the next write of the same serial removes such leftovers.
class RawArchive
{
public:
    // The largest file a monitor gives (a 48-hour Holter recording); larger files are not kept.
    static qint64 maxFileSize();
    static QString archiveRoot(const QString &dataDir);
    // File name to SHA-256 of its content.
    using Contents = QMap<QString, QByteArray>;

    // Archives the regular files of folder (its subfolders too; links are not followed) for
    // serial. The archive's path, or empty with the reason in *error. When the newest archive
    // of serial holds exactly the same files, that one is given and nothing is written.
    static QString write(const QString &folder, const QString &dataDir, const QString &serial, QString *error);
    // Every whole archive of the data directory, oldest first within each serial.
    static QStringList list(const QString &dataDir);
    // What an archive holds; *ok false when it cannot be read to its end.
    static Contents contents(const QString &archive, bool *ok);
    // Removes archives, oldest first, while the archive is larger than limit bytes; only an
    // archive whose every file a newer archive of the same monitor holds with the same content
    // (so no record is only there) goes. The archives removed.
    static QStringList prune(const QString &dataDir, qint64 limit);
    // Unpacks archive into the folder into (made when missing): regular files only, each within
    // into and within maxFileSize(). False with the reason in *error.
    static bool extract(const QString &archive, const QString &into, QString *error);
};
