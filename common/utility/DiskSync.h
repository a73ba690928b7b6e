#pragma once

#include <QString>

// Makes written files durable in bulk. Flushing each file as it is written (QFile::copy,
// QSaveFile) waits for the disk once per file; a sync that places thousands of files writes
// them all, makes them durable at one point, and only then gives them their final names.
class DiskSync
{
public:
    // Flushes everything written to the file system that holds path (Linux: syncfs); elsewhere
    // the whole system's buffers. False when path cannot be opened or the flush fails.
    static bool fileSystem(const QString &path);
    // Makes the entries of a directory (names created, renamed or removed) durable.
    static bool directory(const QString &path);
};
