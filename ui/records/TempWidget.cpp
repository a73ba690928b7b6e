/*
 * Sets up the thermometer item's form and hands attach() only its check box and delete button.
 */
#include "ui/records/TempWidget.h"

#include "ui_TempWidget.h"

TempWidget::TempWidget(QWidget *parent) : QWidget(parent), ui(new Ui::TempWidget)
{
    ui->setupUi(this);
    attach(this, ui->checkBox, ui->btnDelete, nullptr, nullptr);
}

TempWidget::~TempWidget()
{
    delete ui;
}
