// TImage: the surface is the state; the canvas gets copies of the rectangles that changed.
#include "toolkit/TImage.h"

#include "toolkit/Page.h"

#include <algorithm>

namespace {

// Pixels a merged rectangle may add to the two it replaces: one more copy to the canvas costs
// more than a thousand pixels copied along. [px]
constexpr long long MergeSlack = 1024;

std::vector<TImage *> &ImagesWithCanvas()
{
    static std::vector<TImage *> images;
    return images;
}

long long Area(const Rect &r)
{
    return r.Empty() ? 0 : static_cast<long long>(r.Width()) * r.Height();
}

Rect Union(const Rect &a, const Rect &b)
{
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

} // namespace

Surface &TImage::Canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<Surface>(Width(), Height());
        canvas_->OnChange([this](const Rect &area) { Changed(area); });
        rgba_.assign(std::size_t(canvas_->Width()) * std::size_t(canvas_->Height()) * 4, 0);
        umbrett_canvas_size(Index(), canvas_->Width(), canvas_->Height(), rgba_.data());
        ImagesWithCanvas().push_back(this);
        Changed({0, 0, canvas_->Width(), canvas_->Height()}); // white from now on
    }
    return *canvas_;
}

void TImage::Changed(const Rect &area)
{
    // A tick draws many small shapes close together (an erase square, an ion, a glyph): the
    // page gets them as a few larger rectangles.
    if (!pending_.empty()) {
        Rect &last = pending_.back();
        const Rect merged = Union(last, area);
        if (Area(merged) <= Area(last) + Area(area) + MergeSlack) {
            last = merged;
            return;
        }
    }
    pending_.push_back(area);
}

void TImage::Flush()
{
    const std::uint32_t *bits = canvas_->Bits();
    const int stride = canvas_->Width();
    for (const Rect &area : pending_) {
        for (int y = area.Top; y < area.Bottom; ++y) {
            const std::size_t first = std::size_t(y) * std::size_t(stride) + std::size_t(area.Left);
            const std::uint32_t *from = bits + first;
            std::uint8_t *to = rgba_.data() + first * 4;
            for (int x = area.Left; x < area.Right; ++x, ++from) {
                *to++ = std::uint8_t(*from >> 16); // 0xFFRRGGBB becomes R, G, B, A
                *to++ = std::uint8_t(*from >> 8);
                *to++ = std::uint8_t(*from);
                *to++ = 0xFF;
            }
        }
        umbrett_paint(Index(), area.Left, area.Top, area.Width(), area.Height());
    }
    pending_.clear();
}

void TImage::FlushAll()
{
    for (TImage *image : ImagesWithCanvas())
        image->Flush();
}
