/*
 * Draws a stretch of samples as rows across the plot rect, either on the ECG grid with its scale
 * or between plain row separators, then overlays dashed ruler lines at given pixel positions.
 * show() and setRulers() only store their arguments and schedule a repaint. The sample vector is
 * kept by pointer, so it must stay alive while the plot shows it.
 */
#include "ui/holter/HolterWavePlot.h"

#include "holter/HolterWaveDrawing.h"

#include <QPainter>

HolterWavePlot::HolterWavePlot(QWidget *parent) : QWidget(parent)
{
    // Every paint fills the whole widget with white first, so Qt need not clear the background
    // beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HolterWavePlot::show(const QVector<qint16> *samples, qint64 from, int rowCount, int samplesPerRow, bool grid)
{
    wave = samples;
    first = from;
    rows = rowCount;
    perRow = samplesPerRow;
    withGrid = grid;
    update();
}

void HolterWavePlot::setRulers(const QVector<int> &xs, const QVector<int> &ys)
{
    rulerX = xs;
    rulerY = ys;
    update();
}

void HolterWavePlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRectF area = plotRect();
    if (withGrid) {
        HolterWaveDrawing::drawGrid(&painter, area);
        HolterWaveDrawing::drawScale(&painter, area);
    } else {
        painter.setPen(QPen(QColor(230, 230, 236), 0));
        // Separators at each row boundary; with 6 rows, five lines at 1/6 to 5/6 of the height.
        for (int row = 1; row < rows; ++row)
            painter.drawLine(QPointF(area.left(), area.top() + row * area.height() / rows),
                             QPointF(area.right(), area.top() + row * area.height() / rows));
    }
    // With no samples or no rows, the grid or separators are still drawn, but no wave or rulers.
    if (!wave || rows <= 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1.0));
    // The grid's 14 mV span the plot's height; without a grid a row holds 4 mV.
    const double pxPerMv = withGrid ? area.height() / 14.0 : area.height() / rows / 4.0;
    // Example: a 700 px plot gives 50 px per mV on the grid, and 700 / 6 / 4 ≈ 29.2 px per mV in 6
    // plain rows.
    HolterWaveDrawing::drawRows(&painter, area, *wave, first, rows, perRow, pxPerMv);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Rulers are drawn without antialiasing at whole pixels across the plot area only, in the same
    // blue and green as the cursor buttons.
    painter.setPen(QPen(QColor(42, 125, 225), 2, Qt::DashLine));
    for (int x : rulerX)
        painter.drawLine(x, int(area.top()), x, int(area.bottom()));
    painter.setPen(QPen(QColor(26, 162, 96), 2, Qt::DashLine));
    for (int y : rulerY)
        painter.drawLine(int(area.left()), y, int(area.right()), y);
}
