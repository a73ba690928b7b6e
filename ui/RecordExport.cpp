#include "ui/RecordExport.h"

#include "common/config/Config.h"
#include "export/EdfRecordingSource.h"
#include "ui/DialogSeam.h"

#include <QApplication>
#include <QThread>

#include <memory>

RecordExport::RecordExport(QWidget *parent, const QString &path) : window(parent), path(path) {}

RecordExport *RecordExport::start(QWidget *parent, const QString &name, const QString &filter, Job job)
{
    const QString path = DialogSeam::saveFileName(parent, tr("Export"),
                                                  CfgSingleton()->getLastSaveDir() + QLatin1Char('/') + name, filter);
    if (path.isEmpty())
        return nullptr;
    CfgSingleton()->setLastSaveDir(path);

    auto *running = new RecordExport(parent, path);
    struct Outcome
    {
        bool ok = false;
        QString error;
    };
    auto outcome = std::make_shared<Outcome>();
    QThread *thread = QThread::create([job, path, outcome] { outcome->ok = job(path, &outcome->error); });
    thread->setObjectName(QStringLiteral("export"));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // finished is emitted by the ending thread; the outcome is taken over on ours.
    connect(thread, &QThread::finished, running, [running, thread, outcome] {
        thread->deleteLater();
        QApplication::restoreOverrideCursor();
        if (!outcome->ok)
            DialogSeam::warning(running->window, tr("Export"), tr("Export failed: %1").arg(outcome->error));
        emit running->finished(outcome->ok, running->path);
        running->deleteLater();
    });
    thread->start();
    return running;
}

RecordExport *RecordExport::edf(QWidget *parent, const StoredRecord &record)
{
    const EdfRecordingSource source(RecordItemViewBuilder::settingsFromConfig());
    return start(
        parent, EdfRecordingSource::fileName(record), tr("EDF+ File(*.edf)"),
        [source, record](const QString &path, QString *error) { return source.writeFile(record, path, error); });
}

RecordExport *RecordExport::csv(QWidget *parent, const RecordListCsv::Selection &selection)
{
    const RecordItemViewBuilder::Settings settings = RecordItemViewBuilder::settingsFromConfig();
    return start(parent, RecordListCsv::fileName(selection), tr("CSV File(*.csv)"),
                 [selection, settings](const QString &path, QString *error) {
                     return RecordListCsv::write(selection, settings, path, error);
                 });
}

RecordExport *RecordExport::fhir(QWidget *parent, const FhirBundleExport::Selection &selection)
{
    FhirBundleExport::Selection chosen = selection;
    if (chosen.dataDirectory.isEmpty())
        chosen.dataDirectory = CfgSingleton()->getDataDir(); // read here, not on the export's thread
    return start(
        parent, FhirBundleExport::fileName(chosen), tr("FHIR Bundle(*.json)"),
        [chosen](const QString &path, QString *error) { return FhirBundleExport::write(chosen, path, error); });
}
