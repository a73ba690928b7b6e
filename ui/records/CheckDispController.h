#pragma once

#include "db/StoredRecord.h"
#include "presentation/DailyCheckFilterKeys.h"
#include "presentation/RecordTree.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

class CheckItemBase;
class DeviceWidget;
class HolterWidget;
class MyListWidget;
class QKeyEvent;
class QListWidgetItem;
class QStandardItem;
class QStandardItemModel;
class QThread;
class RecordReview;
class SoundPlay;

// Owns the record tree's model and fills the record list for the node chosen in it, one item
// per record; carries out what the items ask for: delete, review (through the RecordReview it
// is given), voice. Item widgets are made for the rows in view only, so a list of tens of
// thousands of records opens at once.
class CheckDispController : public QObject
{
    Q_OBJECT
public:
    // Item data roles of the tree model.
    enum Role
    {
        NodeKindRole = 257, // RecordTree::NodeKind
        CheckTypeRole,
        UserIdRole,
        SerialRole,
        OnlineRole,
        ModelCodeRole,
        BranchCodeRole,
        NameRole,  // a type or user node's name without its count
        CountRole, // its record count
    };

    // review: opens the reports and Holter summaries the items ask for (nullptr: none opens).
    explicit CheckDispController(RecordReview *review, QObject *parent = nullptr);
    ~CheckDispController() override;

    void setListWidget(MyListWidget *list);
    void setModel(QStandardItemModel *model);
    void buildTree();
    // Replaces one device's subtree (after a download or a deletion), keeping its place.
    void rebuildDevice(const QString &serialNumber);
    QStandardItem *deviceItem(const QString &serialNumber) const;
    // One record fewer on the type node (and the user node) of a device after a deletion.
    void lowerCount(const QString &serialNumber, int checkType, const QString &userId);

    // The device panel of a stored device as the list's only entry.
    void showDeviceInfo(const QString &serialNumber, bool online);
    // The panel shown now; nullptr while the list shows records.
    DeviceWidget *deviceWidget() const;

    void setFilter(const QString &serialNumber, const QString &branchCode, int checkType, const QString &userId);
    void fillList();
    bool hasRecords() const { return !records.isEmpty(); }
    const QVector<StoredRecord> &loadedRecords() const { return records; }
    // The records of the selected rows, in list order.
    QVector<StoredRecord> selectedRecords() const;
    // What the list shows: the device, the check type and the user of the chosen node.
    QString listSerial() const { return filter.serialNumber; }
    int listCheckType() const { return filter.checkType; }
    QString listUserId() const { return filter.userId; }
    // The question before deleting records of the list shown (all of them, or the selected),
    // naming its device, type and user as the tree does.
    QString deletionQuestion(bool selectedOnly, int records) const;

    // The model-53 Daily Check filter: the distinct pulse results and user letters of the list.
    // They are worked out on a worker thread after fillList(), which shows the list at once;
    // filterValuesReady() says when they have come. Until then both are empty.
    QStringList resultTexts() const;
    QStringList userLetters() const;
    bool filterValuesPending() const { return pendingWorkers.contains(listGeneration); }
    // Workers not yet taken back, also those of lists left since (whose values are dropped).
    bool filterWorkersRunning() const { return !pendingWorkers.isEmpty(); }
    void applyFilter(const QString &resultText, const QString &userText);
    static QString allResultsText();
    static QString allUsersText();

    // The item widget of a list row, made now when it was not yet; nullptr for no record row.
    CheckItemBase *itemAt(int row);
    QVector<int> selectedRows() const;
    // Deletes the records of these rows without a further question, from the last row up; stops
    // at the first the store refuses (after its notice).
    void deleteRows(const QVector<int> &rows);
    // Takes a user node out of the tree and its records off its type node's count.
    void removeUserNode(QStandardItem *userNode);
    bool isVoicePlaying() const { return voicePlaying; }

signals:
    void deleteCheckItem(const QString &serialNumber, int checkType, const QString &userId);
    void updateUserInfo();
    void playSound(const QString &path);
    void sigProfileWidgetClicked();
    // The filter values of the list shown now have come (never those of a list left before).
    void filterValuesReady();

public slots:
    void onPlayFinish();
    // The voice note could not be played: the reason in a box.
    void onPlayFailed(const QString &reason);
    void onDeleteCheckItem(CheckItemBase *item);
    void onReviewCheckItem(CheckItemBase *item);
    void onPlayVoice(CheckItemBase *item);
    void onItemDoubleClick(QListWidgetItem *item);
    void onKeyDown(QKeyEvent *event);
    void onUpdateUser();
    void onReportViewerClose(int result);
    void onDeleteHolterItem(HolterWidget *item);
    void onReviewHolterItem(HolterWidget *item);

private slots:
    void makeVisibleItems();
    void onSelectionChanged();

private:
    struct Filter
    {
        QString serialNumber;
        QString branchCode;
        int checkType = 0;
        QString userId;
        int modelCode = 0;
    };

    void appendDevice(const RecordTree::Device &device, int row);
    void loadRecords();
    // Works out the filter values of the records just loaded on a worker thread.
    void startFilterValues();
    void showRecords();
    void showNoData();
    void clearList();
    int rowOf(const CheckItemBase *item) const;
    // Deletes the record of a row from the store and its files, then its row; false when the
    // store refused (the row stays).
    bool deleteRow(int row);
    QString questionFor(const CheckItemBase *item) const;

    MyListWidget *list = nullptr;
    QStandardItemModel *model = nullptr;
    Filter filter;
    QVector<StoredRecord> records;  // in list order; row i shows records[i]
    DailyCheckFilterKeys dailyKeys; // of the list as filled, before any filter
    // Counts the lists filled: a worker's values are taken only for the list it was started for.
    quint64 listGeneration = 0;
    QHash<quint64, QThread *> pendingWorkers; // by list generation, until their end is taken in
    QSet<QListWidgetItem *> made;             // the rows that have their item widget now
    bool filling = false;
    bool voicePlaying = false;
    QString playingFlowid; // the record whose voice note plays
    bool viewerOpen = false;
    RecordReview *review;
    SoundPlay *player;
};
