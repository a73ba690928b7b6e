#pragma once

#include "records/CheckType.h"
#include "ui/records/CheckItemBase.h"

#include <QWidget>

namespace Ui {
class SlmWidget;
}

// The list item of a sleep monitor night: duration, drops below 90 %, average and lowest SpO2, result.
class SlmWidget : public QWidget, public CheckItemBase
{
    Q_OBJECT
public:
    explicit SlmWidget(QWidget *parent = nullptr);
    ~SlmWidget() override;

    int checkType() const override { return CheckType::SleepMonitor; }
    void load() override { showRecord(); }

private:
    Ui::SlmWidget *ui;
};
