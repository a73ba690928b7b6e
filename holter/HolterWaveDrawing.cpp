/*
 * Draws ECG on a QPainter. drawRows splits a run of samples into rows, each a polyline around a
 * baseline at its mid-height. drawGrid and drawScale lay down the 250 × 140 square grid and its
 * calibration marks in the same square units, so a caller using one area for all three gets
 * matching scales. The one-strip report calls grid, then scale, then rows, so the trace lies on
 * top.
 */
#include "holter/HolterWaveDrawing.h"

#include <QPainter>
#include <QPolygonF>

namespace {
constexpr int SampleLimit = 30000;
constexpr int SquaresAcross = 250;
constexpr int SquaresDown = 140;
} // namespace

void HolterWaveDrawing::drawRows(QPainter *painter, const QRectF &area, const QVector<qint16> &samples, qint64 first,
                                 int rows, int perRow, double pixelsPerMillivolt)
{
    if (rows <= 0 || perRow <= 0)
        return;
    const double rowHeight = area.height() / rows;
    const double step = area.width() / perRow;
    // Converts sample units to pixels: pixels per millivolt divided by units per millivolt.
    const double yScale = pixelsPerMillivolt / UnitsPerMillivolt;
    QPolygonF points;
    points.reserve(perRow);
    for (int row = 0; row < rows; ++row) {
        const qint64 from = first + qint64(row) * perRow;
        // Takes the samples left from this row's start, capped at perRow. The first row that
        // starts past the end stops the loop, so later rows stay empty.
        const int count = int(qBound<qint64>(0, samples.size() - from, perRow));
        if (count <= 0)
            break;
        const double top = area.top() + row * rowHeight;
        const double baseline = top + rowHeight / 2;
        points.clear();
        for (int i = 0; i < count; ++i) {
            // Clamps the value to ±30000 and then the point to the row's band, so a large spike
            // cannot spill into the rows beside it.
            const int value = qBound(-SampleLimit, int(samples[int(from + i)]), SampleLimit);
            points << QPointF(area.left() + i * step, qBound(top, baseline - value * yScale, top + rowHeight));
        }
        painter->drawPolyline(points);
    }
}

void HolterWaveDrawing::drawGrid(QPainter *painter, const QRectF &area)
{
    const QPen small(QColor(255, 214, 222), 0);
    const QPen medium(QColor(255, 160, 170), 0);
    const QPen heavy(QColor(230, 80, 90), 0);
    const double dx = area.width() / SquaresAcross;
    const double dy = area.height() / SquaresDown;
    // Three passes draw the light lines, then the medium ones, then the heavy ones, so darker
    // lines cover lighter ones where they cross.
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i <= SquaresAcross; ++i) {
            // Every 25th vertical line is heavy and every 5th is medium; at 25 squares a second,
            // each heavy line marks one second.
            const int kind = i % 25 == 0 ? 2 : i % 5 == 0 ? 1 : 0;
            if (kind != pass)
                continue;
            painter->setPen(kind == 2 ? heavy : kind == 1 ? medium : small);
            painter->drawLine(QPointF(area.left() + i * dx, area.top()), QPointF(area.left() + i * dx, area.bottom()));
        }
        for (int j = 0; j <= SquaresDown; ++j) {
            // Horizontal heavy lines fall every 20 squares, which is 2 mV at 10 squares a
            // millivolt.
            const int kind = j % 20 == 0 ? 2 : j % 5 == 0 ? 1 : 0;
            if (kind != pass)
                continue;
            painter->setPen(kind == 2 ? heavy : kind == 1 ? medium : small);
            painter->drawLine(QPointF(area.left(), area.top() + j * dy), QPointF(area.right(), area.top() + j * dy));
        }
    }
}

void HolterWaveDrawing::drawScale(QPainter *painter, const QRectF &area)
{
    const double dx = area.width() / SquaresAcross;
    const double dy = area.height() / SquaresDown;
    // The origin sits 5 squares in from the left and 5 up from the bottom; the 1s bar runs 25
    // squares to the right of it.
    const QPointF origin(area.left() + 5 * dx, area.bottom() - 5 * dy);
    painter->setPen(QPen(Qt::blue, 0));
    painter->drawLine(origin, origin + QPointF(25 * dx, 0));
    painter->drawText(QRectF(origin.x(), origin.y(), 25 * dx, 5 * dy), Qt::AlignCenter, QStringLiteral("1s"));
    const QPointF pulse(origin.x() + 30 * dx, origin.y());
    // The 1 mV pulse starts 30 squares right of the origin: it rises 10 squares, runs across 5,
    // and drops back down.
    painter->drawLine(pulse, pulse - QPointF(0, 10 * dy));
    painter->drawLine(pulse - QPointF(0, 10 * dy), pulse + QPointF(5 * dx, -10 * dy));
    painter->drawLine(pulse + QPointF(5 * dx, -10 * dy), pulse + QPointF(5 * dx, 0));
    painter->drawText(QRectF(pulse.x() + 6 * dx, pulse.y() - 10 * dy, 20 * dx, 10 * dy),
                      Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1mV"));
}
