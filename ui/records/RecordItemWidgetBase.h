#pragma once

#include "ui/records/CheckItemBase.h"

#include <QWidget>

// The QObject side of every record item of the list (RecordItemWidget): a QWidget that is a
// CheckItemBase, so that qobject_cast and findChild find any item, whatever its form.
class RecordItemWidgetBase : public QWidget, public CheckItemBase
{
    Q_OBJECT
public:
    int checkType() const override { return type; }
    void load() override { showRecord(); }

protected:
    RecordItemWidgetBase(int checkType, QWidget *parent);
    // Called once the form is set up: its check box and buttons, found by their object names
    // ("checkBox", "btnDelete", and where the form has them "btnReview", "btnVoice").
    void attachForm();

private:
    const int type;
};
