/*
 * Shows one Holter strip at a time on a wave plot and moves between strips through a
 * StripNavigator, redrawing only when a navigator step reports a move. Four CursorButtons,
 * children of the plot, form the ruler: indices 0 and 1 slide along x as time lines, and 2 and 3
 * along y as value lines. Every drag, toggle and resize goes through updateRulers, which rewrites
 * the two ruler labels and hands the line positions to the plot to draw. The dialog holds the
 * report by reference, so the report must outlive it.
 */
#include "ui/holter/EcgDetailDlg.h"

#include "holter/EcgRuler.h"
#include "holter/HolterReport.h"
#include "holter/HolterStripTexts.h"
#include "ui/holter/CursorButton.h"
#include "ui/holter/DetailReportReview.h"

#include "ui_EcgDetailDlg.h"

EcgDetailDlg::EcgDetailDlg(const HolterReport &report, int strip, bool withMatches, const ReportRecord &record,
                           QWidget *parent)
    : QDialog(parent), ui(new Ui::EcgDetailDlg), holter(report),
      navigator(report.stripCount(), strip, report.lastMatches()), patient(record)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->btnPrevMatched->setVisible(withMatches);
    ui->btnNextMatched->setVisible(withMatches);
    // Cursors 0 and 1 get the Horizontal axis and the blue that the plot uses for its vertical
    // ruler lines, and 2 and 3 get Vertical and the green of its horizontal lines. All start
    // hidden until the ruler is switched on.
    for (int i = 0; i < 4; ++i) {
        cursors[i] = new CursorButton(i < 2 ? Qt::Horizontal : Qt::Vertical, ui->plot);
        cursors[i]->setObjectName(QStringLiteral("cursor%1").arg(i));
        cursors[i]->setStyleSheet(i < 2 ? QStringLiteral("background: #2a7de1")
                                        : QStringLiteral("background: #1aa260"));
        cursors[i]->hide();
        connect(cursors[i], &CursorButton::moved, this, &EcgDetailDlg::updateRulers);
    }
    ui->lblRulerTime->hide();
    ui->lblRulerValue->hide();
    showStrip();
}

EcgDetailDlg::~EcgDetailDlg()
{
    delete ui;
}

void EcgDetailDlg::showStrip()
{
    const int strip = navigator.current();
    // An index outside the report, as with an empty report whose strip count is 0, leaves the
    // header and plot showing what they showed before.
    if (strip < 0 || strip >= holter.stripCount())
        return;
    ui->lblHeader->setText(HolterStripTexts::headerLine(holter.stripTable().at(strip), holter.stripTime(strip)));
    // The strip's samples start at strip × SamplesPerStrip in the report's sample vector and are
    // drawn on the grid as 6 rows of 1250 samples, 7500 in all.
    ui->plot->show(&holter.samples(), qint64(strip) * HolterReport::SamplesPerStrip, 6, 1250, true);
}

void EcgDetailDlg::on_btnPrevMinute_clicked()
{
    if (navigator.previousMinute())
        showStrip();
}

void EcgDetailDlg::on_btnNextMinute_clicked()
{
    if (navigator.nextMinute())
        showStrip();
}

void EcgDetailDlg::on_btnPrevMatched_clicked()
{
    if (navigator.previousMatched())
        showStrip();
}

void EcgDetailDlg::on_btnNextMatched_clicked()
{
    if (navigator.nextMatched())
        showStrip();
}

// Pins each time cursor to the plot's top and each value cursor to its left edge, and limits each
// one along its axis to the plot's extent. setRange then clamps the present position, which
// matters when a resize shrinks the plot.
void EcgDetailDlg::placeCursors()
{
    const QRect plot = ui->plot->plotRect();
    for (int i = 0; i < 4; ++i) {
        if (i < 2) {
            cursors[i]->move(cursors[i]->x(), plot.top());
            cursors[i]->setRange(plot.left(), plot.right());
        } else {
            cursors[i]->move(plot.left(), cursors[i]->y());
            cursors[i]->setRange(plot.top(), plot.bottom());
        }
    }
}

void EcgDetailDlg::on_btnRuler_toggled(bool shown)
{
    const QRect plot = ui->plot->plotRect();
    placeCursors();
    if (shown) {
        // Fixed starting lines at a quarter and a half of the plot; for example, left 40 and width
        // 800 give x = 240 and 440.
        cursors[0]->setPosition(plot.left() + plot.width() / 4);
        cursors[1]->setPosition(plot.left() + plot.width() / 2);
        cursors[2]->setPosition(plot.top() + plot.height() / 4);
        cursors[3]->setPosition(plot.top() + plot.height() / 2);
    }
    for (CursorButton *cursor : cursors)
        cursor->setVisible(shown);
    ui->lblRulerTime->setVisible(shown);
    ui->lblRulerValue->setVisible(shown);
    updateRulers();
}

void EcgDetailDlg::updateRulers()
{
    const QRect plot = ui->plot->plotRect();
    // Positions are passed relative to the plot's top-left together with its size, so the texts do
    // not depend on where the plot sits in the widget; the labels are refreshed even while hidden.
    ui->lblRulerTime->setText(EcgRuler::secondsText(cursors[0]->position() - plot.left(),
                                                    cursors[1]->position() - plot.left(), plot.width()));
    ui->lblRulerValue->setText(
        EcgRuler::unitsText(cursors[2]->position() - plot.top(), cursors[3]->position() - plot.top(), plot.height()));
    // With the ruler off, the plot gets empty lists and draws no dashed lines, while the cursors
    // keep their positions for the next toggle.
    if (ui->btnRuler->isChecked())
        ui->plot->setRulers({cursors[0]->position(), cursors[1]->position()},
                            {cursors[2]->position(), cursors[3]->position()});
    else
        ui->plot->setRulers({}, {});
}

void EcgDetailDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The plot rect may have changed, so the cursors are re-pinned and re-clamped before the
    // labels and lines are recomputed.
    placeCursors();
    updateRulers();
}

void EcgDetailDlg::on_btnPrint_clicked()
{
    // Opens a modal report of the strip now shown, with the same report and patient record.
    DetailReportReview review(holter, navigator.current(), patient, this);
    review.exec();
}
