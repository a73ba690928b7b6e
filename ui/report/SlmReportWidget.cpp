#include "report/dialogs/SlmReportWidget.h"

#include "report/SlmReportHelper.h"

SlmReportWidget::SlmReportWidget(QWidget *parent) : ReportWidget(new SlmReportHelper, parent) {}
