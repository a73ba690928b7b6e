#include "ui/records/HolterWidget.h"

#include "presentation/RecordItemViewBuilder.h"

#include "ui_HolterWidget.h"

HolterWidget::HolterWidget(QWidget *parent) : QWidget(parent), ui(new Ui::HolterWidget)
{
    ui->setupUi(this);
    attach(this, ui->checkBox, ui->btnDelete, ui->btnReview);
    ui->btnReview->setEnabled(false);
    ui->btnReview->setToolTip(tr("The Holter review is not available yet."));
}

HolterWidget::~HolterWidget()
{
    delete ui;
}

void HolterWidget::load()
{
    showRecord();
}

void HolterWidget::onUserInfoChanged()
{
    setReportUser(RecordItemViewBuilder::reportUserFor(record()));
    load();
}
