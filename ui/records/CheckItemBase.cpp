/*
 * Gives every record item its shared behaviour. attach() wires the form's check box and buttons to
 * an event filter and to the item's signal object. setData() stores the record and calls the
 * item's load(), and showRecord() builds a RecordItemView and pours it into the form's named
 * labels. Hover and voice state decide which buttons show, while the check box and the list
 * entry's selection mirror each other. Painting draws the style-sheet background, then a waveform
 * thumbnail cached in a pixmap until its rectangle changes size.
 */
#include "ui/records/CheckItemBase.h"

#include "common/config/Config.h"
#include "presentation/RecordItemViewBuilder.h"
#include "presentation/ThumbnailGeometry.h"
#include "ui/IconCache.h"
#include "ui/records/CheckItemSignal.h"
#include "ui/records/ItemWidgetEvents.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidgetItem>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace {

// A null label is ignored, so a form without that label still works; an empty icon name hides the
// label, and the pixmap is set either way.
void setPicture(QLabel *label, const QString &icon, int size)
{
    if (!label)
        return;
    label->setVisible(!icon.isEmpty());
    label->setPixmap(IconCache::pixmap(icon, size));
}

} // namespace

// The patient starts as the builder's placeholder user until setReportUser() replaces it.
CheckItemBase::CheckItemBase() : signalObject(new CheckItemSignal), patient(RecordItemViewBuilder::placeholderUser()) {}

CheckItemBase::~CheckItemBase()
{
    // The signal object is created without a parent, so only this delete frees it; its deletion
    // also ends the button connections made with it as context.
    delete signalObject;
}

void CheckItemBase::attach(QWidget *self, QCheckBox *box, QPushButton *del, QPushButton *review, QPushButton *voice)
{
    widget = self;
    selectBox = box;
    deleteButton = del;
    reviewButton = review;
    voiceButton = voice;
    // The filter is parented to the item's widget, so it lives as long as the widget; it handles
    // hover, painting and the check box.
    events = new ItemWidgetEvents(this, self);
    self->installEventFilter(events);
    // The two sides only change each other on a difference (here and in syncCheckFromSelection),
    // so toggling and selecting do not bounce back and forth.
    QObject::connect(box, &QCheckBox::toggled, events, &ItemWidgetEvents::onCheckToggled);
    // Hidden, the box and the buttons keep their room: showing them on hover moves no text.
    const auto keepRoom = [](QWidget *hidden) {
        QSizePolicy policy = hidden->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        hidden->setSizePolicy(policy);
    };
    keepRoom(box);
    // The pictures come from the cache: every item of a long list shares three icons.
    const QPair<QPushButton *, QString> pictures[] = {
        {del, QStringLiteral(":/remove1")}, {review, QStringLiteral(":/review1")}, {voice, QStringLiteral(":/voice1")}};
    // Buttons a form lacks are skipped; each given one is fixed at 32 by 32 with an icon of the
    // same size.
    for (const auto &[button, picture] : pictures) {
        if (!button)
            continue;
        button->setIcon(IconCache::icon(picture));
        button->setFixedSize(32, 32);
        button->setIconSize(QSize(32, 32));
        keepRoom(button);
    }
    // The buttons ask; the controller acts on the request.
    QObject::connect(del, &QPushButton::clicked, signalObject, [this] { emit signalObject->deleteRecord(this); });
    // Review and voice are connected only when the form has them; the delete button above is
    // connected unconditionally.
    if (review)
        QObject::connect(review, &QPushButton::clicked, signalObject, [this] { emit signalObject->review(this); });
    if (voice)
        QObject::connect(voice, &QPushButton::clicked, signalObject, [this] { emit signalObject->playVoice(this); });
    // Starts with the hover controls hidden, their room kept.
    setHovered(false);
}

void CheckItemBase::setData(const QString &serialNumber, const QString &branchCode, int modelCode,
                            const StoredRecord &record)
{
    // The patient is not among these values; set it with setReportUser() before this call, or call
    // refresh() after, for it to appear in the form.
    serial = serialNumber;
    branch = branchCode;
    model = modelCode;
    storedRecord = record;
    // load() is the subclass's own; the forms here call showRecord() from it, so the view is
    // rebuilt from the values just stored.
    load();
}

void CheckItemBase::showRecord()
{
    // The settings are read from the configuration on every build, so a refresh picks up changed
    // settings.
    shown =
        RecordItemViewBuilder(RecordItemViewBuilder::settingsFrom(*CfgSingleton())).build(storedRecord, model, patient);
    fillForm(shown);
    setTimeLabels();
    // Clearing the pixmap makes the next paint redraw the thumbnail from the new samples.
    thumbnail = QPixmap();
    if (widget)
        widget->update();
}

void CheckItemBase::setTimeLabels()
{
    // Before attach() there is no form to fill.
    if (!widget)
        return;
    setPicture(widget->findChild<QLabel *>(QStringLiteral("labelTimeIcon")), QStringLiteral(":/time"), 20);
    if (auto *label = widget->findChild<QLabel *>(QStringLiteral("labelTime")))
        label->setText(shown.timeText);
}

void CheckItemBase::fillForm(const RecordItemView &view)
{
    if (!widget)
        return;
    // Every labelled value of the form first hidden; the view's own shown again.
    for (QLabel *label : widget->findChildren<QLabel *>()) {
        const QString name = label->objectName();
        if (name.startsWith(QLatin1String("title_")) || name.startsWith(QLatin1String("value_")))
            label->hide();
    }
    for (const RecordItemView::Field &field : view.fields) {
        auto *title = widget->findChild<QLabel *>(QStringLiteral("title_") + field.key);
        auto *value = widget->findChild<QLabel *>(QStringLiteral("value_") + field.key);
        // A field whose title or value label the form lacks is skipped rather than shown half.
        if (!title || !value)
            continue;
        title->setText(field.label);
        value->setText(field.value);
        title->show();
        value->show();
    }
    for (const RecordItemView::Result &result : view.results) {
        // The result text and its icon are looked up apart; an empty icon hides its label.
        if (auto *text = widget->findChild<QLabel *>(QStringLiteral("result_") + result.key))
            text->setText(result.text);
        setPicture(widget->findChild<QLabel *>(QStringLiteral("icon_") + result.key), result.icon, 20);
    }
    setPicture(widget->findChild<QLabel *>(QStringLiteral("labelUserLetter")), view.userLetterIcon, 28);
}

void CheckItemBase::setListItem(QListWidgetItem *item)
{
    entry = item;
    // The check box takes the entry's current selection at once.
    syncCheckFromSelection();
}

void CheckItemBase::syncCheckFromSelection()
{
    // Set only on a difference, so toggled does not fire into ItemWidgetEvents needlessly.
    if (entry && selectBox && selectBox->isChecked() != entry->isSelected())
        selectBox->setChecked(entry->isSelected());
}

void CheckItemBase::setHovered(bool isHovered)
{
    hovered = isHovered;
    if (selectBox)
        selectBox->setVisible(hovered);
    if (deleteButton)
        deleteButton->setVisible(hovered);
    // Review shows only for a reviewable view; voice shows for a record with a voice note while
    // hovered or while it plays.
    if (reviewButton)
        reviewButton->setVisible(hovered && shown.reviewable);
    if (voiceButton)
        voiceButton->setVisible((hovered || voicePlaying) && shown.hasVoice);
}

void CheckItemBase::setVoicePlaying(bool playing)
{
    voicePlaying = playing;
    if (!voiceButton)
        return;
    // The style sheet marks the button by this property; a changed property needs a new polish.
    voiceButton->setProperty("playing", playing);
    voiceButton->style()->unpolish(voiceButton);
    voiceButton->style()->polish(voiceButton);
    voiceButton->setToolTip(playing ? QCoreApplication::translate("CheckItemBase", "Playing the voice note")
                                    : QCoreApplication::translate("CheckItemBase", "Play the voice note"));
    // Visibility is worked out again with the current hover, so a playing note's button stays
    // shown after the pointer leaves.
    setHovered(hovered);
}

QRect CheckItemBase::thumbnailRect() const
{
    // No widget or no waveform gives an empty rectangle, and then no thumbnail is drawn.
    if (!widget || !shown.hasWave)
        return QRect();
    // A form may give the thumbnail a place of its own.
    if (const QWidget *place = widget->findChild<QWidget *>(QStringLiteral("waveRect")))
        return place->geometry();
    const QWidget *column = widget->findChild<QWidget *>(QStringLiteral("textColumn"));
    // Without a text column the thumbnail starts at the left edge. For example, a column ending at
    // x 300, a delete button starting at x 600 and a height of 185 give a rectangle from (305, 10)
    // to (590, 175).
    const int left = column ? column->geometry().right() + 5 : 0;
    // Up to the button column (its room is kept while the buttons are hidden), else the edge.
    const int right = deleteButton ? deleteButton->geometry().left() - 10 : widget->width() - 10;
    return QRect(QPoint(left, 10), QPoint(right, widget->height() - 10));
}

void CheckItemBase::paintItem()
{
    // Called from the event filter for the Paint event, which it swallows, so the widget's own
    // paint handling does not run.
    QPainter painter(widget);
    QStyleOption option;
    option.initFrom(widget);
    // Drawing PE_Widget with an option taken from the widget lets the style sheet's background
    // appear on a plain QWidget subclass.
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
    const QRect rect = thumbnailRect();
    // hasWave() is virtual and false by default, so items that do not override it never draw a
    // thumbnail.
    if (!hasWave() || rect.isEmpty())
        return;
    // Thousands of samples a row: drawn once per size, then only copied while scrolling.
    if (thumbnail.isNull() || thumbnailDrawnIn.size() != rect.size()) {
        const qreal ratio = widget->devicePixelRatioF();
        // The pixmap is sized in device pixels and marked with the ratio. A 200 by 100 rectangle
        // at ratio 2 gives a 400 by 200 pixmap that paints as 200 by 100.
        thumbnail = QPixmap(rect.size() * ratio);
        thumbnail.setDevicePixelRatio(ratio);
        thumbnail.fill(Qt::transparent);
        QPainter strip(&thumbnail);
        strip.setRenderHint(QPainter::Antialiasing);
        strip.setPen(QPen(QColor(0x24, 0x34, 0x3B), 1.0));
        // Each row the geometry returns for the strip's own origin-based rectangle is drawn as one
        // polyline.
        for (const QPolygonF &row :
             ThumbnailGeometry::rows(shown.samples, QRectF(QPointF(0, 0), rect.size()), shown.unitsPerMillivolt))
            strip.drawPolyline(row);
        // Only the size of this rectangle is compared later.
        thumbnailDrawnIn = rect;
    }
    painter.drawPixmap(rect.topLeft(), thumbnail);
}
