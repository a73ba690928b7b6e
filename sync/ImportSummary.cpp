/*
 * Builds the lines kelvo-cli prints for one download import: device and model, files kept, records
 * stored with the new, changed and unchanged counts under them, one line per check type, then
 * users. countsText gives that counts wording once, passed through translation.
 */
#include "sync/ImportSummary.h"

#include "records/CheckType.h"

#include <QCoreApplication>

QStringList ImportSummary::lines(const DownloadImportResult &result)
{
    QStringList out;
    out << QStringLiteral("device: %1 (model %2)").arg(result.serialNumber).arg(result.modelCode);
    out << QStringLiteral("files kept: %1").arg(result.filesPlaced);
    out << QStringLiteral("records stored: %1").arg(result.report.totalRecords());
    const StoreCounts &counts = result.report.counts;
    // Indented under the total, since it splits that same number.
    out << QStringLiteral("  ") + countsText(counts);
    for (auto it = result.report.recordsByType.cbegin(); it != result.report.recordsByType.cend(); ++it) {
        // Each entry shows the check type's name, its numeric code and its record count, in the
        // iteration order of recordsByType.
        out << QStringLiteral("  %1 (%2): %3").arg(checkTypeName(it.key())).arg(it.key()).arg(it.value());
    }
    out << QStringLiteral("users: %1").arg(result.report.users);
    return out;
}

QString ImportSummary::countsText(const StoreCounts &counts)
{
    return QCoreApplication::translate("ImportSummary", "new %1, changed %2, unchanged %3")
        .arg(counts.added)
        .arg(counts.changed)
        .arg(counts.unchanged);
}
