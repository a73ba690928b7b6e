#pragma once

#include <QtGlobal>

// A small generator whose sequence is the same on every platform and compiler (the standard
// distributions are not), so an image depends on its seed alone.
class SeededRandom
{
public:
    explicit SeededRandom(quint64 seed) : m_state(seed) {}

    quint64 next();
    // Uniform in [low, high], both included.
    int between(int low, int high);
    double uniform();  // [0, 1)
    double gaussian(); // mean 0, deviation 1
    bool chance(double probability) { return uniform() < probability; }

private:
    quint64 m_state;
};
