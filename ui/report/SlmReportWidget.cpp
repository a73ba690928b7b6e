/*
 * A ReportWidget whose pages come from a new SlmReportHelper handed to its base.
 */
#include "ui/report/SlmReportWidget.h"

#include "report/SlmReportHelper.h"

SlmReportWidget::SlmReportWidget(QWidget *parent) : ReportWidget(new SlmReportHelper, parent) {}
