#pragma once

#include "sync/DownloadImportResult.h"

#include <QStringList>

// The plain-text account of an import that kelvo-cli prints: the detail, voice and Holter files
// kept in the data directory, records stored (of them new, changed and unchanged: already stored
// with the same values and not written again), records per check type (in code order), users.
class ImportSummary
{
public:
    static QStringList lines(const DownloadImportResult &result);
    // "new N, changed N, unchanged N": the one wording of what became of the records, here and in
    // the sync dialog (translated there).
    static QString countsText(const StoreCounts &counts);
};
