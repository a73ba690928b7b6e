#pragma once

#include "records/CheckType.h"
#include "ui/records/CheckItemBase.h"

#include <QWidget>

namespace Ui {
class NibpWidget;
}

// The list item of a blood pressure record (of a user, 128, or of the device, 256): pressures, pulse and result.
class NibpWidget : public QWidget, public CheckItemBase
{
    Q_OBJECT
public:
    NibpWidget(int checkType, QWidget *parent = nullptr);
    ~NibpWidget() override;

    int checkType() const override { return type; }
    void load() override { showRecord(); }

private:
    const int type;
    Ui::NibpWidget *ui;
};
