// Surface::LineTo: an integer Bresenham path with the end point left out, w pixels across.
#include "gfx/Surface.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

Rect LineBounds(TPoint from, TPoint to, int penWidth)
{
    const long long w = std::max(penWidth, 1);
    const long long lo = -((w - 1) / 2), hi = w / 2; // as across the line below
    const auto bound = [](long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
    return {bound(std::min(from.x, to.x) + lo), bound(std::min(from.y, to.y) + lo),
            bound(std::max<long long>(from.x, to.x) + hi + 1),
            bound(std::max<long long>(from.y, to.y) + hi + 1)};
}

// A horizontal or vertical segment: the path's pixels form one rectangle, filled at once.
bool Surface::StraightLine(long long x0, long long y0, long long x1, long long y1, long long w)
{
    if ((x0 == x1) == (y0 == y1))
        return false; // no length, or slanted
    const long long lo = -((w - 1) / 2), hi = w / 2;
    // The path from a to b, the end left out, as [first, last).
    const auto path = [](long long a, long long b) {
        return a < b ? std::pair(a, b) : std::pair(b + 1, a + 1);
    };
    const auto [left, right] = y0 == y1 ? path(x0, x1) : std::pair(x0 + lo, x0 + hi + 1);
    const auto [top, bottom] = y0 == y1 ? std::pair(y0 + lo, y0 + hi + 1) : path(y0, y1);
    const Rect area{int(std::max(left, 0LL)), int(std::max(top, 0LL)),
                    int(std::min<long long>(right, width_)),
                    int(std::min<long long>(bottom, height_))};
    if (!area.Empty()) {
        Fill(area, Pen.Color);
        Changed(area);
    }
    return true;
}

void Surface::LineTo(int x, int y)
{
    Touch();
    long long x0 = PenPos.x, y0 = PenPos.y;
    const long long x1 = x, y1 = y;
    PenPos = {x, y};

    const long long w = std::max(Pen.Width, 1);
    if (StraightLine(x0, y0, x1, y1, w))
        return;
    const long long lo = -((w - 1) / 2), hi = w / 2; // offsets across the line
    const long long dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
    const long long sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const bool xMajor = dx >= -dy;

    long long minX = width_, minY = height_, maxX = -1, maxY = -1;
    const auto paint = [&](long long px, long long py) {
        if (px < 0 || py < 0 || px >= width_ || py >= height_)
            return;
        Put(int(px), int(py), Pen.Color);
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    };

    if (dx == 0 && dy == 0) {
        if (w > 1) // a wide pen leaves its square even for a segment of no length
            for (long long j = lo; j <= hi; ++j)
                for (long long i = lo; i <= hi; ++i)
                    paint(x0 + i, y0 + j);
    } else {
        // Pixels covered at path point (x0, y0), to stop once the path has left the surface.
        const long long spanX = xMajor ? 0 : 1, spanY = xMajor ? 1 : 0;
        const auto gone = [&](long long p, long long s, long long d, long long span, long long n) {
            const long long a = p + lo * span, b = p + hi * span;
            if (d == 0)
                return b < 0 || a >= n;
            return s > 0 ? a >= n : b < 0;
        };
        long long err = dx + dy;
        while (x0 != x1 || y0 != y1) {
            if (gone(x0, sx, dx, spanX, width_) || gone(y0, sy, dy, spanY, height_))
                break;
            for (long long d = lo; d <= hi; ++d)
                paint(x0 + d * spanX, y0 + d * spanY);
            const long long e2 = 2 * err;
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
    if (maxX >= 0)
        Changed({int(minX), int(minY), int(maxX + 1), int(maxY + 1)});
}
