#pragma once

#include <QPushButton>

// A ruler cursor: a small button that follows the mouse along one axis while the left button
// is held, kept between a minimum and a maximum position (the plot's edges).
class CursorButton : public QPushButton
{
    Q_OBJECT
public:
    CursorButton(Qt::Orientation axis, QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);
    // The position along the axis (x for a vertical cursor line, y for a horizontal one).
    int position() const;
    void setPosition(int value);

signals:
    void moved(int position);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Qt::Orientation axis;
    int low = 0;
    int high = 0;
    int grab = 0;
};
