/*
 * Shows the whole Holter report as pages in a scroll area. The page size is 30 or 60 lines, chosen
 * by a combo box whose item data holds the line count and is stored as a setting. Changing the
 * count rebuilds the on-screen helper and points the page widget at the new one. Print and PDF
 * build their own helpers from the report, the current line count and the patient record, and the
 * EDF export works from the record alone.
 */
#include "ui/holter/HolterReportViewer.h"

#include "common/config/Config.h"
#include "holter/HolterReport.h"
#include "holter/HolterReportDocument.h"
#include "holter/HolterReportHelper.h"
#include "ui/RecordExport.h"
#include "ui/holter/HolterReportOutput.h"
#include "ui/holter/HolterReportWidget.h"

#include "ui_HolterReportViewer.h"

HolterReportViewer::HolterReportViewer(const HolterReport &report, const ReportRecord &record, QWidget *parent)
    : QDialog(parent), ui(new Ui::HolterReportViewer), holter(report), patient(record), pages(new HolterReportWidget)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->scrollArea->setWidget(pages);
    // Without the blocker, addItem and setCurrentIndex would fire
    // on_comboMinutes_currentIndexChanged, storing the setting and rebuilding before the
    // constructor's own rebuild.
    const QSignalBlocker block(ui->comboMinutes);
    ui->comboMinutes->addItem(tr("15 minutes per page"), 30);
    ui->comboMinutes->addItem(tr("30 minutes per page"), 60);
    // Any stored value other than 60 falls back to 30 lines, so index 0 means 30 lines and index 1
    // means 60, each line being half a minute by the item texts.
    const int lines = CfgSingleton()->getTotalLinesPerPage() == 60 ? 60 : 30;
    ui->comboMinutes->setCurrentIndex(lines == 30 ? 0 : 1);
    rebuild(lines);
}

HolterReportViewer::~HolterReportViewer()
{
    delete ui;
}

int HolterReportViewer::pageCount() const
{
    // Zero only while no helper exists; the constructor's rebuild always creates one.
    return helper ? helper->pageCount() : 0;
}

void HolterReportViewer::rebuild(int linesPerPage)
{
    helper = std::make_unique<HolterReportHelper>(holter, linesPerPage);
    helper->setRecord(patient);
    pages->setHelper(helper.get());
}

HolterReportOutput::Painter HolterReportViewer::painter() const
{
    const HolterReport *report = &holter; // outlives this viewer's print and files
    // Output follows the combo's current line count, so the printed and PDF pages match the layout
    // on screen.
    const int lines = ui->comboMinutes->currentData().toInt();
    const ReportRecord record = patient;
    return [report, lines, record] {
        auto made = std::make_unique<HolterReportHelper>(*report, lines);
        made->setRecord(record);
        return std::unique_ptr<BasePaintHelper>(std::move(made));
    };
}

void HolterReportViewer::on_comboMinutes_currentIndexChanged(int index)
{
    const int lines = ui->comboMinutes->itemData(index).toInt();
    // Stored before rebuilding, so the next viewer opens with the same page size.
    CfgSingleton()->setTotalLinesPerPage(lines);
    rebuild(lines);
}

void HolterReportViewer::on_btnPrint_clicked()
{
    HolterReportOutput::print(painter(), this);
    pages->relayout();
}

void HolterReportViewer::on_btnExportEdf_clicked()
{
    // Read again from its file on the export's own thread; the review keeps the shared one.
    RecordExport::edf(this, patient.record);
}

void HolterReportViewer::on_btnSavePdf_clicked()
{
    // The same 14-digit start string goes into the file name, serial_Holter_start.pdf, and into
    // the document title.
    const QString start = holter.startTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    HolterReportOutput::savePdf(painter(), QStringLiteral("%1_Holter_%2.pdf").arg(patient.serialNumber, start),
                                HolterReportDocument::title(patient.serialNumber, start), tr("Message"), this);
    pages->relayout();
}
