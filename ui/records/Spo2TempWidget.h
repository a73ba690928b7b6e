#pragma once

#include "records/CheckType.h"
#include "ui/records/CheckItemBase.h"

#include <QWidget>

namespace Ui {
class Spo2TempWidget;
}

// The list item of a history record of SpO2 with temperature.
class Spo2TempWidget : public QWidget, public CheckItemBase
{
    Q_OBJECT
public:
    explicit Spo2TempWidget(QWidget *parent = nullptr);
    ~Spo2TempWidget() override;

    int checkType() const override { return CheckType::Spo2Temp; }
    void load() override { showRecord(); }

private:
    Ui::Spo2TempWidget *ui;
};
