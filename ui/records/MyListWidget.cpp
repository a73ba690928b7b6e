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
