#include "ui/records/NoDataWidget.h"

#include "ui_NoDataWidget.h"

#include <QIcon>

NoDataWidget::NoDataWidget(QWidget *parent) : QWidget(parent), ui(new Ui::NoDataWidget)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("nodataWidget"));
    ui->labelPicture->setPixmap(QIcon(QStringLiteral(":/nodata")).pixmap(96, 96));
}

NoDataWidget::~NoDataWidget()
{
    delete ui;
}
