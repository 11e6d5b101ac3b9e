// A surface shown at a size that is not a whole multiple of its own, kept sharp ("sharp bilinear").
#pragma once

#include "gfx/Rect.h"

#include <cstdint>
#include <vector>

// The rule: the surface enlarged by the next whole number with nearest neighbour, then reduced to
// the shown size by area filtering, each shown pixel the mean of what it covers, rounded to the
// nearest (a half up). Enlarging by a whole number changes no area, so the same pixels come from
// filtering the surface itself, which is how they are worked out. Above scale 1 a line keeps one
// width and an edge is at most one shown pixel soft; below 1 (the page in a small view) this is
// plain area filtering.
class SharpScale
{
public:
    SharpScale() = default;
    SharpScale(int width, int height, int shownWidth, int shownHeight); // [px], all at least 1

    int Width() const { return width_; }
    int Height() const { return height_; }
    int ShownWidth() const { return columns_.Shown(); }
    int ShownHeight() const { return rows_.Shown(); }

    // The shown pixels that a change of the surface within area touches.
    Rect Shown(const Rect &area) const;
    // The shown pixels within area, from the surface's rows of 0xFFRRGGBB words into rows of
    // ShownWidth() words of the same form.
    void Paint(const std::uint32_t *surface, std::uint32_t *shown, const Rect &area) const;

private:
    // Along one axis: which pixels of the surface each shown pixel covers, and how much of each,
    // in units of which a surface pixel has shown and a shown pixel length ones.
    struct Axis
    {
        Axis() = default;
        Axis(int length, int shown);
        int Shown() const { return int(first_.size()); }
        int Covered(int at) const { return int(first_[std::size_t(at)]); } // first surface pixel
        // The shown pixels whose cover reaches into surface pixels [from, to).
        int FirstShown(int from) const;
        int EndShown(int to) const;

        int length_ = 0;
        int shown_ = 0;
        std::vector<int> first_;  // per shown pixel: its first surface pixel
        std::vector<int> offset_; // per shown pixel and one more: where its weights begin
        std::vector<int> weight_;
    };

    int width_ = 0;
    int height_ = 0;
    Axis columns_;
    Axis rows_;
};
