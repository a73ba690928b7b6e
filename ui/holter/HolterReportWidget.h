#pragma once

#include <QWidget>

class BasePaintHelper;

// The pages of a Holter report on screen, one below the other at a scale in pixels per
// millimetre; sizes itself to their total height. The painter is the caller's.
class HolterReportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HolterReportWidget(QWidget *parent = nullptr);

    void setHelper(BasePaintHelper *helper, double pixelsPerMillimetre = 4.0);
    // Page count or layout changed: resize and repaint.
    void relayout();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF pageRect(int index) const;

    BasePaintHelper *painter = nullptr;
    double scale = 4.0;
};
