/*
 * Sets up the ECG item's form and attaches its check box, delete, review and voice buttons.
 */
#include "ui/records/EcgWidget.h"

#include "ui_EcgWidget.h"

EcgWidget::EcgWidget(QWidget *parent) : QWidget(parent), ui(new Ui::EcgWidget)
{
    ui->setupUi(this);
    attach(this, ui->checkBox, ui->btnDelete, ui->btnReview, ui->btnVoice);
}

EcgWidget::~EcgWidget()
{
    delete ui;
}
