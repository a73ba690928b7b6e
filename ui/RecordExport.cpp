/*
 * Starts file exports from the window. Each public builder reads what its writer needs on this
 * thread and hands start() a job taking the chosen path and a progress sink. start() asks for the
 * path, runs the job in a FileJob, and relays its result with the path before the RecordExport
 * schedules its own deletion.
 */
#include "ui/RecordExport.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "export/EdfRecordingSource.h"
#include "ui/DialogSeam.h"

#include "ui/FileJob.h"

#include <QFileInfo>

RecordExport::RecordExport(QWidget *parent, const QString &path) : window(parent), path(path) {}

RecordExport *RecordExport::start(QWidget *parent, const QString &name, const QString &filter, Job job)
{
    const QString path = DialogSeam::saveFileName(parent, tr("Export"),
                                                  CfgSingleton()->getLastSaveDir() + QLatin1Char('/') + name, filter);
    // An empty path starts nothing and leaves the last save folder as it was.
    if (path.isEmpty())
        return nullptr;
    CfgSingleton()->setLastSaveDir(path);

    // Built without a QObject parent, so only the deleteLater below ends its life.
    auto *running = new RecordExport(parent, path);
    FileJob *fileJob = FileJob::start(
        parent, {tr("Export"), tr("Exporting %1 ...").arg(QFileInfo(path).fileName()), tr("Export failed: %1")},
        [write = std::move(job), path](JobProgress *progress) { return write(path, progress); });
    // running is the connection's context, so the lambda is dropped if running goes first.
    connect(fileJob, &FileJob::finished, running, [running](bool ok) {
        emit running->finished(ok, running->path);
        running->deleteLater();
    });
    return running;
}

RecordExport *RecordExport::edf(QWidget *parent, const StoredRecord &record)
{
    const EdfRecordingSource source(*DbSingleton(), RecordItemViewBuilder::settingsFrom(*CfgSingleton()));
    return start(parent, EdfRecordingSource::fileName(record), tr("EDF+ File(*.edf)"),
                 [source, record](const QString &path, JobProgress *progress) {
                     return source.writeFile(record, path, progress);
                 });
}

RecordExport *RecordExport::csv(QWidget *parent, const RecordListCsv::Selection &selection)
{
    // Settings and the store pointer are read here and captured by value; the job dereferences the
    // store on the worker thread.
    const RecordItemViewBuilder::Settings settings = RecordItemViewBuilder::settingsFrom(*CfgSingleton());
    DbOperator *store = DbSingleton();
    return start(parent, RecordListCsv::fileName(selection), tr("CSV File(*.csv)"),
                 [store, selection, settings](const QString &path, JobProgress *progress) {
                     return RecordListCsv::write(*store, selection, settings, path, progress);
                 });
}

RecordExport *RecordExport::fhir(QWidget *parent, const FhirBundleExport::Selection &selection)
{
    FhirBundleExport::Selection chosen = selection;
    if (chosen.dataDirectory.isEmpty())
        chosen.dataDirectory = CfgSingleton()->getDataDir(); // read here, not on the export's thread
    DbOperator *store = DbSingleton();
    return start(parent, FhirBundleExport::fileName(chosen), tr("FHIR Bundle(*.json)"),
                 [store, chosen](const QString &path, JobProgress *progress) {
                     return FhirBundleExport::write(*store, chosen, path, progress);
                 });
}
