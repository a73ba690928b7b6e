#pragma once

#include "presentation/PatientDirectory.h"

#include <QSet>
#include <QWidget>

#include <memory>

class QThread;
class QBoxLayout;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class RecordActions;
class RecordListController;

// The search above the record tree: a name, medical ID or serial number (and a date range)
// lists the patients found in place of the tree; choosing one fills the record list with all
// their records, of every type and monitor, newest first. An empty search brings the tree
// back. The index is read on a worker when a search starts and searched in memory on each
// keystroke and each change of the dates, neither of which waits for the record store.
// Its context menu links patients that are the same person and unlinks them again, and opens a
// patient's trends over the records of every monitor (read on a worker).
class PatientSearchPanel : public QWidget
{
    Q_OBJECT
public:
    // Puts itself above tree, in the tree's place in its splitter. actions opens the trend dialogs
    // (nullptr: no "Trends..." entry).
    PatientSearchPanel(RecordListController *records, QWidget *tree, QWidget *parent = nullptr,
                       RecordActions *actions = nullptr);
    // Waits for a worker still reading the index: it reads the record store, which outlives us.
    ~PatientSearchPanel() override;

    QListWidget *patientList() const { return patients; }
    // The patient shown in the record list ("" for none).
    QString shownPatient() const { return shown; }
    // The trend dialog of a patient of the list, filled once a worker has read their records.
    void openTrends(const QString &patientId);

signals:
    // The search was emptied: the tree and its list are shown again.
    void searchCleared();

private:
    void searchNow();
    void showPatient();
    void contextMenu(const QPoint &pos);
    void linkSelected();
    void unlinkEntry(const QString &entry);

    RecordListController *records;
    QWidget *tree;
    std::shared_ptr<PatientDirectory> directory; // swapped whole when a worker has read it
    bool searching = false;                      // the index has been read for the search under way
    bool reading = false;                        // a worker reads it now
    QThread *reader = nullptr;                   // that worker
    RecordActions *actions;
    QSet<QThread *> trendReaders; // workers reading a patient's records for a trend dialog
    QString shown;
    QLineEdit *search;
    QCheckBox *inRange;
    QDateEdit *from;
    QDateEdit *to;
    QListWidget *patients;
    QBoxLayout *column = nullptr; // this panel above the tree
};
