#pragma once

#include "report/ReportRecord.h"

#include <QDialog>

namespace Ui {
class ReportViewer;
}
class ReportWidget;

// The report of one record on screen, page under page, with zoom, print, PDF and JPG files, the
// measuring dialog of its waveform and the editing of the patient lines, which are saved with
// the record.
class ReportViewer : public QDialog
{
    Q_OBJECT
public:
    static constexpr double MinimumScale = 3.0;
    static constexpr double MaximumScale = 7.0;
    static constexpr double ScaleStep = 0.5;

    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

protected:
    // pages: the widget that paints this kind of report (the viewer takes it).
    ReportViewer(ReportWidget *pages, QWidget *parent);
    // The save dialog in the last export folder; empty when cancelled. Remembers the folder.
    QString askFileName(const QString &caption, const QString &name, const QString &filter);
    Ui::ReportViewer *form() const { return ui; }

public:
    void setData(const ReportRecord &record);
    const ReportRecord &record() const { return report; }
    double scale() const { return zoom; }
    ReportWidget *reportWidget() const { return pagesWidget; }

signals:
    // The patient lines were saved.
    void updateUser();

public slots:
    void on_btnEdit_clicked();
    // Saves the patient lines the edit dialog wrote into the draft, in one transaction.
    void onUpdateUser();
    void on_btnPrint1_clicked();
    void on_btnZoomOut_clicked();
    void on_btnZoomIn_clicked();
    void on_btnSaveJpg_clicked();
    void on_btnMeasureEcg_clicked();
    void on_btnExportEdf_clicked();
    void on_btnPDF1_clicked();

private:
    void applyScale(double value);
    bool storeUser(const ReportUser &user);

    Ui::ReportViewer *ui;
    ReportWidget *pagesWidget;
    ReportRecord report;
    ReportUser draft; // what the edit dialog writes into
    double zoom = 5.0;
};
