/*
 * Shows a 12-pixel square button that the mouse drags along one axis of its parent, kept within a
 * range, and that reports its new centre through moved after each drag step. Positions are the
 * button's centre, so setPosition subtracts half the size and position adds it back.
 */
#include "ui/holter/CursorButton.h"

#include <QMouseEvent>

CursorButton::CursorButton(Qt::Orientation along, QWidget *parent) : QPushButton(parent), axis(along)
{
    setFixedSize(12, 12);
    setCursor(axis == Qt::Horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void CursorButton::setRange(int minimum, int maximum)
{
    low = minimum;
    // A maximum below the minimum collapses the range to the single point minimum, so qBound never
    // gets low above high; reapplying the current position pulls the cursor inside the new range.
    high = qMax(minimum, maximum);
    setPosition(position());
}

int CursorButton::position() const
{
    return axis == Qt::Horizontal ? x() + width() / 2 : y() + height() / 2;
}

void CursorButton::setPosition(int value)
{
    const int p = qBound(low, value, high);
    if (axis == Qt::Horizontal)
        move(p - width() / 2, y());
    else
        move(x(), p - height() / 2);
}

void CursorButton::mousePressEvent(QMouseEvent *event)
{
    // Where inside the button the drag began, so that dragging keeps that point under the mouse
    // instead of jumping the centre to it.
    grab = axis == Qt::Horizontal ? event->pos().x() : event->pos().y();
    QPushButton::mousePressEvent(event);
}

void CursorButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint inParent = mapToParent(event->pos());
    const int half = axis == Qt::Horizontal ? width() / 2 : height() / 2;
    // Example: width 12, grab 3, mouse at parent x 100 gives a centre of 100 - 3 + 6 = 103, then
    // clamped to the range.
    setPosition((axis == Qt::Horizontal ? inParent.x() : inParent.y()) - grab + half);
    emit moved(position());
}
