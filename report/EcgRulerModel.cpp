/*
 * Holds the measuring dialog's state in samples and seconds and turns it into positions inside
 * whatever wave rectangle the caller passes, so the same numbers serve any widget size. setData
 * loads a recording and resets the scroll, the rulers and the drag. The scroll position counts 40
 * ms boxes and sets windowStart, which the geometry methods for time, x, grid, labels, curve and
 * handles all read. Each ruler keeps a time and the sample value at that time; setRulerTime and
 * the extreme search update both together, and the differences are read from them.
 */
#include "report/EcgRulerModel.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The handle is a 24 px square drawn above the wave rectangle, and HandleOffset puts its point on
// the ruler's x.
constexpr double HandleSize = 24;
constexpr double HandleOffset = 11; // the handle's point sits 11 px from its left edge

} // namespace

void EcgRulerModel::setData(int heartRate, const QVector<qint16> &samples, double unitsPerMillivolt)
{
    wave = samples;
    units = unitsPerMillivolt;
    // At 250 Hz a minute holds 15000 samples, so the window is one beat: 75 bpm gives 200 samples
    // (0.8 s). A rate of 0 gives 0, which disables the search.
    window = heartRate > 0 ? 15000 / heartRate : 0;
    position = 0;
    active = RulerB;
    dragging = false;
    // These calls come after wave and units are set, because setRulerTime reads the sample value
    // from the new wave. The rulers start at 0.4 s and 1.0 s, 600 ms apart.
    setRulerTime(RulerA, 0.4);
    setRulerTime(RulerB, 1.0);
}

int EcgRulerModel::scrollMaximum() const
{
    // Takes the whole seconds of the recording minus six and counts them in boxes. 7500 samples
    // (30 s) give (30 − 6) × 25 = 600, a window starting at 24 s. Recordings of six seconds or
    // less give 0.
    return std::max(0, (sampleCount() / SampleRate - (WindowSeconds - 1)) * BoxesPerSecond);
}

int EcgRulerModel::scrollAfterWheel(int delta) const
{
    // Halves round up: half a notch back scrolls nothing, half a notch forward one step.
    return position - int(std::floor(delta / 120.0 + 0.5));
}

void EcgRulerModel::setRulerTime(Ruler ruler, double seconds)
{
    rulers[ruler].time = seconds;
    rulers[ruler].value = valueAt(seconds);
}

int EcgRulerModel::timeDifferenceMs() const
{
    // The difference is cut to whole milliseconds before abs, so 0.4 s and 1.0 s give 600.
    return std::abs(int((rulers[RulerA].time - rulers[RulerB].time) * 1000));
}

double EcgRulerModel::voltageDifference() const
{
    return std::abs(rulers[RulerA].value - rulers[RulerB].value) / units;
}

QString EcgRulerModel::timeDifferenceText() const
{
    return QString::asprintf(": %dms", timeDifferenceMs());
}

QString EcgRulerModel::voltageDifferenceText() const
{
    return QString::asprintf(": %.2fmV", voltageDifference());
}

bool EcgRulerModel::moveToExtreme(bool maximum)
{
    // The window starts at the active ruler's own sample and runs forward, stopping at the
    // recording's end.
    const int first = sampleIndex(rulers[active].time);
    if (window <= 0 || first < 0 || first >= sampleCount())
        return false;
    const int end = std::min(sampleCount(), first + window);
    int best = first;
    for (int i = first + 1; i < end; ++i) {
        if (maximum ? wave[i] > wave[best] : wave[i] < wave[best])
            best = i;
    }
    rulers[active].time = double(best) / SampleRate;
    // The time snaps to the sample that was found, so the ruler lands exactly on a sample.
    rulers[active].value = wave[best];
    return true;
}

int EcgRulerModel::valueAt(double seconds) const
{
    const int index = sampleIndex(seconds);
    // Times before 0 or past the last sample read as 0.
    return index >= 0 && index < sampleCount() ? wave[index] : 0;
}

double EcgRulerModel::timeAt(double x, const QRectF &rect) const
{
    // The inverse of xOf. With the window at 2 s (position 50) on a 700 px rectangle, an x 350 px
    // right of its left edge gives 2 + 0.5 × 7 = 5.5 s.
    return windowStart() + (x - rect.left()) / rect.width() * WindowSeconds;
}

double EcgRulerModel::xOf(double seconds, const QRectF &rect) const
{
    return rect.left() + (seconds - windowStart()) / WindowSeconds * rect.width();
}

bool EcgRulerModel::inWindow(double seconds) const
{
    return seconds >= windowStart() && seconds <= windowStart() + WindowSeconds;
}

EcgRulerModel::GridLine EcgRulerModel::horizontalLine(int index)
{
    // 60 lines span 4 mV, so indexes 0, 15, 30, 45 and 60 are millivolt lines and the other
    // multiples of 5 are fifth lines.
    if (index % 15 == 0)
        return MajorLine;
    return index % 5 == 0 ? FifthLine : SmallLine;
}

EcgRulerModel::GridLine EcgRulerModel::verticalLine(int index) const
{
    // By the box's number in the recording, so that the grid scrolls with the curve.
    const int box = position + index;
    // With position 3, index 22 is box 25, which is a second line.
    if (box % BoxesPerSecond == 0)
        return MajorLine;
    return box % 5 == 0 ? FifthLine : SmallLine;
}

double EcgRulerModel::horizontalLineY(int index, const QRectF &rect) const
{
    return rect.top() + index * rect.height() / HorizontalLines;
}

double EcgRulerModel::verticalLineX(int index, const QRectF &rect) const
{
    return rect.left() + index * rect.width() / WindowBoxes;
}

QVector<EcgRulerModel::Label> EcgRulerModel::timeLabels(const QRectF &rect) const
{
    // The first whole second inside the window, then one a second.
    const int first = position / BoxesPerSecond + (position % BoxesPerSecond ? 1 : 0);
    QVector<Label> labels;
    for (int n = 0; n < WindowSeconds; ++n) {
        const int second = first + n;
        labels.append({QStringLiteral("%1s").arg(second), verticalLineX(second * BoxesPerSecond - position, rect)});
    }
    return labels;
}

QString EcgRulerModel::voltageLabel(int millivolts)
{
    return QStringLiteral("%1mV").arg(millivolts);
}

QPolygonF EcgRulerModel::curve(const QRectF &rect) const
{
    const double baseline = rect.center().y();
    // Pixels per sample unit: the rectangle's height spans 4 mV around the centre baseline, the
    // same scale rulerY uses.
    const double gain = rect.height() / 4 / units;
    // A box holds 10 samples, so position 3 starts at sample 30. Each pixel column takes one of
    // the window's 1750 samples, stepping by 1750 / columns.
    const int first = position * (SampleRate / BoxesPerSecond);
    const int columns = int(rect.width());
    QPolygonF line;
    line.reserve(columns);
    for (int column = 0; column < columns; ++column) {
        const int index = first + column * WindowSamples / columns;
        const double x = rect.left() + column;
        if (index >= sampleCount()) {
            line.append(QPointF(x, baseline));
            continue;
        }
        const int value = wave[index];
        // The column gets no point, and the polygon joins its neighbours. Columns past the
        // recording's end sit on the baseline instead.
        if (value < -DrawableLimit || value > DrawableLimit)
            continue;
        line.append(QPointF(x, qBound(rect.top(), baseline - value * gain, rect.bottom())));
    }
    return line;
}

double EcgRulerModel::rulerY(Ruler ruler, const QRectF &rect) const
{
    return rect.center().y() - rect.height() * rulers[ruler].value / 4 / units;
}

QRectF EcgRulerModel::handleRect(Ruler ruler, const QRectF &rect) const
{
    if (!inWindow(rulers[ruler].time))
        return QRectF();
    // The rectangle lies wholly above the wave's top, which is why press tests the handles before
    // the wave's own bounds.
    return QRectF(xOf(rulers[ruler].time, rect) - HandleOffset, rect.top() - HandleSize, HandleSize, HandleSize);
}

bool EcgRulerModel::press(const QPointF &point, const QRectF &rect)
{
    const bool onA = handleRect(RulerA, rect).contains(point);
    const bool onB = handleRect(RulerB, rect).contains(point);
    if (onA || onB) {
        // Overlapping handles keep the active ruler: neither is the obvious choice.
        if (onA != onB)
            active = onA ? RulerA : RulerB;
        dragging = true;
        return true;
    }
    // A press outside both handles and the wave does nothing; inside the wave, the active ruler
    // jumps to the pressed time.
    if (!rect.contains(point))
        return false;
    setRulerTime(active, timeAt(point.x(), rect));
    dragging = true;
    return true;
}

bool EcgRulerModel::drag(const QPointF &point, const QRectF &rect)
{
    // Only x is bounded, so a drag that began on a handle above the wave keeps moving the ruler.
    if (!dragging || point.x() < rect.left() || point.x() > rect.right())
        return false;
    setRulerTime(active, timeAt(point.x(), rect));
    return true;
}
