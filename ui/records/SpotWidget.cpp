/*
 * Sets up the Spot Check item's form and hands attach() its check box and its delete, review and
 * voice buttons.
 */
#include "ui/records/SpotWidget.h"

#include "ui_SpotWidget.h"

SpotWidget::SpotWidget(QWidget *parent) : QWidget(parent), ui(new Ui::SpotWidget)
{
    ui->setupUi(this);
    attach(this, ui->checkBox, ui->btnDelete, ui->btnReview, ui->btnVoice);
}

SpotWidget::~SpotWidget()
{
    delete ui;
}
