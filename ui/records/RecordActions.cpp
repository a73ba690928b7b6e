/*
 * Carries out what the user asks of records: deletion from the list, the tree or a device, reports
 * and Holter summaries, voice playback, and trend dialogs. RecordListController supplies rows,
 * records and the item widgets it makes; attach() connects each new item's signals here.
 * RecordTreeModel is optional and, when present, names devices and types and is kept in step after
 * each deletion. RecordReview shows the reports; viewerOpen lets only one report or summary open
 * at a time, and voicePlaying lets only one sound play at a time.
 */
#include "ui/records/RecordActions.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "db/RecordTable.h"
#include "holter/HolterReportDocument.h"
#include "presentation/DeleteQuestion.h"
#include "presentation/RecordItemViewBuilder.h"
#include "presentation/TypeNodeTable.h"
#include "records/CheckType.h"
#include "records/RecordFiles.h"
#include "report/ReportDocument.h"
#include "report/ReportRecord.h"
#include "ui/DialogSeam.h"
#include "ui/MyMessageBox.h"
#include "ui/records/CheckItemBase.h"
#include "ui/records/CheckItemSignal.h"
#include "ui/records/ItemWidgetTable.h"
#include "ui/records/MyListWidget.h"
#include "ui/records/RecordEraser.h"
#include "ui/records/RecordListController.h"
#include "ui/records/RecordReview.h"
#include "ui/records/RecordTreeModel.h"
#include "ui/records/SoundPlay.h"
#include "ui/report/TrendDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <memory>

namespace {

// The device and type of a record as the tree names them.
RecordTreeModel::ListNames namesOf(const RecordTreeModel *tree, const StoredRecord &record)
{
    // Without a tree the serial number stands for the device and TypeNodeTable names the type; the
    // user is always left empty.
    return tree ? tree->namesOf(record.serialNumber, record.checkType, QString())
                : RecordTreeModel::ListNames{record.serialNumber, TypeNodeTable::typeName(record.checkType), QString()};
}

} // namespace

// The texts keep the translation contexts of the list's former controller ("CheckDispController")
// and of the window ("MainWindow"), where they were shown before.

RecordActions::RecordActions(RecordListController *records, RecordTreeModel *tree, RecordReview *review,
                             QWidget *window)
    : QObject(window ? static_cast<QObject *>(window) : records), records(records), tree(tree), review(review),
      window(window), player(new SoundPlay(this))
{
    // playSound is this object's signal, so every play request reaches the player through this
    // connection, and its finish and failure come back to the two handlers.
    connect(this, &RecordActions::playSound, player, &SoundPlay::playSound);
    connect(player, &SoundPlay::playFinish, this, &RecordActions::onPlayFinish);
    connect(player, &SoundPlay::playFailed, this, &RecordActions::onPlayFailed);
    // Each item widget the controller makes is connected through attach() before it is used.
    connect(records, &RecordListController::itemMade, this, &RecordActions::attach);
    MyListWidget *list = records->listWidget();
    connect(list, &QListWidget::itemDoubleClicked, this, &RecordActions::onItemDoubleClick);
    connect(list, &MyListWidget::keyDown, this, &RecordActions::onKeyDown);
}

QWidget *RecordActions::listWidget() const
{
    return records->listWidget();
}

QWidget *RecordActions::windowWidget() const
{
    // Falls back to the list when no window was given or it has been destroyed.
    return window ? window.data() : listWidget();
}

void RecordActions::attach(CheckItemBase *item)
{
    // A Holter item's review opens the summary rather than the report, and a Holter item is not
    // connected for voice playback.
    const bool holter = item->checkType() == CheckType::Holter;
    connect(item->signal(), &CheckItemSignal::deleteRecord, this, &RecordActions::onDeleteCheckItem);
    connect(item->signal(), &CheckItemSignal::review, this,
            holter ? &RecordActions::onReviewHolterItem : &RecordActions::onReviewCheckItem);
    if (!holter)
        connect(item->signal(), &CheckItemSignal::playVoice, this, &RecordActions::onPlayVoice);
    // An item made again for the record whose sound is playing shows as playing, since its earlier
    // widget may have been discarded.
    if (voicePlaying && item->record().flowid == playingFlowid)
        item->setVoicePlaying(true);
}

QString RecordActions::deletionQuestion(bool selectedOnly, int count) const
{
    const QString serial = records->listSerial();
    // An empty list serial marks a patient's list, whose selected rows may come from several
    // devices.
    if (serial.isEmpty() && selectedOnly)
        return patientDeletionQuestion(records->selectedRows());
    const int checkType = records->listCheckType();
    RecordTreeModel::ListNames names{serial, TypeNodeTable::typeName(checkType), QString()};
    if (tree)
        names = tree->namesOf(serial, checkType, records->listUserId());
    // Selected rows and a whole list get different wording; the count is the number of rows in
    // question.
    return selectedOnly ? DeleteQuestion::selected(names.device, names.type, names.user, count)
                        : DeleteQuestion::allOfList(names.device, names.type, names.user, count);
}

QString RecordActions::patientDeletionQuestion(const QVector<int> &rows) const
{
    // A patient's list holds the records of several monitors: the question names each device
    // as the tree does, and the type when they are all of one.
    QStringList devices;
    QStringList types;
    for (const int row : rows) {
        // Rows outside the list add no names.
        if (row < 0 || row >= records->recordCount())
            continue;
        const RecordTreeModel::ListNames names = namesOf(tree, records->recordAt(row));
        if (!devices.contains(names.device))
            devices << names.device;
        if (!types.contains(names.type))
            types << names.type;
    }
    // For example, rows from devices A and B that are all blood pressure records give devices "A,
    // B" and that single type; mixed types give an empty type.
    return DeleteQuestion::selected(devices.join(QStringLiteral(", ")), types.size() == 1 ? types.first() : QString(),
                                    QString(), rows.size());
}

bool RecordActions::deleteRow(int row)
{
    const StoredRecord record = records->recordAt(row);
    // A row that yields no flow id is treated as no record: nothing is erased and false stops
    // deleteRows().
    if (record.flowid.isEmpty())
        return false;
    // On failure the row stays in the list and the tree count is not lowered.
    if (!RecordEraser(CfgSingleton()->getDataDir()).erase(record)) {
        DialogSeam::warning(listWidget(), QCoreApplication::translate("CheckDispController", "Message"),
                            QCoreApplication::translate("CheckDispController", "The record could not be deleted."));
        return false;
    }
    // The record was copied above, so its serial, type and user are still at hand after the row is
    // removed.
    if (tree)
        tree->lowerCount(record.serialNumber, record.checkType, record.userId);
    emit deleteCheckItem(record.serialNumber, record.checkType, record.userId);
    records->removeRow(row);
    return true;
}

void RecordActions::deleteRows(const QVector<int> &rows)
{
    // Copied and sorted so that rows in any order, such as {2, 5, 3}, are deleted as 5, 3, 2.
    QVector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    // From the last row up, so that the rows still to go keep their numbers.
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it) {
        // The first failure stops the loop; rows above it that were not reached stay in the list.
        if (!deleteRow(*it))
            return;
    }
}

void RecordActions::onDeleteCheckItem(CheckItemBase *item)
{
    // An item that is no longer in the list gives a negative row and nothing is asked.
    const int row = records->rowOf(item);
    if (row < 0)
        return;
    // In a patient's list the records come from several monitors: the record's own is named.
    const RecordTreeModel::ListNames names = namesOf(tree, item->record());
    // In a patient's list the question names the record's own device and type; in a device's list
    // it gives the type and the record's time.
    const QString question = records->listSerial().isEmpty()
                                 ? DeleteQuestion::record(names.device, names.type, item->view().timeText)
                                 : QCoreApplication::translate("CheckDispController", "Delete %1 item: %2 ?")
                                       .arg(TypeNodeTable::typeName(item->record().checkType), item->view().timeText);
    if (DialogSeam::question(listWidget(), QCoreApplication::translate("CheckDispController", "Message"), question,
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    deleteRow(row);
}

void RecordActions::onReviewCheckItem(CheckItemBase *item)
{
    // Returns early while another report or summary is open, or when there is no review to show
    // one.
    if (!item || viewerOpen || !review)
        return;
    const int checkType = item->record().checkType;
    if (!ReportDocument::hasReport(checkType)) {
        DialogSeam::information(
            listWidget(), QCoreApplication::translate("CheckDispController", "Message"),
            QCoreApplication::translate("CheckDispController", "The report of this record is not available yet."));
        return;
    }
    const ReportRecord record =
        ReportRecord::fromView(item->record(), item->view(), item->reportUser(), item->branchCode(), item->modelCode(),
                               RecordItemViewBuilder::settingsFrom(*CfgSingleton()));
    // The item keeps the saved patient for its next report, as long as it (and this list) lives.
    QPointer<CheckItemSignal> alive = item->signal();
    QPointer<RecordActions> self = this;
    QDialog *viewer = review->showReport(record, listWidget(), [self, item, alive](const ReportRecord &saved) {
        if (alive)
            item->setReportUser(saved.user);
        if (self)
            emit self->updateUserInfo();
    });
    // The report dialog does not block; the flag is cleared when it finishes, so another review
    // can open.
    viewerOpen = true;
    connect(viewer, &QDialog::finished, this, [this] { viewerOpen = false; });
}

void RecordActions::onReviewHolterItem(CheckItemBase *item)
{
    if (!item || viewerOpen || !review)
        return;
    // The flag stays set until execHolterSummary() returns, which keeps a second review from
    // opening during the summary.
    viewerOpen = true;
    const RecordItemViewBuilder::Settings settings = RecordItemViewBuilder::settingsFrom(*CfgSingleton());
    // The patient edited in the summary shows in the item at once, while it lives.
    QPointer<QWidget> alive = ItemWidgetTable::widgetOf(item);
    review->execHolterSummary(
        HolterReportDocument::patientOf(*DbSingleton(), item->record(), settings), listWidget(), [alive, item] {
            if (!alive)
                return;
            // The report user is read again from the store, and load() redraws the item with the
            // edited patient.
            item->setReportUser(RecordItemViewBuilder::reportUserFor(*DbSingleton(), item->record()));
            item->load();
        });
    viewerOpen = false;
}

void RecordActions::onPlayVoice(CheckItemBase *item)
{
    // A request while a sound plays is ignored; voicePlaying is cleared only in onPlayFinish().
    if (!item || voicePlaying)
        return;
    voicePlaying = true;
    // The flow id lets attach() mark an item made later for the same record.
    playingFlowid = item->record().flowid;
    item->setVoicePlaying(true);
    // The sound is the record's detail file with the .wav ending, found from the data directory,
    // the item's serial number and the record time.
    emit playSound(RecordFiles(CfgSingleton()->getDataDir(), item->serialNumber(), item->record().time)
                       .detailFile(QStringLiteral(".wav")));
}

void RecordActions::onPlayFinish()
{
    voicePlaying = false;
    // Every item the controller has made is checked, since the one that started playback may have
    // been replaced.
    for (CheckItemBase *item : records->madeItems()) {
        if (item->isVoicePlaying())
            item->setVoicePlaying(false);
    }
    playingFlowid.clear();
}

void RecordActions::onPlayFailed(const QString &reason)
{
    DialogSeam::warning(listWidget(), QCoreApplication::translate("CheckDispController", "Message"), reason);
}

void RecordActions::onItemDoubleClick(QListWidgetItem *entry)
{
    if (!entry)
        return;
    // The row's item can be null when no widget has been made for it; then nothing opens.
    CheckItemBase *item = records->itemAt(records->listWidget()->row(entry));
    if (item)
        openItem(item);
}

bool RecordActions::openItem(CheckItemBase *item)
{
    // Holter items always open their summary, other items their report only when they have a wave;
    // false tells the caller nothing opened.
    if (item->checkType() == CheckType::Holter)
        onReviewHolterItem(item);
    else if (item->hasWave())
        onReviewCheckItem(item);
    else
        return false;
    return true;
}

bool RecordActions::openRecord(const StoredRecord &record)
{
    // A check type without a list item cannot be opened.
    const ItemWidgetTable::Kind *kind = ItemWidgetTable::find(record.checkType);
    if (!kind)
        return false;
    // The item the list shows for the record, made aside and set up as the list sets it up. The
    // review keeps what it needs; what it would tell the item later finds it gone.
    CheckItemBase *item = kind->create(record.checkType);
    const std::unique_ptr<QWidget> owner(ItemWidgetTable::widgetOf(item));
    StoredDevice device;
    // The result of queryDevice() is not checked, so an unknown device leaves device as it was
    // constructed.
    DbSingleton()->queryDevice(record.serialNumber, &device);
    item->setReportUser(RecordItemViewBuilder::reportUserFor(*DbSingleton(), record));
    item->setData(record.serialNumber, device.branchCode, device.info.hwMajor, record);
    return openItem(item);
}

void RecordActions::onKeyDown(QKeyEvent *event)
{
    const QVector<int> rows = records->selectedRows();
    // Nothing happens without a key event or without selected rows.
    if (!event || rows.isEmpty())
        return;
    switch (event->key()) {
    case Qt::Key_Delete: {
        if (DialogSeam::question(listWidget(), QCoreApplication::translate("CheckDispController", "Message"),
                                 deletionQuestion(true, rows.size()), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) != QMessageBox::Yes)
            return;
        // The selected rows go through deleteRows(), which deletes them from the last up and stops
        // at the first failure.
        deleteRows(rows);
        break;
    }
    case Qt::Key_Enter:
    case Qt::Key_Return: {
        // Enter opens only the first selected row, and only through the report of an item with a
        // wave, so a Holter item without a wave does not open here.
        CheckItemBase *item = records->itemAt(rows.first());
        if (item && item->hasWave())
            onReviewCheckItem(item);
        break;
    }
    default:
        break;
    }
}

QMenu *RecordActions::treeMenu(const QModelIndex &index)
{
    // Without a tree, or for an index with no node, kind comes from a null node and checkType is
    // 0.
    QStandardItem *node = tree ? tree->itemFromIndex(index) : nullptr;
    const int kind = RecordTreeModel::kindOf(node);
    const int checkType = node ? node->data(RecordTreeModel::CheckTypeRole).toInt() : 0;
    QMenu *menu = nullptr;
    if (kind == RecordTree::DeviceNode) {
        menu = new QMenu(windowWidget());
        const QString serial = node->data(RecordTreeModel::SerialRole).toString();
        QAction *all = menu->addAction(QCoreApplication::translate("MainWindow", "Delete all items"), this,
                                       [this, serial] { deleteAllOfDevice(serial); });
        all->setObjectName(QStringLiteral("actionDeleteAll"));
        // A device's trends cover every type with no user, under the device node's text.
        addTrendsAction(menu, serial, QString(), node->text());
    } else if (kind == RecordTree::PlainTypeNode || kind == RecordTree::TypeWithUsersNode) {
        menu = new QMenu(windowWidget());
        QAction *all = menu->addAction(QCoreApplication::translate("MainWindow", "Delete all items"), this,
                                       &RecordActions::deleteAllOfList);
        all->setObjectName(QStringLiteral("actionDeleteAll"));
        QAction *selected = menu->addAction(QCoreApplication::translate("MainWindow", "Delete selected items"), this,
                                            &RecordActions::deleteSelectedOfList);
        selected->setObjectName(QStringLiteral("actionDeleteSelected"));
        // Deleting the selected items is offered only while the list has records.
        selected->setEnabled(records->hasRecords());
    } else if (kind == RecordTree::UserNode && checkType == CheckType::MultiTest) {
        menu = new QMenu(windowWidget());
        // The tree may change while the menu is open: the node is looked up when chosen.
        const QPersistentModelIndex user(index);
        QAction *remove = menu->addAction(QCoreApplication::translate("MainWindow", "Delete"), this, [this, user] {
            if (QStandardItem *node = tree->itemFromIndex(user))
                deleteMultiTestUser(node);
        });
        remove->setObjectName(QStringLiteral("actionDeleteUser"));
    }
    // Every user node gets a Trends entry, in a new menu when none was made above.
    if (kind == RecordTree::UserNode) {
        if (!menu)
            menu = new QMenu(windowWidget());
        addTrendsAction(menu, node->data(RecordTreeModel::SerialRole).toString(),
                        node->data(RecordTreeModel::UserIdRole).toString(),
                        node->data(RecordTreeModel::NameRole).toString());
    }
    // nullptr for any other node; a menu made here has the window, or the list, as its parent.
    return menu;
}

void RecordActions::addTrendsAction(QMenu *menu, const QString &serialNumber, const QString &userId,
                                    const QString &shownName)
{
    QAction *trends =
        menu->addAction(QCoreApplication::translate("MainWindow", "Trends..."), this,
                        [this, serialNumber, userId, shownName] { openTrends(serialNumber, userId, shownName); });
    trends->setObjectName(QStringLiteral("actionTrends"));
}

void RecordActions::openTrends(const QString &serialNumber, const QString &userId, const QString &shownName)
{
    // A device's records of every type, or one user's (the device-level types belong to no user).
    DbOperator *db = DbSingleton();
    QVector<StoredRecord> list;
    // Every known check type is queried; with a user given, the device-level tables are skipped
    // because their records have no user.
    for (const CheckTypeInfo &info : checkTypeTable()) {
        const RecordTable *table = recordTable(info.code);
        if (!userId.isEmpty() && table && table->selectForm == RecordTable::SelectForm::DeviceLevel)
            continue;
        list += db->queryRecords(info.code, serialNumber, userId);
    }
    TrendDialog::Patient patient;
    patient.serialNumber = serialNumber;
    // The header lines name the device, and the user only when one was given.
    patient.lines << QCoreApplication::translate("TrendReport", "Device: %1").arg(serialNumber);
    if (!userId.isEmpty())
        patient.lines << QCoreApplication::translate("TrendReport", "User: %1").arg(shownName);
    StoredDevice device;
    if (db->queryDevice(serialNumber, &device))
        patient.branchCode = device.branchCode;
    patient.languageCode = CfgSingleton()->getLanguage();
    openTrendDialog(list, patient);
}

TrendDialog *RecordActions::openTrendDialog(const QVector<StoredRecord> &list, const TrendDialog::Patient &patient)
{
    auto *dialog = new TrendDialog(list, patient, windowWidget());
    // The dialog deletes itself on close, so code that keeps it, such as the patient panel's trend
    // reader, holds it through a QPointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &TrendDialog::recordChosen, this, [this, dialog](const QString &flowid, int checkType) {
        const StoredRecord *record = dialog->recordOf(flowid, checkType);
        // A chosen record that the dialog cannot find does nothing; one that cannot be opened is
        // noted in the dialog.
        if (record && !openRecord(*record))
            dialog->noteNoReport();
    });
    dialog->show();
    return dialog;
}

bool RecordActions::confirmDeletion(const QString &question)
{
    // No is the default: Enter on a box opened by mistake deletes nothing.
    return DialogSeam::ask(windowWidget(), QMessageBox::Warning, QCoreApplication::translate("MainWindow", "Delete"),
                           question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void RecordActions::deleteAllOfDevice(const QString &serialNumber)
{
    const QStandardItem *node = tree ? tree->deviceItem(serialNumber) : nullptr;
    const QString name = node ? node->text() : serialNumber;
    // The count in the question comes from RecordEraser before anything is erased.
    if (!confirmDeletion(DeleteQuestion::allOfDevice(name, RecordEraser::deviceRecordCount(serialNumber))))
        return;
    bool failed = false;
    RecordEraser(CfgSingleton()->getDataDir()).eraseDevice(serialNumber, &failed);
    // What was deleted leaves the tree, what was not stays: the subtree is read again either way.
    if (tree)
        tree->rebuildDevice(serialNumber);
    // Emitted even when some records were not deleted, since the tree has been read again either
    // way.
    emit deviceRebuilt(serialNumber);
    if (failed)
        MyMessageBox::error(windowWidget(), QCoreApplication::translate("MainWindow", "Error"),
                            QCoreApplication::translate("MainWindow", "Fail to delete: %1").arg(name));
}

void RecordActions::deleteAllOfList()
{
    if (!confirmDeletion(deletionQuestion(false, records->recordCount())))
        return;
    QVector<int> rows;
    // Every row of the list, which deleteRows() then deletes from the last up.
    for (int row = 0; row < records->recordCount(); ++row)
        rows << row;
    deleteRows(rows);
    // Emitted even when deleteRows() stopped early at a failure.
    emit listChanged();
}

void RecordActions::deleteSelectedOfList()
{
    const QVector<int> rows = records->selectedRows();
    // With nothing selected the user is told so and no question is asked.
    if (rows.isEmpty()) {
        MyMessageBox::information(windowWidget(), QCoreApplication::translate("MainWindow", "Message"),
                                  QCoreApplication::translate("MainWindow", "No items are selected."));
        return;
    }
    if (!confirmDeletion(deletionQuestion(true, rows.size())))
        return;
    deleteRows(rows);
    emit listChanged();
}

void RecordActions::deleteMultiTestUser(QStandardItem *userNode)
{
    // The text is taken now because the node is removed once the deletion succeeds.
    const QString text = userNode->text();
    const QStandardItem *device = RecordTreeModel::deviceOf(userNode);
    if (!confirmDeletion(DeleteQuestion::patient(device ? device->text() : QString(),
                                                 userNode->data(RecordTreeModel::NameRole).toString(),
                                                 userNode->data(RecordTreeModel::CountRole).toInt())))
        return;
    const QString medicalId = userNode->data(RecordTreeModel::UserIdRole).toString();
    const QString serial = userNode->data(RecordTreeModel::SerialRole).toString();
    // The user is hidden only after their records were deleted; a failure in either step leaves
    // the node in the tree.
    if (!DbSingleton()->deleteMultiTestUserRecords(serial, medicalId) ||
        !DbSingleton()->setMultiTestUserHidden(serial, medicalId, true)) {
        MyMessageBox::error(windowWidget(), QCoreApplication::translate("MainWindow", "Error"),
                            QCoreApplication::translate("MainWindow", "Fail to delete: %1").arg(text));
        return;
    }
    // The node is removed last, and userNode must not be used after this.
    if (tree)
        tree->removeUserNode(userNode);
}
