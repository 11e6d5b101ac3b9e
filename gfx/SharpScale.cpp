// SharpScale: area filtering in whole numbers, so that every edition shows the same pixels.
#include "gfx/SharpScale.h"

#include <algorithm>

SharpScale::Axis::Axis(int length, int shown) : length_(length), shown_(shown)
{
    // Shown pixel i covers [i * length, (i + 1) * length), surface pixel x [x * shown,
    // (x + 1) * shown): the overlaps are whole numbers and a shown pixel's add up to length.
    first_.reserve(std::size_t(shown));
    offset_.reserve(std::size_t(shown) + 1);
    for (long long i = 0; i < shown; ++i) {
        const long long from = i * length, to = from + length;
        const long long x0 = from / shown;
        first_.push_back(int(x0));
        offset_.push_back(int(weight_.size()));
        for (long long x = x0; x * shown < to; ++x)
            weight_.push_back(int(std::min(to, (x + 1) * shown) - std::max(from, x * shown)));
    }
    offset_.push_back(int(weight_.size()));
}

int SharpScale::Axis::FirstShown(int from) const
{
    // The first i whose cover ends after the surface pixel from begins.
    return int(std::min<long long>(shown_, (static_cast<long long>(from) * shown_) / length_));
}

int SharpScale::Axis::EndShown(int to) const
{
    // One past the last i whose cover begins before surface pixel to ends.
    const long long end = static_cast<long long>(to) * shown_;
    return int(std::min<long long>(shown_, (end + length_ - 1) / length_));
}

SharpScale::SharpScale(int width, int height, int shownWidth, int shownHeight)
    : width_(width), height_(height), columns_(width, shownWidth), rows_(height, shownHeight)
{}

Rect SharpScale::Shown(const Rect &area) const
{
    const Rect on = area.Intersected({0, 0, width_, height_});
    if (on.Empty())
        return {};
    return {columns_.FirstShown(on.Left), rows_.FirstShown(on.Top), columns_.EndShown(on.Right),
            rows_.EndShown(on.Bottom)};
}

void SharpScale::Paint(const std::uint32_t *surface, std::uint32_t *shown, const Rect &area) const
{
    const Rect on = area.Intersected({0, 0, ShownWidth(), ShownHeight()});
    const long long whole = static_cast<long long>(width_) * height_; // the weights' sum
    for (int y = on.Top; y < on.Bottom; ++y) {
        const int *rowWeights = rows_.weight_.data() + rows_.offset_[std::size_t(y)];
        const int rowCount = rows_.offset_[std::size_t(y) + 1] - rows_.offset_[std::size_t(y)];
        const std::uint32_t *firstRow = surface + std::size_t(rows_.Covered(y)) * width_;
        std::uint32_t *to = shown + std::size_t(y) * ShownWidth();
        for (int x = on.Left; x < on.Right; ++x) {
            const int *columnWeights = columns_.weight_.data() + columns_.offset_[std::size_t(x)];
            const int columnCount =
                columns_.offset_[std::size_t(x) + 1] - columns_.offset_[std::size_t(x)];
            const std::uint32_t *first = firstRow + columns_.Covered(x);
            long long red = 0, green = 0, blue = 0;
            for (int j = 0; j < rowCount; ++j) {
                const std::uint32_t *row = first + std::size_t(j) * width_;
                for (int i = 0; i < columnCount; ++i) {
                    const long long w = static_cast<long long>(rowWeights[j]) * columnWeights[i];
                    red += w * ((row[i] >> 16) & 0xFF);
                    green += w * ((row[i] >> 8) & 0xFF);
                    blue += w * (row[i] & 0xFF);
                }
            }
            const auto mean = [whole](long long sum) {
                return std::uint32_t((sum + whole / 2) / whole);
            };
            to[x] = 0xFF000000u | mean(red) << 16 | mean(green) << 8 | mean(blue);
        }
    }
}
