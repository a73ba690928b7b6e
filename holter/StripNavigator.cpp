/*
 * Moves a current strip index one minute at a time, or to the nearest screening match on either
 * side. The constructor clamps the count and the starting strip and sorts the matches, which the
 * binary searches need.
 */
#include "holter/StripNavigator.h"

#include <QtGlobal>

#include <algorithm>

StripNavigator::StripNavigator(int stripCount, int currentStrip, const QVector<int> &matches)
    : count(qMax(0, stripCount)), strip(qBound(0, currentStrip, qMax(0, stripCount - 1))), matched(matches)
{
    std::sort(matched.begin(), matched.end());
}

bool StripNavigator::previousMinute()
{
    if (strip <= 0)
        return false;
    --strip;
    return true;
}

bool StripNavigator::nextMinute()
{
    if (strip + 1 >= count)
        return false;
    ++strip;
    return true;
}

bool StripNavigator::previousMatched()
{
    // lower_bound finds the first match not before the current strip, so the match just before it
    // is the nearest earlier one.
    const auto it = std::lower_bound(matched.cbegin(), matched.cend(), strip);
    if (it == matched.cbegin())
        return false;
    strip = *(it - 1);
    return true;
}

bool StripNavigator::nextMatched()
{
    const auto it = std::upper_bound(matched.cbegin(), matched.cend(), strip);
    // A match at or past count is refused, which keeps the strip in range.
    if (it == matched.cend() || *it >= count)
        return false;
    strip = *it;
    return true;
}
