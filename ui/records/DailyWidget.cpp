/*
 * Sets up the Daily Check item's form and attaches its check box and three buttons.
 */
#include "ui/records/DailyWidget.h"

#include "ui_DailyWidget.h"

DailyWidget::DailyWidget(QWidget *parent) : QWidget(parent), ui(new Ui::DailyWidget)
{
    ui->setupUi(this);
    attach(this, ui->checkBox, ui->btnDelete, ui->btnReview, ui->btnVoice);
}

DailyWidget::~DailyWidget()
{
    delete ui;
}
