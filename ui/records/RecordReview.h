#pragma once

#include <functional>

class QDialog;
class QWidget;
struct ReportRecord;

// How the record list asks for a record's review without knowing the dialogs that show it:
// the window hands one in (ReviewDialogs), so the list stays below the report and Holter dialogs.
class RecordReview
{
public:
    virtual ~RecordReview() = default;

    // The report of a record in a viewer beside parent, shown and not modal; it deletes itself
    // when closed. patientSaved runs, with the record as the viewer now has it, whenever the
    // patient lines are saved.
    virtual QDialog *showReport(const ReportRecord &record, QWidget *parent,
                                const std::function<void(const ReportRecord &)> &patientSaved) = 0;
    // The summary of a Holter recording, modal, until it is closed; patientSaved runs whenever
    // its patient fields are saved.
    virtual void execHolterSummary(const ReportRecord &patient, QWidget *parent,
                                   const std::function<void()> &patientSaved) = 0;
};
