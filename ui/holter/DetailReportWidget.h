#pragma once

#include "ui/holter/HolterReportWidget.h"

// The page of the one-strip report on screen.
class DetailReportWidget : public HolterReportWidget
{
    Q_OBJECT
public:
    using HolterReportWidget::HolterReportWidget;
};
