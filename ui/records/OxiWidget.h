#pragma once

#include "records/CheckType.h"
#include "ui/records/CheckItemBase.h"

#include <QWidget>

namespace Ui {
class OxiWidget;
}

// The list item of a pulse oximeter record: SpO2, pulse rate, perfusion index and the blood-oxygen result.
class OxiWidget : public QWidget, public CheckItemBase
{
    Q_OBJECT
public:
    explicit OxiWidget(QWidget *parent = nullptr);
    ~OxiWidget() override;

    int checkType() const override { return CheckType::Oximeter; }
    void load() override { showRecord(); }

private:
    Ui::OxiWidget *ui;
};
