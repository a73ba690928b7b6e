#pragma once

#include "db/StoredRecord.h"
#include "export/FhirBundleExport.h"
#include "export/RecordListCsv.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include "common/utility/JobProgress.h"
#include "common/utility/Outcome.h"

#include <functional>

class QWidget;

// The window's exports: asks for the file through the dialog seam, remembers its folder, writes
// on a worker thread (FileJob) while the window stays responsive, and says so when it
// failed. Each start returns at once with the running export, or nullptr when no file was chosen;
// the export deletes itself after finished().
class RecordExport : public QObject
{
    Q_OBJECT
public:
    static RecordExport *edf(QWidget *parent, const StoredRecord &record);
    static RecordExport *csv(QWidget *parent, const RecordListCsv::Selection &selection);
    static RecordExport *fhir(QWidget *parent, const FhirBundleExport::Selection &selection);

signals:
    void finished(bool ok, const QString &path);

private:
    using Job = std::function<Outcome(const QString &path, JobProgress *progress)>;
    RecordExport(QWidget *parent, const QString &path);
    static RecordExport *start(QWidget *parent, const QString &name, const QString &filter, Job job);

    QPointer<QWidget> window;
    QString path;
};
