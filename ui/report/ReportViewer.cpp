/*
 * Shows one report record through a page widget and keeps a zoom in pixels per millimetre between
 * 3 and 7. Print, PDF, JPG and EDF work goes to shared helpers. Patient edits go through a draft
 * that EditDlg writes into; onUpdateUser saves it in one database transaction. Only on success is
 * the draft copied into the report and the pages repainted. The measuring and edit dialogs open
 * window-modal and delete themselves on close.
 */
#include "ui/report/ReportViewer.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/RecordItemViewBuilder.h"
#include "records/CheckType.h"
#include "report/ReportDocument.h"
#include "report/SyncedPatient.h"
#include "ui/DialogSeam.h"
#include "ui/FileJob.h"
#include "ui/RecordExport.h"
#include "ui/StyleSheet.h"
#include "ui/report/EcgAnalyseDlg.h"
#include "ui/report/EditDlg.h"
#include "ui/report/ReportPrinter.h"
#include "ui/report/ReportWidget.h"

#include <QFileInfo>

#include "ui_ReportViewer.h"

ReportViewer::ReportViewer(QWidget *parent) : ReportViewer(new ReportWidget, parent) {}

ReportViewer::ReportViewer(ReportWidget *pages, QWidget *parent)
    : QDialog(parent), ui(new Ui::ReportViewer), pagesWidget(pages)
{
    ui->setupUi(this);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMinimizeButtonHint) |
                   Qt::WindowMaximizeButtonHint);
    setStyleSheet(StyleSheet::load(QStringLiteral(":/res/qss/reportviewer.qss")));
    ui->toolRow->setAttribute(Qt::WA_StyledBackground);
    // Adding the widget to the layout makes it a child of this dialog, which then deletes it; the
    // destructor only frees ui.
    ui->pagesLayout->addWidget(pagesWidget, 0, Qt::AlignHCenter | Qt::AlignTop);
}

ReportViewer::~ReportViewer()
{
    delete ui;
}

void ReportViewer::setData(const ReportRecord &record)
{
    report = record;
    draft = record.user;
    pagesWidget->setRecord(report);
    // A sleep record's report has no ECG to export.
    ui->btnExportEdf->setVisible(report.hasWave());
    // setRecord laid the pages out at the widget's own scale; this applies the viewer's zoom to
    // them.
    applyScale(zoom);
}

void ReportViewer::applyScale(double value)
{
    zoom = value;
    pagesWidget->setScale(zoom);
}

void ReportViewer::on_btnZoomIn_clicked()
{
    // Steps of 0.5 are exact in binary, so from 5.0 four clicks reach exactly 7.0 and a fifth is
    // refused.
    if (zoom < MaximumScale)
        applyScale(zoom + ScaleStep);
}

void ReportViewer::on_btnZoomOut_clicked()
{
    if (zoom > MinimumScale)
        applyScale(zoom - ScaleStep);
}

void ReportViewer::on_btnPrint1_clicked()
{
    ReportPrinter::print(this, {report});
}

QString ReportViewer::askFileName(const QString &caption, const QString &name, const QString &filter)
{
    // Suggests the file name inside the last save location; a cancel leaves the stored location
    // unchanged.
    const QString path = DialogSeam::saveFileName(this, caption, CfgSingleton()->getLastSaveDir() + '/' + name, filter);
    if (!path.isEmpty())
        CfgSingleton()->setLastSaveDir(path);
    return path;
}

void ReportViewer::on_btnPDF1_clicked()
{
    const QString path = askFileName(tr("Save As"), ReportDocument::pdfFileName(report), tr("PDF File(*.pdf)"));
    if (path.isEmpty())
        return;
    // The job gets its own copies of the record, path and title, not references into this viewer.
    const ReportRecord record = report;
    const QString title = ReportDocument::pdfTitle(report);
    FileJob::start(this, {tr("Message"), tr("Saving %1 ...").arg(QFileInfo(path).fileName()), tr("create pdf failed")},
                   [record, path, title](JobProgress *progress) {
                       return ReportDocument::writePdf({record}, path, title, progress);
                   });
}

void ReportViewer::on_btnSaveJpg_clicked()
{
    const QString path = askFileName(tr("Save as"), ReportDocument::jpgFileName(report), QStringLiteral("*.jpg"));
    if (path.isEmpty())
        return;
    // Said aloud: a picture that silently was not written looks like one that was.
    const ReportRecord record = report;
    FileJob::start(this,
                   {tr("Message"), tr("Saving %1 ...").arg(QFileInfo(path).fileName()), tr("Save JPG file failed.")},
                   [record, path](JobProgress *progress) { return ReportDocument::writeJpg(record, path, progress); });
}

void ReportViewer::on_btnMeasureEcg_clicked()
{
    auto *dialog = new EcgAnalyseDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog gets this record's heart rate, samples and units per millivolt; open() shows it
    // window-modal and returns at once.
    dialog->setData(report.view.heartRate, report.view.samples, report.view.unitsPerMillivolt);
    dialog->open();
}

void ReportViewer::on_btnExportEdf_clicked()
{
    RecordExport::edf(this, report.record);
}

void ReportViewer::on_btnEdit_clicked()
{
    // The draft starts again from the saved user, so an earlier cancelled or failed edit leaves
    // nothing behind.
    draft = report.user;
    auto *dialog = new EditDlg(CfgSingleton()->getLanguage(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setData(&draft, SyncedPatient::of(*DbSingleton(), report.record, report.user));
    dialog->setPatientIdEditable(report.checkType != CheckType::MultiTest);
    connect(dialog, &EditDlg::updateUser, this, &ReportViewer::onUpdateUser);
    dialog->open();
}

bool ReportViewer::storeUser(const ReportUser &user)
{
    DbOperator *db = DbSingleton();
    // Nothing is written when the transaction cannot begin.
    if (!db->beginTransaction())
        return false;
    bool stored;
    if (report.checkType == CheckType::MultiTest) {
        const QString checktime = report.record.time.toText();
        MultiTestReportUser patient;
        patient.serialNumber = report.serialNumber;
        copyPatientFields(user, &patient);
        // Runs left to right and stops at the first failure: the patient row, then the ensure call
        // for the remark row keyed by serial number and check time, then the remarks in it.
        stored = db->updateMultiTestReportUser(patient) &&
                 db->ensureMultiTestReportRemark(report.serialNumber, checktime) &&
                 db->updateMultiTestReportRemark(report.serialNumber, checktime, user.remarks);
    } else {
        stored = db->saveReportUser(user);
    }
    if (!stored) {
        db->rollbackTransaction();
        return false;
    }
    return db->commitTransaction(); // rolls back itself when the commit fails
}

void ReportViewer::onUpdateUser()
{
    ReportUser user = RecordItemViewBuilder::typedUser(draft);
    // The id or flowid comes from the record, not from the form; other kinds are tied to this
    // record through its flowid.
    if (report.checkType == CheckType::MultiTest)
        user.medicalId = report.record.userId; // the patient's key among the monitor's users
    else
        user.flowid = report.record.flowid;
    // On failure the report keeps its old patient lines and the draft is reset to them.
    if (!storeUser(user)) {
        draft = report.user;
        DialogSeam::warning(this, tr("error"), tr("fail to save"));
        return;
    }
    report.user = user;
    draft = user;
    // Repaints the pages with the saved lines before telling listeners.
    pagesWidget->setRecord(report);
    emit updateUser();
}
