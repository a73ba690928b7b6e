#pragma once

#include "ui/records/RecordReview.h"

// The record list's reviews as the window shows them: the report viewer (the sleep report's
// own for a sleep-monitor night) and the Holter summary.
class ReviewDialogs : public RecordReview
{
public:
    QDialog *showReport(const ReportRecord &record, QWidget *parent,
                        const std::function<void(const ReportRecord &)> &patientSaved) override;
    void execHolterSummary(const ReportRecord &patient, QWidget *parent,
                           const std::function<void()> &patientSaved) override;
};
