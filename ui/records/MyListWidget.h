#pragma once

#include <QListWidget>

#include <functional>

// The record list: passes its keys on (Delete, Enter) and says when its viewport changed, so
// that the item widgets of the rows coming into view are made. Setting or taking an item widget
// asks the view to lay out every row again; changeItemWidgets() lays out the widgets alone, so a
// step of a million-row list costs what the rows in view cost.
class MyListWidget : public QListWidget
{
    Q_OBJECT
public:
    using QListWidget::QListWidget;

    // Runs change, which only sets and takes item widgets: the rows keep their places.
    void changeItemWidgets(const std::function<void()> &change);
    void doItemsLayout() override;

signals:
    void keyDown(QKeyEvent *event);
    void viewChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent *event) override;

private:
    bool widgetsOnly = false;
};
