// A persistent RGB bitmap with a pen, a brush and a current point, drawn on by exact pixel rules.
#pragma once

#include "gfx/Color.h"
#include "gfx/Rect.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct TPen
{
    int Width = 1; // [px]
    TColor Color = clBlack;
};

struct TBrush
{
    TColor Color = clWhite;
};

struct TPoint
{
    int x = 0;
    int y = 0;
};

// Holds every pixel that LineTo from `from` to `to` can paint with a pen of that width.
Rect LineBounds(TPoint from, TPoint to, int penWidth);

class Surface
{
public:
    Surface(int width, int height); // white all over

    int Width() const { return width_; }
    int Height() const { return height_; }
    TColor Pixel(int x, int y) const; // (x, y) must lie on the surface
    // Rows of 0xFFRRGGBB words, top row first, for the widget that shows the surface.
    const std::uint32_t *Bits() const { return bits_.data(); }

    // Settings persist until changed; every operation reads the ones it needs.
    TPen Pen;
    TBrush Brush;
    TPoint PenPos;

    void FillRect(int left, int top, int right, int bottom);
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    // Told of every rectangle an operation has painted, clipped to the surface.
    void OnChange(std::function<void(const Rect &)> listener) { listener_ = std::move(listener); }

    // Taken afresh by every operation that may paint, never the same on two surfaces: a drawing
    // that finds the stamp it left knows that nothing else has drawn here since.
    unsigned long long Stamp() const { return stamp_; }

private:
    // One row of a disc, relative to the left of its box: outline [from, fillFrom), fill
    // [fillFrom, fillTo), outline [fillTo, to); empty when from >= to.
    struct DiscRow
    {
        long long from, fillFrom, fillTo, to;
    };
    // The rows of one box size and pen, worked out once: a tick draws the same two discs again
    // and again.
    struct DiscShape
    {
        long long width = 0, height = 0, pen = 0;
        std::vector<DiscRow> rows;
    };

    void Put(int x, int y, TColor color)
    {
        bits_[std::size_t(y) * width_ + x] = 0xFF000000u | color;
    }
    void Touch();                              // a new stamp, before an operation paints
    void Fill(const Rect &area, TColor color); // area lies on the surface
    bool StraightLine(long long x0, long long y0, long long x1, long long y1, long long w);
    // Rows top to bottom of the disc in a box of that size at the origin, into rows.
    void DiscRows(long long width, long long height, long long pen, long long top, long long bottom,
                  DiscRow *rows);
    const DiscShape &Disc(long long width, long long height, long long pen);
    void Changed(const Rect &area);

    int width_;
    int height_;
    std::vector<std::uint32_t> bits_;
    std::vector<long long> spans_;   // scratch for the run starts of a disc's rows
    std::vector<DiscRow> discRows_;  // scratch for a disc too tall to keep
    std::array<DiscShape, 4> discs_; // the shapes drawn last
    std::size_t nextDisc_ = 0;       // the one to give up for a new shape
    unsigned long long stamp_;
    std::function<void(const Rect &)> listener_;
};
