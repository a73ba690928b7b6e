/*
 * Turns a sleep-monitor record's oxygen series into CSV. text builds the whole text in memory
 * through a QTextStream. write encodes that text as UTF-8 and saves it through an AtomicFile,
 * turning a failed open, a short write or a failed commit into ReportDocument::fileFault.
 */
#include "report/SleepCsv.h"

#include "report/ReportDocument.h"

#include "common/utility/AtomicFile.h"
#include "presentation/RecordTimeText.h"
#include "records/OxygenSeries.h"

#include <QDir>
#include <QTextStream>

QString SleepCsv::fileName(const ReportRecord &record)
{
    return record.serialNumber + QLatin1Char('_') + record.record.time.toText() + QStringLiteral(".csv");
}

QString SleepCsv::text(const ReportRecord &record)
{
    QString csv;
    QTextStream out(&csv);
    const QDateTime start = record.record.time.toDateTime();
    const QLocale::Language language = record.settings.language;
    // Times carry their seconds: the entries are 2 seconds apart.
    out << "Start time,\"" << RecordTimeText::text(start, language, true) << "\",\n";
    out << "Time,Spo2,PR,\n";
    const QVector<OxygenSeries::Entry> &entries = record.oxygen.entries;
    // Entry i lies i times SecondsPerEntry after the start: with 2-second entries, entry 30 is one
    // minute in. The qint64 cast keeps the product out of int arithmetic.
    for (int i = 0; i < entries.size(); ++i) {
        out << '"' << RecordTimeText::text(start.addSecs(qint64(i) * OxygenSeries::SecondsPerEntry), language, true)
            << "\"," << entries[i].spo2 << ',' << entries[i].pulseRate << ",\n";
    }
    out.flush();
    return csv;
}

Outcome SleepCsv::write(const ReportRecord &record, const QString &path)
{
    AtomicFile file(path);
    const QByteArray bytes = text(record).toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(bytes) != bytes.size() || !file.commit().ok())
        return ReportDocument::fileFault(file);
    return Outcome::success();
}
