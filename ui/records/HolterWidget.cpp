/*
 * Sets up the Holter item with delete and review buttons, and reloads its patient from the
 * database when the user info changes.
 */
#include "ui/records/HolterWidget.h"

#include "db/DbOperator.h"
#include "presentation/RecordItemViewBuilder.h"

#include "ui_HolterWidget.h"

HolterWidget::HolterWidget(QWidget *parent) : QWidget(parent), ui(new Ui::HolterWidget)
{
    ui->setupUi(this);
    attach(this, ui->checkBox, ui->btnDelete, ui->btnReview);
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
    // The patient is read again before load(), so the rebuilt view shows the edited patient.
    setReportUser(RecordItemViewBuilder::reportUserFor(*DbSingleton(), record()));
    load();
}
