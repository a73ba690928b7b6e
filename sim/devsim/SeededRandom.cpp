/*
 * Implements the generator's draws on top of next(): between() reduces a 64-bit value into a
 * range, uniform() scales one into [0, 1) and gaussian() combines two uniforms.
 */
#include "SeededRandom.h"

#include <cmath>

quint64 SeededRandom::next()
{
    // splitmix64
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int SeededRandom::between(int low, int high)
{
    if (high <= low)
        return low;
    // Widened to 64 bits so that between(INT_MIN, INT_MAX) has a span of 2^32 without overflow.
    const quint64 span = quint64(qint64(high) - qint64(low) + 1);
    return int(qint64(low) + qint64(next() % span));
}

double SeededRandom::uniform()
{
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

double SeededRandom::gaussian()
{
    // Box-Muller; 1 - uniform() keeps the logarithm away from 0.
    const double u1 = 1.0 - uniform();
    const double u2 = uniform();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
}
