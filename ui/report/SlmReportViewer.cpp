/*
 * Adds CSV export to the report viewer and hides its ECG measuring button. The constructor passes
 * a new SlmReportWidget to ReportViewer and puts a CSV button right after the JPG save button. A
 * click asks for a path, proposing the name SleepCsv gives the current record, writes that record
 * there and shows any failure text.
 */
#include "ui/report/SlmReportViewer.h"

#include "report/SleepCsv.h"
#include "ui/DialogSeam.h"
#include "ui/report/SlmReportWidget.h"

#include "ui_ReportViewer.h"

#include <QPushButton>

SlmReportViewer::SlmReportViewer(QWidget *parent) : ReportViewer(new SlmReportWidget, parent)
{
    Ui::ReportViewer *ui = form();
    ui->btnMeasureEcg->hide();
    // The CSV button sits with the other file buttons and looks like them.
    csvButton = new QPushButton(tr("CSV"), this);
    csvButton->setObjectName(QStringLiteral("btnCSV"));
    csvButton->setToolTip(tr("Save as CSV file"));
    csvButton->setCursor(ui->btnSaveJpg->cursor());
    csvButton->setSizePolicy(ui->btnSaveJpg->sizePolicy());
    // If btnSaveJpg were not in toolLayout, indexOf would give -1, so the CSV button would go
    // first.
    ui->toolLayout->insertWidget(ui->toolLayout->indexOf(ui->btnSaveJpg) + 1, csvButton);
    connect(csvButton, &QPushButton::clicked, this, &SlmReportViewer::on_btnCSV_clicked);
}

void SlmReportViewer::on_btnCSV_clicked()
{
    const QString path = askFileName(tr("Save as"), SleepCsv::fileName(record()), QStringLiteral("*.csv"));
    // An empty path ends the export with nothing written.
    if (path.isEmpty())
        return;
    const Outcome written = SleepCsv::write(record(), path);
    if (!written.ok())
        DialogSeam::failure(this, tr("Message"), tr("Create file failed."), written.text());
}
