#pragma once

#include <QtGlobal>

#include <functional>

// Milliseconds from a clock that keeps running while the thread is blocked in a read
// (processor-time clocks stand still there, so a silent device would never time out).
// Tests hand in their own clock to play long silences without waiting for them.
using MillisecondClock = std::function<qint64()>;

MillisecondClock monotonicClock();
