#pragma once

#include "presentation/TrendAxis.h"
#include "presentation/TrendSeries.h"

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

class QPainter;

// Draws one trend series into a plot rectangle with QPainter: the normal range shaded, a
// line through the points and a dot per point (the second values of blood pressure in their own
// colour), the axes' labels outside the rectangle. The report pages, the PNG of kelvo-cli and
// any other paint device use it; position() tells where a point lands, for hit tests.
class TrendChart
{
public:
    static const QColor FirstColour;  // systolic, and the single value of the other quantities
    static const QColor SecondColour; // diastolic
    static const QColor NormalShade;

    TrendChart(const TrendSeries &series, const QRectF &plot);

    // The value axis as TrendAxis lays it out; the time axis from the first point to the last (a
    // day around a single point).
    const TrendAxis &axis() const { return valueAxis; }
    double valueLow() const { return valueAxis.low(); }
    double valueHigh() const { return valueAxis.high(); }
    QPointF position(const QDateTime &time, double value) const;
    QPointF position(const TrendPoint &point) const { return position(point.time, point.value); }
    // The index of the point whose dot lies within radius of at, or -1.
    int pointAt(const QPointF &at, double radius) const;

    // dotRadius and lineWidth in painter pixels; the labels in the painter's font.
    void paint(QPainter *painter, double dotRadius, double lineWidth) const;

private:
    QPolygonF line(int side) const; // side 1: the second values

    const TrendSeries &series;
    QRectF plot;
    TrendAxis valueAxis;
    qint64 firstMs = 0;
    qint64 lastMs = 1;
};
