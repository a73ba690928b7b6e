#pragma once

#include "common/config/IOnConfigChanged.h"
#include "records/CheckType.h"
#include "ui/records/CheckItemBase.h"

#include <QWidget>

namespace Ui {
class PedoWidget;
}

// The list item of a pedometer record: the walker, steps, distance, calories, fat, speed and time.
class PedoWidget : public QWidget, public CheckItemBase, public IOnConfigChanged
{
    Q_OBJECT
public:
    explicit PedoWidget(QWidget *parent = nullptr);
    ~PedoWidget() override;

    int checkType() const override { return CheckType::Pedometer; }
    void load() override { showRecord(); }
    void onConfigChanged() override { load(); }

private:
    Ui::PedoWidget *ui;
};
