/*
 * Sets up the sleep monitor item's form and hands attach() its check box and its delete and review
 * buttons.
 */
#include "ui/records/SlmWidget.h"

#include "ui_SlmWidget.h"

SlmWidget::SlmWidget(QWidget *parent) : QWidget(parent), ui(new Ui::SlmWidget)
{
    ui->setupUi(this);
    attach(this, ui->checkBox, ui->btnDelete, ui->btnReview, nullptr);
}

SlmWidget::~SlmWidget()
{
    delete ui;
}
