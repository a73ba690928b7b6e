#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The one way to open a file that came from a monitor, an import folder or the data directory.
// The file is opened without waiting (a FIFO in its place never blocks), checked to be a regular
// file on the open descriptor (so nothing swapped in after a look-up slips through), and refused
// when it is larger than its format allows. A refusal says why in one line.
class CheckedFile
{
public:
    enum class Status
    {
        Ok,
        Missing,    // no such file (error stays empty: callers treat it as absent)
        NotRegular, // a FIFO, socket, device node or folder
        TooLarge,   // larger than maxSize
        Unreadable, // there, but could not be opened or read
    };

    static constexpr qint64 NoLimit = -1;

    // Opens path read-only into file (closed first). maxSize: the largest size the format
    // allows, or NoLimit.
    static Status open(QFile &file, const QString &path, qint64 maxSize, QString *error = nullptr);
    // The whole file, at most maxSize bytes (a file that grows past it while read is refused).
    static Status read(const QString &path, qint64 maxSize, QByteArray *content, QString *error = nullptr);
    // The first count bytes (fewer when the file is shorter) of a regular file of any size.
    static Status readHead(const QString &path, qint64 count, QByteArray *content, QString *error = nullptr);
    // Whether path, its links followed, still lies inside folder (a file of a folder may be a
    // link to another file of it, never to one elsewhere). A missing path is not inside.
    static bool staysInside(const QString &path, const QString &folder);
    // Why a file of folder is not read: it is there but, its links followed, lies outside
    // folder ("PATH links out of its folder, not read"). Empty when it stays inside or is absent.
    static QString linkOutRefusal(const QString &path, const QString &folder);
};
