/*
 * Sets up the form and hands this widget's checkbox and its delete, review and voice buttons to
 * attach.
 */
#include "ui/records/BodyCheckWidget.h"

#include "ui_BodyCheckWidget.h"

BodyCheckWidget::BodyCheckWidget(QWidget *parent) : QWidget(parent), ui(new Ui::BodyCheckWidget)
{
    ui->setupUi(this);
    attach(this, ui->checkBox, ui->btnDelete, ui->btnReview, ui->btnVoice);
}

BodyCheckWidget::~BodyCheckWidget()
{
    delete ui;
}
