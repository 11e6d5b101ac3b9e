// The desktop's way to the cosine and sine of a direction a draw gives, shared by the program and
// the build tool that writes its tables: those of a base direction every 16, turned by the rest
// of the angle, and then moved onto the maths library's result by whole steps of its bit pattern.
#pragma once

#include "model/Direction.h"

#include <cstdint>
#include <cstring>

constexpr int DirectionsPerBase = 16;
constexpr int BaseCount = (DirectionCount + DirectionsPerBase - 1) / DirectionsPerBase;

// The direction float(k / 1000) widened to double, as RandomDirection draws it.
inline double DirectionOf(int k)
{
    return float(double(k) / 1000);
}

// cos and sin of direction k from those of its base, k rounded down to a multiple of 16: the
// angle between them is exact and below 0.016, where these terms of the series leave less than
// a thousandth of a step of a double.
inline CosSin Turned(const CosSin &base, int k)
{
    const double b = DirectionOf(k) - DirectionOf(k / DirectionsPerBase * DirectionsPerBase);
    const double b2 = b * b;
    const double cosB =
        1 + b2 * (-1.0 / 2 + b2 * (1.0 / 24 + b2 * (-1.0 / 720 + b2 * (1.0 / 40320))));
    const double sinB =
        b + b * b2 * (-1.0 / 6 + b2 * (1.0 / 120 + b2 * (-1.0 / 5040 + b2 * (1.0 / 362880))));
    return {base.cos * cosB - base.sin * sinB, base.sin * cosB + base.cos * sinB};
}

// value moved by steps of its bit pattern; the build makes sure both ends have one sign.
inline double Stepped(double value, int steps)
{
    std::int64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    bits += steps;
    std::memcpy(&value, &bits, sizeof bits);
    return value;
}

struct DirectionSteps
{
    std::int8_t cos, sin; // from Turned to the maths library's result
};
