#pragma once

#include "presentation/EcgWaveform.h"

#include <QRectF>
#include <QVector>

class QPainter;

// How the Holter views draw ECG on any QPainter: rows of samples across a rectangle (values
// limited to ±30000, missing samples past the end left out) and the ECG grid behind them. The
// dialogs and the one-strip report use the same drawing.
class HolterWaveDrawing
{
public:
    static constexpr double UnitsPerMillivolt = EcgWaveform::HandheldUnitsPerMillivolt;

    // rows rows of perRow samples from first, each row's baseline in its middle; unitsPerPixel:
    // sample units a pixel stands for vertically.
    static void drawRows(QPainter *painter, const QRectF &area, const QVector<qint16> &samples, qint64 first, int rows,
                         int perRow, double pixelsPerMillivolt);
    // The grid of the detail view: 250 small squares across (25 a second over 10 s), 140 down
    // (10 a millivolt); medium lines every 5 squares, heavy ones every 25 across and 20 down.
    static void drawGrid(QPainter *painter, const QRectF &area);
    // The "1s" bar (25 squares) and the "1mV" pulse (10 squares) at the area's bottom left.
    static void drawScale(QPainter *painter, const QRectF &area);
};
