#include "ui/FileJob.h"

#include "ui/DialogSeam.h"

#include <QApplication>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

namespace {
int runningJobs = 0;
} // namespace

FileJob::FileJob(QWidget *parent, const Texts &texts) : window(parent), texts(texts)
{
    ++runningJobs;
}

int FileJob::running()
{
    return runningJobs;
}

FileJob *FileJob::start(QWidget *parent, const Texts &texts, Work work)
{
    auto *job = new FileJob(parent, texts);
    job->dialog = DialogSeam::progress(parent, texts.title, texts.label);
    // Cancel asks the work to stop; the dialog stays until the worker has dropped its file.
    connect(job->dialog, &QProgressDialog::canceled, job, [job] { job->progress.cancel(); });
    if (job->dialog->wasCanceled())
        job->progress.cancel();
    // The worker only counts; the window reads the counts (no signal per page).
    job->poll = new QTimer(job);
    job->poll->setInterval(100);
    connect(job->poll, &QTimer::timeout, job, &FileJob::showProgress);
    job->poll->start();

    auto outcome = std::make_shared<Outcome>();
    JobProgress *progress = &job->progress; // lives until the thread has finished
    QThread *thread = QThread::create([work, progress, outcome] { *outcome = work(progress); });
    thread->setObjectName(QStringLiteral("file job"));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // finished is emitted by the ending thread; the outcome is taken over on ours.
    connect(thread, &QThread::finished, job, [job, thread, outcome] {
        thread->deleteLater();
        QApplication::restoreOverrideCursor();
        job->end(*outcome);
    });
    thread->start();
    return job;
}

bool FileJob::wasCancelled() const
{
    return progress.cancelled();
}

void FileJob::showProgress()
{
    if (!dialog || progress.cancelled())
        return;
    const int total = progress.total();
    if (total > 0 && dialog->maximum() != total)
        dialog->setMaximum(total);
    if (total > 0)
        dialog->setValue(qMin(progress.done(), total));
}

void FileJob::end(const Outcome &outcome)
{
    --runningJobs;
    poll->stop();
    if (dialog) {
        dialog->hide();
        dialog->deleteLater();
    }
    dialog = nullptr;
    // A cancelled job is what the user asked for: no box.
    const bool cancelled = outcome.status() == Outcome::Status::Cancelled || progress.cancelled();
    if (!outcome.ok() && !cancelled) {
        if (texts.failure.contains(QLatin1String("%1")))
            DialogSeam::warning(window, texts.title, texts.failure.arg(outcome.text()));
        else
            DialogSeam::failure(window, texts.title, texts.failure, outcome.text());
    }
    emit finished(outcome.ok());
    deleteLater();
}
