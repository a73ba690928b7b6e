/*
 * Builds the blood pressure list item for either of its check types, keeping the type it was made
 * for.
 */
#include "ui/records/NibpWidget.h"

#include "ui_NibpWidget.h"

NibpWidget::NibpWidget(int checkType, QWidget *parent) : QWidget(parent), type(checkType), ui(new Ui::NibpWidget)
{
    ui->setupUi(this);
    attach(this, ui->checkBox, ui->btnDelete, nullptr, nullptr);
}

NibpWidget::~NibpWidget()
{
    delete ui;
}
