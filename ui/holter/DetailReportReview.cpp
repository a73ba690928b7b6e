/*
 * Shows the one-strip report of a Holter strip in a scroll area, and prints it or saves it as a
 * PDF. The on-screen helper is built once from the report and strip. Print and PDF each get a
 * fresh helper from painter(), so the on-screen one is never handed to the output code. After each
 * output the page widget reapplies its scale to its helper and resizes.
 */
#include "ui/holter/DetailReportReview.h"

#include "holter/HolterReport.h"
#include "holter/HolterStripReportHelper.h"
#include "holter/HolterStripTexts.h"
#include "ui/holter/DetailReportWidget.h"
#include "ui/holter/HolterReportOutput.h"

#include "ui_DetailReportReview.h"

// The title's name and the PDF file's timestamp both come from the same strip start time.
DetailReportReview::DetailReportReview(const HolterReport &report, int strip, const ReportRecord &record,
                                       QWidget *parent)
    : QDialog(parent), ui(new Ui::DetailReportReview), name(HolterStripTexts::reportName(report.stripTime(strip))),
      start(report.stripTime(strip)), patient(record), holter(report), strip(strip),
      helper(std::make_unique<HolterStripReportHelper>(report, strip)), page(new DetailReportWidget)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("%1 Report").arg(name));
    helper->setRecord(patient);
    page->setHelper(helper.get());
    ui->scrollArea->setWidget(page);
}

// The index and a copy of the record are captured by value, and only the report is shared by
// pointer. Each call then builds an independent helper from them, whichever thread calls it.
HolterReportOutput::Painter DetailReportReview::painter() const
{
    const HolterReport *report = &holter; // outlives this review's print and files
    const int index = strip;
    const ReportRecord record = patient;
    return [report, index, record] {
        auto made = std::make_unique<HolterStripReportHelper>(*report, index);
        made->setRecord(record);
        return std::unique_ptr<BasePaintHelper>(std::move(made));
    };
}

DetailReportReview::~DetailReportReview()
{
    delete ui;
}

void DetailReportReview::on_btnPrint_clicked()
{
    HolterReportOutput::print(painter(), this);
    page->relayout();
}

void DetailReportReview::on_btnSavePdf_clicked()
{
    // No ":" of the title in a file name.
    HolterReportOutput::savePdf(
        painter(), QStringLiteral("%1_ECG_%2.pdf").arg(patient.serialNumber, start.toString("yyyyMMddHHmm")), name,
        tr("Tip"), this);
    page->relayout();
}
