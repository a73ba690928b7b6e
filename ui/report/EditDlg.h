#pragma once

#include "db/StoredRecord.h"

#include <QDialog>

namespace Ui {
class EditDlg;
}

// Edits the patient lines printed on a report. OK writes them into the report user it was given
// and emits updateUser(); the report viewer saves them. The Simplified Chinese edition (language
// code 2) has shorter ids and remarks and asks for height and weight.
class EditDlg : public QDialog
{
    Q_OBJECT
public:
    explicit EditDlg(int languageCode, QWidget *parent = nullptr);
    ~EditDlg() override;

    // user: written on OK, must outlive the dialog. synchronised: what Restore brings back.
    void setData(ReportUser *user, const ReportUser &synchronised);
    // The id of a multi-test patient is its key among the monitor's users: shown, not edited.
    void setPatientIdEditable(bool editable);
    int remarksLimit() const;
    int patientIdLimit() const;

signals:
    void updateUser();

public slots:
    void on_buttonBox_accepted();
    void onBtnRestoreClicked();
    void onRemarkTxtChanged();

private:
    void showUser(const ReportUser &user);

    Ui::EditDlg *ui;
    ReportUser *edited = nullptr;
    ReportUser restored;
};
