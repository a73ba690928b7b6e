#pragma once

#include "records/CheckType.h"
#include "ui/records/CheckItemBase.h"

#include <QWidget>

namespace Ui {
class GluWidget;
}

// The list item of a blood glucose record (of a user, 4096, or of the device, 8192): value, note and result.
class GluWidget : public QWidget, public CheckItemBase
{
    Q_OBJECT
public:
    GluWidget(int checkType, QWidget *parent = nullptr);
    ~GluWidget() override;

    int checkType() const override { return type; }
    void load() override { showRecord(); }

private:
    const int type;
    Ui::GluWidget *ui;
};
