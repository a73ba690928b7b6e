#pragma once

#include "holter/StripNavigator.h"
#include "report/ReportRecord.h"

#include <QDialog>

namespace Ui {
class EcgDetailDlg;
}
class CursorButton;
class HolterReport;

// One strip in detail: its minute as six 10-second rows on the ECG grid, its header line, the
// way to the neighbouring minutes and matched strips, the ruler and the one-strip report.
class EcgDetailDlg : public QDialog
{
    Q_OBJECT
public:
    // withMatches: the matched-strip buttons apply (opened from the screening list).
    EcgDetailDlg(const HolterReport &report, int strip, bool withMatches, const ReportRecord &patient,
                 QWidget *parent = nullptr);
    ~EcgDetailDlg() override;

    int currentStrip() const { return navigator.current(); }

private slots:
    void on_btnPrevMinute_clicked();
    void on_btnNextMinute_clicked();
    void on_btnPrevMatched_clicked();
    void on_btnNextMatched_clicked();
    void on_btnRuler_toggled(bool shown);
    void on_btnPrint_clicked();
    void updateRulers();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showStrip();
    void placeCursors();

    Ui::EcgDetailDlg *ui;
    const HolterReport &holter;
    StripNavigator navigator;
    ReportRecord patient;
    CursorButton *cursors[4] = {}; // two vertical lines (time), two horizontal (value)
};
