/*
 * A flat, pointing-hand button that paints only its centred text: 12-pixel Arial, underlined and
 * blue when enabled, and in the palette's disabled text colour otherwise.
 */
#include "ui/holter/TimeButton.h"

#include <QPainter>

TimeButton::TimeButton(QWidget *parent) : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
}

void TimeButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setUnderline(isEnabled());
    painter.setFont(font);
    painter.setPen(isEnabled() ? QColor(20, 70, 160) : palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
