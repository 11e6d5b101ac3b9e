// The drawing rules pixel by pixel, as plainly as they are stated, to hold the program's fast ways
// of drawing against.
#pragma once

#include "gfx/Surface.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

// Which pixels of the box l <= x < r, t <= y < b lie inside the ellipse, and which of those are
// its outline for a pen of width w.
struct EllipseRule
{
    int l, t, r, b, w;

    bool Inside(int i, int j) const
    {
        if (i < l || i >= r || j < t || j >= b)
            return false;
        const double cx = double(l + r) / 2, cy = double(t + b) / 2;
        const double a = double(r - l) / 2, bb = double(b - t) / 2;
        const double u = (double(i) + 0.5 - cx) / a;
        const double v = (double(j) + 0.5 - cy) / bb;
        return u * u + v * v <= 1;
    }

    bool Outline(int i, int j) const
    {
        for (int k = 1; k <= w; ++k)
            if (!Inside(i - k, j) || !Inside(i + k, j) || !Inside(i, j - k) || !Inside(i, j + k))
                return true;
        return false;
    }
};

// A surface drawn by the rules alone: every operation walks its pixels one by one.
class RuleCanvas
{
public:
    RuleCanvas(int width, int height)
        : width_(width), height_(height), bits_(std::size_t(width) * height, Word(clWhite))
    {}

    TPen Pen;
    TBrush Brush;
    TPoint PenPos;

    // The same layout as Surface::Bits: a whole surface compares with one memcmp.
    const std::uint32_t *Bits() const { return bits_.data(); }
    std::size_t Bytes() const { return bits_.size() * sizeof(std::uint32_t); }

    void FillRect(int left, int top, int right, int bottom)
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                Put(x, y, Brush.Color);
    }

    void Ellipse(int x1, int y1, int x2, int y2)
    {
        const EllipseRule rule{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                               std::max(y1, y2), std::max(Pen.Width, 1)};
        for (int j = rule.t; j < rule.b; ++j)
            for (int i = rule.l; i < rule.r; ++i)
                if (rule.Inside(i, j))
                    Put(i, j, rule.Outline(i, j) ? Pen.Color : Brush.Color);
    }

    void MoveTo(int x, int y) { PenPos = {x, y}; }

    // The all-octant Bresenham path, the end point left out, w pixels across it.
    void LineTo(int x, int y)
    {
        int x0 = PenPos.x, y0 = PenPos.y;
        PenPos = {x, y};
        const int w = std::max(Pen.Width, 1), lo = -((w - 1) / 2), hi = w / 2;
        const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
        const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
        const bool xMajor = dx >= -dy;
        if (dx == 0 && dy == 0) {
            if (w > 1)
                for (int j = lo; j <= hi; ++j)
                    for (int i = lo; i <= hi; ++i)
                        Put(x0 + i, y0 + j, Pen.Color);
            return;
        }
        for (int err = dx + dy; x0 != x || y0 != y;) {
            for (int d = lo; d <= hi; ++d)
                Put(xMajor ? x0 : x0 + d, xMajor ? y0 + d : y0, Pen.Color);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }

private:
    static std::uint32_t Word(TColor color) { return 0xFF000000u | color; }
    void Put(int x, int y, TColor color)
    {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            bits_[std::size_t(y) * width_ + x] = Word(color);
    }

    int width_, height_;
    std::vector<std::uint32_t> bits_;
};
