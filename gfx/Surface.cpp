// Pixel storage, FillRect and the current point of a drawing surface.
#include "gfx/Surface.h"

#include <algorithm>
#include <cstring>

namespace {
unsigned long long LastStamp = 0; // of all surfaces, so that no two ever share one
} // namespace

Surface::Surface(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      bits_(std::size_t(width_) * std::size_t(height_), 0xFF000000u | clWhite), stamp_(++LastStamp)
{}

TColor Surface::Pixel(int x, int y) const
{
    return bits_[std::size_t(y) * width_ + x] & 0xFFFFFFu;
}

void Surface::Touch()
{
    stamp_ = ++LastStamp;
}

void Surface::Changed(const Rect &area)
{
    if (!area.Empty() && listener_)
        listener_(area);
}

void Surface::Fill(const Rect &area, TColor color)
{
    const std::uint32_t word = 0xFF000000u | color;
    const std::size_t count = std::size_t(area.Width());
    for (int y = area.Top; y < area.Bottom; ++y) {
        std::uint32_t *row = bits_.data() + std::size_t(y) * std::size_t(width_) + area.Left;
        if (word == 0xFFFFFFFFu) // white, four equal bytes: memset is many times faster
            std::memset(row, 0xFF, count * sizeof *row);
        else
            std::fill(row, row + count, word);
    }
}

void Surface::FillRect(int left, int top, int right, int bottom)
{
    Touch();
    const Rect area{std::max(left, 0), std::max(top, 0), std::min(right, width_),
                    std::min(bottom, height_)};
    if (area.Empty())
        return;
    Fill(area, Brush.Color);
    Changed(area);
}

void Surface::MoveTo(int x, int y)
{
    PenPos = {x, y};
}
