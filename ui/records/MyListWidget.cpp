#include "ui/records/MyListWidget.h"

#include <QKeyEvent>

void MyListWidget::keyPressEvent(QKeyEvent *event)
{
    emit keyDown(event);
    QListWidget::keyPressEvent(event);
}

void MyListWidget::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    emit viewChanged();
}

void MyListWidget::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    emit viewChanged();
}

void MyListWidget::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    emit viewChanged();
}

void MyListWidget::changeItemWidgets(const std::function<void()> &change)
{
    // A layout asked for before (rows added or taken) is a layout of the rows.
    executeDelayedItemsLayout();
    widgetsOnly = true;
    change();
    executeDelayedItemsLayout();
    widgetsOnly = false;
}

void MyListWidget::doItemsLayout()
{
    if (widgetsOnly)
        QAbstractItemView::doItemsLayout(); // the widgets to their rows' places, the rows as they are
    else
        QListWidget::doItemsLayout();
}
