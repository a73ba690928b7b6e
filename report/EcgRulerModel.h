#pragma once

#include "presentation/EcgWaveform.h"

#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector>

// What the ECG measuring dialog shows of a recording, without pixels of its own: a 7-second
// window scrolled in steps of one small box (40 ms), two rulers A and B with their time and
// sample value, their differences, the maximum/minimum search of one beat, and where grid lines,
// labels, curve and handles fall inside a wave rectangle. The dialog paints what this computes.
class EcgRulerModel
{
public:
    static constexpr int SampleRate = 250;
    static constexpr int WindowSeconds = 7;
    static constexpr int BoxesPerSecond = 25; // one scroll step, one small box: 40 ms
    static constexpr int WindowBoxes = WindowSeconds * BoxesPerSecond;
    static constexpr int WindowSamples = WindowSeconds * SampleRate;
    static constexpr int HorizontalLines = 60; // across 4 mV: 15 a millivolt
    static constexpr int DrawableLimit = 3000; // samples beyond ±this are artefacts, not drawn

    enum Ruler
    {
        RulerA,
        RulerB
    };
    // The pen of a grid line: a small box, every fifth line, or a second / millivolt line.
    enum GridLine
    {
        SmallLine,
        FifthLine,
        MajorLine
    };
    struct Label
    {
        QString text;
        double x = 0; // of its grid line
    };

    // heartRate: beats a minute (0: unknown, no search). unitsPerMillivolt: of the recorder.
    void setData(int heartRate, const QVector<qint16> &samples, double unitsPerMillivolt);

    int sampleCount() const { return wave.size(); }
    double unitsPerMillivolt() const { return units; }
    // Samples searched for a maximum or minimum: one beat, 0 without a heart rate.
    int searchWindow() const { return window; }
    bool canSearch() const { return window > 0; }

    int scroll() const { return position; }
    void setScroll(int value) { position = value; }
    int scrollMaximum() const;
    // The scroll position after a wheel turn of delta eighths of a degree (120 a notch); turning
    // away from the user scrolls back. Not clamped: the scroll bar clamps.
    int scrollAfterWheel(int delta) const;
    double windowStart() const { return double(position) / BoxesPerSecond; }

    double rulerTime(Ruler ruler) const { return rulers[ruler].time; }
    int rulerValue(Ruler ruler) const { return rulers[ruler].value; }
    Ruler activeRuler() const { return active; }
    void setActiveRuler(Ruler ruler) { active = ruler; }
    void setRulerTime(Ruler ruler, double seconds);
    int timeDifferenceMs() const;
    double voltageDifference() const; // millivolts
    QString timeDifferenceText() const;
    QString voltageDifferenceText() const;

    // Moves the active ruler to the largest (or smallest) sample of the search window that starts
    // at its sample; the first of equal samples wins. False when there is nothing to search.
    bool moveToMaximum() { return moveToExtreme(true); }
    bool moveToMinimum() { return moveToExtreme(false); }

    int sampleIndex(double seconds) const { return int(seconds * SampleRate); }
    int valueAt(double seconds) const;

    // Geometry inside the wave rectangle.
    double timeAt(double x, const QRectF &wave) const;
    double xOf(double seconds, const QRectF &wave) const;
    bool inWindow(double seconds) const;
    static GridLine horizontalLine(int index);
    GridLine verticalLine(int index) const;
    double horizontalLineY(int index, const QRectF &wave) const;
    double verticalLineX(int index, const QRectF &wave) const;
    QVector<Label> timeLabels(const QRectF &wave) const;
    static QString voltageLabel(int millivolts);
    QPolygonF curve(const QRectF &wave) const;
    double rulerY(Ruler ruler, const QRectF &wave) const;
    // The handle above the wave at the ruler's time; empty when its time is outside the window.
    QRectF handleRect(Ruler ruler, const QRectF &wave) const;

    // A left press: on one handle makes that ruler active, inside the wave moves the active ruler
    // there. True when it starts a drag.
    bool press(const QPointF &point, const QRectF &wave);
    // While dragging: the active ruler follows x inside the wave. True when it moved.
    bool drag(const QPointF &point, const QRectF &wave);
    void release() { dragging = false; }
    bool isDragging() const { return dragging; }

private:
    struct Position
    {
        double time = 0;
        int value = 0;
    };

    bool moveToExtreme(bool maximum);

    QVector<qint16> wave;
    double units = EcgWaveform::HandheldUnitsPerMillivolt;
    int window = 0;
    int position = 0;
    Position rulers[2];
    Ruler active = RulerB;
    bool dragging = false;
};
