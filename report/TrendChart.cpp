/*
 * Maps one TrendSeries onto a plot rectangle and paints it. The constructor sets the time axis
 * from the first point to the last. position turns a time and a value into plot coordinates, using
 * TrendAxis for the value range. pointAt, line and paint all go through position, so hit tests
 * land where the dots are drawn. The chart keeps a reference to the series, which must outlive it.
 */
#include "report/TrendChart.h"

#include <QPainter>
#include <QPolygonF>

#include <climits>

#include <algorithm>
#include <cmath>

const QColor TrendChart::FirstColour(200, 30, 30);
const QColor TrendChart::SecondColour(30, 60, 200);
const QColor TrendChart::NormalShade(214, 240, 214);

TrendChart::TrendChart(const TrendSeries &s, const QRectF &plotRect) : series(s), plot(plotRect), valueAxis(s)
{
    if (!series.points.isEmpty()) {
        firstMs = series.points.first().time.toMSecsSinceEpoch();
        lastMs = series.points.last().time.toMSecsSinceEpoch();
    }
    // A single point, or a last point no later than the first, would give no span. The axis then
    // runs 12 hours either side of the first time: a lone noon reading spans midnight to midnight.
    // An empty series keeps the default 0 to 1 ms.
    if (lastMs <= firstMs) {
        const qint64 halfDay = 12 * 3600 * 1000LL;
        firstMs -= halfDay;
        lastMs = firstMs + 2 * halfDay;
    }
}

QPointF TrendChart::position(const QDateTime &time, double value) const
{
    // x is the elapsed fraction of the time span, so a point halfway between the first and last
    // lands mid-width. y rises from plot.bottom at valueAxis.low to plot.top at high.
    const double x = plot.left() + double(time.toMSecsSinceEpoch() - firstMs) / double(lastMs - firstMs) * plot.width();
    const double low = valueAxis.low();
    const double y = plot.bottom() - (value - low) / (valueAxis.high() - low) * plot.height();
    return {x, y};
}

int TrendChart::pointAt(const QPointF &at, double radius) const
{
    int best = -1;
    // The search starts at radius squared, so only dots within radius count. Because of <=, the
    // later of equally near points is returned.
    double bestDistance = radius * radius;
    for (int i = 0; i < series.points.size(); ++i) {
        const TrendPoint &point = series.points[i];
        // Both values are tested only for blood pressure; for other quantities the loop stops
        // after value, since second is not drawn.
        for (const double value : {point.value, point.second}) {
            const QPointF d = position(point.time, value) - at;
            const double distance = d.x() * d.x() + d.y() * d.y();
            if (distance <= bestDistance) {
                bestDistance = distance;
                best = i;
            }
            if (series.quantity != TrendQuantity::BloodPressure)
                break;
        }
    }
    return best;
}

QPolygonF TrendChart::line(int side) const
{
    QPolygonF polyline;
    polyline.reserve(series.points.size());
    // More points than pixel columns: each column keeps its first, lowest, highest and last
    // point, which draws the same line as all of them.
    const bool dense = series.points.size() > 2 * plot.width();
    // INT_MIN marks that no column has started yet, so the first flush adds nothing.
    int column = INT_MIN;
    QPointF first, lowest, highest, last;
    const auto flush = [&] {
        if (column == INT_MIN)
            return;
        polyline << first;
        // Lowest and highest are added in x order, so the polyline never steps back within the
        // column.
        if (lowest.x() <= highest.x())
            polyline << lowest << highest;
        else
            polyline << highest << lowest;
        polyline << last;
    };
    for (const TrendPoint &point : series.points) {
        const QPointF at = position(point.time, side == 0 ? point.value : point.second);
        if (!dense) {
            polyline << at;
            continue;
        }
        const int x = int(std::floor(at.x()));
        // A column's points build up until x changes; the finished column is then written out and
        // a new one begins with this point.
        if (x != column) {
            flush();
            column = x;
            first = lowest = highest = last = at;
            continue;
        }
        // Screen y grows downwards: the lowest value has the largest y.
        if (at.y() > lowest.y())
            lowest = at;
        if (at.y() < highest.y())
            highest = at;
        last = at;
    }
    // The last column is written after the loop, since no later point triggers its flush.
    if (dense)
        flush();
    return polyline;
}

void TrendChart::paint(QPainter *painter, double dotRadius, double lineWidth) const
{
    painter->save();
    const bool bp = series.quantity == TrendQuantity::BloodPressure;
    // The normal band: under both limits for blood pressure, between them for glucose.
    if (series.normal.known) {
        // Only y is used from position here, so the time passed does not matter. The band's top
        // sits at the high limit, and for glucose its bottom sits at the low limit.
        const double top = position(QDateTime::fromMSecsSinceEpoch(firstMs), series.normal.high).y();
        const double bottom = bp ? plot.bottom() : position(QDateTime(), series.normal.low).y();
        painter->fillRect(QRectF(plot.left(), top, plot.width(), bottom - top), NormalShade);
        if (bp) {
            // For blood pressure, a dashed line marks secondHigh in a lightened SecondColour.
            const double y = position(QDateTime::fromMSecsSinceEpoch(firstMs), series.normal.secondHigh).y();
            painter->setPen(QPen(SecondColour.lighter(160), lineWidth, Qt::DashLine));
            painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
    }
    // Grid and value labels.
    const QFontMetricsF metrics(painter->font());
    painter->setPen(QPen(QColor(200, 200, 200), lineWidth / 2));
    const int lines = valueAxis.steps();
    for (int i = 0; i <= lines; ++i) {
        // valueAxis.steps() intervals give steps()+1 grid lines from bottom to top, each labelled
        // with valueAxis.label(i).
        const double y = plot.bottom() - double(i) / lines * plot.height();
        painter->setPen(QPen(QColor(200, 200, 200), lineWidth / 2));
        painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter->setPen(Qt::black);
        // Each label is right-aligned in a box 29 average characters wide, ending one character
        // before the plot's left edge.
        const QRectF label(plot.left() - 30 * metrics.averageCharWidth(), y - metrics.height() / 2,
                           30 * metrics.averageCharWidth() - metrics.averageCharWidth(), metrics.height());
        painter->drawText(label, Qt::AlignRight | Qt::AlignVCenter, valueAxis.label(i));
    }
    // Dates at both ends of the time axis.
    painter->setPen(Qt::black);
    const QString format = QStringLiteral("yyyy-MM-dd");
    const QRectF dates(plot.left(), plot.bottom() + metrics.height() * 0.3, plot.width(), metrics.height());
    if (!series.points.isEmpty()) {
        painter->drawText(dates, Qt::AlignLeft | Qt::AlignTop, series.points.first().time.toString(format));
        painter->drawText(dates, Qt::AlignRight | Qt::AlignTop, series.points.last().time.toString(format));
    }
    painter->setPen(QPen(Qt::black, lineWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(plot);

    // The clip is the plot grown by one dot radius: dots on the border are drawn whole, and
    // anything further out is cut.
    painter->setClipRect(plot.adjusted(-dotRadius, -dotRadius, dotRadius, dotRadius));
    const int sides = bp ? 2 : 1;
    // Side 1 (the second values) is painted first, so the first values' line and dots lie on top.
    for (int side = sides - 1; side >= 0; --side) {
        const QColor colour = side == 0 ? FirstColour : SecondColour;
        painter->setPen(QPen(colour.lighter(140), lineWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(line(side));
        painter->setPen(Qt::NoPen);
        // Thousands of points would be a smear of dots: then the line alone.
        if (series.points.size() > plot.width() / (2 * dotRadius))
            continue;
        for (const TrendPoint &point : series.points) {
            const QPointF at = position(point.time, side == 0 ? point.value : point.second);
            // A point outside normal gets a black disc of 1.4 radii, drawn before the coloured dot
            // so that it shows as a dark ring.
            if (point.outsideNormal) {
                painter->setBrush(Qt::black);
                painter->drawEllipse(at, dotRadius * 1.4, dotRadius * 1.4);
            }
            painter->setBrush(colour);
            painter->drawEllipse(at, dotRadius, dotRadius);
        }
    }
    painter->restore();
}
