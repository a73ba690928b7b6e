/*
 * Pages through the strips fifteen at a time, keeping the current page between 1 and pageCount.
 */
#include "holter/ViewAllPaging.h"

#include <QtGlobal>

ViewAllPaging::ViewAllPaging(int stripCount) : strips(qMax(0, stripCount)) {}

int ViewAllPaging::pageCount() const
{
    return (strips + StripsPerPage - 1) / StripsPerPage;
}

int ViewAllPaging::setPage(int page)
{
    // With no strips pageCount is 0, so qMax keeps page 1 valid.
    current = qBound(1, page, qMax(1, pageCount()));
    return current;
}

bool ViewAllPaging::next()
{
    if (current >= pageCount())
        return false;
    ++current;
    return true;
}

bool ViewAllPaging::previous()
{
    if (current <= 1)
        return false;
    --current;
    return true;
}

int ViewAllPaging::stripsOnPage() const
{
    // For 40 strips on page 3 this gives 40 - 30 = 10 strips.
    return qBound(0, strips - firstStrip(), int(StripsPerPage));
}
