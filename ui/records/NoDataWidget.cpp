/*
 * Builds the placeholder shown in a list without records, giving it an object name and the
 * resource picture at size 96 through the icon cache.
 */
#include "ui/records/NoDataWidget.h"

#include "ui/IconCache.h"

#include "ui_NoDataWidget.h"

NoDataWidget::NoDataWidget(QWidget *parent) : QWidget(parent), ui(new Ui::NoDataWidget)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("nodataWidget"));
    ui->labelPicture->setPixmap(IconCache::pixmap(QStringLiteral(":/nodata"), 96));
}

NoDataWidget::~NoDataWidget()
{
    delete ui;
}
