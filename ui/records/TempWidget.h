#pragma once

#include "common/config/IOnConfigChanged.h"
#include "records/CheckType.h"
#include "ui/records/CheckItemBase.h"

#include <QWidget>

namespace Ui {
class TempWidget;
}

// The list item of a thermometer record: body or object temperature in the configured unit.
class TempWidget : public QWidget, public CheckItemBase, public IOnConfigChanged
{
    Q_OBJECT
public:
    explicit TempWidget(QWidget *parent = nullptr);
    ~TempWidget() override;

    int checkType() const override { return CheckType::Thermometer; }
    void load() override { showRecord(); }
    void onConfigChanged() override { load(); }

private:
    Ui::TempWidget *ui;
};
