// Cosine and sine of an electron's direction, each worked out once for the directions the draws
// give.
#pragma once

#include <cmath>
#include <cstring>

struct CosSin
{
    double cos, sin;
};

// RandomDirection gives only 6280 directions, k / 1000 rad, and an electron hemmed in by the
// bands draws hundreds of them in a tick. The values are std::cos and std::sin of the direction
// widened to double, whatever the direction.
inline CosSin CosSinOf(float direction)
{
    struct Known
    {
        CosSin value;
        bool known;
    };
    static Known table[6280]; // [k] for the direction float(k / 1000.0)
    const double d = direction;
    if (d >= 0 && d < 6.28) {
        const int k = int(d * 1000 + 0.5);           // the nearest k, if any fits: told below
        const float drawn = float(double(k) / 1000); // as RandomDirection makes it
        if (k < 6280 && std::memcmp(&drawn, &direction, sizeof drawn) == 0) {
            Known &entry = table[k];
            if (!entry.known)
                entry = {{std::cos(d), std::sin(d)}, true};
            return entry.value;
        }
    }
    return {std::cos(d), std::sin(d)};
}
