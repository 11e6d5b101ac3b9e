// A persistent RGB bitmap with a pen, a brush and a current point, drawn on by exact pixel rules.
#pragma once

#include "gfx/Color.h"
#include "gfx/Rect.h"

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

private:
    void Put(int x, int y, TColor color)
    {
        bits_[std::size_t(y) * width_ + x] = 0xFF000000u | color;
    }
    void Changed(const Rect &area);

    int width_;
    int height_;
    std::vector<std::uint32_t> bits_;
    std::vector<int> spans_; // scratch for Ellipse, kept to avoid allocating per glyph
    std::function<void(const Rect &)> listener_;
};
