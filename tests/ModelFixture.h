// Helpers for tests of the model: a fresh start, decoded random draws and candidate positions.
#pragma once

#include "app/TForm1.h"
#include "model/Electron.h"
#include "model/ExternalField.h"
#include "model/Ion.h"
#include "model/Random.h"
#include "model/Truncate.h"
#include "panel/MeanVelocity.h"
#include "toolkit/TApplication.h"

#include <QPoint>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <vector>

// The state of the model as the program starts.
inline void ResetModel()
{
    RandomGenerator = std::mt19937();
    E = 3.01f;
    MeanVx = 0;
    MeanVy = 0;
    for (Ion &ion : Ions)
        ion = Ion();
    for (Electron &electron : Electrons)
        electron = Electron();
}

// Floats equal to the bit, as the program stores them: 0.0 and -0.0 differ.
inline bool SameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A window of its own for a test, with its timer stopped so that only the test ticks.
inline TForm1 *NewWindow()
{
    auto *window = new TForm1(Application);
    window->Timer1->stop();
    return window;
}

// What the program makes of raw outputs of the generator, decoded here from first principles.
inline int Raw(std::uint32_t value)
{
    return int(value >> 1);
}
inline float SpeedOf(std::uint32_t value)
{
    return float(Raw(value) % 20 + 1);
}
inline float DirectionOf(std::uint32_t value)
{
    return float(double(Raw(value) % 6280) / 1000);
}

struct Draw
{
    float speed;
    float direction;
};

// The next position that speed and direction give from (x, y) in the field E.
inline QPoint Candidate(int x, int y, float speed, float direction, float field)
{
    return {Truncate(std::cos(double(direction)) * speed + x + field),
            Truncate(y - std::sin(double(direction)) * speed)};
}

// Moves the program's generator to the first place where the next `count` draws of speed and
// direction satisfy `wanted`. Returns false if none is found within a few million values.
inline bool PositionGeneratorFor(int count,
                                 const std::function<bool(const std::vector<Draw> &)> &wanted)
{
    const std::mt19937 start = RandomGenerator;
    std::mt19937 scan = start;
    std::deque<std::uint32_t> window;
    for (int i = 0; i < 2 * count; ++i)
        window.push_back(scan());
    std::vector<Draw> draws(std::size_t(count), Draw{});
    for (long long skipped = 0; skipped < 5'000'000; ++skipped) {
        for (int i = 0; i < count; ++i)
            draws[std::size_t(i)] = {SpeedOf(window[std::size_t(2 * i)]),
                                     DirectionOf(window[std::size_t(2 * i + 1)])};
        if (wanted(draws)) {
            RandomGenerator = start;
            RandomGenerator.discard(static_cast<unsigned long long>(skipped));
            return true;
        }
        window.pop_front();
        window.push_back(scan());
    }
    return false;
}

// How many values the program has taken from its generator since it stood at `before`.
inline long long ValuesTakenSince(const std::mt19937 &before, long long limit = 100'000)
{
    std::mt19937 probe = before;
    for (long long n = 0; n <= limit; ++n) {
        if (probe == RandomGenerator)
            return n;
        probe();
    }
    return -1;
}
