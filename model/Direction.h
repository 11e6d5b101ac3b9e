// Cosine and sine of an electron's direction, each worked out once for the directions the draws
// give.
#pragma once

#include <cmath>
#include <cstring>

struct CosSin
{
    double cos, sin;
};

constexpr int DirectionCount = 6280; // the directions RandomDirection gives, k / 1000 rad

// The direction k, as RandomDirection draws it.
inline float DirectionAt(int k)
{
    return float(double(k) / 1000);
}

// std::cos and std::sin of the direction float(k / 1000) widened to double, for k below
// DirectionCount. Each edition has its own way to them: the desktop a table written at build time
// (toolkit/Directions.cpp), the page each one worked out at its first use
// (web/toolkit/Directions.cpp).
CosSin KnownCosSin(int k);

// An electron hemmed in by the bands draws hundreds of directions in a tick. The values are
// std::cos and std::sin of the direction widened to double, whatever the direction.
inline CosSin CosSinOf(float direction)
{
    const double d = direction;
    if (d >= 0 && d < 6.28) {
        const int k = int(d * 1000 + 0.5); // the nearest k, if any fits: told below
        const float drawn = DirectionAt(k);
        if (k < DirectionCount && std::memcmp(&drawn, &direction, sizeof drawn) == 0)
            return KnownCosSin(k);
    }
    return {std::cos(d), std::sin(d)};
}
