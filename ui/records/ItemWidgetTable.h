#pragma once

class CheckItemBase;
class QWidget;

// Check type → the list item that shows its records, and the item's height.
class ItemWidgetTable
{
public:
    struct Kind
    {
        int checkType;
        int height;
        CheckItemBase *(*create)(int checkType);
    };

    // nullptr for a code without an item.
    static const Kind *find(int checkType);
    // The item's QWidget (its first base).
    static QWidget *widgetOf(CheckItemBase *item);
};
