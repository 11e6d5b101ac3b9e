// What a run of the window shows and where it stands: its four surfaces, the electrons' places
// and the random sequence, so that two runs can be compared tick for tick.
#pragma once

#include "app/TForm1.h"
#include "model/Electron.h"
#include "model/Random.h"

#include <QPoint>

#include <cstdint>
#include <vector>

inline std::vector<std::uint32_t> Bits(TImage *image)
{
    if (!image->HasCanvas())
        return {};
    const Surface &s = image->Canvas();
    return {s.Bits(), s.Bits() + std::size_t(s.Width()) * s.Height()};
}

struct Snapshot
{
    std::vector<std::uint32_t> field, bar, mean, drift;
    std::vector<QPoint> electrons;
    std::mt19937 generator;

    bool operator==(const Snapshot &other) const
    {
        return field == other.field && bar == other.bar && mean == other.mean &&
               drift == other.drift && electrons == other.electrons && generator == other.generator;
    }
};

inline Snapshot Take(TForm1 *w)
{
    Snapshot snapshot{Bits(w->Image1), Bits(w->Image2), Bits(w->Image3), Bits(w->Image4), {},
                      RandomGenerator};
    for (const Electron &e : Electrons)
        snapshot.electrons.push_back({e.x, e.y});
    return snapshot;
}
