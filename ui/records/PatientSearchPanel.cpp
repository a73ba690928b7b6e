/*
 * Runs the patient search above the record tree and the patient context menu. A search first reads
 * a fresh PatientDirectory on a worker thread, swaps it in on the GUI thread and reruns itself;
 * later keystrokes and date changes search that directory in memory. Choosing one patient hands
 * their records to RecordListController, and the menu links or unlinks patients through the
 * database before forcing a new read of the index. Trend dialogs open at once through
 * RecordActions and are filled when a second worker has read the patient's records; the destructor
 * waits for every worker still running.
 */
#include "ui/records/PatientSearchPanel.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/RecordItemViewBuilder.h"
#include "presentation/RecordTimeText.h"
#include "presentation/TrendPatientBlock.h"
#include "ui/DialogSeam.h"
#include "ui/records/RecordActions.h"
#include "ui/records/RecordListController.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QThread>

#include <memory>

namespace {

// Item data roles of the patient list: the patient id used to look them up, and the entries that
// can be unlinked.
constexpr int PatientIdRole = Qt::UserRole;
constexpr int EntriesRole = Qt::UserRole + 1;

} // namespace

// Both directory and the workers read the database through DbSingleton(); the directory made here
// is replaced as soon as the first search has read a new one.
PatientSearchPanel::PatientSearchPanel(RecordListController *records, QWidget *tree, QWidget *parent,
                                       RecordActions *actions)
    : QWidget(parent), records(records), tree(tree), directory(std::make_shared<PatientDirectory>(*DbSingleton())),
      actions(actions)
{
    search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("lineEditSearch"));
    search->setPlaceholderText(tr("Search patients: name, medical ID or serial number"));
    search->setClearButtonEnabled(true);
    inRange = new QCheckBox(tr("Records from"), this);
    inRange->setObjectName(QStringLiteral("checkDateRange"));
    // The range starts one month back and ends today, and its two editors stay disabled until the
    // check box turns the range on.
    from = new QDateEdit(QDate::currentDate().addMonths(-1), this);
    from->setObjectName(QStringLiteral("dateFrom"));
    to = new QDateEdit(QDate::currentDate(), this);
    to->setObjectName(QStringLiteral("dateTo"));
    for (QDateEdit *edit : {from, to}) {
        edit->setCalendarPopup(true);
        edit->setEnabled(false);
    }
    patients = new QListWidget(this);
    patients->setObjectName(QStringLiteral("listPatients"));
    patients->setSelectionMode(QAbstractItemView::ExtendedSelection);
    patients->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list stays hidden until a search has results to show; until then the tree is shown in
    // its place.
    patients->hide();

    // The column is as narrow as the tree allows: the fields give way rather than widen the window.
    for (QWidget *field : std::initializer_list<QWidget *>{search, from, to, patients})
        field->setSizePolicy(QSizePolicy::Ignored, field->sizePolicy().verticalPolicy());
    auto *range = new QHBoxLayout;
    range->addWidget(from);
    range->addWidget(to);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(search);
    layout->addWidget(inRange);
    layout->addLayout(range);
    layout->addWidget(patients, 1);
    // The tree's place in its splitter becomes a column of this panel above the tree.
    if (auto *splitter = qobject_cast<QSplitter *>(tree->parentWidget())) {
        auto *holder = new QWidget;
        column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        // The holder takes the tree's index in the splitter, so the splitter sizes stay as they
        // were; the tree is then reparented into the holder below this panel.
        splitter->replaceWidget(splitter->indexOf(tree), holder);
        column->addWidget(this);
        column->addWidget(tree, 1);
        tree->show();
        holder->show(); // a widget put in a splitter's place comes hidden
    }

    connect(search, &QLineEdit::textChanged, this, &PatientSearchPanel::searchNow);
    connect(inRange, &QCheckBox::toggled, this, [this](bool on) {
        from->setEnabled(on);
        to->setEnabled(on);
        searchNow();
    });
    connect(from, &QDateEdit::dateChanged, this, &PatientSearchPanel::searchNow);
    connect(to, &QDateEdit::dateChanged, this, &PatientSearchPanel::searchNow);
    connect(patients, &QListWidget::itemSelectionChanged, this, &PatientSearchPanel::showPatient);
    connect(patients, &QWidget::customContextMenuRequested, this, &PatientSearchPanel::contextMenu);
}

// Waits for the index reader and for each trend reader before deleting them, because they read the
// record store and the directory.
PatientSearchPanel::~PatientSearchPanel()
{
    if (reader) {
        reader->wait();
        delete reader;
    }
    for (QThread *worker : qAsConst(trendReaders)) {
        worker->wait();
        delete worker;
    }
}

void PatientSearchPanel::searchNow()
{
    const bool ranged = inRange->isChecked();
    // No text and no range ends the search: the shown patient is forgotten, and with stretch 0 the
    // tree gets the column's space back.
    if (search->text().trimmed().isEmpty() && !ranged) {
        searching = false;
        shown.clear();
        patients->clear();
        patients->hide();
        tree->show();
        if (column)
            column->setStretchFactor(this, 0);
        emit searchCleared();
        return;
    }
    // The index is read once per search, on a worker (a large store takes a while); each
    // keystroke after that searches it in memory.
    if (!searching) {
        if (!reading) {
            reading = true;
            auto fresh = std::make_shared<PatientDirectory>(*DbSingleton());
            // The result flag is shared because reload() runs on the worker and the flag is read
            // in the finished handler, which runs on this panel's thread.
            auto ok = std::make_shared<bool>(false);
            QThread *worker = QThread::create([fresh, ok] { *ok = fresh->reload(); });
            reader = worker;
            connect(worker, &QThread::finished, this, [this, worker, fresh, ok] {
                worker->deleteLater();
                reader = nullptr;
                reading = false;
                directory = fresh;
                // A failed reload leaves searching false, so the next keystroke starts another
                // read instead of searching the old directory.
                searching = *ok;
                if (searching)
                    searchNow();
            });
            worker->start();
        }
        return;
    }
    // When the range is off, null dates are passed for both ends.
    const QVector<PatientRow> rows =
        directory->search(search->text(), ranged ? from->date() : QDate(), ranged ? to->date() : QDate());
    const QLocale::Language language = RecordItemViewBuilder::settingsFrom(*CfgSingleton()).language;
    // Blocking the list's signals keeps clear() and the reselection below from firing
    // itemSelectionChanged, so showPatient() is not called and the record list stays as it is.
    const QSignalBlocker quiet(patients);
    patients->clear();
    for (const PatientRow &row : rows) {
        const QString last = RecordTimeText::text(DeviceDateTime::fromText(row.lastTime), language);
        // A patient with no name is shown by id, and a missing medical ID shows as "none"; %n
        // picks the plural from recordCount, for example "3 records".
        const QString text =
            tr("%1 (medical ID: %2)\n%3 · %n record(s) · last %4", nullptr, row.recordCount)
                .arg(row.name.isEmpty() ? row.id : row.name, row.medicalId.isEmpty() ? tr("none") : row.medicalId,
                     row.serialNumbers.join(QStringLiteral(", ")), last);
        auto *item = new QListWidgetItem(text, patients);
        item->setData(PatientIdRole, row.id);
        item->setData(EntriesRole, row.entries);
        item->setToolTip(row.id);
    }
    tree->hide();
    patients->show();
    if (column)
        column->setStretchFactor(this, 1);
    // The patient shown stays shown while the search still finds them.
    for (int i = 0; i < patients->count(); ++i) {
        if (patients->item(i)->data(PatientIdRole).toString() == shown)
            patients->item(i)->setSelected(true);
    }
}

void PatientSearchPanel::showPatient()
{
    // Only a single selection changes the record list; two or more selected items, as for linking,
    // leave it untouched.
    const QList<QListWidgetItem *> chosen = patients->selectedItems();
    if (chosen.size() != 1)
        return;
    const QString id = chosen.first()->data(PatientIdRole).toString();
    // Reselecting the patient already shown does not read their records again.
    if (id == shown)
        return;
    shown = id;
    records->showRecordList(directory->records(id));
}

void PatientSearchPanel::contextMenu(const QPoint &pos)
{
    const QList<QListWidgetItem *> chosen = patients->selectedItems();
    if (chosen.isEmpty())
        return;
    auto *menu = new QMenu(this);
    // The menu deletes itself when closed, so each request builds a new one.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *link = menu->addAction(tr("Link as one patient"));
    link->setObjectName(QStringLiteral("actionLinkPatients"));
    // Linking needs exactly two patients; the entry is shown but disabled for any other count.
    link->setEnabled(chosen.size() == 2);
    connect(link, &QAction::triggered, this, &PatientSearchPanel::linkSelected);
    if (chosen.size() == 1 && actions) {
        const QString id = chosen.first()->data(PatientIdRole).toString();
        QAction *trends = menu->addAction(tr("Trends..."));
        trends->setObjectName(QStringLiteral("actionPatientTrends"));
        connect(trends, &QAction::triggered, this, [this, id] { openTrends(id); });
    }
    if (chosen.size() == 1) {
        const QStringList entries = chosen.first()->data(EntriesRole).toStringList();
        for (const QString &entry : entries) {
            // A patient with fewer than two entries has nothing to unlink, so no Unlink entries
            // are added; otherwise there is one per entry.
            if (entries.size() < 2)
                break;
            QAction *unlink = menu->addAction(tr("Unlink %1").arg(entry));
            unlink->setObjectName(QStringLiteral("actionUnlinkPatient"));
            connect(unlink, &QAction::triggered, this, [this, entry] { unlinkEntry(entry); });
        }
    }
    // The position arrives in viewport coordinates, so it is mapped from the viewport, not from
    // the list itself.
    menu->popup(patients->viewport()->mapToGlobal(pos));
}

void PatientSearchPanel::openTrends(const QString &patientId)
{
    const PatientRow *row = directory->patient(patientId);
    // An id no longer in the directory, or a panel without actions, opens nothing.
    if (!row || !actions)
        return;
    TrendDialog::Patient patient;
    patient.lines = TrendPatientBlock::lines(*row);
    patient.serialNumber = TrendPatientBlock::logoSerial(*row);
    StoredDevice device;
    // The branch code is set only when the device of the logo serial is found in the store.
    if (DbSingleton()->queryDevice(patient.serialNumber, &device))
        patient.branchCode = device.branchCode;
    patient.languageCode = CfgSingleton()->getLanguage();
    // The dialog opens with an empty list; the QPointer lets the finished handler skip it if the
    // user has closed it, since RecordActions makes it delete itself on close.
    QPointer<TrendDialog> dialog = actions->openTrendDialog({}, patient);
    dialog->showReading();
    // Thousands of records of several monitors: read beside the window, which stays usable.
    const std::shared_ptr<PatientDirectory> index = directory;
    auto read = std::make_shared<QVector<StoredRecord>>();
    QThread *worker = QThread::create([index, patientId, read] { *read = index->records(patientId); });
    // Tracked so that the destructor waits for it; the finished handler removes it again before it
    // is deleted.
    trendReaders.insert(worker);
    connect(worker, &QThread::finished, this, [this, worker, dialog, read] {
        trendReaders.remove(worker);
        worker->deleteLater();
        if (dialog)
            dialog->setRecords(*read);
    });
    worker->start();
}

void PatientSearchPanel::linkSelected()
{
    const QList<QListWidgetItem *> chosen = patients->selectedItems();
    if (chosen.size() != 2)
        return;
    // The two ids in selection order, as passed to linkPatients().
    const QString a = chosen.at(0)->data(PatientIdRole).toString();
    const QString b = chosen.at(1)->data(PatientIdRole).toString();
    if (DialogSeam::question(
            this, tr("Link patients"),
            tr("Show %1 and %2 as one patient? No record changes owner; they can be unlinked again.").arg(a, b),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // A failed link only warns; the index is read again in either case.
    if (!DbSingleton()->linkPatients(a, b))
        DialogSeam::warning(this, tr("Link patients"), tr("The patients could not be linked."));
    // Clearing searching makes searchNow() read the index again, so the result list shows the
    // patients as linked.
    searching = false;
    searchNow();
}

void PatientSearchPanel::unlinkEntry(const QString &entry)
{
    if (DialogSeam::question(this, tr("Unlink patient"), tr("Show %1 as a patient of its own again?").arg(entry),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!DbSingleton()->unlinkPatient(entry))
        DialogSeam::warning(this, tr("Unlink patient"), tr("The patient could not be unlinked."));
    // As after linking: the index is read again so the unlinked entry is listed as a patient of
    // its own.
    searching = false;
    searchNow();
}
