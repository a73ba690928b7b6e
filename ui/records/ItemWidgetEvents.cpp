/*
 * Routes an item widget's events to its CheckItemBase. Enter and leave set the hover state, paint
 * is drawn wholly by the item, and check-box toggles select or deselect its list entry.
 */
#include "ui/records/ItemWidgetEvents.h"

#include "ui/records/CheckItemBase.h"

#include <QEvent>
#include <QListWidgetItem>

ItemWidgetEvents::ItemWidgetEvents(CheckItemBase *owner, QObject *parent) : QObject(parent), item(owner) {}

bool ItemWidgetEvents::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        item->setHovered(true);
        break;
    case QEvent::Leave:
        item->setHovered(false);
        break;
    case QEvent::Paint:
        item->paintItem();
        // Returning true stops the widget's own paint handling.
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ItemWidgetEvents::onCheckToggled(bool checked)
{
    QListWidgetItem *entry = item->listItem();
    // With no entry yet, nothing is selected.
    if (entry && entry->isSelected() != checked)
        entry->setSelected(checked);
}
