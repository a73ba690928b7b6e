#include "common/DataDirNames.h"

#include "common/Constants.h"

namespace DataDirNames {
namespace {

enum class Match
{
    Whole,
    Prefix,
};

struct Reserved
{
    const char *name;
    Match match;
};

// Every name the program gives to an entry of the data directory.
const Reserved ReservedNames[] = {
    {DownloadFolderPrefix, Match::Prefix},
    {StagingFolderPrefix, Match::Prefix},
    {"archive", Match::Whole},       // raw archives of downloads
    {"backups", Match::Whole},       // copies of the database
    {kz::DbFileName, Match::Prefix}, // the database and the companions SQLite keeps beside it
    {kz::LogFileName, Match::Whole},
    {StagingMarker, Match::Whole},
    {InUseLock, Match::Whole},
    {MoveJournal, Match::Whole},
};

} // namespace

bool isReserved(const QString &name)
{
    for (const Reserved &reserved : ReservedNames) {
        const QString text = QLatin1String(reserved.name);
        const bool hit = reserved.match == Match::Whole ? name.compare(text, Qt::CaseInsensitive) == 0
                                                        : name.startsWith(text, Qt::CaseInsensitive);
        if (hit)
            return true;
    }
    return false;
}

} // namespace DataDirNames
