#pragma once

#include <QMap>
#include <QString>

// The files a synchronised download folder leaves behind: the detail files (time names), the
// voice files (".wav") and the Holter recording under its time name go to the device's folder
// of the data directory; list files and "dev.dat" are dropped with the folder.
class DownloadFolder
{
public:
    // Moves the kept files into target (made with its parents), then removes the rest of the
    // folder's files, "dev.dat" last: a run cut off anywhere leaves a folder that a rerun
    // synchronises and places again. The same file already in target stays as it is; a
    // differing one is set aside (setAside) and replaced. The number of files moved, or -1 when
    // target cannot be made (the folder then keeps every file).
    static int placeFiles(const QString &folder, const QString &target);
    // The same files of a folder that stays as it is (one outside the data directory): each one
    // target does not hold yet is copied through a staging folder of dataDir, all of them made
    // durable at one point, then renamed into target; the same file already there is neither
    // copied nor renamed, a differing one is set aside and replaced. A link out of the folder is
    // never followed (counted as not placed, and said in *error). renamed maps a file of the folder to the name it is
    // kept under (the Holter recording under its start time); the Holter file is placed only so. The number of files
    // placed, or -1 when target or the staging folder cannot be made; *error names the files
    // that could not be placed (a rerun places them).
    static int copyKeptFiles(const QString &folder, const QString &target, const QString &dataDir,
                             const QMap<QString, QString> &renamed, QString *error);
    // The path of the first entry, by name, that is neither a regular file nor a folder (a FIFO,
    // socket or device node, or a broken link), or empty. A folder holding one is no download
    // folder, and reading a FIFO would wait for ever.
    static QString firstIrregularFile(const QString &folder);
    // Whether a name is one of the files that stay (a detail, voice or Holter file).
    static bool isKeptName(const QString &name);
    // Whether two files hold the same bytes: sizes first, the contents only when those match.
    static bool sameContent(const QString &a, const QString &b);
    // Moves a placed file aside (name + ".old", ".old2", ...) before a better copy takes its
    // name; the path it now has, or empty when it could not be moved.
    static QString setAside(const QString &path);
};
