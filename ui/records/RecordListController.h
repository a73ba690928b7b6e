#pragma once

#include "db/StoredRecord.h"
#include "presentation/DailyCheckFilterKeys.h"
#include "presentation/RecordRows.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

class CheckItemBase;
class DeviceWidget;
class MyListWidget;
class QListWidgetItem;
class QThread;

// The record list of the node chosen in the tree: one row per record of the store, its item
// widget made only while the row is in view, or the device panel, or "No Data". The list keeps
// a key per row and reads the records of the rows in view a page at a time (RecordRows); the
// keys are read on a worker thread while the list says "Loading...", so a list of any length
// opens at once. For a model-53 Daily Check list the filter values are worked out beside the
// list. What the items ask for is carried out by RecordActions.
class RecordListController : public QObject
{
    Q_OBJECT
public:
    explicit RecordListController(MyListWidget *list, QObject *parent = nullptr);
    ~RecordListController() override;

    MyListWidget *listWidget() const { return list; }

    // The device panel of a stored device as the list's only entry.
    void showDeviceInfo(const QString &serialNumber, bool online);
    // The panel shown now; nullptr while the list shows records.
    DeviceWidget *deviceWidget() const;

    void setFilter(const QString &serialNumber, const QString &branchCode, int checkType, const QString &userId);
    // Shows the list of the filter set: at once when its keys are read within keyWaitMs(),
    // else "Loading..." until they come (listShown() then says so).
    void fillList();
    bool isLoading() const { return loading; }
    // Key reads not yet taken back, also those of lists left since (whose keys are dropped).
    bool keyReadsRunning() const { return !keyWorkers.isEmpty(); }
    // How long fillList() waits for the keys before it shows "Loading..." (0: never waits).
    void setKeyWait(int ms) { keyWaitMs = ms; }
    // Any list of records, e.g. one patient's of every type and monitor, in the order given;
    // each row shows the item of its record's type and device, made while in view as always.
    // listSerial() is empty for such a list.
    void showRecordList(const QVector<StoredRecord> &list);
    bool hasRecords() const { return !rows.isEmpty(); }
    // The rows of the list and the record of one, read when asked for (empty: no such row).
    int recordCount() const { return rows.size(); }
    StoredRecord recordAt(int row) const { return rows.at(row); }
    // The records of the selected rows, in list order.
    QVector<StoredRecord> selectedRecords() const;
    QVector<int> selectedRows() const;
    // What the list shows: the device, the check type and the user of the chosen node.
    QString listSerial() const { return filter.serialNumber; }
    int listCheckType() const { return filter.checkType; }
    QString listUserId() const { return filter.userId; }

    // The model-53 Daily Check filter's values of the list. They are worked out on a worker
    // thread after fillList(), which shows the list at once; filterValuesReady() says when they
    // have come. Until then they are empty.
    const DailyCheckFilterKeys &filterKeys() const { return dailyKeys; }
    bool filterValuesPending() const { return pendingWorkers.contains(listGeneration); }
    // Workers not yet taken back, also those of lists left since (whose values are dropped).
    bool filterWorkersRunning() const { return !pendingWorkers.isEmpty(); }
    // The list's records read again, those the choice keeps shown.
    void applyFilter(const DailyCheckFilterKeys::Choice &choice);

    // The item widget of a list row, made now when it was not yet; nullptr for no record row.
    CheckItemBase *itemAt(int row);
    // The items made now (the rows in view and a few around them).
    QVector<CheckItemBase *> madeItems() const;
    int rowOf(const CheckItemBase *item) const;
    // Takes the row of a record the store has deleted out of the list.
    void removeRow(int row);

signals:
    // An item widget was made for a row: what it asks for can be connected now.
    void itemMade(CheckItemBase *item);
    // The filter values of the list shown now have come (never those of a list left before).
    void filterValuesReady();
    // The rows of the list fillList() was last asked for are shown (also when it found none).
    void listShown();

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

    struct Device
    {
        QString branchCode;
        int modelCode = 0;
    };
    // The device of a record of a list of many devices (looked up once per device).
    const Device &deviceOf(const QString &serialNumber);

    // Takes the keys of the list of a generation in, unless another list was chosen since.
    void takeKeys(quint64 generation, bool read, QVector<qint64> keys);
    void showLoading();
    // Works out the filter values of the records just loaded on a worker thread.
    void startFilterValues();
    void showRecords();
    void showNoData();
    void clearList();

    MyListWidget *list;
    Filter filter;
    RecordRows rows;                // in list order; row i shows rows.at(i)
    DailyCheckFilterKeys dailyKeys; // of the list as filled, before any filter
    // Counts the lists filled: a worker's values are taken only for the list it was started for.
    quint64 listGeneration = 0;
    QHash<quint64, QThread *> pendingWorkers; // by list generation, until their end is taken in
    QSet<QThread *> keyWorkers;               // reading the keys of a list, until their end is taken in
    quint64 keysTaken = 0;                    // the generation whose keys were taken in last
    int keyWaitMs = 200;
    bool loading = false;
    QSet<QListWidgetItem *> made;   // the rows that have their item widget now
    QHash<QString, Device> devices; // of a list of many devices
    bool filling = false;
};
