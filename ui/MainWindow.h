#pragma once

#include "device/DownloadOptions.h"
#include "ui/ReviewDialogs.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QStringList>

class QMenu;
class QLabel;
class QStandardItem;
class RecordActions;
class RecordListController;
class RecordTreeModel;
class SyncDlg;

namespace Ui {
class MainWindow;
}

// The program's window: the device/type/user tree on the left, the records of the chosen node
// on the right with the model-53 filters above them, and the tool buttons. The sync dialog,
// made once, finds the monitors and downloads them; the tree follows its connection changes.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(const DownloadOptions &options, QWidget *parent = nullptr);
    ~MainWindow() override;

    RecordTreeModel *treeModel() const { return model; }
    RecordListController *recordList() const { return records; }
    RecordActions *recordActions() const { return actions; }
    SyncDlg *syncDialog() const { return syncDlg; }

    // Print and PDF are possible for the list's selection under the current node.
    bool canPrint() const;
    // The tree's menu for a node, or nullptr when it has none; the caller owns it.
    QMenu *contextMenuFor(const QModelIndex &index);
    // The record list's menu: Export of the chosen recording as EDF+, of the list as CSV and of
    // the selection as FHIR. The caller owns it.
    QMenu *listContextMenu();

public slots:
    void on_btnConn_clicked();
    void onTreeSelectItemChanged(const QModelIndex &current, const QModelIndex &previous);
    void onDeleteCheckItem();
    void onDownloadEnd(const QString &serialNumber);
    void on_btnAbout_clicked();
    void on_btnImport_clicked();
    void on_btnSetting_clicked();
    void on_btnPrint_clicked();
    void on_btnPDF_clicked();
    void onConnectChanged(const QStringList &lostConn, const QStringList &newConn);
    void onConfigChanged();
    // The settings dialog stored new units, a language, or moved the data directory.
    void onSettingsChanged();
    void onUpdateUsrInfo();
    void onTreeViewCtxMenu(const QPoint &pos);
    void onListCtxMenu(const QPoint &pos);
    void onProfileWidgetClicked();
    void on_comboBox_user_currentIndexChanged(const QString &arg1);
    void on_comboBox_result_currentIndexChanged(const QString &arg1);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QStandardItem *currentItem() const;
    void updatePrintButtons();
    // The line above the list: whose records it shows and how many.
    void updateListHeader();
    void showDataDirectory(const QString &dataDirectory);
    // Makes the first device current and fills the panel for it.
    void selectFirstDevice();
    // The model-53 filter boxes with the list's values; "All" alone, disabled, while they are
    // still worked out (the list says when they have come).
    void fillFilterBoxes();
    void runReport(bool pdf);
    // Every device node online exactly when its monitor is attached (after the tree is built anew).
    void markAttachedOnline();
    void restoreGeometry();

    ReviewDialogs reviewDialogs; // before the list that asks for them
    SyncDlg *syncDlg;
    QString shownDataDirectory; // where the tree and the list were read from
    QLabel *dataDirLabel = nullptr;
    Ui::MainWindow *ui;
    RecordTreeModel *model;
    RecordListController *records = nullptr;
    RecordActions *actions = nullptr;
    QString currentSerial;
    QString currentBranchCode;
};
