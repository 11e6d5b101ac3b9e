// Surface::Ellipse: a disc with an outline of pen width, inscribed in a pixel box.
#include "gfx/Surface.h"

#include <algorithm>
#include <cmath>

namespace {

// The box l <= x < r, t <= y < b and the test of which of its pixels lie inside the ellipse.
struct EllipseBox
{
    long long l, t, r, b;
    double cx, cy, a, bb;

    bool Inside(long long i, long long j) const
    {
        const double u = (double(i) + 0.5 - cx) / a;
        const double v = (double(j) + 0.5 - cy) / bb;
        return u * u + v * v <= 1;
    }

    // The inside pixels of a row form one run, symmetric about cx: [first, l + r - first).
    // Returns r when the row has none.
    long long RunStart(long long j) const
    {
        const long long mid = l + (r - l - 1) / 2;
        if (!Inside(mid, j))
            return r;
        const double v = (double(j) + 0.5 - cy) / bb;
        const double half = a * std::sqrt(std::max(0.0, 1 - v * v));
        long long first = std::clamp<long long>(std::llround(std::ceil(cx - 0.5 - half)), l, mid);
        while (first > l && Inside(first - 1, j)) // the estimate is off by a pixel at most
            --first;
        while (!Inside(first, j))
            ++first;
        return first;
    }
};

} // namespace

void Surface::Ellipse(int x1, int y1, int x2, int y2)
{
    EllipseBox box;
    box.l = std::min(x1, x2);
    box.r = std::max(x1, x2);
    box.t = std::min(y1, y2);
    box.b = std::max(y1, y2);
    if (box.l == box.r || box.t == box.b)
        return;
    box.cx = double(box.l + box.r) / 2;
    box.cy = double(box.t + box.b) / 2;
    box.a = double(box.r - box.l) / 2;
    box.bb = double(box.b - box.t) / 2;

    const long long w = std::max(Pen.Width, 1);
    const long long left = std::max<long long>(box.l, 0),
                    right = std::min<long long>(box.r, width_);
    const long long top = std::max<long long>(box.t, 0),
                    bottom = std::min<long long>(box.b, height_);
    if (left >= right || top >= bottom)
        return;

    // Run starts of the visible rows and of the w rows beyond them that decide the outline.
    const long long first = std::max(box.t, top - w), last = std::min(box.b, bottom + w);
    spans_.resize(std::size_t(last - first));
    for (long long j = first; j < last; ++j)
        spans_[std::size_t(j - first)] = int(box.RunStart(j));

    const auto paint = [&](std::uint32_t *row, long long from, long long to, TColor color) {
        from = std::max(from, left);
        to = std::min(to, right);
        if (from < to)
            std::fill(row + from, row + to, 0xFF000000u | color);
    };
    for (long long j = top; j < bottom; ++j) {
        const long long s = spans_[std::size_t(j - first)];
        const long long e = box.l + box.r - s;
        if (s >= e)
            continue;
        // The fill is the part of the run at least w from its ends whose w rows above and
        // below all cover it too; runs are symmetric, so the widest start bounds both sides.
        long long fillFrom = s + w, fillTo = e - w;
        for (long long k = 1; k <= w && fillFrom < fillTo; ++k)
            for (const long long n : {j - k, j + k}) {
                const long long ns =
                    n < first || n >= last ? box.r : spans_[std::size_t(n - first)];
                fillFrom = std::max(fillFrom, ns);
                fillTo = std::min(fillTo, box.l + box.r - ns);
            }
        if (fillFrom >= fillTo)
            fillFrom = fillTo = e;
        std::uint32_t *row = bits_.data() + std::size_t(j) * std::size_t(width_);
        paint(row, s, fillFrom, Pen.Color);
        paint(row, fillFrom, fillTo, Brush.Color);
        paint(row, fillTo, e, Pen.Color);
    }
    Changed({int(left), int(top), int(right), int(bottom)});
}
