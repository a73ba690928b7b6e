#pragma once

#include <QString>

// The entries of the data directory that the program names itself, besides the database, the log
// and one folder per device serial number. A device's folder is named by its serial, so a serial
// that one of these would match is refused wherever a serial names a folder (download, sync of a
// folder, import): its folder would be taken for, and treated as, one of the program's own.
namespace DataDirNames {

// Download folder of a monitor: prefix + serial number.
constexpr const char *DownloadFolderPrefix = "temp_";
// Staging folder of "kelvo-cli sync FOLDER": prefix + six random characters.
constexpr const char *StagingFolderPrefix = "sync_";
// The file a staging folder carries from its creation: only folders holding it are removed.
constexpr const char *StagingMarker = ".kelvo-staging";
// Held (shared) by every process that uses the data directory; a move takes it exclusively.
constexpr const char *InUseLock = ".kelvo-in-use";
// The journal of a data-directory move, in the old and in the new folder while the move runs.
constexpr const char *MoveJournal = ".kelvo-move.json";

// True when name (one entry of the data directory, compared without regard to case, as a
// case-insensitive file system would) is, or begins with, a name the program reserves.
bool isReserved(const QString &name);

} // namespace DataDirNames
