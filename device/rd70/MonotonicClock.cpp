/*
 * Every clock it returns reads one shared timer, started when any clock is first called.
 */
#include "device/rd70/MonotonicClock.h"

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
