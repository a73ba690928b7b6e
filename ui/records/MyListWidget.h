#pragma once

#include <QListWidget>

// The record list: passes its keys on (Delete, Enter) and says when its viewport changed, so
// that the item widgets of the rows coming into view are made.
class MyListWidget : public QListWidget
{
    Q_OBJECT
public:
    using QListWidget::QListWidget;

signals:
    void keyDown(QKeyEvent *event);
    void viewChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent *event) override;
};
