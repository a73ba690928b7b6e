/*
 * Builds the pedometer list item and hands its check box and delete button to the item base.
 */
#include "ui/records/PedoWidget.h"

#include "ui_PedoWidget.h"

PedoWidget::PedoWidget(QWidget *parent) : QWidget(parent), ui(new Ui::PedoWidget)
{
    ui->setupUi(this);
    attach(this, ui->checkBox, ui->btnDelete, nullptr, nullptr);
}

PedoWidget::~PedoWidget()
{
    delete ui;
}
