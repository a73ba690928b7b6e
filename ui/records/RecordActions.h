#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include "db/StoredRecord.h"
#include "ui/report/TrendDialog.h"

class CheckItemBase;
class QKeyEvent;
class QListWidgetItem;
class QMenu;
class QModelIndex;
class QStandardItem;
class QWidget;
class RecordListController;
class RecordReview;
class RecordTreeModel;
class SoundPlay;

// What is done to the records of the list and the tree: deleting them (one item, the selected
// rows, all of a list, all of a device, a multi-test patient), each after its question with No
// the default; opening a record's review (through the RecordReview it is given); playing a voice
// note, one at a time. The list's keys (Delete, Enter), a double click and every item's buttons
// come here.
class RecordActions : public QObject
{
    Q_OBJECT
public:
    // tree: the window's tree, whose names the questions use and whose counts follow the
    // deletions (nullptr: none). review: opens the reports and Holter summaries (nullptr: none
    // opens). window: the parent of the tree's questions and menus (nullptr: the list).
    RecordActions(RecordListController *records, RecordTreeModel *tree, RecordReview *review, QWidget *window);

    // The question before deleting records of the list shown (all of them, or the selected),
    // naming its device, type and user as the tree does.
    QString deletionQuestion(bool selectedOnly, int records) const;
    // Deletes the records of these rows without a further question, from the last row up; stops
    // at the first the store refuses (after its notice).
    void deleteRows(const QVector<int> &rows);
    bool isVoicePlaying() const { return voicePlaying; }

    // The tree's menu for a node, or nullptr when it has none; the caller owns it.
    QMenu *treeMenu(const QModelIndex &index);
    void deleteAllOfDevice(const QString &serialNumber);
    // The list's records: while the model-53 filter hides some, those shown.
    void deleteAllOfList();
    void deleteSelectedOfList();
    void deleteMultiTestUser(QStandardItem *userNode);
    // The trend dialog of a device's records, or of one user's (userId not empty).
    void openTrends(const QString &serialNumber, const QString &userId, const QString &shownName);
    // A trend dialog over records, shown and deleted when closed; a point clicked in it opens its
    // record as a double click in the list does.
    TrendDialog *openTrendDialog(const QVector<StoredRecord> &list, const TrendDialog::Patient &patient);
    // Opens a record's review as its list item's double click does; false when it has none.
    bool openRecord(const StoredRecord &record);

signals:
    // A record was deleted from the store (its row leaves the list right after).
    void deleteCheckItem(const QString &serialNumber, int checkType, const QString &userId);
    // A deletion flow of the tree's menu has ended: the list may have changed.
    void listChanged();
    // A device's subtree was read again after its records were deleted.
    void deviceRebuilt(const QString &serialNumber);
    void updateUserInfo();
    void playSound(const QString &path);

public slots:
    void onPlayFinish();
    // The voice note could not be played: the reason in a box.
    void onPlayFailed(const QString &reason);
    void onDeleteCheckItem(CheckItemBase *item);
    void onReviewCheckItem(CheckItemBase *item);
    void onReviewHolterItem(CheckItemBase *item);
    void onPlayVoice(CheckItemBase *item);
    void onItemDoubleClick(QListWidgetItem *item);
    void onKeyDown(QKeyEvent *event);

private:
    // Connects what a new item asks for, and marks it when its voice note is playing.
    void attach(CheckItemBase *item);
    // What a double click on the item opens; false when nothing.
    bool openItem(CheckItemBase *item);
    // Deletes the record of a row from the store and its files, then its row; false when the
    // store refused (the row stays).
    bool deleteRow(int row);
    // Asks question with Yes and No, No the default; true for Yes.
    bool confirmDeletion(const QString &question);
    // The question before deleting these rows of a patient's list (records of several devices).
    QString patientDeletionQuestion(const QVector<int> &rows) const;
    void addTrendsAction(QMenu *menu, const QString &serialNumber, const QString &userId, const QString &shownName);
    QWidget *listWidget() const;
    QWidget *windowWidget() const;

    RecordListController *records;
    RecordTreeModel *tree;
    RecordReview *review;
    QPointer<QWidget> window;
    SoundPlay *player;
    bool voicePlaying = false;
    QString playingFlowid; // the record whose voice note plays
    bool viewerOpen = false;
};
