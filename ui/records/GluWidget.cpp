/*
 * Sets up a glucose item's form, keeping its type code; only the delete button is attached.
 */
#include "ui/records/GluWidget.h"

#include "ui_GluWidget.h"

GluWidget::GluWidget(int checkType, QWidget *parent) : QWidget(parent), type(checkType), ui(new Ui::GluWidget)
{
    ui->setupUi(this);
    attach(this, ui->checkBox, ui->btnDelete, nullptr, nullptr);
}

GluWidget::~GluWidget()
{
    delete ui;
}
