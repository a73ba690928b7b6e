#pragma once

#include "holter/HolterScreen.h"
#include "report/ReportRecord.h"

#include <QDialog>

#include <memory>

namespace Ui {
class SummaryDlg;
}
class HolterReport;
class QCheckBox;
class QListWidgetItem;

// The hub of a Holter review: the patient (Edit/Save into the record store), the recording
// information, the summary and variability figures of its recording, the seven
// screening boxes with the strips they find, and the ways to all ECG, one strip and the report.
class SummaryDlg : public QDialog
{
    Q_OBJECT
public:
    // Loads the record's recording into a HolterReport of its own.
    SummaryDlg(const ReportRecord &record, QWidget *parent = nullptr);
    ~SummaryDlg() override;

    bool isLoaded() const;

signals:
    // The patient fields were saved.
    void userInfoChanged();

private slots:
    void on_btnEdit_clicked();
    void on_btnViewAll_clicked();
    void on_btnReport_clicked();
    void on_listStrips_itemClicked(QListWidgetItem *item);
    void screen();

private:
    void showPatient();
    void showRecording();
    void setEditable(bool editable);
    bool savePatient();

    Ui::SummaryDlg *ui;
    std::unique_ptr<HolterReport> holter;
    ReportRecord patient;
    QCheckBox *boxes[HolterScreen::BoxCount] = {};
    bool editing = false;
};
