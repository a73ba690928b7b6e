#pragma once

#include "common/utility/JobProgress.h"
#include "common/utility/Outcome.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;
class QTimer;
class QWidget;

// A report or export file made on a worker thread while the window stays responsive: a
// window-modal progress dialog (shown after 200 ms, pages done of pages) whose Cancel stops the
// work; a cancelled file is not left behind and its target stays as it was. A failure is said
// in a box with its reason. Reports (PDF, JPG) and exports (EDF+, CSV, FHIR) all run through it.
// start() returns at once with the running job, which deletes itself after finished().
class FileJob : public QObject
{
    Q_OBJECT
public:
    // Runs on the worker thread: touches no widget and no configuration; counts its steps on
    // progress and stops (status Cancelled, no file) once progress->cancelled().
    using Work = std::function<Outcome(JobProgress *progress)>;

    struct Texts
    {
        QString title;   // of the progress dialog and of the failure box
        QString label;   // what is being made ("Saving the PDF ...")
        QString failure; // the box's text above the reason ("create pdf failed"); with "%1": the
                         // reason goes there instead ("Export failed: %1")
    };

    static FileJob *start(QWidget *parent, const Texts &texts, Work work);

    bool wasCancelled() const;
    // The jobs started and not finished yet (the window's thread counts them).
    static int running();

signals:
    // ok: the file is complete; false when it failed or was cancelled.
    void finished(bool ok);

private:
    FileJob(QWidget *parent, const Texts &texts);
    void showProgress();
    void end(const Outcome &outcome);

    QPointer<QWidget> window;
    Texts texts;
    JobProgress progress;
    QPointer<QProgressDialog> dialog;
    QTimer *poll = nullptr;
};
