// Surface::Ellipse: a disc with an outline of pen width, inscribed in a pixel box.
#include "gfx/Surface.h"

#include <algorithm>
#include <cmath>

namespace {

// Discs whose rows are kept for the next one of the same size; a taller one is worked out for
// its visible rows alone. [px]
constexpr long long MaxKeptHeight = 256;

// The box 0 <= x < width, 0 <= y < height and the test of which of its pixels lie inside the
// ellipse. A box placed anywhere else has the same pixels: every term is a multiple of 0.5 well
// within a double's exact range, so moving the box changes no comparison.
struct EllipseBox
{
    long long width, height;
    double cx = double(width) / 2, cy = double(height) / 2, a = cx, bb = cy;

    bool Inside(long long i, long long j) const
    {
        const double u = (double(i) + 0.5 - cx) / a;
        const double v = (double(j) + 0.5 - cy) / bb;
        return u * u + v * v <= 1;
    }

    // The inside pixels of a row form one run, symmetric about cx: [first, width - first).
    // Returns width when the row has none.
    long long RunStart(long long j) const
    {
        const long long mid = (width - 1) / 2;
        if (!Inside(mid, j))
            return width;
        const double v = (double(j) + 0.5 - cy) / bb;
        const double half = a * std::sqrt(std::max(0.0, 1 - v * v));
        long long first = std::clamp<long long>(std::llround(std::ceil(cx - 0.5 - half)), 0, mid);
        while (first > 0 && Inside(first - 1, j)) // the estimate is off by a pixel at most
            --first;
        while (!Inside(first, j))
            ++first;
        return first;
    }
};

} // namespace

void Surface::DiscRows(long long width, long long height, long long pen, long long top,
                       long long bottom, DiscRow *rows)
{
    const EllipseBox box{width, height};
    // Run starts of rows top to bottom and of the pen's width of rows beyond, which decide the
    // outline.
    const long long first = std::max(0LL, top - pen), last = std::min(height, bottom + pen);
    spans_.resize(std::size_t(last - first));
    for (long long j = first; j < last; ++j)
        spans_[std::size_t(j - first)] = box.RunStart(j);

    for (long long j = top; j < bottom; ++j) {
        const long long s = spans_[std::size_t(j - first)];
        const long long e = width - s;
        DiscRow &row = rows[j - top];
        if (s >= e) {
            row = {0, 0, 0, 0};
            continue;
        }
        // The fill is the part of the run at least pen from its ends whose pen rows above and
        // below all cover it too; runs are symmetric, so the widest start bounds both sides.
        long long fillFrom = s + pen, fillTo = e - pen;
        for (long long k = 1; k <= pen && fillFrom < fillTo; ++k)
            for (const long long n : {j - k, j + k}) {
                const long long ns =
                    n < first || n >= last ? width : spans_[std::size_t(n - first)];
                fillFrom = std::max(fillFrom, ns);
                fillTo = std::min(fillTo, width - ns);
            }
        if (fillFrom >= fillTo)
            fillFrom = fillTo = e;
        row = {s, fillFrom, fillTo, e};
    }
}

const Surface::DiscShape &Surface::Disc(long long width, long long height, long long pen)
{
    for (const DiscShape &disc : discs_)
        if (disc.width == width && disc.height == height && disc.pen == pen)
            return disc;
    DiscShape &disc = discs_[nextDisc_];
    nextDisc_ = (nextDisc_ + 1) % discs_.size();
    disc.width = width;
    disc.height = height;
    disc.pen = pen;
    disc.rows.resize(std::size_t(height));
    DiscRows(width, height, pen, 0, height, disc.rows.data());
    return disc;
}

void Surface::Ellipse(int x1, int y1, int x2, int y2)
{
    Touch();
    const long long l = std::min(x1, x2), r = std::max(x1, x2);
    const long long t = std::min(y1, y2), b = std::max(y1, y2);
    if (l == r || t == b)
        return;
    const long long pen = std::max(Pen.Width, 1);
    const long long left = std::max(l, 0LL), right = std::min<long long>(r, width_);
    const long long top = std::max(t, 0LL), bottom = std::min<long long>(b, height_);
    if (left >= right || top >= bottom)
        return;

    const DiscRow *rows = nullptr; // of the visible rows, from top on
    if (b - t <= MaxKeptHeight) {
        rows = Disc(r - l, b - t, pen).rows.data() + (top - t);
    } else {
        discRows_.resize(std::size_t(bottom - top));
        DiscRows(r - l, b - t, pen, top - t, bottom - t, discRows_.data());
        rows = discRows_.data();
    }

    const std::uint32_t outline = 0xFF000000u | Pen.Color, fill = 0xFF000000u | Brush.Color;
    const auto run = [](std::uint32_t *from, std::uint32_t *to, std::uint32_t word) {
        while (from < to)
            *from++ = word;
    };
    const bool whole = l >= left && r <= right; // no row needs clipping at the sides
    for (long long j = top; j < bottom; ++j) {
        const DiscRow &row = rows[j - top];
        if (row.from >= row.to)
            continue;
        std::uint32_t *line = bits_.data() + std::size_t(j) * std::size_t(width_);
        if (whole) {
            std::uint32_t *const at = line + l;
            run(at + row.from, at + row.fillFrom, outline);
            run(at + row.fillFrom, at + row.fillTo, fill);
            run(at + row.fillTo, at + row.to, outline);
            continue;
        }
        const auto clipped = [&](long long from, long long to, std::uint32_t word) {
            run(line + std::max(l + from, left), line + std::min(l + to, right), word);
        };
        clipped(row.from, row.fillFrom, outline);
        clipped(row.fillFrom, row.fillTo, fill);
        clipped(row.fillTo, row.to, outline);
    }
    Changed({int(left), int(top), int(right), int(bottom)});
}
