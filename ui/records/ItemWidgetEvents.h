#pragma once

#include <QObject>

class CheckItemBase;

// Watches a record item's widget for what every item does alike: hovering shows its buttons,
// painting draws its background and thumbnail, and its check box selects its list entry.
class ItemWidgetEvents : public QObject
{
    Q_OBJECT
public:
    ItemWidgetEvents(CheckItemBase *item, QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void onCheckToggled(bool checked);

private:
    CheckItemBase *item;
};
