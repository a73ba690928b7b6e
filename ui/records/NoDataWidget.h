#pragma once

#include <QWidget>

namespace Ui {
class NoDataWidget;
}

// The only entry of a list without records: a picture and "No Data".
class NoDataWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NoDataWidget(QWidget *parent = nullptr);
    ~NoDataWidget() override;

private:
    Ui::NoDataWidget *ui;
};
