#pragma once

#include <QDialog>

namespace Ui {
class SettingDlg;
}
class MoveFileThread;
class QTimer;

// The settings: the display units, the user-interface language, the wire log, and where the data directory
// lies (choosing another folder moves every stored file there, with progress; the dialog stays
// open until the move has ended).
class SettingDlg : public QDialog
{
    Q_OBJECT
public:
    explicit SettingDlg(QWidget *parent = nullptr);
    ~SettingDlg() override;

    bool isMoving() const { return moving; }

signals:
    void configChange();

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_btnDataDir_clicked();
    void moveFinish();
    void onTimeOut();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillLanguages();
    void storeChoices();
    // Starts or stops the wire log as the configuration says, in dataDir.
    static void applyWireLog(const QString &dataDir);

    Ui::SettingDlg *ui;
    bool moving = false;
    int entriesToMove = 0;
    QString oldDirectory;
    QString newDirectory;
    QTimer *timer;
    MoveFileThread *mover = nullptr;
};
