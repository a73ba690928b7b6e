#pragma once

#include "report/dialogs/ReportWidget.h"

// The pages of a sleep-monitor report on screen.
class SlmReportWidget : public ReportWidget
{
    Q_OBJECT
public:
    explicit SlmReportWidget(QWidget *parent = nullptr);
};
