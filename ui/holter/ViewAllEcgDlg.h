#pragma once

#include "holter/ViewAllPaging.h"
#include "report/ReportRecord.h"

#include <QDialog>

namespace Ui {
class ViewAllEcgDlg;
}
class HolterReport;
class TimeButton;

// Every strip of the recording, 15 one-minute rows a page, each with its start time as a
// button that opens the strip in detail.
class ViewAllEcgDlg : public QDialog
{
    Q_OBJECT
public:
    ViewAllEcgDlg(const HolterReport &report, const ReportRecord &patient, QWidget *parent = nullptr);
    ~ViewAllEcgDlg() override;

    int page() const { return paging.page(); }

private slots:
    void on_btnNext_clicked();
    void on_btnPrev_clicked();
    void onPageTyped();
    void onPageFocusLost();
    void onTimeClicked(int row);

private:
    void showPage();

    Ui::ViewAllEcgDlg *ui;
    const HolterReport &holter;
    ViewAllPaging paging;
    ReportRecord patient;
    QVector<TimeButton *> times;
};
