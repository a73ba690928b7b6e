#pragma once

#include "sync/DownloadImportResult.h"

#include <QStringList>

// The plain-text account of an import that kelvo-cli prints: files placed, records stored per
// check type (in code order), users.
class ImportSummary
{
public:
    static QStringList lines(const DownloadImportResult &result);
};
