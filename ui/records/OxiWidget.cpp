/*
 * Builds the pulse oximeter list item and hands its check box and delete button to the item base.
 */
#include "ui/records/OxiWidget.h"

#include "ui_OxiWidget.h"

OxiWidget::OxiWidget(QWidget *parent) : QWidget(parent), ui(new Ui::OxiWidget)
{
    ui->setupUi(this);
    attach(this, ui->checkBox, ui->btnDelete, nullptr, nullptr);
}

OxiWidget::~OxiWidget()
{
    delete ui;
}
