#pragma once

#include <QDialog>

namespace Ui {
class SetDataDirDlg;
}
class ImportModel;
class QThread;

// Where the data directory lies, and the device folders exported from monitors or left by an
// earlier installation to take in: the import runs on a thread of its own with progress, the
// dialog only starts and watches it. done() follows when the directory is set and any import
// has ended.
class SetDataDirDlg : public QDialog
{
    Q_OBJECT
public:
    explicit SetDataDirDlg(QWidget *parent = nullptr);
    ~SetDataDirDlg() override;

    bool isImporting() const { return importing; }

signals:
    void startImport();
    void done();

public slots:
    void on_pushButton_clicked();
    void on_btnGetAppPath_clicked();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    // Refused while the import runs (Esc, the close button): the dialog ends with the import.
    void reject() override;

private slots:
    void onImportFinished();

private:
    void finishImport();
    // The records stay where they are when another folder becomes the data directory: true when
    // from holds none, or the user agrees to leave them there.
    bool leaveRecords(const QString &from, const QString &to);
    // Makes *to the data directory of this process (its lock held, a move cut off there settled:
    // *to becomes the folder that holds the data then) and of config.ini.
    bool switchDataDir(const QString &from, QString *to);

    Ui::SetDataDirDlg *ui;
    ImportModel *model = nullptr;
    QThread *thread = nullptr;
    bool importing = false;
};
