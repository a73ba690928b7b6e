#pragma once

#include <QVector>

// The detail dialog's way through the strips: one minute back or forward, or to the nearest
// strip of the last screening before or after the current one. A move that has nowhere to go
// leaves the strip as it is and says so.
class StripNavigator
{
public:
    StripNavigator(int stripCount, int current, const QVector<int> &matches = {});

    int current() const { return strip; }
    bool previousMinute();
    bool nextMinute();
    bool previousMatched();
    bool nextMatched();

private:
    int count;
    int strip;
    QVector<int> matched;
};
