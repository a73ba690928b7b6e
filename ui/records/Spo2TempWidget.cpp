/*
 * Sets up the SpO2 with temperature item's form and hands attach() only its check box and delete
 * button.
 */
#include "ui/records/Spo2TempWidget.h"

#include "ui_Spo2TempWidget.h"

Spo2TempWidget::Spo2TempWidget(QWidget *parent) : QWidget(parent), ui(new Ui::Spo2TempWidget)
{
    ui->setupUi(this);
    attach(this, ui->checkBox, ui->btnDelete, nullptr, nullptr);
}

Spo2TempWidget::~Spo2TempWidget()
{
    delete ui;
}
