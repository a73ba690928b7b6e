/*
 * Fills the patient form from a report user and lets Restore reload the synchronised patient while
 * keeping the typed remarks. On OK it copies the form back into the given user and emits
 * updateUser(). setData must come first for anything to be written; Cancel only rejects.
 */
#include "ui/report/EditDlg.h"

#include "common/Constants.h"
#include "ui/OptionalDate.h"

#include "ui_EditDlg.h"

#include <QPushButton>

EditDlg::EditDlg(int languageCode, QWidget *parent) : QDialog(parent), ui(new Ui::EditDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Item index = stored sex; none chosen (-1) is an unknown gender, kept unknown on OK.
    ui->comboxSex->addItems({tr("Male"), tr("Female")});
    ui->comboxSex->setPlaceholderText(tr("not set"));
    OptionalDate::prepare(ui->dateeditBirthday, tr("not set"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // The Chinese edition gets shorter id and remark limits, and only that edition shows height
    // and weight.
    const bool chinese = kz::isChineseEdition(languageCode);
    ui->editRemarks->setLimit(chinese ? 130 : 150);
    ui->editPatientID->setMaxLength(chinese ? 6 : 24);
    ui->lblHeight->setVisible(chinese);
    ui->spinHeight->setVisible(chinese);
    ui->lblWeight->setVisible(chinese);
    ui->spinWeight->setVisible(chinese);
    connect(ui->btnRestore, &QPushButton::clicked, this, &EditDlg::onBtnRestoreClicked);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->editRemarks, &QPlainTextEdit::textChanged, this, &EditDlg::onRemarkTxtChanged);
    // Called once here so the counter reads 0/130 or 0/150 before any typing.
    onRemarkTxtChanged();
}

EditDlg::~EditDlg()
{
    delete ui;
}

void EditDlg::setPatientIdEditable(bool editable)
{
    ui->editPatientID->setReadOnly(!editable);
}

int EditDlg::remarksLimit() const
{
    return ui->editRemarks->limit();
}

int EditDlg::patientIdLimit() const
{
    return ui->editPatientID->maxLength();
}

void EditDlg::setData(ReportUser *user, const ReportUser &synchronised)
{
    edited = user;
    restored = synchronised;
    showUser(*user);
}

void EditDlg::showUser(const ReportUser &user)
{
    // Birthdays after today cannot be picked; the bound is set again each time a user is shown.
    ui->dateeditBirthday->setMaximumDate(QDate::currentDate());
    ui->editPatientID->setText(user.medicalId);
    ui->editName->setText(user.name);
    // A sex outside the combo's items shows the placeholder: 2 and -1 both give index -1.
    ui->comboxSex->setCurrentIndex(user.sex >= 0 && user.sex < ui->comboxSex->count() ? user.sex : -1);
    OptionalDate::show(ui->dateeditBirthday, user.birthday);
    ui->editRemarks->setPlainText(user.remarks);
    ui->spinHeight->setValue(user.height);
    ui->spinWeight->setValue(user.weight / 10.0); // stored in tenths of a kilogram
}

void EditDlg::onBtnRestoreClicked()
{
    ReportUser user = restored;
    user.remarks = ui->editRemarks->toPlainText(); // no monitor delivers remarks
    showUser(user);
}

void EditDlg::onRemarkTxtChanged()
{
    ui->lblRemardHint->setText(
        QStringLiteral("%1/%2").arg(ui->editRemarks->toPlainText().size()).arg(ui->editRemarks->limit()));
}

// Reached through the name-based connection that setupUi makes. Edits are written only when
// setData gave a user, and the dialog is accepted either way.
void EditDlg::on_buttonBox_accepted()
{
    if (edited) {
        edited->medicalId = ui->editPatientID->text();
        edited->name = ui->editName->text();
        edited->sex = ui->comboxSex->currentIndex();
        edited->birthday = OptionalDate::value(ui->dateeditBirthday);
        edited->remarks = ui->editRemarks->toPlainText();
        edited->height = ui->spinHeight->value();
        // Back to tenths: 72.5 kg is stored as 725.
        edited->weight = int(qRound(ui->spinWeight->value() * 10));
        emit updateUser();
    }
    accept();
}
