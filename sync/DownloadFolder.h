#pragma once

#include <QString>

// The files a synchronised download folder leaves behind: the detail files (time names), the
// voice files (".wav") and the Holter recording under its time name go to the device's folder
// of the data directory; list files and "dev.dat" are dropped with the folder.
class DownloadFolder
{
public:
    // Moves the kept files into target (made with its parents), then removes the rest of the
    // folder's files, "dev.dat" last: a run cut off anywhere leaves a folder that a rerun
    // synchronises and places again. A file already in target stays as it is. The number of
    // files moved, or -1 when target cannot be made (the folder then keeps every file).
    static int placeFiles(const QString &folder, const QString &target);
    // Whether a name is one of the files that stay (a detail, voice or Holter file).
    static bool isKeptName(const QString &name);
};
