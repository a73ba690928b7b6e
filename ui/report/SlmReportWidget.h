#pragma once

#include "ui/report/ReportWidget.h"

// The pages of a sleep-monitor report on screen.
class SlmReportWidget : public ReportWidget
{
    Q_OBJECT
public:
    explicit SlmReportWidget(QWidget *parent = nullptr);
};
