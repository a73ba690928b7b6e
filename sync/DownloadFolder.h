#pragma once

#include <QString>

// The files a synchronised download folder leaves behind: the detail files (time names), the
// voice files (".wav") and the Holter recording under its time name go to the device's folder
// of the data directory; list files and "dev.dat" are dropped with the folder.
class DownloadFolder
{
public:
    // Removes the list files, then moves the rest into target (made with its parents). A file
    // already in target stays as it is. The number of files moved, or -1 when target cannot
    // be made.
    static int placeFiles(const QString &folder, const QString &target);
    // Whether a name is one of the files that stay (a detail, voice or Holter file).
    static bool isKeptName(const QString &name);
};
