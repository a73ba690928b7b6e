#include "holter/PixelColumnTrace.h"

#include <cmath>

namespace {

// A point may go when a straight run from the last point kept passes within the tolerance of
// it; a run is tried at most this many points ahead, which bounds the work per point.
constexpr int LongestRun = 48;

// Whether p lies within the tolerance (half a pixel: 4 d² <= 1) of the segment a-b; beyond an
// end, of that end, so that a trace overshooting along its own line keeps its turning point.
bool withinHalfPixel(const QPoint &p, const QPoint &a, const QPoint &b)
{
    const qint64 dx = b.x() - a.x();
    const qint64 dy = b.y() - a.y();
    const qint64 px = p.x() - a.x();
    const qint64 py = p.y() - a.y();
    const qint64 along = px * dx + py * dy;
    const qint64 length2 = dx * dx + dy * dy;
    if (along <= 0 || length2 == 0)
        return 4 * (px * px + py * py) <= 1;
    if (along >= length2) {
        const qint64 qx = p.x() - b.x();
        const qint64 qy = p.y() - b.y();
        return 4 * (qx * qx + qy * qy) <= 1;
    }
    const qint64 cross = px * dy - py * dx;
    return 4 * cross * cross <= length2;
}

} // namespace

QPolygon PixelColumnTrace::build(const qint16 *samples, int count, const Frame &frame, int sampleLimit)
{
    return simplified(columns(samples, count, frame, sampleLimit));
}

QPolygon PixelColumnTrace::columns(const qint16 *samples, int count, const Frame &frame, int sampleLimit)
{
    QPolygon points;
    points.reserve(2 * qMin(count, int(std::ceil(count * frame.step)) + 2));
    int column = 0;
    QPoint low;
    QPoint high;
    int lowAt = 0;
    int highAt = 0;
    const auto closeColumn = [&] {
        // Lowest and highest in the order the samples had them: the trace runs as it ran.
        const QPoint first = lowAt <= highAt ? low : high;
        const QPoint second = lowAt <= highAt ? high : low;
        points.append(first);
        if (second != first)
            points.append(second);
    };
    for (int i = 0; i < count; ++i) {
        const int value = qBound(-sampleLimit, int(samples[i]), sampleLimit);
        const QPoint p(qRound(frame.left + i * frame.step),
                       qRound(qBound(frame.top, frame.baseline - value * frame.yScale, frame.bottom)));
        if (i == 0 || p.x() != column) {
            if (i > 0)
                closeColumn();
            column = p.x();
            low = high = p;
            lowAt = highAt = i;
            continue;
        }
        // Page y grows downwards: the highest value is the smallest y.
        if (p.y() > low.y()) {
            low = p;
            lowAt = i;
        }
        if (p.y() < high.y()) {
            high = p;
            highAt = i;
        }
    }
    if (count > 0)
        closeColumn();
    return points;
}

QPolygon PixelColumnTrace::simplified(const QPolygon &points)
{
    if (points.size() < 3)
        return points;
    // From each point kept, the run goes as far as every point it passes over stays within half
    // a pixel of it; the point where it ends is kept next.
    QPolygon out;
    out.reserve(points.size());
    out.append(points.first());
    int anchor = 0;
    while (anchor < points.size() - 1) {
        int end = anchor + 1;
        for (int next = anchor + 2; next < points.size() && next - anchor <= LongestRun; ++next) {
            bool straight = true;
            for (int k = anchor + 1; k < next && straight; ++k)
                straight = withinHalfPixel(points[k], points[anchor], points[next]);
            if (!straight)
                break;
            end = next;
        }
        out.append(points[end]);
        anchor = end;
    }
    return out;
}
