#pragma once

#include "records/CheckType.h"
#include "ui/records/CheckItemBase.h"

#include <QWidget>

namespace Ui {
class HolterWidget;
}

// The list item of a Holter recording: its start, the patient and the recording's length.
// Its review opens the Holter summary.
class HolterWidget : public QWidget, public CheckItemBase
{
    Q_OBJECT
public:
    explicit HolterWidget(QWidget *parent = nullptr);
    ~HolterWidget() override;

    int checkType() const override { return CheckType::Holter; }
    void load() override;

public slots:
    // The patient was edited in the summary: show it again.
    void onUserInfoChanged();

private:
    Ui::HolterWidget *ui;
};
