/*
 * Each returned clock gives the milliseconds since any of them was first called, from one shared
 * static timer.
 */
#include "common/3rd/damrik/comm/MonotonicClock.h"

#include <QElapsedTimer>

MillisecondClock monotonicClock()
{
    return [] {
        static const QElapsedTimer started = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }();
        return started.elapsed();
    };
}
