#pragma once

#include "sync/DownloadImportResult.h"

#include <QStringList>

// The plain-text account of an import that kelvo-cli prints: the detail, voice and Holter files
// kept in the data directory, records stored per check type (in code order), users.
class ImportSummary
{
public:
    static QStringList lines(const DownloadImportResult &result);
};
