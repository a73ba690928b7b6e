/*
 * Opens the record list's two reviews and passes each one's patient-save signal on to the caller's
 * callback. The report viewer is made on the heap, deletes itself when closed and is returned
 * while still open. The Holter summary runs modally on the stack, so its call returns only after
 * it has closed.
 */
#include "ui/ReviewDialogs.h"

#include "records/CheckType.h"
#include "ui/holter/SummaryDlg.h"
#include "ui/report/ReportViewer.h"
#include "ui/report/SlmReportViewer.h"

QDialog *ReviewDialogs::showReport(const ReportRecord &record, QWidget *parent,
                                   const std::function<void(const ReportRecord &)> &patientSaved)
{
    ReportViewer *viewer =
        record.record.checkType == CheckType::SleepMonitor ? new SlmReportViewer(parent) : new ReportViewer(parent);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setData(record);
    // The viewer is also the context object, so the connection ends with it, and the record is
    // read when the signal comes.
    QObject::connect(viewer, &ReportViewer::updateUser, viewer, [viewer, patientSaved] {
        if (patientSaved)
            patientSaved(viewer->record());
    });
    viewer->show();
    return viewer;
}

void ReviewDialogs::execHolterSummary(const ReportRecord &patient, QWidget *parent,
                                      const std::function<void()> &patientSaved)
{
    SummaryDlg summary(patient, parent);
    QObject::connect(&summary, &SummaryDlg::userInfoChanged, &summary, [patientSaved] {
        if (patientSaved)
            patientSaved();
    });
    summary.exec();
}
