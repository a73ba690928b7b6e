/*
 * Builds the Holter review dialog around a HolterReport it owns. The constructor fills the gender
 * choices, prepares the optional birth date, binds the screening boxes and loads the record's
 * recording file. It then shows the patient read-only, the recording's figures and the strips the
 * boxes find. The Edit button switches the patient fields to editing, and a second press saves
 * them to the database, emitting userInfoChanged only when the store succeeds. The view-all,
 * report and strip-detail dialogs run modally over the same HolterReport and ReportRecord.
 */
#include "ui/holter/SummaryDlg.h"

#include "db/DbOperator.h"
#include "holter/HolterReport.h"
#include "holter/HolterReportDocument.h"
#include "holter/HolterSummaryTexts.h"
#include "presentation/RecordItemViewBuilder.h"
#include "ui/DialogSeam.h"
#include "ui/OptionalDate.h"
#include "ui/holter/EcgDetailDlg.h"
#include "ui/holter/HolterReportViewer.h"
#include "ui/holter/ViewAllEcgDlg.h"

#include "ui_SummaryDlg.h"

#include <QCheckBox>

SummaryDlg::SummaryDlg(const ReportRecord &record, QWidget *parent)
    : QDialog(parent), ui(new Ui::SummaryDlg), holter(std::make_unique<HolterReport>()), patient(record)
{
    // setupUi must come first: the gender combo, the comments editor and the chkScreen boxes
    // looked up below are created by it.
    ui->setupUi(this);
    // Drops the title bar's context-help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The items carry 0 and 1 as data: showPatient finds the patient's sex among them, and
    // savePatient reads it back with currentData.
    ui->comboGender->addItem(RecordItemViewBuilder::genderText(0), 0);
    ui->comboGender->addItem(RecordItemViewBuilder::genderText(1), 1);
    // Unknown gender and birth date stay unknown until someone sets them.
    ui->comboGender->setPlaceholderText(tr("not set"));
    OptionalDate::prepare(ui->editBirthday, tr("not set"));
    // Room for at least six lines of comments (a remark as long as the report's edit dialog
    // allows, also beside a longer caption), more when the dialog is taller.
    const int frame = 2 * (ui->editComments->frameWidth() + int(ui->editComments->document()->documentMargin()));
    ui->editComments->setMinimumHeight(6 * ui->editComments->fontMetrics().lineSpacing() + frame);
    // Expects the form to have one checkbox per box, named chkScreen0, chkScreen1 and so on. Each
    // toggle reruns the screen.
    for (int box = 0; box < HolterScreen::BoxCount; ++box) {
        boxes[box] = findChild<QCheckBox *>(QStringLiteral("chkScreen%1").arg(box));
        boxes[box]->setText(HolterScreen::label(box));
        connect(boxes[box], &QCheckBox::toggled, this, &SummaryDlg::screen);
    }
    holter->setLanguage(patient.settings.language);
    // A file that does not load leaves holter->isLoaded() false: the figures stay blank, the strip
    // list stays empty, and View all and Report do nothing.
    holter->loadFile(HolterReportDocument::recordingPath(patient.record, patient.settings.dataDirectory));
    showPatient();
    setEditable(false);
    showRecording();
    // The first screen uses whatever checked state the form gives the boxes.
    screen();
}

SummaryDlg::~SummaryDlg()
{
    delete ui;
}

bool SummaryDlg::isLoaded() const
{
    return holter->isLoaded();
}

void SummaryDlg::showPatient()
{
    const ReportUser &user = patient.user;
    ui->editName->setText(user.name);
    ui->editId->setText(user.medicalId);
    ui->comboGender->setCurrentIndex(ui->comboGender->findData(user.sex)); // -1: not set
    OptionalDate::show(ui->editBirthday, user.birthday);
    ui->editPhysician->setText(user.physician);
    ui->editIndications->setText(user.indication);
    ui->editComments->setPlainText(user.remarks);
}

void SummaryDlg::showRecording()
{
    // A recording that did not load leaves every figure empty.
    const bool loaded = holter->isLoaded();
    const HolterSummaryTexts texts(*holter);
    // Every label is written even when not loaded, so stale text never survives.
    const auto put = [loaded](QLabel *label, const QString &text) { label->setText(loaded ? text : QString()); };
    put(ui->lblRecordDate, texts.recordDate());
    put(ui->lblLead, holter->leadName());
    put(ui->lblStartTime, texts.startTime());
    put(ui->lblTotalStrips, texts.totalStrips());
    put(ui->lblTotalTime, holter->durationText());
    put(ui->lblMaxHr, holter->maxHrText());
    put(ui->lblMinHr, holter->minHrText());
    put(ui->lblAvgHr, holter->avgHrText());
    put(ui->lblQrs, holter->qrsComplexesText());
    put(ui->lblPvcs, holter->pvcsText());
    put(ui->lblPause, texts.pauseStrips());
    put(ui->lblMean, texts.withMs(holter->meanText()));
    put(ui->lblSdnn, texts.withMs(holter->sdnnText()));
    put(ui->lblRmssd, texts.withMs(holter->rmssdText()));
    put(ui->lblPnn50, texts.withPercent(holter->pnn50Text()));
}

void SummaryDlg::screen()
{
    HolterScreen criteria;
    for (int box = 0; box < HolterScreen::BoxCount; ++box)
        criteria.setChecked(box, boxes[box]->isChecked());
    // Nothing is screened without a recording, so the found text reports zero.
    const QVector<int> found = holter->isLoaded() ? criteria.run(*holter) : QVector<int>();
    const HolterSummaryTexts texts(*holter);
    ui->listStrips->clear();
    for (int index : found) {
        // The list widget owns the item. The strip index in Qt::UserRole is what
        // on_listStrips_itemClicked opens.
        auto *item = new QListWidgetItem(texts.stripLine(index, locale()), ui->listStrips);
        item->setData(Qt::UserRole, index);
    }
    ui->lblFound->setText(HolterSummaryTexts::foundText(found.size()));
}

void SummaryDlg::setEditable(bool editable)
{
    // editing decides whether the next Edit press enters edit mode or saves.
    editing = editable;
    const QString style = editable ? QStringLiteral("background: white") : QStringLiteral("background: #F0F0F0");
    for (QLineEdit *edit : {ui->editName, ui->editId, ui->editPhysician, ui->editIndications}) {
        edit->setReadOnly(!editable);
        edit->setStyleSheet(style);
    }
    ui->editComments->setReadOnly(!editable);
    ui->editComments->setStyleSheet(style);
    ui->comboGender->setEnabled(editable);
    // The birth date is made read-only, where the gender combo is disabled instead.
    ui->editBirthday->setReadOnly(!editable);
    ui->btnEdit->setText(editable ? tr("Save") : tr("Edit"));
}

bool SummaryDlg::savePatient()
{
    // Starts from RecordItemViewBuilder::typedUser of the stored patient, so fields the form does
    // not show carry over. Then it takes the record's flowid and the trimmed form values.
    ReportUser user = RecordItemViewBuilder::typedUser(patient.user);
    user.flowid = patient.record.flowid;
    user.name = ui->editName->text().trimmed();
    user.medicalId = ui->editId->text().trimmed();
    // With the placeholder showing (index -1), the sex is stored as -1.
    user.sex = ui->comboGender->currentIndex() >= 0 ? ui->comboGender->currentData().toInt() : -1;
    user.birthday = OptionalDate::value(ui->editBirthday);
    user.physician = ui->editPhysician->text().trimmed();
    user.indication = ui->editIndications->text().trimmed();
    user.remarks = ui->editComments->toPlainText().trimmed();
    // On failure, patient.user keeps the last saved values and the fields stay editable.
    if (!DbSingleton()->saveReportUser(user)) {
        DialogSeam::warning(this, tr("error"), tr("fail to save"));
        return false;
    }
    // The patient is replaced only after the store accepted it, so the report and child dialogs
    // never see unsaved values.
    patient.user = user;
    emit userInfoChanged();
    return true;
}

void SummaryDlg::on_btnEdit_clicked()
{
    if (!editing) {
        setEditable(true);
        return;
    }
    // Edit mode is left only when the save succeeded.
    if (savePatient())
        setEditable(false);
}

void SummaryDlg::on_btnViewAll_clicked()
{
    if (!holter->isLoaded())
        return;
    ViewAllEcgDlg dialog(*holter, patient, this);
    dialog.exec();
}

void SummaryDlg::on_btnReport_clicked()
{
    // Typed changes are saved before the report is built. If the save fails, the report still
    // opens, with the last saved patient.
    if (editing && savePatient())
        setEditable(false);
    if (!holter->isLoaded())
        return;
    HolterReportViewer viewer(*holter, patient, this);
    viewer.exec();
}

void SummaryDlg::on_listStrips_itemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    // The index comes from the Qt::UserRole set in screen().
    EcgDetailDlg detail(*holter, item->data(Qt::UserRole).toInt(), true, patient, this);
    detail.exec();
}
