#pragma once

#include <QPushButton>

// The start time of a row in the view-all dialog: a flat button that paints its text in Arial.
class TimeButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TimeButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
