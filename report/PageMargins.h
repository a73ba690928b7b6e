#pragma once

#include <QRectF>

// The margins of a report page in millimetres, and the page's content rectangle in the painter's
// pixels.
struct PageMargins
{
    float pixelsPerMillimetre = 5.0f;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    QRectF contentRect(const QRectF &page) const
    {
        return page.adjusted(left * pixelsPerMillimetre, top * pixelsPerMillimetre, -right * pixelsPerMillimetre,
                             -bottom * pixelsPerMillimetre);
    }
};
