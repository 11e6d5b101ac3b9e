// A canvas that shows a drawing surface 1:1, or sharply scaled, and repaints just the rectangles
// the surface changed.
#pragma once

#include "gfx/SharpScale.h"
#include "gfx/Surface.h"
#include "toolkit/TControl.h"

#include <cstdint>
#include <memory>
#include <vector>

class TImage : public TControl
{
public:
    TImage(const TComponent *owner, const char *name) : TControl("image", name, owner) {}

    // Created at the image's size when first used; until then the window's face shows through.
    Surface &Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }

    // Only a size set before the first use of the surface reaches the surface.
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }

    // Hands what every image's surface changed since the last time to the page.
    static void FlushAll();

    // The page shows the canvas at that size in device pixels: where that is not a whole multiple
    // of the surface's, the canvas gets the surface sharply scaled to it (SharpScale), else the
    // surface 1:1, which the page enlarges in blocks.
    void Show(int width, int height);

private:
    void Changed(const Rect &area);
    void Flush();
    void Copy(const Rect &area); // of the surface, or of the sharply scaled picture, to rgba_

    std::unique_ptr<Surface> canvas_;
    std::vector<Rect> pending_; // changed, not yet on the page
    // The surface as the canvas takes it. Not a vector, which fills what it makes: a call a byte
    // in a build for size, some 900,000 before the first frame.
    std::unique_ptr<std::uint8_t[]> rgba_;
    bool sharp_ = false; // the canvas shows the surface sharply scaled
    SharpScale sharpScale_;
    std::vector<std::uint32_t> sharpened_; // the sharply scaled picture
};
