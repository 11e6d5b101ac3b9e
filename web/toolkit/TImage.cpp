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

// Bytes for that many pixels, four a pixel, left as they come: each is written (Copy) before the
// page shows it, and a fill would cost the first frame a pass over a megabyte.
std::unique_ptr<std::uint8_t[]> Pixels(int width, int height)
{
    return std::unique_ptr<std::uint8_t[]>(
        new std::uint8_t[std::size_t(width) * std::size_t(height) * 4]);
}

} // namespace

Surface &TImage::Canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<Surface>(Width(), Height());
        canvas_->OnChange([this](const Rect &area) { Changed(area); });
        rgba_ = Pixels(canvas_->Width(), canvas_->Height());
        umbrett_canvas_size(Index(), canvas_->Width(), canvas_->Height(), rgba_.get());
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

void TImage::Copy(const Rect &area)
{
    const std::uint32_t *bits = sharp_ ? sharpened_.data() : canvas_->Bits();
    const int stride = sharp_ ? sharpScale_.ShownWidth() : canvas_->Width();
    for (int y = area.Top; y < area.Bottom; ++y) {
        const std::size_t first = std::size_t(y) * std::size_t(stride) + std::size_t(area.Left);
        const std::uint32_t *from = bits + first;
        std::uint8_t *to = rgba_.get() + first * 4;
        for (int x = area.Left; x < area.Right; ++x, ++from) {
            *to++ = std::uint8_t(*from >> 16); // 0xFFRRGGBB becomes R, G, B, A
            *to++ = std::uint8_t(*from >> 8);
            *to++ = std::uint8_t(*from);
            *to++ = 0xFF;
        }
    }
}

void TImage::Flush()
{
    for (const Rect &changed : pending_) {
        Rect area = changed;
        if (sharp_) {
            area = sharpScale_.Shown(changed);
            sharpScale_.Paint(canvas_->Bits(), sharpened_.data(), area);
        }
        Copy(area);
        umbrett_paint(Index(), area.Left, area.Top, area.Width(), area.Height());
    }
    pending_.clear();
}

void TImage::Show(int width, int height)
{
    if (!canvas_ || width <= 0 || height <= 0)
        return;
    const int w = canvas_->Width(), h = canvas_->Height();
    const bool sharp = width % w != 0 || height % h != 0 || width / w != height / h;
    if (!sharp && !sharp_)
        return; // 1:1 already
    if (sharp && sharp_ && sharpScale_.ShownWidth() == width && sharpScale_.ShownHeight() == height)
        return;
    sharp_ = sharp;
    pending_.clear(); // all of it goes again
    if (sharp) {
        sharpScale_ = SharpScale(w, h, width, height);
        sharpened_.assign(std::size_t(width) * std::size_t(height), 0);
        sharpScale_.Paint(canvas_->Bits(), sharpened_.data(), {0, 0, width, height});
    } else {
        width = w;
        height = h;
        sharpened_ = {};
    }
    rgba_ = Pixels(width, height);
    Copy({0, 0, width, height});
    umbrett_canvas_shown(Index(), width, height, rgba_.get());
}

void TImage::FlushAll()
{
    for (TImage *image : ImagesWithCanvas())
        image->Flush();
}
