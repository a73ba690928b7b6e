#pragma once

#include "db/StoredRecord.h"
#include "presentation/RecordItemView.h"

#include <QPixmap>
#include <QRect>
#include <QString>

class CheckItemSignal;
class ItemWidgetEvents;
class QCheckBox;
class QListWidgetItem;
class QPushButton;
class QWidget;

// The common part of every record item of the list. The item's QWidget is its first base; this
// base keeps the record, its device and patient, and the view its form shows, and does what all
// items do alike: the hover buttons, the check box mirrored with the list selection, the
// style-sheet background and the three-row waveform thumbnail.
class CheckItemBase
{
public:
    CheckItemBase();
    virtual ~CheckItemBase();

    virtual int checkType() const { return -1; }
    // A waveform was loaded: the record can be reviewed and printed.
    virtual bool hasWave() const { return false; }
    virtual void refresh() { load(); }
    // Fills every label of the form from the record.
    virtual void load() = 0;
    // The time picture and the record time text.
    virtual void setTimeLabels();

    // modelCode: the device's model code (model 53 reads Daily Checks its own way).
    void setData(const QString &serialNumber, const QString &branchCode, int modelCode, const StoredRecord &record);
    void setReportUser(const ReportUser &user) { patient = user; }

    CheckItemSignal *signal() const { return signalObject; }
    const StoredRecord &record() const { return storedRecord; }
    const QString &serialNumber() const { return serial; }
    const QString &branchCode() const { return branch; }
    int modelCode() const { return model; }
    const ReportUser &reportUser() const { return patient; }
    ReportUser &reportUser() { return patient; }
    const RecordItemView &view() const { return shown; }
    QCheckBox *checkBox() const { return selectBox; }

    // The list entry this item sits in: the check box follows its selection and selects it.
    void setListItem(QListWidgetItem *item);
    QListWidgetItem *listItem() const { return entry; }
    void syncCheckFromSelection();

    // Shows the selection box and the buttons that apply while the pointer is over the item.
    void setHovered(bool hovered);
    // The record's voice note is playing: its button stays shown and pressed in until it ends.
    void setVoicePlaying(bool playing);
    bool isVoicePlaying() const { return voicePlaying; }

    // The thumbnail's rectangle in the item, empty without a waveform.
    virtual QRect thumbnailRect() const;

protected:
    // Called by each item's constructor once its form is set up.
    void attach(QWidget *self, QCheckBox *box, QPushButton *deleteButton, QPushButton *reviewButton = nullptr,
                QPushButton *voiceButton = nullptr);
    // Builds the view of the record with the current settings and shows it in the form.
    void showRecord();
    // Lays the view out in the form: "title_<key>"/"value_<key>" and "result_<key>"/"icon_<key>"
    // labels; labels the view leaves out are hidden.
    void fillForm(const RecordItemView &view);

    QWidget *itemWidget() const { return widget; }

private:
    friend class ItemWidgetEvents;
    void paintItem();

    CheckItemSignal *signalObject;
    StoredRecord storedRecord;
    QString serial;
    QString branch;
    int model = 0;
    ReportUser patient;
    QCheckBox *selectBox = nullptr;

    RecordItemView shown;
    QPixmap thumbnail; // the waveform drawn once for its rectangle, repainted from here
    QRect thumbnailDrawnIn;
    QWidget *widget = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *reviewButton = nullptr;
    QPushButton *voiceButton = nullptr;
    QListWidgetItem *entry = nullptr;
    ItemWidgetEvents *events = nullptr;
    bool hovered = false;
    bool voicePlaying = false;
};
